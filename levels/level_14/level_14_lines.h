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
// Visitor 1 speaks this for 3500 ms, a second less than the quitter's lines before and after it,
// which take the shared slot_1 options.
inline constexpr const char* kPriestFaith = "Have faith. The Light walks with us.";
// Spoken under index 5, the walker's own, so the words belong to the quitter and not to one of
// acolytes 2 to 4.
inline constexpr const char* kQuitterFear = "The Light didn't help the last ones. I heard the screams from the village.";
// The timed lines of this argument all use slot 1, whether visitor 1 or the quitter is speaking.
inline constexpr const char* kPriestDuty = "We are sworn to cleanse this castle. Will you break your vows?";
// The quitter's last timed line, up for 4500 ms; what it says after this lasts as long as its run
// instead.
inline constexpr const char* kQuitterVows = "Vows won't keep me alive. I didn't sign up to die for a sermon!";
// Stands directly before run_off in the dialogue, so the quitter's flight is the answer to it.
inline constexpr const char* kPriestWarning = "Walk away now and you walk away from the Church for good.";
// Goes to run_off and not to line(), so it has no duration of its own: the bubble stays up until
// the runner reaches its target beyond the left edge. A longer text therefore gets no more reading
// time.
inline constexpr const char* kQuitterLeaves = "Then I'm done with it! Find yourself another fool!";
// Waits for run_off to call its next step, which happens after remove_quitter, so the priest says
// this with the quitter already gone.
inline constexpr const char* kPriestAfter = "Coward... Let him run. The rest of you, with me.";
// Plays from final_lines, not from the dialogue, and at 5500 ms is the longest timed line of this
// intro. The names follow the split: visitor 2 goes with visitor 1, and 3 and 4 form the other
// group, so a change of grouping has to change this text too.
inline constexpr const char* kSplitUp = "{2}, you follow me. {3}, {4}, search the other wing together. Be careful.";

