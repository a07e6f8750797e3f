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
    .lone_harvest = {{{}, {}, {}}},
    .pair_first = {{{}, {}, {}}},
    .pair_later = {{{}, {}, {}}},
    .pair_harvest = {{{}, {}, {}}},
    .joined_trap = {"Figures. Nothing here is easy.", 3500, 0},
    .joined_harvest = {"What the hell? The walls are bleeding!", 3500, kBubbleWrap},
    .joined_harvest_lone = {"This... this can't be real...", 3500, 0},
    .g1_first_talk = {},
    .g1_lead_mourns = {},
    .g1_follower_mourns = {},
    .g2_first_talk = {},
    .g2_lead_mourns_waiting = {},
    .g2_lead_mourns_alone = {},
    .g2_follower_mourns_waiting = {},
    .g2_follower_mourns_alone = {},
    .joined_pair_first_2 = {"Damn it!", 3500, 0},
    .joined_pair_first_1 = {},
    .joined_pair_later_1 = {"God damn this place!", 3500, 0},
    .joined_pair_later_2 = {},
    .joined_lone_first = {"Curse you, you devil!", 3500, 0},
    .joined_lone_later = {"Whoa!", 3500, 0},
    .joined_none_pair = {},
    .joined_none_lone = {},
    .amulet_lead = {{{}, {}, {}}},
    .amulet_follower = {{{}, {}, {}}},
    .amulet_pair = {{{}, {}, {}}},
    .joined_amulet = {"There! Open fire on that thing!", 3500, 0},
    .joined_amulet_alone = {"There! Open fire on that thing!", 3500, kBubbleWrap},
    .g1_amulet_mourns = {},
    .g2_amulet_waiting = {},
    .g2_amulet_alone = {},
    .joined_amulet_pair_2 = {"No... this isn't happening...", 3500, 0},
    .joined_amulet_pair_1 = {},
    .joined_amulet_later = {"Shit!", 3500, 0},
    .joined_amulet_lone = {"Oh no... not me too...", 3500, kBubbleWrap},
    .monster_cries = {{{"What the hell is that, you ugly bastard?!", 1400, 0}, {"Contact! It's a monster!", 1400, 0}, {"Monster!", 1400, 0}, {"Damn it all!", 1400, 0}}},
    .g1_monster_talk = {},
    .g1_lead_monster_mourns = {},
    .g1_follower_monster_mourns = {},
    .g2_monster_talk = {},
    .g2_lead_monster_mourns = {},
    .g2_lead_monster_waiting = {},
    .g2_follower_monster_mourns = {},
    .g2_follower_monster_waiting = {},
    .joined_monster_fallen_2 = {"No, no, no!", 3500, 0},
    .joined_monster_fallen_1 = {},
    .joined_monster_lone = {"Get up, soldier! Damn you, get up!", 3500, 0},
    .joined_monster_relief = {"What a disgusting creature.", 3500, 0},
    .joined_monster_relief_lone = {"Bastard!", 3500, 0},
    .g1_locked = {},
    .g2_locked = {},
    .join_all = {{{}, {}, {}, {}}},
    .join_some = {{{}, {}, {}, {}}},
    .join_none = {},
    .crazy_cries = {{{}, {}}},
    .game_over = {"Haah... it's over.", "Thank God, it's finally done.", "We can go home at last.",
                  "Mission accomplished!"},
    .game_over_shown = {1000, 0},
    .joined_lone_amulet_silent = true,
};

}  // namespace w1

// ================================================================ wave 2: two pairs of blades

