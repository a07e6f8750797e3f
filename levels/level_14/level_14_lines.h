// What level 14's visitors say: every line of the level, by wave and event.
// A line shown unwrapped stays on one line, with no break of its own. In the intro
// "{k}" is visitor k's name; in the handlers' lines it names role k of the
// scene (a mourner's {2}: the one it mourns).
#pragma once

#include <array>

#include "levels/families/split_2_2.h"

namespace castle::level_14_lines {

using family::SplitLines;

// ================================================================ wave 1: the priest, his acolytes and the one who quits

namespace w1 {

// The intro: visitor 5 argues with the priest and quits; line 9 sends the
// others off in two groups.
inline constexpr const char* kQuitterDoubts = "Father, are we truly going in there? They say no one comes back out.";
inline constexpr const char* kPriestFaith = "Have faith. The Light walks with us.";
inline constexpr const char* kQuitterFear = "The Light didn't help the last ones. I heard the screams from the village.";
inline constexpr const char* kPriestDuty = "We are sworn to cleanse this castle. Will you break your vows?";
inline constexpr const char* kQuitterVows = "Vows won't keep me alive. I didn't sign up to die for a sermon!";
inline constexpr const char* kPriestWarning = "Walk away now and you walk away from the Church for good.";
inline constexpr const char* kQuitterLeaves = "Then I'm done with it! Find yourself another fool!";
inline constexpr const char* kPriestAfter = "Coward... Let him run. The rest of you, with me.";
inline constexpr const char* kSplitUp = "{2}, you follow me. {3}, {4}, search the other wing together. Be careful.";

inline constexpr SplitLines kSplit = {
    .last_words = {"Light... forgive me...", "Father, help!", "AAAARGH!", "No, no, NO!"},
    .lone_harvest = {"", "What is this place?!", "The walls are bleeding!"},
    .pair_first = {"", "Stay close. Something stirs.", "What was that sound?"},
    .pair_later = {"", "Another one!", "Not again!"},
    .pair_harvest = {"", "This room reeks of sin...", "Is this... blood?!"},
    .joined_trap = "Everyone, stand fast!",
    .joined_harvest = "Light preserve us, this room is alive!",
    .joined_harvest_lone = "No... not this...",
    .g1_first_talk = "Father, what was that thing?",
    .g1_lead_mourns = "Rest now, my child. I will finish what we came for.",
    .g1_follower_mourns = "Father! No... I'll go on alone.",
    .g2_first_talk = "The demon's traps are everywhere. We must warn the others.",
    .g2_lead_mourns_waiting = "{2}! What do I do now?",
    .g2_lead_mourns_alone = "{2}!",
    .g2_follower_mourns_waiting = "I have to find the Father and the others...",
    .g2_follower_mourns_alone = "No!",
    .joined_pair_first_2 = "No! Stay with us!",
    .joined_pair_first_1 = "Pray for their soul later. Now we press on!",
    .joined_pair_later_1 = "Curse this castle!",
    .joined_pair_later_2 = "W-we can still do this...",
    .joined_lone_first = "Am I the only one left?",
    .joined_lone_later = "I will not turn back now!",
    .amulet_lead = {"", "An unholy charm. It must be destroyed.", "What is that cursed thing?"},
    .amulet_follower = {"", "That thing reeks of the demon!", "I'll smash it!"},
    .amulet_pair = {"", "A demon's charm! Break it!", "Careful, it's cursed!"},
    .joined_amulet = "An unholy relic! Destroy it, all of you!",
    .g1_amulet_mourns = "Forgive me... I will avenge you.",
    .g2_amulet_waiting = "I must regroup with the Father!",
    .g2_amulet_alone = "No, no, no!",
    .joined_amulet_pair_2 = "Hold on! Don't leave us!",
    .joined_amulet_pair_1 = "Their sacrifice will not be in vain.",
    .joined_amulet_later = "Steady, all of you. Keep your faith.",
    .joined_amulet_lone = "I alone remain... so be it.",
    .monster_cries = {"A demon!", "Father, look out!", "What IS that?!", "Light protect us!"},
    .g1_monster_talk = "Was that one of the lord's beasts?",
    .g1_lead_monster_mourns = "It took you... I swear it will pay.",
    .g1_follower_monster_mourns = "Father... I'll finish our work, I promise.",
    .g2_monster_talk = "We survived... barely.",
    .g2_lead_monster_mourns = "{2}!",
    .g2_lead_monster_waiting = "{2}... Brother, what now?",
    .g2_follower_monster_mourns = "Damn this castle!",
    .g2_follower_monster_waiting = "I must find the Father and the others.",
    .g2_follower_monster_ms = 3500,
    .joined_monster_fallen_2 = "Not another one!",
    .joined_monster_fallen_1 = "Mourn later. We end this evil now!",
    .joined_monster_lone = "I will not yield to that beast!",
    .joined_monster_relief = "It's gone... Praise the Light.",
    .g1_locked = "Who shut this door? Open it at once!",
    .g2_locked = "It's locked! Father?",
    .join_all = {"There you are! Are you hurt?", "We're fine, Father.", "Good. From here on, we stay together.", nullptr},
    .join_some = {"Where is the other one?", "The castle took them...", "Then we fight on for them. Come.", nullptr},
    .join_none = "All lost... Light give me strength to go on.",
    .crazy_cries = {"Snap out of it, child!", "What's wrong with you?!"},
    .game_over = {"The demon's chamber...", "Is that his coffin?", "It's so cold here...", "Huh?"},
    .follower_mourns_ms = 2000,
    .trap_mourning_wrap = 240,
    .g2_lead_mourns_waiting_wrap = 0,
    .g2_follower_alone_unwrapped = false,
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
    .g1_follower_monster_ms = 4000,
    .g2_monster_talk_wrap = 0,
    .g1_first_talk_wrap = 0,
    .g2_locked_wrap = 240,
    .joined_answer_wrap = 240,
    .joined_none_pair_wrap = 240,
    .join_all_wraps = {0, 240},
    .join_some_wraps = {0, 240},
    .joined_trap_answer_wrap = 260,
    .joined_pair_later_2_wrap = 240,
    .joined_lone_later_wrap = 0,
    .pair_harvest_wrap = {0, 0, 0},
    .g2_first_talk_wrap = 240,
    .amulet_lead_wrap = {0, 0, 0},
    .amulet_follower_wrap = {0, 240, 0},
    .amulet_pair_wrap = {0, 240, 240},
    .joined_amulet_lone_wrap = 0,
    .joined_amulet_alone = "An unholy relic! I'll destroy it!",
    .joined_amulet_answer_wrap = 260,
    .joined_amulet_later_wrap = 0,
    .joined_amulet_survivor_wrap = 0,
    .amulet_mourns_ms = 2000,
    .g2_amulet_alone_wrap = 240,
    .g1_monster_talk_wrap = 240,
    .g2_lead_monster_waiting_wrap = 0,
    .joined_monster_lone_wrap = 0,
    .joined_monster_relief_wrap = 0,
    .join_all_third_wrap = 240,
    .join_some_third_wrap = 240,
    .crazy_cry_wrap = 240,
};

}  // namespace w1

// ================================================================ wave 2: the hunters and the priests

namespace w2 {

inline constexpr const char* kHuntersArrive = "So this is the demon lord's lair. Smaller than I pictured.";
inline constexpr const char* kPriestsWarn = "Do not mock it, hunter. Our brothers were lost in these halls.";
inline constexpr const char* kHuntersPaid = "Your Church pays us to kill demons, not to fear them.";
inline constexpr const char* kPriestsPray = "Then we will pray for the demon's end, and for yours.";
inline constexpr const char* kHuntersSplit = "Keep your prayers. We take the left wing, you take the right.";
inline constexpr const char* kPriestsAgree = "As you wish. The Light guide you.";
inline constexpr const char* kFollowMe = "Stay sharp and follow me, {2}.";

inline constexpr SplitLines kSplit = {
    .last_words = {"Impossible...!", "Damn this place!", "Light... receive me...", "Forgive me, Lord!"},
    .lone_harvest = {"", "What devilry is this?!", "The walls weep blood!"},
    .pair_first = {"", "Heads up, something's moving.", "Did you hear that?"},
    .pair_later = {"", "Again? Bring it on!", "Light, not again!"},
    .pair_harvest = {"", "This room is feeding on something...", "This is an altar of blood!"},
    .joined_trap = "Watch out, all of you!",
    .joined_harvest = "Blood magic! Stay on your guard!",
    .joined_harvest_lone = "Not this again...",
    .g1_first_talk = "Cheap tricks. It hides behind toys.",
    .g1_lead_mourns = "I can't finish this alone. I need the priests' help.",
    .g1_follower_mourns = "I can't finish this alone. I need the priests' help.",
    .g2_first_talk = "Traps everywhere. The hunters must know.",
    .g2_lead_mourns_waiting = "{2}... I must join the hunters now.",
    .g2_lead_mourns_alone = "{2}...",
    .g2_follower_mourns_waiting = "{2}... I must join the hunters now.",
    .g2_follower_mourns_alone = "{2}...",
    .joined_pair_first_2 = "No! Not like this!",
    .joined_pair_first_1 = "Grieve later. Kill the demon first!",
    .joined_pair_later_1 = "This castle is cursed!",
    .joined_lone_first = "Am I all that's left?",
    .joined_lone_later = "I won't leave without its head!",
    .amulet_lead = {"", "A cursed trinket. I'll break it.", "An evil charm! It must be cleansed."},
    .amulet_follower = {"", "Looks like demon work. Smash it!", "Such a vile thing..."},
    .amulet_pair = {"", "A demon's charm. Break it!", "Brother {2}, break that cursed thing!"},
    .joined_amulet = "That relic reeks of the demon! Destroy it!",
    .g1_amulet_mourns = "I'll make it pay for this...",
    .g2_amulet_waiting = "Brother... I must ask the hunters for help.",
    .g2_amulet_alone = "Brother... Light, no!",
    .joined_amulet_pair_2 = "Hold on! Stay with us!",
    .joined_amulet_pair_1 = "Don't let it break us. Keep going!",
    .joined_amulet_later = "Steady now. We're nearly there.",
    .joined_amulet_lone = "Alone, then. So be it.",
    .monster_cries = {"There you are, beast!", "Finally, a real fight!", "An abomination!", "Light, shield us!"},
    .g1_monster_talk = "Not bad for a pet. Its master will be worse.",
    .g1_lead_monster_mourns = "It got you... Now I need the priests' help.",
    .g1_follower_monster_mourns = "It got you... Now I need the priests' help.",
    .g2_monster_talk = "We live, by the Light's grace.",
    .g2_lead_monster_mourns = "Light, receive him.",
    .g2_lead_monster_waiting = "Rest, brother. I must go and join the hunters.",
    .g2_follower_monster_mourns = "Light, receive him.",
    .g2_follower_monster_waiting = "Rest, brother. I must go and join the hunters.",
    .g2_follower_monster_ms = 3500,
    .joined_monster_fallen_2 = "It killed them!",
    .joined_monster_fallen_1 = "Then we kill the evil behind it, now!",
    .joined_monster_lone = "I will not fall to a beast!",
    .joined_monster_relief = "It's gone. Keep moving.",
    .g1_locked = "Priests! Open this door, now!",
    .g2_locked = "Something waits behind this door...",
    .join_all = {"Have you killed the evil yet?", "Not yet. We have not found his room.",
                 "Then let us join forces and hunt it together.", "Agreed. God will understand."},
    .join_some = {"Where's your friend?", "The evil took him. Please, stay close to us.", "Won't this anger your God?",
                  "God will understand."},
    .join_none = "They're all dead... Be careful.",
    .crazy_cries = {"Get a grip, priest!", "He's lost his mind!"},
    .game_over = {"Is this his chamber?", "A coffin. How fitting.", "Such cold here...", "Light, protect me..."},
    .follower_mourns_ms = 3500,
    .trap_mourning_wrap = 240,
    .g2_lead_mourns_waiting_wrap = 240,
    .g2_follower_alone_unwrapped = true,
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
    .g1_follower_monster_ms = 3500,
    .g2_monster_talk_wrap = 0,
    .g1_first_talk_wrap = 0,
    .g2_locked_wrap = 0,
    .joined_answer_wrap = 240,
    .joined_none_pair_wrap = 240,
    .join_all_wraps = {240, 240},
    .join_some_wraps = {240, 240},
    .joined_trap_answer_wrap = 0,
    .joined_pair_later_2_wrap = 0,
    .joined_lone_later_wrap = 0,
    .pair_harvest_wrap = {0, 240, 0},
    .g2_first_talk_wrap = 0,
    .amulet_lead_wrap = {0, 0, 0},
    .amulet_follower_wrap = {0, 0, 0},
    .amulet_pair_wrap = {0, 0, 240},
    .joined_amulet_lone_wrap = 0,
    .joined_amulet_alone = "That relic reeks of the demon! I'll break it!",
    .joined_amulet_answer_wrap = 260,
    .joined_amulet_later_wrap = 0,
    .joined_amulet_survivor_wrap = 0,
    .amulet_mourns_ms = 3500,
    .g2_amulet_alone_wrap = 0,
    .g1_monster_talk_wrap = 0,
    .g2_lead_monster_waiting_wrap = 240,
    .joined_monster_lone_wrap = 0,
    .joined_monster_relief_wrap = 0,
    .join_all_third_wrap = 240,
    .join_some_third_wrap = 0,
    .crazy_cry_wrap = 240,
};

}  // namespace w2

// ================================================================ wave 3: the deserter and his hunters

namespace w3 {

// The intro: the priest who left the church for the hunters' trade.
inline constexpr const char* kShareEvenly = "No quarrels among us. Whatever we find in here, we share evenly.";
inline constexpr const char* kWhyFather = "Fair enough. But tell me, Father, why are you doing this?";
inline constexpr const char* kTwentyYears = "Twenty years I served the church, and it left me as poor as the day I came.";
inline constexpr const char* kLeftChurch = "So you've really turned your back on the church?";
inline constexpr const char* kNothingStops = "I have. Together we can make a fortune, and nothing will stop us.";
inline constexpr const char* kPriestHunter = "A priest turned demon hunter for gold! Ha! Let's go, then!";
inline constexpr const char* kAmen = "Light, guide our hands.";

inline constexpr std::array<const char*, 3> kLastWords = {"Forgive me, Light...", "Not like this!", "The gold... was mine..."};

}  // namespace w3

}  // namespace castle::level_14_lines
