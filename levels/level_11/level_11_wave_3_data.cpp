// Wave 3: five wardens in a group of three (visitors 1 to 3) and one of two
// (4 and 5), apart until they meet, then one group. The wardens say little:
// only the joined group speaks at a trap or an amulet, and group 2's mourner
// over a fallen partner.
#include "levels/families/split_3_2_wave.h"
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines_3_4.h"

namespace castle::level_11 {

namespace {

using namespace family;
namespace l = level_11_lines::w3;
Split32Lines wardens() {
    Split32Lines t;
    t.watch_out = {l::kWatchOut, 3500, 0};
    t.harvest_disgust = {l::kSickBastard, 3500, kBubbleWrap};
    t.amulet_rally = {l::kGiveAHand, 3500, 0};
    t.monster_cries = told_alike(l::kMonsterCries, {1400, 0});
    t.group1_monster_cries = told_alike(l::kGroup1MonsterCries, {1400, 0});
    t.game_over = told_alike(l::kGameOver, {1000, 0});
    t.mourn = {l::kCurse, 3500, 0};
    t.mourn_waiting = {l::kWaitForSquad, 3500, 0};
    // After the monster the second mourner takes longer over it.
    t.monster_mourn_waiting = {{{l::kHelpWait, 3500, kBubbleWrap}, {l::kHelpWait, 4000, kBubbleWrap}}};
    t.monster_mourn = {{{l::kCurse, 3500, 0}, {l::kCurse, 4000, 0}}};
    t.group1_locked = {l::kG1Locked, 3500, kBubbleWrap};
    t.group2_locked = {l::kG2Locked, 3500, 0};
    t.join_all = {{{l::kAnyNews, 3500, 0}, {l::kNoNews, 4500, 0}, {l::kKeepTogether, 3500, kBubbleWrap}}};
    t.join_some = {{{l::kWhereIsHe, 3500, 0}, {l::kCreature, 4500, kBubbleWrap}, {l::kKeepClose, 3500, kBubbleWrap}}};
    t.join_none = {{{l::kDamn, 3500, 0}, {l::kWhoeverDidIt, 3500, kBubbleWrap}}};
    t.crazy_cries = {{{l::kCrazyHorror, 1400, 0}, {l::kCrazyStop, 1400, 0}, {l::kCrazyWorried, 1400, kBubbleWrap}}};
    return t;
}

}  // namespace

const family::SplitWaveData& wave_3() {
    static const family::SplitWaveData w = split_3_2_wave(wardens());
    return w;
}

}  // namespace castle::level_11