// Each spoken entry reads text, milliseconds shown, wrap width, with 0 for no wrapping:
// joined_pair_first_1 stays 3500 ms and wraps at 260. Where three entries start with {}, the texts
// sit at indices 1 and 2, so that blank must stay. last_words holds four texts for the four
// visitors and none for the quitter; the level's wave table hands them to the controller. In
// g2_lead_mourns_waiting {2} is the fallen partner, whereas in kSplitUp it is visitor 2. The
// designated initialisers must keep the order in which SplitLines declares its fields.
inline constexpr SplitLines kSplit = {
    .last_words = {"Light... forgive me...", "Father, help!", "AAAARGH!", "No, no, NO!"},
    .lone_harvest = {{{}, {"What is this place?!", 3500, 0}, {"The walls are bleeding!", 3500, 0}}},
    .pair_first = {{{}, {"Stay close. Something stirs.", 3500, 0}, {"What was that sound?", 3500, 0}}},
    .pair_later = {{{}, {"Another one!", 3500, 0}, {"Not again!", 3500, 0}}},
    .pair_harvest = {{{}, {"This room reeks of sin...", 3500, 0}, {"Is this... blood?!", 3500, 0}}},
    .joined_trap = {"Everyone, stand fast!", 3500, 0},
    .joined_harvest = {"Light preserve us, this room is alive!", 3500, kBubbleWrap},
    .joined_harvest_lone = {"No... not this...", 3500, 0},
    .g1_first_talk = {"Father, what was that thing?", 3500, 0},
    .g1_lead_mourns = {"Rest now, my child. I will finish what we came for.", 3500, kBubbleWrap},
    .g1_follower_mourns = {"Father! No... I'll go on alone.", 2000, kBubbleWrap},
    .g2_first_talk = {"The demon's traps are everywhere. We must warn the others.", 3500, kBubbleWrap},
    .g2_lead_mourns_waiting = {"{2}! What do I do now?", 3500, 0},
    .g2_lead_mourns_alone = {"{2}!", 3500, 0},
    .g2_follower_mourns_waiting = {"I have to find the Father and the others...", 2000, kBubbleWrap},
    .g2_follower_mourns_alone = {"No!", 2000, kBubbleWrap},
    .joined_pair_first_2 = {"No! Stay with us!", 3500, 0},
    .joined_pair_first_1 = {"Pray for their soul later. Now we press on!", 3500, 260},
    .joined_pair_later_1 = {"Curse this castle!", 3500, 0},
    .joined_pair_later_2 = {"W-we can still do this...", 3500, kBubbleWrap},
    .joined_lone_first = {"Am I the only one left?", 3500, 0},
    .joined_lone_later = {"I will not turn back now!", 3500, 0},
    .joined_none_pair = {},
    .joined_none_lone = {},
    .amulet_lead = {{{}, {"An unholy charm. It must be destroyed.", 3500, 0}, {"What is that cursed thing?", 3500, 0}}},
    .amulet_follower = {{{}, {"That thing reeks of the demon!", 3500, kBubbleWrap}, {"I'll smash it!", 3500, 0}}},
    .amulet_pair = {{{}, {"A demon's charm! Break it!", 3500, kBubbleWrap}, {"Cursed! Let's break it!", 3500, kBubbleWrap}}},
    .joined_amulet = {"An unholy relic! Destroy it, all of you!", 3500, kBubbleWrap},
    .joined_amulet_alone = {"An unholy relic! I'll destroy it!", 3500, 0},
    .g1_amulet_mourns = {"Forgive me... I will avenge you.", 2000, kBubbleWrap},
    .g2_amulet_waiting = {"I must regroup with the Father!", 2000, kBubbleWrap},
    .g2_amulet_alone = {"No, no, no!", 2000, kBubbleWrap},
    .joined_amulet_pair_2 = {"Hold on! Don't leave us!", 3500, 0},
    .joined_amulet_pair_1 = {"Their sacrifice will not be in vain.", 3500, 260},
    .joined_amulet_later = {"Steady, all of you. Keep your faith.", 3500, 0},
    .joined_amulet_lone = {"I alone remain... so be it.", 3500, 0},
    .monster_cries = {{{"A demon!", 1400, 0}, {"Father, look out!", 1400, 0}, {"What IS that?!", 1400, 0}, {"Light protect us!", 1400, 0}}},
    .g1_monster_talk = {"Praise the Light, it's over. We live.", 3500, kBubbleWrap},
    .g1_lead_monster_mourns = {"It took you... I swear it will pay.", 3500, kBubbleWrap},
    .g1_follower_monster_mourns = {"Father... I'll finish our work, I promise.", 4000, kBubbleWrap},
    .g2_monster_talk = {"We survived... barely.", 3500, 0},
    .g2_lead_monster_mourns = {"{2}!", 3500, 0},
    .g2_lead_monster_waiting = {"{2}... Brother, what now?", 3500, 0},
    .g2_follower_monster_mourns = {"Damn this castle!", 3500, 0},
    .g2_follower_monster_waiting = {"I must find the Father and the others.", 3500, kBubbleWrap},
    .joined_monster_fallen_2 = {"Not another one!", 3500, 0},
    .joined_monster_fallen_1 = {"Mourn later. We end this evil now!", 3500, kBubbleWrap},
    .joined_monster_lone = {"I will not yield to that beast!", 3500, 0},
    .joined_monster_relief = {"It's gone... Praise the Light.", 3500, 0},
    .joined_monster_relief_lone = {"It's gone... Praise the Light.", 3500, 0},
    .g1_locked = {"Who shut this door? Open it at once!", 3500, kBubbleWrap},
    .g2_locked = {"It's locked! Father?", 3500, kBubbleWrap},
    .join_all = {{{"There you are! Are you hurt?", 3500, 0}, {"We're fine, Father.", 3500, kBubbleWrap}, {"Good. From here on, we stay together.", 4500, kBubbleWrap}, {}}},
    .join_some = {{{"Where is the other one?", 3500, 0}, {"The castle took them...", 3500, kBubbleWrap}, {"Then we fight on for them. Come.", 4500, kBubbleWrap}, {}}},
    .join_none = {"All lost... Light give me strength to go on.", 3500, kBubbleWrap},
    .crazy_cries = {{{"Snap out of it, child!", 1400, kBubbleWrap}, {"What's wrong with you?!", 1400, kBubbleWrap}}},
    .game_over = {"The demon's chamber...", "Is that his coffin?", "It's so cold here...", "Huh?"},
    .game_over_shown = {1000, 0},
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
};

}  // namespace w1

// ================================================================ wave 2: the hunters and the priests

