// What level 17's visitors say, by wave.
#pragma once

#include <array>

#include "levels/families/split_2_2.h"

namespace castle::level_17_lines {

// Wave 1: six priests, three of the second rank and three, who heal
// themselves and split three and three.
namespace w1 {
// The controller passes these through last_words_of to the three-and-three engine, one entry for
// each of the six priests the set-up creates. The array type fixes the size: a seventh entry would
// not compile, but a missing one would compile and leave a null pointer at the end.
inline constexpr std::array<const char*, 6> kLastWords = {"Lord, please...!", "No...!", "Aaaaah!",
                                                          "Good heavens!", "Wh-what...?!", "Blast!"};
// Opens the intro's dialogue: visitor 1 says it for 4500 ms, wrapped at kBubbleWrap.
inline constexpr const char* kEndTheEvil = "This evil has cost too many lives. Tonight we end it, for good.";
// Visitor 1 again, straight after the line above, for 3500 ms and in slot 3 instead of slot 1.
inline constexpr const char* kBlessing = "May the Lord watch over us.";
// Visitor 1's final line of the intro. The words promise three and three, so they have to agree
// with Form::split_3_3 in the set-up and with the controller's three-and-three engine.
inline constexpr const char* kSplitUp = "His coffin lies at the top of the castle. Three with me, three the other way.";
// Becomes the form's watch_out talk, 3500 ms with a wrap of 0, which keeps it on one line; longer
// words may need kBubbleWrap there.
inline constexpr const char* kTrap = "A trap! Careful!";
// Long enough that the priests' data wraps it at kBubbleWrap, unlike the trap warning above.
inline constexpr const char* kBloodRoom = "Merciful God... the whole room is soaked in blood!";
inline constexpr const char* kUnholyCharm = "An unholy charm! Break it!";
// The cries at the monster, joined (and group 1 apart), by priest.
inline constexpr std::array<const char*, 6> kMonsterCries = {"What is that?!", "God's wounds!", "Aah!",
                                                             "Oh!", "By the saints!", "A demon?!"};
// Group 2's apart: surprise, a question, an oath.
inline constexpr std::array<const char*, 3> kGroup2MonsterCries = {"Oh!", "Is that a demon?!", "Heaven help us!"};
// Paired entry by entry with the six priests. All of them get the same timing, 1000 ms with no
// wrap, so each shout has to be short enough to read in a second.
inline constexpr std::array<const char*, 6> kGameOver = {"We found him!", "It is done!", "Thank God...",
                                                         "No more killing.", "At last.", "Praise the Lord!"};
// Group 2 over its dead after a trap: the lone survivor, the first of two.
inline constexpr const char* kNotAlone = "I can't go on by myself... Lord, give me strength.";
// Used for the pair whether group 1 is still alive or wiped out, so the words must not say
// anything about group 1's fate.
inline constexpr const char* kHoldTogether = "Stand fast, brother. We stay together, whatever comes.";
// Group 1's words at a locked door; group 2 has its own, the next constant.
inline constexpr const char* kBrothersHearUs = "Brothers! Can you hear us?!";
inline constexpr const char* kLockedTests = "Locked... the Lord is testing us.";
// First of the three lines for a meeting where all are there (join_all): this one for 3500 ms, the
// answer for 4500 ms, the agreement for 3500 ms. They are one exchange, so a change to one should
// still fit the other two.
inline constexpr const char* kAnyNews = "Brothers, thank God! What did you find?";
inline constexpr const char* kAllWell = "Nothing that could stop us. We are all well.";
inline constexpr const char* kGoOnTogether = "Then we go on together.";
// First of the three lines of join_some, the counterpart of the exchange above, again timed 3500,
// 4500 and 3500 ms; here the second and third are wrapped.
inline constexpr const char* kWhereAreThey = "Where are the others?! No...";
inline constexpr const char* kForTheirSake = "They gave their lives for this. We carry on for their sake.";
inline constexpr const char* kAmen = "So be it. Amen.";
// First of the two lines of join_none, each 3500 ms. The data gives only two entries here, where
// the other meetings have three.
inline constexpr const char* kNotAllOfThem = "No... not all of them!";
inline constexpr const char* kToMyLastBreath = "I will fight this evil to my last breath.";
// First of three cries at a crazed visitor, each shown for 1400 ms on one line, the same timing as
// the cries at the monster.
inline constexpr const char* kWhatCameOverYou = "Brother, what has come over you?!";
inline constexpr const char* kLordAbove = "Lord above!";
inline constexpr const char* kPleaseStop = "Please, stop!";
}  // namespace w1

// Wave 2: three soldiers with pistols, one group.
namespace w2 {
// One entry for each of the three gunners, handed to the one-group engine for three visitors.
inline constexpr std::array<const char*, 3> kLastWords = {"No... this can't be!", "Damn!", "D-d-daaamn youuu...!"};
// The only words of this wave's intro: visitor 1 says them as the final line, since the set-up
// gives the wave no dialogue before it.
inline constexpr const char* kFollowMe = "Follow me. Shoot anything that isn't human.";
// After a trap that took one of them: the first time two lines.
inline constexpr const char* kThisEvil = "Damn! This evil is too strong!";
// The answering half of the two lines said after the first loss.
inline constexpr const char* kWeCanBeatIt = "We can beat it. Keep going!";
inline constexpr const char* kNotScared = "We can do this. I'm not scared of this place.";
inline constexpr const char* kDamnItAll = "Damn it! Damn it all!";
inline constexpr const char* kCurseIt = "Curse it!";
inline constexpr const char* kAmuletPair = "That thing must be the amulet they told us about. Destroy it!";
inline constexpr const char* kAmuletTrio = "That must be the cursed thing. Shoot it to pieces!";
inline constexpr const char* kAmuletAlone = "No... it killed them all...";
inline constexpr const char* kAmuletPairMourns = "Damn it... damn it all!";
inline constexpr const char* kStench = "Ugh, that thing stank!";
inline constexpr const char* kPairCurse = "Damn it!";
inline constexpr const char* kHarvestPair = "Damn it, what is this room?!";
inline constexpr const char* kHarvestTrio = "What a mess... is that all blood?";
}  // namespace w2

// Wave 3: four soldiers with machetes, two and two.
namespace w3 {
// Read in two places: the controller builds the wave's configuration from it, and kSplit below
// takes it as its last_words. It has to stay above kSplit, whose constant initializer needs it
// already defined.
inline constexpr std::array<const char*, 4> kLastWords = {"No! I'm not done yet!", "Gkh... aaagh...!", "Th-this isn't... f-fair...!",
                                                          "Somebody heeeelp meeee!"};
// Visitor 1's final line of the intro, 3500 ms unwrapped. The words promise two and two, so they
// go with Form::split_2_2 in the set-up.
inline constexpr const char* kSplitUp = "Two with me, two the other way. We meet at the top.";
// A talk is its words, its time in ms and its wrap, so {"Sir?!", 2000, 0} stands 2000 ms on one
// line. Empty braces leave a talk without words. In lone_harvest, the pair_ tables and amulet_pair
// the first entry is blank, so the words sit at indices 1 and 2; dropping the blank would shift
// them. Designated initializers must keep the order in which SplitLines declares its members, so a
// new entry goes in at its declared place, not at the end. join_all and join_some repeat the same
// words: change both to keep them alike.
inline constexpr family::SplitLines kSplit = {
    .last_words = kLastWords,
    .lone_harvest = {{{}, {"Damn, the walls bleed!", 3500, 0}, {"Blood... everywhere!", 3500, 0}}},
    .pair_first = {{{}, {"Trap! Stay sharp!", 3500, 0}, {"It's a trap, damn it!", 3500, 0}}},
    .pair_later = {{{}, {"Another one!", 3500, 0}, {"Not again, damn it!", 3500, 0}}},
    .pair_harvest = {{{}, {"So that's where the stench comes from!", 3500, kBubbleWrap}, {"What the hell is this room?!", 3500, 0}}},
    .joined_trap = {"Squad, on guard!", 3500, 0},
    .joined_harvest = {"God, the stink! Hold together!", 3500, kBubbleWrap},
    .joined_harvest_lone = {"What a stench...", 3500, 0},
    .g1_first_talk = {"Keep going, sir. We can't stop here.", 3500, 0},
    .g1_lead_mourns = {"Ngh...", 3500, 0},
    .g1_follower_mourns = {"Sir?!", 2000, 0},
    .g2_first_talk = {"Move on. The others need us.", 3500, 0},
    .g2_lead_mourns_waiting = {"He's gone... I'd better wait here.", 3500, 0},
    .g2_lead_mourns_alone = {"No... he's gone!", 3500, 0},
    .g2_follower_mourns_waiting = {"He's gone... I'd better wait here.", 2000, 0},
    .g2_follower_mourns_alone = {"No... he's gone!", 2000, 0},
    .joined_pair_first_2 = {"What the...?!", 3500, 0},
    .joined_pair_first_1 = {},
    .joined_pair_later_1 = {"No time for him now. Keep moving!", 3500, kBubbleWrap},
    .joined_pair_later_2 = {},
    .joined_lone_first = {"Damn!", 3500, 0},
    .joined_lone_later = {"Hngh.", 3500, 0},
    .joined_none_pair = {},
    .joined_none_lone = {},
    .amulet_lead = {{{}, {}, {}}},
    .amulet_follower = {{{}, {}, {}}},
    .amulet_pair = {{{}, {"That's what we're here for! Hit it!", 3500, kBubbleWrap}, {"Break that thing!", 3500, 0}}},
    .joined_amulet = {"Squad, destroy that thing!", 3500, 0},
    .joined_amulet_alone = {"Squad, destroy that thing!", 3500, kBubbleWrap},
    .g1_amulet_mourns = {"Wh-what's going on?!", 2000, 0},
    .g2_amulet_waiting = {"He's gone... I'd better wait here.", 2000, kBubbleWrap},
    .g2_amulet_alone = {"He's gone...", 2000, 0},
    .joined_amulet_pair_2 = {"What was that?!", 3500, 0},
    .joined_amulet_pair_1 = {},
    .joined_amulet_later = {"Damn!", 3500, 0},
    .joined_amulet_lone = {"I'm the only one left...", 3500, 0},
    .monster_cries = {{{"Ugh, disgusting!", 1400, 0}, {"Aaaah!", 1400, 0}, {"This looks bad!", 1400, 0}, {"No, no, no!", 1400, 0}}},
    .g1_monster_talk = {"It's dead! We got it!", 3500, 0},
    .g1_lead_monster_mourns = {"No... he's gone.", 3500, 0},
    .g1_follower_monster_mourns = {"Sir... he's gone!", 4000, 0},
    .g2_monster_talk = {"Ha! We killed it!", 3500, 0},
    .g2_lead_monster_mourns = {"He's gone...", 3500, 0},
    .g2_lead_monster_waiting = {"He's gone... I'd better wait here.", 3500, kBubbleWrap},
    .g2_follower_monster_mourns = {"He's gone...", 4000, 0},
    .g2_follower_monster_waiting = {"He's gone... I'll wait here.", 4000, 0},
    .joined_monster_fallen_2 = {"God damn it!", 3500, 0},
    .joined_monster_fallen_1 = {},
    .joined_monster_lone = {"Only me left...", 3500, 0},
    .joined_monster_relief = {"It's gone. Regroup and move on.", 3500, 0},
    .joined_monster_relief_lone = {"Damn!", 3500, 0},
    .g1_locked = {"Damn! The others are shut in!", 3500, kBubbleWrap},
    .g2_locked = {"Why is this door locked?", 3500, 0},
    .join_all = {{{"You two all right?", 3500, 0}, {"Y-yes, sir... still alive, thank God.", 3500, kBubbleWrap}, {}, {}}},
    .join_some = {{{"You two all right?", 3500, 0}, {"Y-yes, sir... still alive, thank God.", 3500, kBubbleWrap}, {}, {}}},
    .join_none = {"They're... they're gone...", 3500, 0},
    .crazy_cries = {{{"Stop! Have you gone mad?!", 1400, 0}, {"What are you doing?!", 1400, 0}}},
    .game_over = {"Would you look at that...", "The evil dies at last!", "Mission accomplished!", "Hurrah!"},
    .game_over_shown = {1000, 0},
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
    .group_monster_cries = {{{}, {}, {}, {}}},
    .joined_lone_amulet_silent = true,
    .lone_first_trap = {{{}, {}, {}, {}, {}}},
    .lone_lead_harvest = {{{}, {}, {}}},
    .g2_lone_lead_harvest_inside = false,
    .joined_lone_trap_speaks = false,
    .join_target_carries = true,
};
}  // namespace w3

// Wave 4: the captain with his pistol and three soldiers with theirs.
namespace w4 {
// Four entries, the captain's group being four visitors, passed by the controller to the one-group
// engine for four.
inline constexpr std::array<const char*, 4> kLastWords = {"Kyaaaaaah!", "No, no, no, no!", "This can't b-",
                                                          "Aaaaaaaaaaaaaaaaah!"};
// Visitor 1, the captain, says this last in the intro; the set-up then turns visitors 1 and 2 one
// way and 3 and 4 the other.
inline constexpr const char* kStayBehindMe = "Stay behind me and keep your fingers on the trigger.";
inline constexpr const char* kTrapFirst = "This is it, men! Our moment has come!";
inline constexpr const char* kTrapHarvest = "God, how I loathe this cursed place!";
inline constexpr const char* kTrapLoneHarvest = "Ugh... filthy, stinking place...";
inline constexpr const char* kManDown = "Man down!";
inline constexpr const char* kNoMore = "Please... no more...";
inline constexpr const char* kMoveOn = "Keep moving, men.";
inline constexpr const char* kLaterLoss = "Another one gone...";
inline constexpr const char* kLoneFirst = "Dear God, help me...";
inline constexpr const char* kLoneLater = "Hngh...";
inline constexpr const char* kAmuletSmash = "Soldier, that's the amulet! Destroy it!";
inline constexpr const char* kAmuletKilled = "What was that?!";
inline constexpr const char* kAmuletLater = "No... no...";
inline constexpr const char* kAmuletAlone = "God help me...";
// Four shouts, as many as the wave has visitors; the fixed array size means that a change in the
// group's size needs a change here too.
inline constexpr std::array<const char*, 4> kShouts = {"Damn you!", "Whoa!", "Hmph. Ugly thing.", "Hell!"};
inline constexpr const char* kMenDown = "It... it killed him!";
inline constexpr const char* kBeastInsult = "Rot in hell, you freak!";
inline constexpr const char* kWhatNow = "Must I go on alone...?";
inline constexpr const char* kUgh = "Hmph.";
// Sized to the four visitors as well, like the last words and the shouts of this wave.
inline constexpr std::array<const char*, 4> kGameOver = {"Mission complete!", "The coffin... it's exploding!",
                                                         "The evil is dead!", "Hurrah!"};
}  // namespace w4

}  // namespace castle::level_17_lines
