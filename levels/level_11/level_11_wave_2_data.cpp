// Wave 2: four reporters in two groups of two (visitors 1 and 2; 3 and 4),
// apart until they meet, then one group: the two-and-two family's scenes
// with this wave's lines. A lone reporter speaks at a first trap and its
// lead at a first harvest too; once the first runner of the join takes
// visitor 4's point, the second runs there as well.
#include "levels/families/split_2_2.h"
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines.h"

namespace castle::level_11 {

namespace {

namespace l = level_11_lines::w2;

// An entry is a text, its time in ms and its wrap. Tables by group or visitor mostly open with an
// empty {} because numbering starts at 1: in pair_first, entry 1 is group 1 and entry 2 is group
// 2, and in lone_first_trap entries 1 to 4 are the visitors. monster_cries has no such filler, so
// its entry 0 is the first cry, and join_all and join_some end with an empty fourth place instead.
// The initialisers must keep the member order of SplitLines, and constexpr limits them to constant
// expressions.
constexpr family::SplitLines kLines{
    .last_words = l::kLastWords,
    .lone_harvest = {{{}, {l::kG1HarvestLone, 3500, 0}, {l::kG2HarvestLone, 3500, 0}}},
    .pair_first = {{{}, {l::kG1Happening, 3500, 0}, {l::kG2Curse, 3500, 0}}},
    .pair_later = {{{}, {l::kG1NotAgain, 3500, 0}, {l::kG2CurseAgain, 3500, 0}}},
    .pair_harvest = {{{}, {l::kG1HarvestWhat, 3500, 0}, {l::kG2HarvestStunned, 3500, 0}}},
    .joined_trap = {l::kJoinedTrap, 3500, 0},
    .joined_harvest = {l::kJoinedHarvest, 3500, kBubbleWrap},
    .joined_harvest_lone = {l::kJoinedHarvestLone, 3500, 0},
    .g1_first_talk = {l::kG1RumourTrue, 3500, kBubbleWrap},
    .g1_lead_mourns = {l::kG1LeadMourns, 3500, 0},
    .g1_follower_mourns = {l::kG1FollowerMourns, 2000, 0},
    .g2_first_talk = {l::kG2StoryTrue, 3500, kBubbleWrap},
    .g2_lead_mourns_waiting = {},
    .g2_lead_mourns_alone = {l::kG2LeadMourns, 3500, 0},
    .g2_follower_mourns_waiting = {l::kG2FollowerWaits, 2000, 0},
    .g2_follower_mourns_alone = {l::kG2FollowerAlone, 2000, 0},
    .joined_pair_first_2 = {l::kJoinedDontDie, 3500, 0},
    .joined_pair_first_1 = {l::kJoinedGetOverIt, 3500, 260},
    .joined_pair_later_1 = {l::kJoinedCurse, 3500, 0},
    .joined_pair_later_2 = {l::kJoinedStammer, 3500, 0},
    .joined_lone_first = {l::kJoinedDenial, 3500, 0},
    .joined_lone_later = {l::kJoinedNoQuitting, 3500, kBubbleWrap},
    .joined_none_pair = {l::kJoinedInfoTrue, 3500, 0},
    .joined_none_lone = {l::kJoinedCurseOn, 3500, 0},
    .amulet_lead = {{{}, {l::kG1Stained, 3500, kBubbleWrap}, {l::kG2Menacing, 3500, kBubbleWrap}}},
    .amulet_follower = {{{}, {l::kG1SmellBlood, 3500, kBubbleWrap}, {l::kG2NotFooled, 3500, kBubbleWrap}}},
    .amulet_pair = {{{}, {l::kG1SmashIt, 3500, kBubbleWrap}, {l::kG2Careful, 3500, kBubbleWrap}}},
    .joined_amulet = {l::kJoinedAmulet, 3500, kBubbleWrap},
    .joined_amulet_alone = {l::kJoinedAmulet, 3500, kBubbleWrap},
    .g1_amulet_mourns = {l::kG1AmuletMourns, 2000, kBubbleWrap},
    .g2_amulet_waiting = {l::kG2AmuletWaits, 2000, kBubbleWrap},
    .g2_amulet_alone = {l::kG2AmuletAlone, 2000, 0},
    .joined_amulet_pair_2 = {l::kJoinedStayAlive, 3500, 0},
    .joined_amulet_pair_1 = {l::kJoinedPullTogether, 3500, kBubbleWrap},
    .joined_amulet_later = {l::kJoinedCalmDown, 3500, kBubbleWrap},
    .joined_amulet_lone = {l::kJoinedNotAbandon, 3500, kBubbleWrap},
    .monster_cries = {{{l::kMonsterCries[0], 1400, 0}, {l::kMonsterCries[1], 1400, 0}, {l::kMonsterCries[2], 1400, 0}, {l::kMonsterCries[3], 1400, 0}}},
    .g1_monster_talk = {l::kG1WasThatIt, 3500, kBubbleWrap},
    .g1_lead_monster_mourns = {l::kG1LeadMonsterMourns, 3500, kBubbleWrap},
    .g1_follower_monster_mourns = {l::kG1FollowerMonsterMourns, 3500, kBubbleWrap},
    .g2_monster_talk = {l::kG2AMonster, 3500, 0},
    .g2_lead_monster_mourns = {l::kG2LeadCry, 3500, 0},
    .g2_lead_monster_waiting = {l::kG2LeadFrozen, 3500, kBubbleWrap},
    .g2_follower_monster_mourns = {l::kG2FollowerWord, 4000, 0},
    .g2_follower_monster_waiting = {l::kG2FollowerHelp, 4000, kBubbleWrap},
    .joined_monster_fallen_2 = {l::kJoinedFallen, 3500, 0},
    .joined_monster_fallen_1 = {l::kJoinedFindOut, 3500, 260},
    .joined_monster_lone = {l::kJoinedCantGiveUp, 3500, kBubbleWrap},
    .joined_monster_relief = {l::kJoinedWasThatIt, 3500, kBubbleWrap},
    .joined_monster_relief_lone = {l::kJoinedWasThatIt, 3500, kBubbleWrap},
    .g1_locked = {l::kG1Locked, 3500, kBubbleWrap},
    .g2_locked = {l::kG2Locked, 3500, 0},
    .join_all = {{{l::kBothAllRight, 3500, 0}, {l::kYeah, 3500, 0}, {l::kStayTogether, 4500, kBubbleWrap}, {}}},
    .join_some = {{{l::kWhatHappened, 3500, kBubbleWrap}, {l::kAttacked, 3500, kBubbleWrap}, {l::kMoveOn, 4500, kBubbleWrap}, {}}},
    .join_none = {l::kNoneLeft, 3500, kBubbleWrap},
    .crazy_cries = {{{l::kCrazyV1, 1400, 0}, {l::kCrazyV2, 1400, 0}}},
    .game_over = l::kGameOver,
    .game_over_shown = {1000, 0},
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
    .lone_first_trap = {{{}, {l::kG1Happening, 3500, 0}, {l::kG1Anybody, 3500, 0}, {l::kG2Curse, 3500, 0}, {l::kG2Hesitant, 3500, 0}}},
    .lone_lead_harvest = {{{}, {l::kG1HarvestWhat, 3500, 0}, {l::kG2HarvestStunned, 3500, 0}}},
    .g2_lone_lead_harvest_inside = true,
    .joined_lone_trap_speaks = true,
    .join_target_carries = true,
};

}  // namespace

// The first call builds the data and later calls return the same object. It comes back as a const
// reference, so a change to the wave's words or times belongs in kLines, not in the caller.
const family::SplitWaveData& wave_2() {
    // The family builds the scenes and this wave supplies the table. Visitor 4 left alone at a
    // first trap, for instance, finds kG2Hesitant for 3500 ms under lone_first_trap[4]. kLines is
    // a constant with static storage, so it is ready before any code runs and is still there later
    // if the result refers back to it.
    static const family::SplitWaveData w = family::split_2_2_wave(kLines, false);
    return w;
}

}  // namespace castle::level_11