namespace w2 {

// Visitor 1 speaks for both hunters throughout this intro; visitor 2 has no line in it.
inline constexpr const char* kHuntersArrive = "So this is the demon lord's lair. Smaller than I pictured.";
// Visitor 3's first line, and the one line of this exchange put on slot 3; the others use slot 1
// whoever speaks.
inline constexpr const char* kPriestsWarn = "Do not mock it, hunter. Our brothers were lost in these halls.";
// Visitor 1's reply, back on slot 1 for the usual 3500 ms of this scene.
inline constexpr const char* kHuntersPaid = "Your Church pays us to kill demons, not to fear them.";
// The only intro line of visitor 4, the second priest; it takes the shared slot_1 options although
// he is not visitor 1.
inline constexpr const char* kPriestsPray = "Then we will pray for the demon's end, and for yours.";
// Shown for 4500 ms where the rest of the scene takes 3500. It announces the grouping that the
// split then makes: hunters 1 and 2 together, priests 3 and 4 together.
inline constexpr const char* kHuntersSplit = "Keep your prayers. We take the left wing, you take the right.";
// Visitor 3 closes the dialogue with this; the one line still to come is in final_lines.
inline constexpr const char* kPriestsAgree = "As you wish. The Light guide you.";
// {2} becomes the second hunter's name, so the shown length depends on that name; the line wraps
// at 260 to allow for it. It follows a step that turns visitor 2 to face right.
inline constexpr const char* kFollowMe = "Stay sharp and follow me, {2}.";

// Same layout as wave 1's table, with the hunters' voice at index 1 and the priests' at index 2 of
// the three-entry arrays. Several lead and follower texts are equal on purpose of the scene:
// whichever hunter is left asks for the priests' help in the same words, so edit g1_lead_mourns
// and g1_follower_mourns together, and likewise the g2 pairs. joined_pair_later_2 is {} and
// carries no text, so only joined_pair_later_1 speaks of a later loss. join_all and join_some fill
// all four entries here, where wave 1 leaves the fourth blank.
inline constexpr SplitLines kSplit = {
    .last_words = {"Impossible...!", "Damn this place!", "Light... receive me...", "Forgive me, Lord!"},
    .lone_harvest = {{{}, {"What devilry is this?!", 3500, 0}, {"The walls weep blood!", 3500, 0}}},
    .pair_first = {{{}, {"Heads up, something's moving.", 3500, 0}, {"Did you hear that?", 3500, 0}}},
    .pair_later = {{{}, {"Again? Bring it on!", 3500, 0}, {"Light, not again!", 3500, 0}}},
    .pair_harvest = {{{}, {"This room is feeding on something...", 3500, kBubbleWrap}, {"This is an altar of blood!", 3500, 0}}},
    .joined_trap = {"Watch out, all of you!", 3500, 0},
    .joined_harvest = {"Blood magic! Stay on your guard!", 3500, kBubbleWrap},
    .joined_harvest_lone = {"Not this again...", 3500, 0},
    .g1_first_talk = {"Cheap tricks. It hides behind toys.", 3500, 0},
    .g1_lead_mourns = {"I can't finish this alone. I need the priests' help.", 3500, kBubbleWrap},
    .g1_follower_mourns = {"I can't finish this alone. I need the priests' help.", 3500, kBubbleWrap},
    .g2_first_talk = {"Traps everywhere. The hunters must know.", 3500, 0},
    .g2_lead_mourns_waiting = {"Brother... I must join the hunters now.", 3500, kBubbleWrap},
    .g2_lead_mourns_alone = {"Brother...", 3500, 0},
    .g2_follower_mourns_waiting = {"Brother... I must join the hunters now.", 3500, kBubbleWrap},
    .g2_follower_mourns_alone = {"Brother...", 3500, 0},
    .joined_pair_first_2 = {"No! Not like this!", 3500, 0},
    .joined_pair_first_1 = {"Grieve later. Kill the demon first!", 3500, 0},
    .joined_pair_later_1 = {"This castle is cursed!", 3500, kBubbleWrap},
    .joined_pair_later_2 = {},
    .joined_lone_first = {"Am I all that's left?", 3500, 0},
    .joined_lone_later = {"I won't leave without its head!", 3500, 0},
    .joined_none_pair = {},
    .joined_none_lone = {},
    .amulet_lead = {{{}, {"A cursed trinket. I'll break it.", 3500, 0}, {"An evil charm! It must be cleansed.", 3500, 0}}},
    .amulet_follower = {{{}, {"Looks like demon work. Smash it!", 3500, 0}, {"Such a vile thing...", 3500, 0}}},
    .amulet_pair = {{{}, {"A demon's charm. Break it!", 3500, 0}, {"Brother {2}, break that cursed thing!", 3500, kBubbleWrap}}},
    .joined_amulet = {"That relic reeks of the demon! Destroy it!", 3500, kBubbleWrap},
    .joined_amulet_alone = {"That relic reeks of the demon! I'll break it!", 3500, 0},
    .g1_amulet_mourns = {"I'll make it pay for this...", 3500, kBubbleWrap},
    .g2_amulet_waiting = {"Brother... I must ask the hunters for help.", 3500, kBubbleWrap},
    .g2_amulet_alone = {"Brother... Light, no!", 3500, 0},
    .joined_amulet_pair_2 = {"Hold on! Stay with us!", 3500, 0},
    .joined_amulet_pair_1 = {"Don't let it break us. Keep going!", 3500, 260},
    .joined_amulet_later = {"Steady now. We're nearly there.", 3500, 0},
    .joined_amulet_lone = {"Alone, then. So be it.", 3500, 0},
    .monster_cries = {{{"There you are, beast!", 1400, 0}, {"Finally, a real fight!", 1400, 0}, {"Back, abomination!", 1400, 0}, {"Light, shield us!", 1400, 0}}},
    .g1_monster_talk = {"Not bad for a pet. Its master will be worse.", 3500, 0},
    .g1_lead_monster_mourns = {"It got you... Now I need the priests' help.", 3500, kBubbleWrap},
    .g1_follower_monster_mourns = {"It got you... Now I need the priests' help.", 3500, kBubbleWrap},
    .g2_monster_talk = {"We live, by the Light's grace.", 3500, 0},
    .g2_lead_monster_mourns = {"Light, receive him.", 3500, 0},
    .g2_lead_monster_waiting = {"Rest, brother. I must go and join the hunters.", 3500, kBubbleWrap},
    .g2_follower_monster_mourns = {"Light, receive him.", 3500, 0},
    .g2_follower_monster_waiting = {"Rest, brother. I must go and join the hunters.", 3500, kBubbleWrap},
    .joined_monster_fallen_2 = {"It killed them!", 3500, 0},
    .joined_monster_fallen_1 = {"Then we kill the evil behind it, now!", 3500, kBubbleWrap},
    .joined_monster_lone = {"I will not fall to a beast!", 3500, 0},
    .joined_monster_relief = {"It's gone. Keep moving.", 3500, 0},
    .joined_monster_relief_lone = {"It's gone. Keep moving.", 3500, 0},
    .g1_locked = {"Priests! Open this door, now!", 3500, kBubbleWrap},
    .g2_locked = {"Something waits behind this door...", 3500, 0},
    .join_all = {{{"Have you killed the evil yet?", 3500, kBubbleWrap}, {"Not yet. We have not found his room.", 3500, kBubbleWrap}, {"Then let us join forces and hunt it together.", 3500, kBubbleWrap}, {"Agreed. God will understand.", 3500, kBubbleWrap}}},
    .join_some = {{{"Where's your friend?", 3500, kBubbleWrap}, {"The evil took him. Please, stay close to us.", 3500, kBubbleWrap}, {"Won't this anger your God?", 3500, 0}, {"God will understand.", 3500, kBubbleWrap}}},
    .join_none = {"They're all dead... Be careful.", 3500, kBubbleWrap},
    .crazy_cries = {{{"Get a grip, priest!", 1400, kBubbleWrap}, {"Priest, stop this!", 1400, kBubbleWrap}}},
    .game_over = {"Easy money!", "Time to get paid!", "Thank God!", "Rejoice, brothers!"},
    .game_over_shown = {1000, 0},
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
};

}  // namespace w2

