// What level 17's visitors say, by wave.
#pragma once

#include <array>

#include "levels/families/split_2_2.h"

namespace castle::level_17_lines {

// Wave 1: six priests, three of the second rank and three, who heal
// themselves and split three and three.
namespace w1 {
inline constexpr std::array<const char*, 6> kLastWords = {"Lord, please...!", "No...!", "Aaaaah!",
                                                          "Good heavens!", "Wh-what...?!", "Blast!"};
inline constexpr const char* kEndTheEvil = "This evil has cost too many lives. Tonight we end it, for good.";
inline constexpr const char* kBlessing = "May the Lord watch over us.";
inline constexpr const char* kSplitUp = "His coffin lies at the top of the castle. Three with me, three the other way.";
inline constexpr const char* kTrap = "A trap! Careful!";
inline constexpr const char* kBloodRoom = "Merciful God... the whole room is soaked in blood!";
inline constexpr const char* kUnholyCharm = "An unholy charm! Break it!";
// The cries at the monster, joined (and group 1 apart), by priest.
inline constexpr std::array<const char*, 6> kMonsterCries = {"What is that?!", "God's wounds!", "Aah!",
                                                             "Oh!", "By the saints!", "A demon?!"};
// Group 2's apart: surprise, a question, an oath.
inline constexpr std::array<const char*, 3> kGroup2MonsterCries = {"Oh!", "Is that a demon?!", "Heaven help us!"};
inline constexpr std::array<const char*, 6> kGameOver = {"We found him!", "It is done!", "Thank God...",
                                                         "No more killing.", "At last.", "Praise the Lord!"};
// Group 2 over its dead after a trap: the lone survivor, the first of two.
inline constexpr const char* kNotAlone = "I can't go on by myself... Lord, give me strength.";
inline constexpr const char* kHoldTogether = "Stand fast, brother. We stay together, whatever comes.";
inline constexpr const char* kBrothersHearUs = "Brothers! Can you hear us?!";
inline constexpr const char* kLockedTests = "Locked... the Lord is testing us.";
inline constexpr const char* kAnyNews = "Brothers, thank God! What did you find?";
inline constexpr const char* kAllWell = "Nothing that could stop us. We are all well.";
inline constexpr const char* kGoOnTogether = "Then we go on together.";
inline constexpr const char* kWhereAreThey = "Where are the others?! No...";
inline constexpr const char* kForTheirSake = "They gave their lives for this. We carry on for their sake.";
inline constexpr const char* kAmen = "So be it. Amen.";
inline constexpr const char* kNotAllOfThem = "No... not all of them!";
inline constexpr const char* kToMyLastBreath = "I will fight this evil to my last breath.";
inline constexpr const char* kWhatCameOverYou = "Brother, what has come over you?!";
inline constexpr const char* kLordAbove = "Lord above!";
inline constexpr const char* kPleaseStop = "Please, stop!";
}  // namespace w1

// Wave 2: three soldiers with pistols, one group.
namespace w2 {
inline constexpr std::array<const char*, 3> kLastWords = {"Reload...!", "Cover me!", "Aaargh!"};
inline constexpr const char* kFollowMe = "Follow me. Shoot anything that isn't human.";
// After a trap that took one of them: the first time two lines.
inline constexpr const char* kThisEvil = "Damn! This evil is too strong!";
inline constexpr const char* kWeCanBeatIt = "We can beat it. Keep going!";
inline constexpr const char* kNotScared = "We can do this. I'm not scared of this place.";
inline constexpr const char* kDamnItAll = "Damn it! Damn it all!";
inline constexpr const char* kCurseIt = "Curse it!";
inline constexpr const char* kAmuletPair = "That thing must be the amulet they told us about. Destroy it!";
inline constexpr const char* kAmuletTrio = "That must be the cursed thing. Shoot it to pieces!";
inline constexpr const char* kAmuletAlone = "It killed them all... I'll finish this alone.";
inline constexpr const char* kAmuletPairMourns = "Damn it... damn it all!";
inline constexpr const char* kStench = "Ugh, that thing stank!";
inline constexpr const char* kPairCurse = "Damn it!";
inline constexpr const char* kHarvestPair = "Damn it, what is this room?!";
inline constexpr const char* kHarvestTrio = "What a mess... is that all blood?";
}  // namespace w2

// Wave 3: four soldiers with machetes, two and two.
namespace w3 {
inline constexpr std::array<const char*, 4> kLastWords = {"Sir...!", "Gaaah!", "Tell my wife...", "Nooo!"};
inline constexpr const char* kSplitUp = "Two with me, two the other way. We meet at the top.";
inline constexpr family::SplitLines kSplit = {
    .last_words = kLastWords,
    .lone_harvest = {"", "Damn, the walls bleed!", "Blood... everywhere!"},
    .pair_first = {"", "Trap! Stay sharp!", "It's a trap, damn it!"},
    .pair_later = {"", "Another one!", "Not again, damn it!"},
    .pair_harvest = {"", "So that's where the stench comes from!", "What the hell is this room?!"},
    .joined_trap = "Squad, on guard!",
    .joined_harvest = "God, the stink! Hold together!",
    .joined_harvest_lone = "What a stench...",
    .g1_first_talk = "Keep going. That's an order.",
    .g1_lead_mourns = "Ngh...",
    .g1_follower_mourns = "Sir?!",
    .g2_first_talk = "Move on. The others need us.",
    .g2_lead_mourns_waiting = "{2}... I'd better wait here.",
    .g2_lead_mourns_alone = "{2}!",
    .g2_follower_mourns_waiting = "{2}... I'd better wait here.",
    .g2_follower_mourns_alone = "No!",
    .joined_pair_first_2 = "We lost another one!",
    .joined_pair_first_1 = nullptr,
    .joined_pair_later_1 = "No time for him now. Keep moving!",
    .joined_pair_later_2 = nullptr,
    .joined_lone_first = "Damn!",
    .joined_lone_later = "Hngh.",
    .joined_none_pair = nullptr,
    .joined_none_lone = nullptr,
    .amulet_lead = {"", nullptr, nullptr},
    .amulet_follower = {"", nullptr, nullptr},
    .amulet_pair = {"", "That's what we're here for! Hit it!", "Break that thing!"},
    .joined_amulet = "Squad, destroy that thing!",
    .g1_amulet_mourns = "Wh-what's going on?!",
    .g2_amulet_waiting = "He's gone... I'd better wait here.",
    .g2_amulet_alone = "He's gone...",
    .joined_amulet_pair_2 = "What was that?!",
    .joined_amulet_pair_1 = nullptr,
    .joined_amulet_later = "Damn!",
    .joined_amulet_lone = "I'm the only one left...",
    .monster_cries = {"Ugh, disgusting!", "Aaaah!", "This looks bad!", "No, no, no!"},
    .g1_monster_talk = "It's dead! We got it!",
    .g1_lead_monster_mourns = "No... he's gone.",
    .g1_follower_monster_mourns = "Sir... he's gone!",
    .g2_monster_talk = "Ha! We killed it!",
    .g2_lead_monster_mourns = "He's gone...",
    .g2_lead_monster_waiting = "He's gone... I'd better wait here.",
    .g2_follower_monster_mourns = "He's gone...",
    .g2_follower_monster_waiting = "He's gone... I'll wait here.",
    .g2_follower_monster_ms = 4000,
    .joined_monster_fallen_2 = "God damn it!",
    .joined_monster_fallen_1 = nullptr,
    .joined_monster_lone = "Only me left...",
    .joined_monster_relief = "It's gone. Regroup and move on.",
    .g1_locked = "Damn! The others are shut in!",
    .g2_locked = "Why is this door locked?",
    .join_all = {"You two all right?", "Y-yes, sir... still alive, thank God.", nullptr, nullptr},
    .join_some = {"You two all right?", "Y-yes, sir... still alive, thank God.", nullptr, nullptr},
    .join_none = "They're... they're gone...",
    .crazy_cries = {"Stop! Have you gone mad?!", "What are you doing?!"},
    .game_over = {"The lord's chamber...", "Is that his coffin?", "We made it!", "Huh?"},
    .follower_mourns_ms = 2000,
    .trap_mourning_wrap = 0,
    .g2_lead_mourns_waiting_wrap = 0,
    .g2_follower_alone_unwrapped = true,
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
    .group_monster_cries = {},
    .g1_follower_monster_ms = 4000,
    .g2_monster_talk_wrap = 0,
    .joined_monster_relief_lone = "Damn!",
    .joined_lone_amulet_silent = true,
    .lone_first_trap = {},
    .lone_lead_harvest = {},
    .g2_lone_lead_harvest_inside = false,
    .joined_lone_trap_speaks = false,
    .g1_first_talk_wrap = 0,
    .g2_locked_wrap = 0,
    .joined_answer_wrap = 0,
    .joined_none_pair_wrap = 0,
    .join_all_wraps = {0, 240},
    .join_some_wraps = {0, 240},
    .join_target_carries = true,
};
}  // namespace w3

// Wave 4: the captain with his pistol and three soldiers with theirs.
namespace w4 {
inline constexpr std::array<const char*, 4> kLastWords = {"Retreat... no...!", "Captain!", "Argh!", "Mother...!"};
inline constexpr const char* kStayBehindMe = "Stay behind me and keep your fingers on the trigger.";
inline constexpr const char* kTrapFirst = "Trap! Get back!";
inline constexpr const char* kTrapHarvest = "What is this room?! Hold your positions!";
inline constexpr const char* kTrapLoneHarvest = "The walls... they're bleeding!";
inline constexpr const char* kManDown = "Man down!";
inline constexpr const char* kNoMore = "No more losses! Stay sharp!";
inline constexpr const char* kMoveOn = "Keep moving, men.";
inline constexpr const char* kLaterLoss = "Another one gone...";
inline constexpr const char* kLoneFirst = "Captain? Anybody?";
inline constexpr const char* kLoneLater = "I'm the last...";
inline constexpr const char* kAmuletSmash = "Soldier, that's the amulet! Destroy it!";
inline constexpr const char* kAmuletKilled = "What was that?!";
inline constexpr const char* kAmuletLater = "No... no...";
inline constexpr const char* kAmuletAlone = "God help me...";
inline constexpr std::array<const char*, 4> kShouts = {"Open fire!", "A monster!", "What is that?!", "Shoot it!"};
inline constexpr const char* kMenDown = "It... it killed him!";
inline constexpr const char* kBeastInsult = "Rot in hell, you freak!";
inline constexpr const char* kWhatNow = "What do I do now...?";
inline constexpr const char* kUgh = "Still alive...";
inline constexpr std::array<const char*, 4> kGameOver = {"Is that the lord?", "The coffin!", "We found him!",
                                                         "Finally..."};
}  // namespace w4

}  // namespace castle::level_17_lines
