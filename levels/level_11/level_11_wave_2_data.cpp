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

constexpr family::SplitLines kLines{
    .last_words = l::kLastWords,
    .lone_harvest = {nullptr, l::kG1HarvestLone, l::kG2HarvestLone},
    .pair_first = {nullptr, l::kG1Happening, l::kG2Curse},
    .pair_later = {nullptr, l::kG1NotAgain, l::kG2CurseAgain},
    .pair_harvest = {nullptr, l::kG1HarvestWhat, l::kG2HarvestStunned},
    .joined_trap = l::kJoinedTrap,
    .joined_harvest = l::kJoinedHarvest,
    .joined_harvest_lone = l::kJoinedHarvestLone,
    .g1_first_talk = l::kG1RumourTrue,
    .g1_lead_mourns = l::kG1LeadMourns,
    .g1_follower_mourns = l::kG1FollowerMourns,
    .g2_first_talk = l::kG2StoryTrue,
    .g2_lead_mourns_waiting = nullptr,
    .g2_lead_mourns_alone = l::kG2LeadMourns,
    .g2_follower_mourns_waiting = l::kG2FollowerWaits,
    .g2_follower_mourns_alone = l::kG2FollowerAlone,
    .joined_pair_first_2 = l::kJoinedDontDie,
    .joined_pair_first_1 = l::kJoinedGetOverIt,
    .joined_pair_later_1 = l::kJoinedCurse,
    .joined_pair_later_2 = l::kJoinedStammer,
    .joined_lone_first = l::kJoinedDenial,
    .joined_lone_later = l::kJoinedNoQuitting,
    .joined_none_pair = l::kJoinedInfoTrue,
    .joined_none_lone = l::kJoinedCurseOn,
    .amulet_lead = {nullptr, l::kG1Stained, l::kG2Menacing},
    .amulet_follower = {nullptr, l::kG1SmellBlood, l::kG2NotFooled},
    .amulet_pair = {nullptr, l::kG1SmashIt, l::kG2Careful},
    .joined_amulet = l::kJoinedAmulet,
    .g1_amulet_mourns = l::kG1AmuletMourns,
    .g2_amulet_waiting = l::kG2AmuletWaits,
    .g2_amulet_alone = l::kG2AmuletAlone,
    .joined_amulet_pair_2 = l::kJoinedStayAlive,
    .joined_amulet_pair_1 = l::kJoinedPullTogether,
    .joined_amulet_later = l::kJoinedCalmDown,
    .joined_amulet_lone = l::kJoinedNotAbandon,
    .monster_cries = l::kMonsterCries,
    .g1_monster_talk = l::kG1WasThatIt,
    .g1_lead_monster_mourns = l::kG1LeadMonsterMourns,
    .g1_follower_monster_mourns = l::kG1FollowerMonsterMourns,
    .g2_monster_talk = l::kG2AMonster,
    .g2_lead_monster_mourns = l::kG2LeadCry,
    .g2_lead_monster_waiting = l::kG2LeadFrozen,
    .g2_follower_monster_mourns = l::kG2FollowerWord,
    .g2_follower_monster_waiting = l::kG2FollowerHelp,
    .g2_follower_monster_ms = 4000,
    .joined_monster_fallen_2 = l::kJoinedFallen,
    .joined_monster_fallen_1 = l::kJoinedFindOut,
    .joined_monster_lone = l::kJoinedCantGiveUp,
    .joined_monster_relief = l::kJoinedWasThatIt,
    .g1_locked = l::kG1Locked,
    .g2_locked = l::kG2Locked,
    .join_all = {l::kBothAllRight, l::kYeah, l::kStayTogether, nullptr},
    .join_some = {l::kWhatHappened, l::kAttacked, l::kMoveOn, nullptr},
    .join_none = l::kNoneLeft,
    .crazy_cries = {l::kCrazyV1, l::kCrazyV2},
    .game_over = l::kGameOver,
    .follower_mourns_ms = 2000,
    .trap_mourning_wrap = 0,
    .g2_lead_mourns_waiting_wrap = 0,
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
    .g1_follower_monster_ms = 3500,
    .g2_monster_talk_wrap = 0,
    .lone_first_trap = {nullptr, l::kG1Happening, l::kG1Anybody, l::kG2Curse, l::kG2Hesitant},
    .lone_lead_harvest = {nullptr, l::kG1HarvestWhat, l::kG2HarvestStunned},
    .g2_lone_lead_harvest_inside = true,
    .joined_lone_trap_speaks = true,
    .g1_first_talk_wrap = 240,
    .g2_locked_wrap = 0,
    .joined_answer_wrap = 260,
    .joined_none_pair_wrap = 0,
    .join_all_wraps = {0, 0},
    .join_some_wraps = {240, 240},
    .join_target_carries = true,
};

}  // namespace

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = family::split_2_2_wave(kLines, false);
    return w;
}

}  // namespace castle::level_11