// ================================================================ wave 3: the deserter and his hunters

namespace w3 {

// The intro: the priest who left the church for the hunters' trade.
inline constexpr const char* kShareEvenly = "No quarrels among us. Whatever we find in here, we share evenly.";
// Visitor 3, a hunter, asks on behalf of both; visitor 2 stays silent through the whole intro. It
// has the long 4500 ms display.
inline constexpr const char* kWhyFather = "Fair enough. But tell me, Father, why are you doing this?";
// The last of the four lines shown for 4500 ms; from the next one on the dialogue uses 3500 ms.
inline constexpr const char* kTwentyYears = "Twenty years I served the church, and it left me as poor as the day I came.";
// Visitor 3 again, the first line on the shorter 3500 ms display.
inline constexpr const char* kLeftChurch = "So you've really turned your back on the church?";
// Visitor 1's last line of the dialogue proper; his closing prayer belongs to final_lines.
inline constexpr const char* kNothingStops = "I have. Together we can make a fortune, and nothing will stop us.";
// Ends the dialogue, spoken by visitor 3.
inline constexpr const char* kPriestHunter = "A priest turned demon hunter for gold! Ha! Let's go, then!";
// The only line of this intro given a wrap of 0, so it must stay short enough to fit the screen on
// a single line.
inline constexpr const char* kAmen = "Light, guide our hands.";

// In visitor order, the priest first and then the two hunters, and passed to the one-group
// controller by wave_3_config. The size is fixed at three: a fourth text would not compile, but
// leaving one out would compile and put a null pointer in the last place.
inline constexpr std::array<const char*, 3> kLastWords = {"Forgive me, Light...", "Not like this!", "The gold... was mine..."};

}  // namespace w3

}  // namespace castle::level_14_lines
