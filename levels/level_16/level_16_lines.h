// What level 16's visitors say: every line of waves 1, 2 and 4, by wave and
// event. Lines without a wrap width carry their own line breaks. In the
// handlers' lines "{k}" names role k of the scene (a mourner's {2}: the one
// it mourns).
#pragma once

#include <array>

#include "levels/families/split_2_2.h"

namespace castle::level_16_lines {

using family::SplitLines;

// ================================================================ wave 1: the soldiers with the new pistols

namespace w1 {

// The intro: visitors 1 and 3 talk the mission over, then 1 leads them up.
inline constexpr const char* kArrived = "This is it, men. The demon's castle.";
inline constexpr const char* kWhichMission =
    "Sir, what matters most? Testing these new pistols, or clearing the castle?";
inline constexpr const char* kBoth = "Both, soldier. The King wants both.";
inline constexpr const char* kUnderstood = "Understood, sir.";
inline constexpr const char* kCareful = "Mind that weapon. Nobody here has fired one in a real fight.";
inline constexpr const char* kYesSir = "Yes, sir!";
inline constexpr const char* kStayClose = "Stay close to me.";

inline constexpr std::array<const char*, 3> kLastWords = {"AAAAARGH!", "Oh God, no!", "I'm damned..."};

// Trap reactions: two left (the opener speaks, the partner at a first
// harvest), all three (the leader speaks, visitor 2 at a first harvest).
inline constexpr const char* kPairFirst = "Damn it!";
inline constexpr const char* kPairLater = "Our pistols will beat this one!";
inline constexpr const char* kPairHarvest = "Just our luck...";
inline constexpr const char* kPairHarvestLater = "Bloody hell!";
inline constexpr const char* kTrioFirst = "Weapons ready!";
inline constexpr const char* kTrioLater = "Aim for its heart!";
inline constexpr const char* kTrioHarvest = "This place is disgusting...";
inline constexpr const char* kTrioHarvestLater = "Damn this castle!";

// After a trap, all three alive: the first time an exchange, then a word.
inline constexpr const char* kWeaponWorks = "Ha! Did you see that? This weapon is something else!";
inline constexpr const char* kMoveOn = "Let's keep moving.";
inline constexpr const char* kFineWeapon = "Fine weapon!";

// Amulets, and a loss at one.
inline constexpr const char* kOpenFire = "Whatever that thing is, open fire on it!";
inline constexpr const char* kAmuletCurse = "Curse this place and everything in it!";
inline constexpr const char* kAmuletLament = "We lost {3}... to a trinket!";

// The monster.
inline constexpr std::array<const char*, 3> kCries = {"Son of a...!", "Eat lead, beast!", "Hell!"};
inline constexpr const char* kPistolWon = "Nothing beats these pistols!";
inline constexpr const char* kCurseBeast = "That filthy beast!";
inline constexpr const char* kLoneCurse = "Damn it all!";

// The game over.
inline constexpr std::array<const char*, 3> kShouts = {"Victory!", "The King will reward us!",
                                                       "Rot, demon!"};

}  // namespace w1

// ================================================================ wave 2: the priests and the demon hunters

namespace w2 {

inline constexpr const char* kSplitUp = "We split up here. Two by two.";
// A lone survivor of the four at a charm.
inline constexpr const char* kLoneAmulet = "I'll break this thing myself!";

inline constexpr SplitLines kSplit = {
    .last_words = {"Oh God, oh God!", "Damn youuuu...!", "Noooooo!", "Stop! Please!"},
    .lone_harvest = {"", "", "What is that smell?"},
    .pair_first = {"", "Watch out!", "Cursed contraption!"},
    .pair_later = {"", "Damn it, another!", "Look out!"},
    .pair_harvest = {"", "No... this room is full of blood.", "What in God's name...?"},
    .joined_trap = "Careful, everyone!",
    .joined_harvest = "I think I'm going to be sick...",
    .joined_harvest_lone = "This can't be real...",
    .g1_first_talk = "Hurry, we can't waste time here.",
    .g1_lead_mourns = "No... I have to find the others.",
    .g1_follower_mourns = "Damn... I have to regroup with the others.",
    .g2_first_talk = "There must be more traps ahead. Keep going.",
    .g2_lead_mourns_waiting = "{2} is dead... I must tell the others.",
    .g2_lead_mourns_alone = "{2} is dead...",
    .g2_follower_mourns_waiting = "{2} is gone. The others have to know.",
    .g2_follower_mourns_alone = "{2}... no...",
    .joined_pair_first_2 = "Its evil is so strong...",
    .joined_pair_first_1 = "We can still beat it!",
    .joined_pair_later_1 = "We can do this. We... we are not afraid.",
    .joined_pair_later_2 = nullptr,
    .joined_lone_first = "Damn!",
    .joined_lone_later = "Curse you!",
    .joined_none_pair = nullptr,
    .joined_none_lone = nullptr,
    .amulet_lead = {"", "That thing is evil. Destroy it!", "A devil's charm! Break it!"},
    .amulet_follower = {"", "I'll smash that thing!", "I'll break it myself!"},
    .amulet_pair = {"", "There! Destroy that charm!", "That charm is unholy. Smash it!"},
    .joined_amulet = "Another charm! Everyone, break it!",
    .g1_amulet_mourns = "No! Not because of that thing!",
    .g2_amulet_waiting = "I have to find the others...",
    .g2_amulet_alone = "God help me...",
    .joined_amulet_pair_2 = "We lost another one!",
    .joined_amulet_pair_1 = "Don't stop now. Stay together!",
    .joined_amulet_later = "Keep your heads. Move on.",
    .joined_amulet_lone = "I'm the only one left...",
    .monster_cries = {"Lord, protect us!", "A demon beast! Finally!", "What is that?!", "Kill it!"},
    .g1_monster_talk = "What a freak of a beast...",
    .g1_lead_monster_mourns = "Damn it... I must regroup with the others.",
    .g1_follower_monster_mourns = "It killed him... I must find the others.",
    .g2_monster_talk = "That thing was hideous. Let's move.",
    .g2_lead_monster_mourns = "No...",
    .g2_lead_monster_waiting = "I'll wait here for the others...",
    .g2_follower_monster_mourns = "Rest now.",
    .g2_follower_monster_waiting = "The others will come. I'll wait for them.",
    .g2_follower_monster_ms = 3500,
    .joined_monster_fallen_2 = "It killed one of us!",
    .joined_monster_fallen_1 = "Then its master dies next!",
    .joined_monster_lone = "I'm all alone now...",
    .joined_monster_relief = "It's dead. Thank God.",
    .g1_locked = "The door is locked! Let us through!",
    .g2_locked = "Locked... we need another way.",
    .join_all = {"Thank God, you're all right. Did you find anything?", "Nothing yet, only traps.",
                 "Then we keep going. Together now.", nullptr},
    .join_some = {"What happened? Where is the other one?", "We were attacked. He didn't make it.",
                  "Then they'll pay for it. Move on!", nullptr},
    .join_none = "We came too late... they're both dead.",
    .crazy_cries = {"He's lost his mind!", "Snap out of it!"},
    .game_over = {"Is this the demon's lair?", "A coffin... he's here.", "God is with us.", "It ends now!"},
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
};

}  // namespace w2

// ================================================================ wave 4: the soldiers and the priests of the holy sword

namespace w4 {

inline constexpr const char* kWelcome = "Welcome, fathers. Our mission is yours now: we take the castle together.";
inline constexpr const char* kWeProtect = "My men and I will protect you. Stay behind us and keep us alive.";

inline constexpr std::array<const char*, 4> kLastWords = {"This can't be...!", "N-no... no...!",
                                                          "Oh God! Oh God! Oh God!", "Forgive me, Lord..."};

inline constexpr const char* kBattleCry = "Attack!";
inline constexpr const char* kHarvestDismay = "My God... a slaughterhouse.";
inline constexpr const char* kLoneShock = "Gah!";
inline constexpr const char* kSigh = "Oh no...";
inline constexpr const char* kMoveOn = "Keep moving.";
inline constexpr const char* kLoneLament = "Th-they're all gone...";
inline constexpr const char* kOneWordCurse = "Damn!";

inline constexpr const char* kPointOut = "There, that charm!";
inline constexpr const char* kLoneAmulet = "I'll destroy this cursed thing myself!";
inline constexpr const char* kAmuletCurse = "Blasted thing!";
inline constexpr const char* kAmuletShock = "What... what happened to everyone?";

inline constexpr std::array<const char*, 4> kCries = {"Come on, beast!", "Whoa!", "Ah, there it is...",
                                                      "Lord, what a creature..."};
inline constexpr const char* kGrief = "May they rest in peace.";
inline constexpr const char* kNewLoss = "Not another one!";
inline constexpr const char* kRelief = "Thank God it's over.";
inline constexpr const char* kMonsterEnd = "That's the end of that beast.";

inline constexpr std::array<const char*, 4> kShouts = {"We've done it!", "Hurrah!", "Hallelujah!", "Amen!"};

}  // namespace w4

}  // namespace castle::level_16_lines
