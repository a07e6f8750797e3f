// What level 18's soldiers say: every line of the level, by wave and event.
// A line is said on one line unless its wrap is given. In the handlers'
// lines "{k}" names role k of the scene (a mourner's {2}: the one it
// mourns). A null line is not said.
#pragma once

#include <array>

#include "levels/families/split_2_2.h"

namespace castle::level_18_lines {

using family::SplitLines;

// ================================================================ wave 1: four riflemen

namespace w1 {

// Said once the four are up, before they set off.
inline constexpr const char* kCoverMe = "Stay tight and cover me, men.";

// The four walk as one group from the start: only the joined group's scenes
// are played.
inline constexpr SplitLines kLines = {
    .last_words = {"Nngh...", "Medic! Get me out of here!", "It h-hurts... it hurts...", "Not here! I won't die here!"},
    .joined_trap = "Figures. Nothing here is easy.",
    .joined_harvest = "What the hell? The walls are bleeding!",
    .joined_harvest_lone = "This... this can't be real...",
    .joined_pair_first_2 = "Damn it!",
    .joined_pair_first_1 = nullptr,
    .joined_pair_later_1 = "God damn this place!",
    .joined_pair_later_2 = nullptr,
    .joined_lone_first = "Curse you, you devil!",
    .joined_lone_later = "Whoa!",
    .joined_amulet = "There! Open fire on that thing!",
    .joined_amulet_pair_2 = "No... this isn't happening...",
    .joined_amulet_pair_1 = nullptr,
    .joined_amulet_later = "Shit!",
    .joined_amulet_lone = "Oh no... not me too...",
    .monster_cries = {"What the hell is that, you ugly bastard?!", "Contact! It's a monster!", "Monster!",
                      "Damn it all!"},
    .joined_monster_fallen_2 = "No, no, no!",
    .joined_monster_fallen_1 = nullptr,
    .joined_monster_lone = "Get up, soldier! Damn you, get up!",
    .joined_monster_relief = "What a disgusting creature.",
    .game_over = {"Haah... it's over.", "Thank God, it's finally done.", "We can go home at last.",
                  "Mission accomplished!"},
    .joined_monster_relief_lone = "Bastard!",
    .joined_lone_amulet_silent = true,
    .joined_answer_wrap = 240,
    .joined_none_pair_wrap = 240,
};

}  // namespace w1

// ================================================================ wave 2: two pairs of blades

namespace w2 {

// Said once the four are up: the two pairs go their own ways.
inline constexpr const char* kSplitUp = "We cover more ground in pairs. Split up!";

inline constexpr SplitLines kLines = {
    .last_words = {"H-help... somebody...", "This can't be...", "AAAAAAAH!", "Eeeeeek!"},
    // Apart, the pairs go at traps without a word.
    .lone_harvest = {nullptr, nullptr, nullptr},
    .pair_first = {nullptr, nullptr, nullptr},
    .pair_later = {nullptr, nullptr, nullptr},
    .pair_harvest = {nullptr, nullptr, nullptr},
    .joined_trap = "Damn it, another one!",
    .joined_harvest = "Disgusting... the whole room is soaked in blood!",
    .joined_harvest_lone = "Oh God, what is this?!",
    .g1_first_talk = nullptr,
    .g1_lead_mourns = "{2}, please, open your eyes!",
    .g1_follower_mourns = "{2}, please, open your eyes!",
    .g2_first_talk = nullptr,
    .g2_lead_mourns_waiting = "I'll wait here for the others.",
    .g2_lead_mourns_alone = "No way...!",
    .g2_follower_mourns_waiting = "I'll wait here for the others.",
    .g2_follower_mourns_alone = "No way...!",
    .joined_pair_first_2 = "Oh God, no!",
    .joined_pair_first_1 = nullptr,
    .joined_pair_later_1 = "No, no, no! Not again, not again!",
    .joined_pair_later_2 = nullptr,
    .joined_lone_first = "Damn you to hell!",
    .joined_lone_later = "AAAAAH!",
    .amulet_lead = {nullptr, nullptr, nullptr},
    .amulet_follower = {nullptr, nullptr, nullptr},
    .amulet_pair = {nullptr, "Hey, look at that!", "Heh, let's smash it!"},
    .joined_amulet = "Quick, wreck that thing!",
    .g1_amulet_mourns = "{2}, please, open your eyes!",
    .g2_amulet_waiting = "I'll wait here for the others.",
    .g2_amulet_alone = "No way...!",
    .joined_amulet_pair_2 = "Son of a...!",
    .joined_amulet_pair_1 = nullptr,
    .joined_amulet_later = "Damn it!",
    .joined_amulet_lone = "Why do I have to do this all alone?",
    .monster_cries = {"Phew, you stink, you freak!", "Yikes!", "This is bad... really bad!", "Damn monster!"},
    .g1_monster_talk = "This place gets weirder by the minute.",
    .g1_lead_monster_mourns = "{2}! Come on, wake up!",
    .g1_follower_monster_mourns = "{2}! Come on, wake up!",
    .g2_monster_talk = "Phew, that was close.",
    .g2_lead_monster_mourns = "No...!",
    .g2_lead_monster_waiting = "I'd better stay and wait here.",
    .g2_follower_monster_mourns = "No...!",
    .g2_follower_monster_waiting = "I'd better stay and wait here.",
    .g2_follower_monster_ms = 4000,
    .joined_monster_fallen_2 = "Th-this can't be...",
    .joined_monster_fallen_1 = nullptr,
    .joined_monster_lone = "I'm the only one left...",
    .joined_monster_relief = "Come on, let's keep moving.",
    .g1_locked = "Hey! Who locked this door?",
    .g2_locked = "Damn, it won't open!",
    .join_all = {"There you are! Found anything?", "This place is full of traps. It's dangerous!", nullptr, nullptr},
    .join_some = {"There you are! Found anything?", "This place is full of traps. It's dangerous!", nullptr, nullptr},
    .join_none = "They're dead... both of them...",
    .crazy_cries = {"Have you gone crazy? What are you doing?!", "Stop it, please!"},
    .game_over = {"Whoa, look at that!", "Die, you evil bastard!", "Mission complete.", "Yahoo!"},
    .follower_mourns_ms = 2000,
    .trap_mourning_wrap = 0,
    .g2_lead_mourns_waiting_wrap = 0,
    // Group 2's lone fourth stands a second before it strikes at a harvest;
    // the pair waits out its first one.
    .lone_harvest_wait = {0, 0, 0, 0, 1000},
    .pair_first_harvest_wait = {0, 0, 3500},
    .group_monster_cries = {nullptr, "That thing is terrifying!", "Yikes!", nullptr},
    .g1_follower_monster_ms = 4000,
    .g2_monster_talk_wrap = 0,
    .joined_monster_relief_lone = "Damn!",
    // A lone survivor of the joined four goes at an amulet without a word.
    .joined_lone_amulet_silent = true,
    .g1_first_talk_wrap = 0,
    .g2_locked_wrap = 0,
    .joined_answer_wrap = 240,
    .joined_none_pair_wrap = 240,
    .join_all_wraps = {0, 240},
    .join_some_wraps = {0, 240},
};

}  // namespace w2

// ================================================================ wave 4: the captain and the bomb squad

namespace w4 {

// Said by the captain once all five are up, after the helicopter has gone.
inline constexpr const char* kAfterBombing = "That bomb should soften them up.";
inline constexpr const char* kSplitUp = "Bomb squad, split off! You two, with me!";

inline constexpr std::array<const char*, 5> kLastWords = {"Ghrrkk...!", "Mom...!", "Damn you all...!",
                                                          "No, no, no, no...!", "AAARGH!"};
// The joined group at traps and amulets.
inline constexpr const char* kTrapScorn = "Tch! Another stupid trap!";
inline constexpr const char* kHarvestCurse = "Whoever built this thing is a sick, twisted freak!";
inline constexpr const char* kAmuletRally = "That's what we came for! Smash it to pieces!";
// The monster: the joined five, the captain's three, the bomb squad.
inline constexpr std::array<const char*, 5> kMonsterCries = {"Ahkk?!", "Man,this is unreal!", "Oh my!", "Damn it!",
                                                             "Ugly face!"};
inline constexpr std::array<const char*, 3> kGroup1MonsterCries = {"Ahh!", "Man,this is unreal!", "Ugly face!"};
inline constexpr const char* kSquadMonsterCry5 = "Holy shit!";
inline constexpr const char* kSquadMonsterMourns = "Holy crap,is this freaking real?!";
// A bomb-squad man at his partner's body after a trap.
inline constexpr const char* kSquadMourns = "No...! Get up, man!";
inline constexpr const char* kGroup1Locked = "Shit,open the door! Hey!";
inline constexpr const char* kGroup2Locked = "This is strange...";
// The join: both of the squad alive; one; none (the bomb goes off).
inline constexpr const char* kBothUnhurt = "Good, you're both unhurt. Let's move.";
inline constexpr const char* kWhatKilledHim = "What happened? What killed him?";
inline constexpr const char* kRatherNotSay = "I'd rather not talk about it...";
inline constexpr const char* kGoOnThen = "All right. We go on, then.";
inline constexpr const char* kSquadGone = "Damn it... the bomb squad is gone.";
inline constexpr const char* kUseTheBomb = "I have to find a way to use their bomb myself.";
inline constexpr const char* kUnstrap = "First I have to unstrap it...";
inline constexpr const char* kItsActive = "Wait, it's act-";
inline constexpr std::array<const char*, 3> kCrazyCries = {"Bomb squad,what the hell are you doing?!",
                                                           "Oh shit,I don't like this!", "Y-your eyes..what's wrong?!"};
inline constexpr std::array<const char*, 5> kGameOver = {"Mission success!", "I'm so happy!",
                                                         "Finally I can go back home..", "Die you evil!",
                                                         "What a relief..."};
inline constexpr const char* kGroup1GameOver3 = "Finally I can go back home...";

}  // namespace w4

}  // namespace castle::level_18_lines