namespace w2 {

// Said once the four are up: the two pairs go their own ways.
inline constexpr const char* kSplitUp = "We cover more ground in pairs. Split up!";

// An entry is the text, its time in ms and its wrap. The g1 and g2 entries that wave 1 leaves
// empty are filled here, as the pairs walk apart. Empty entries inside a row hold a place: in
// `amulet_pair` the first is silent and the next two speak, so dropping the `{}` would move both
// lines up by one. Entries with the same words are not duplicates: `g1_lead_mourns` lasts 3500 ms
// and `g1_follower_mourns` 2000. The names must keep the order in which SplitLines declares them,
// and a member left out takes its default, as `group_monster_cries` does in wave 1.
inline constexpr SplitLines kLines = {
    .last_words = {"H-help... somebody...", "This can't be...", "AAAAAAAH!", "Eeeeeek!"},
    .lone_harvest = {{{}, {}, {}}},
    .pair_first = {{{}, {}, {}}},
    .pair_later = {{{}, {}, {}}},
    .pair_harvest = {{{}, {}, {}}},
    .joined_trap = {"Damn it, another one!", 3500, 0},
    .joined_harvest = {"Disgusting... the whole room is soaked in blood!", 3500, kBubbleWrap},
    .joined_harvest_lone = {"Oh God, what is this?!", 3500, 0},
    .g1_first_talk = {},
    .g1_lead_mourns = {"{2}, please, open your eyes!", 3500, 0},
    .g1_follower_mourns = {"{2}, please, open your eyes!", 2000, 0},
    .g2_first_talk = {},
    .g2_lead_mourns_waiting = {"I'll wait here for the others.", 3500, 0},
    .g2_lead_mourns_alone = {"No way...!", 3500, 0},
    .g2_follower_mourns_waiting = {"I'll wait here for the others.", 2000, 0},
    .g2_follower_mourns_alone = {"No way...!", 2000, 0},
    .joined_pair_first_2 = {"Oh God, no!", 3500, 0},
    .joined_pair_first_1 = {},
    .joined_pair_later_1 = {"No, no, no! Not again, not again!", 3500, kBubbleWrap},
    .joined_pair_later_2 = {},
    .joined_lone_first = {"Damn you to hell!", 3500, 0},
    .joined_lone_later = {"AAAAAH!", 3500, 0},
    .joined_none_pair = {},
    .joined_none_lone = {},
    .amulet_lead = {{{}, {}, {}}},
    .amulet_follower = {{{}, {}, {}}},
    .amulet_pair = {{{}, {"Hey, look at that!", 3500, 0}, {"Heh, let's smash it!", 3500, 0}}},
    .joined_amulet = {"Quick, wreck that thing!", 3500, 0},
    .joined_amulet_alone = {"Quick, wreck that thing!", 3500, kBubbleWrap},
    .g1_amulet_mourns = {"{2}, please, open your eyes!", 2000, 0},
    .g2_amulet_waiting = {"I'll wait here for the others.", 2000, 0},
    .g2_amulet_alone = {"No way...!", 2000, 0},
    .joined_amulet_pair_2 = {"Son of a...!", 3500, 0},
    .joined_amulet_pair_1 = {},
    .joined_amulet_later = {"Damn it!", 3500, 0},
    .joined_amulet_lone = {"Why do I have to do this all alone?", 3500, kBubbleWrap},
    .monster_cries = {{{"Phew, you stink, you freak!", 1400, 0}, {"Yikes!", 1400, 0}, {"This is bad... really bad!", 1400, 0}, {"Damn monster!", 1400, 0}}},
    .g1_monster_talk = {"This place gets weirder by the minute.", 3500, kBubbleWrap},
    .g1_lead_monster_mourns = {"{2}! Come on, wake up!", 3500, 0},
    .g1_follower_monster_mourns = {"{2}! Come on, wake up!", 4000, 0},
    .g2_monster_talk = {"Phew, that was close.", 3500, 0},
    .g2_lead_monster_mourns = {"No...!", 3500, 0},
    .g2_lead_monster_waiting = {"I'd better stay and wait here.", 3500, 0},
    .g2_follower_monster_mourns = {"No...!", 4000, 0},
    .g2_follower_monster_waiting = {"I'd better stay and wait here.", 4000, 0},
    .joined_monster_fallen_2 = {"Th-this can't be...", 3500, 0},
    .joined_monster_fallen_1 = {},
    .joined_monster_lone = {"I'm the only one left...", 3500, 0},
    .joined_monster_relief = {"Come on, let's keep moving.", 3500, 0},
    .joined_monster_relief_lone = {"Damn!", 3500, 0},
    .g1_locked = {"Hey! Open this door!", 3500, 0},
    .g2_locked = {"Damn, it won't open!", 3500, 0},
    .join_all = {{{"There you are! Found anything?", 3500, 0}, {"This place is full of traps. It's dangerous!", 3500, kBubbleWrap}, {}, {}}},
    .join_some = {{{"There you are! Found anything?", 3500, 0}, {"This place is full of traps. It's dangerous!", 3500, kBubbleWrap}, {}, {}}},
    .join_none = {"They're dead... both of them...", 3500, 0},
    .crazy_cries = {{{"Have you gone crazy? What are you doing?!", 1400, kBubbleWrap}, {"Stop it, please!", 1400, 0}}},
    .game_over = {"Whoa, look at that!", "Die, you evil bastard!", "Mission complete.", "Yahoo!"},
    .game_over_shown = {1000, 0},
    .lone_harvest_wait = {0, 0, 0, 0, 1000},
    .pair_first_harvest_wait = {0, 0, 3500},
    .group_monster_cries = {{{}, {"That thing is terrifying!", 1400, 0}, {"Yikes!", 1400, 0}, {}}},
    .joined_lone_amulet_silent = true,
};

}  // namespace w2

// ================================================================ wave 4: the captain and the bomb squad

