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
inline constexpr const char* kManDown = "Man down! He's gone!";
inline constexpr const char* kKeepFiring = "Keep your head, soldier. We finish the mission.";
inline constexpr const char* kAgain = "Another one... this castle eats men alive.";
inline constexpr const char* kStillGoing = "Keep moving. Eyes open.";
inline constexpr const char* kLoneFirst = "Everyone's dead... I'm on my own now.";
inline constexpr const char* kLoneLater = "I won't end up like them.";
inline constexpr const char* kAmuletPair = "That thing must be the amulet they told us about. Destroy it!";
inline constexpr const char* kHarvestPair = "Damn it, what is this room?!";
inline constexpr const char* kHarvestTrio = "What a mess... is that all blood?";
}  // namespace w2

// Wave 3: four soldiers with machetes, two and two.
namespace w3 {
inline constexpr std::array<const char*, 4> kLastWords = {"Sir...!", "Gaaah!", "Tell my wife...", "Nooo!"};
inline constexpr const char* kSplitUp = "Two with me, two the other way. We meet at the top.";
inline constexpr family::SplitLines kSplit = {
    .last_words = kLastWords,
    .lone_harvest = {"", "What is this?\nThe walls bleed!", "Blood... everywhere!"},
    .pair_first = {"", "Trap! Stay sharp!", "It's a trap, watch out!"},
    .pair_later = {"", "Another one!", "Not again!"},
    .pair_harvest = {"", "This room is\ndrinking blood!", "What the hell\nis this room?!"},
    .joined_trap = "Squad, on guard!",
    .joined_harvest = "Blood on the walls! Hold together!",
    .joined_harvest_lone = "Not this room again...",
    .g1_first_talk = "Keep going. That's an order.",
    .g1_lead_mourns = "I'll get you out of here... somehow.",
    .g1_follower_mourns = "Sir... I'll finish the mission for you.",
    .g2_first_talk = "Move on. The others need us.",
    .g2_lead_mourns_waiting = "{2}... I'll wait for the others here.",
    .g2_lead_mourns_alone = "{2}!",
    .g2_follower_mourns_waiting = "I can't go on alone... where are the others?",
    .g2_follower_mourns_alone = "No!",
    .joined_pair_first_2 = "We lost another one!",
    .joined_pair_first_1 = "Mourn later. Keep moving!",
    .joined_pair_later_1 = "Damn this place!",
    .joined_pair_later_2 = "We have to finish this.",
    .joined_lone_first = "I'm the last one...",
    .joined_lone_later = "I'm not dying here!",
    .amulet_lead = {"", "That thing is evil. Cut it down.", "Some cursed trinket. Smash it!"},
    .amulet_follower = {"", "I'll break that thing!", "Die, you cursed thing!"},
    .amulet_pair = {"", "That's what we're here for! Break it!", "There it is! Hack it apart!"},
    .joined_amulet = "Squad, destroy that thing!",
    .g1_amulet_mourns = "It killed him... I'll finish this.",
    .g2_amulet_waiting = "I'll hold here... the others will come.",
    .g2_amulet_alone = "No, no, no!",
    .joined_amulet_pair_2 = "Not him too!",
    .joined_amulet_pair_1 = "Stay focused. We're close.",
    .joined_amulet_later = "Keep it together, men.",
    .joined_amulet_lone = "Alone... then so be it.",
    .monster_cries = {"Contact!", "What the hell is that?!", "Monster!", "Cut it down!"},
    .g1_monster_talk = "Was that thing real?",
    .g1_lead_monster_mourns = "It got him... I'll make it pay.",
    .g1_follower_monster_mourns = "Sir! I'll go on... for you.",
    .g2_monster_talk = "That was close. Let's find the others.",
    .g2_lead_monster_mourns = "No!",
    .g2_lead_monster_waiting = "I need the others... I'll wait.",
    .g2_follower_monster_mourns = "Huh?",
    .g2_follower_monster_waiting = "It's gone... I have to find the squad.",
    .g2_follower_monster_ms = 4000,
    .joined_monster_fallen_2 = "We lost one!",
    .joined_monster_fallen_1 = "No time for that. Move!",
    .joined_monster_lone = "Come back and fight me, beast!",
    .joined_monster_relief = "It's gone. Regroup and move on.",
    .g1_locked = "Locked! Who shut this door?",
    .g2_locked = "The door won't open! Damn it!",
    .join_all = {"You two all right?", "Y-yes, sir... still alive, thank God.", nullptr, nullptr},
    .join_some = {"Where's the other one?", "The castle got him, sir...", nullptr, nullptr},
    .join_none = "They're... they're gone...",
    .crazy_cries = {"Hey! It's us!", "He's lost his mind!"},
    .game_over = {"The lord's chamber...", "Is that his coffin?", "We made it!", "Huh?"},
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
inline constexpr const char* kAmuletKilled = "It took one of ours!";
inline constexpr const char* kAmuletHoldOn = "Hold on! We've destroyed it!";
inline constexpr const char* kAmuletLater = "Another life for that thing...";
inline constexpr const char* kAmuletAlone = "Is anyone still alive?";
inline constexpr std::array<const char*, 4> kShouts = {"Open fire!", "A monster!", "What is that?!", "Shoot it!"};
inline constexpr const char* kMenDown = "We lost men to that beast!";
inline constexpr const char* kAvenge = "Then we avenge them. Move!";
inline constexpr const char* kBeastGone = "It's gone. Reload and keep going.";
inline constexpr const char* kWhatNow = "What do I do now...?";
inline constexpr const char* kUgh = "Still alive...";
inline constexpr std::array<const char*, 4> kGameOver = {"Is that the lord?", "The coffin!", "We found him!",
                                                         "Finally..."};
}  // namespace w4

}  // namespace castle::level_17_lines