namespace w4 {

// Said by the captain once all five are up, after the helicopter has gone.
inline constexpr const char* kAfterBombing = "That bomb should soften them up.";
// Follows kAfterBombing in wave_4's final lines, both said by visitor 1 for 3500 ms. It is the
// last line before the intro ends in the three-and-two split, so it has to stay the second of the
// two.
inline constexpr const char* kSplitUp = "Bomb squad, split off! You two, with me!";

// One entry for each man in the order wave_4 adds them: the captain first, his two men next, the
// bomb squad's two last. bomb_squad_config hands the array to the controller. The size is fixed at
// five: a sixth text would not compile, but leaving one out compiles and puts a null pointer in
// the last place.
inline constexpr std::array<const char*, 5> kLastWords = {"Blargh!!", "Mother!!", "Hell!!!", "No,no!!", "Gahhh!!!"};
// The joined group at traps and amulets.
inline constexpr const char* kTrapScorn = "Tch! Another stupid trap!";
// Text alone, like the other lines of this wave: the time and the wrap, which waves 1 and 2 keep
// beside the words in kLines, have to be given where the line is built. That matters most for a
// long line such as this one.
inline constexpr const char* kHarvestCurse = "Whoever built this thing is a sick, twisted freak!";
// Waves 1 and 2 hold the joined group's amulet line twice, with and without kBubbleWrap, for the
// group and for a man alone. Here there is one text, so a difference in wrap cannot be made in
// this header.
inline constexpr const char* kAmuletRally = "That's what we came for! Smash it to pieces!";
// The monster: the joined five, the captain's three, the bomb squad.
inline constexpr std::array<const char*, 5> kMonsterCries = {"Ahkk?!", "Man,this is unreal!", "Oh my!", "Damn it!",
                                                             "Ugly face!"};
// Not the first three of kMonsterCries, so it cannot be replaced by a slice of that array. The
// second cry is the same in both, but the first differs, and the third here is "Ugly face!", which
// is the fifth entry there; a slice would give "Oh my!" instead.
inline constexpr std::array<const char*, 3> kGroup1MonsterCries = {"Ahh!", "Man,this is unreal!", "Ugly face!"};
// A single text, where the captain's three have an array. It also differs from the last entry of
// kMonsterCries, "Ugly face!", so changing a cry of the joined five leaves this one as it was.
inline constexpr const char* kSquadMonsterCry5 = "Holy shit!";
// Kept apart from kSquadMourns, which belongs to a trap: a change to one of the two does not reach
// the other.
inline constexpr const char* kSquadMonsterMourns = "Holy crap,is this freaking real?!";
// A bomb-squad man at his partner's body after a trap.
inline constexpr const char* kSquadMourns = "No...! Get up, man!";
// Group 1 is the captain's three, visitors 1 to 3. Wave 2 has the same event as `g1_locked`, with
// its 3500 ms and wrap in the table.
inline constexpr const char* kGroup1Locked = "Shit,open the door! Hey!";
// Group 2 is the bomb squad, visitors 4 and 5, the two that the three-and-two split sends off.
inline constexpr const char* kGroup2Locked = "This is strange...";
// The join: both of the squad alive; one; none (the bomb goes off).
inline constexpr const char* kBothUnhurt = "Good, you're both unhurt. Let's move.";
// This line and the next two are one exchange, for the join with a single squad man left: the
// question about his dead partner, his refusal to answer, and the decision to go on. They make
// sense only in this order.
inline constexpr const char* kWhatKilledHim = "What happened? What killed him?";
inline constexpr const char* kRatherNotSay = "I'd rather not talk about it...";
inline constexpr const char* kGoOnThen = "All right. We go on, then.";
// From here to kItsActive the lines belong to the join with nobody of the squad left. They run
// from finding the bodies, through the plan to use the bomb, to the attempt to unstrap it, and
// lead up to the blast of `bomb_goes_off`.
inline constexpr const char* kSquadGone = "Damn it... the bomb squad is gone.";
inline constexpr const char* kUseTheBomb = "I have to find a way to use their bomb myself.";
inline constexpr const char* kUnstrap = "First I have to unstrap it...";
// Broken off in the middle of a word on purpose: the bomb goes off at the man who is speaking, and
// the blast kills every living man of the captain's group. No line of the join can follow it.
inline constexpr const char* kItsActive = "Wait, it's act-";
// Three cries for the captain's three, shouted at the squad. The count goes with the size of group
// 1: the two-and-two form of wave 2 has two such cries, the three-and-three form of wave 3 has
// three.
inline constexpr std::array<const char*, 3> kCrazyCries = {"Bomb squad,what the hell are you doing?!",
                                                           "Oh shit,I don't like this!", "Y-your eyes..what's wrong?!"};
// Five texts, one for each man, as in kLastWords. Wave 2 keeps its four in `game_over` and the
// time they are shown in `game_over_shown`; here only the words are given.
inline constexpr std::array<const char*, 5> kGameOver = {"Mission success!", "I'm so happy!",
                                                         "Finally I can go back home..", "Die you evil!",
                                                         "What a relief..."};
// Almost the third entry of kGameOver, but it ends in three dots and that one in two. Using one
// constant for both would change what is shown on the screen.
inline constexpr const char* kGroup1GameOver3 = "Finally I can go back home...";

}  // namespace w4

}  // namespace castle::level_18_lines
