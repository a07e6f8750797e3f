// Wave 4: six soldiers in two groups of three (visitors 1 to 3 and 4 to 6),
// apart until they meet, then one group: the three-and-three form with the
// soldiers' words.
#include "levels/families/handlers_split_3_3.h"
#include "levels/level_15/level_15_handler_data.h"
#include "levels/level_15/level_15_lines.h"

namespace castle::level_15 {

namespace {

using namespace family;
namespace l = level_15_lines::w4;
constexpr double kWrap = 240;

Split33Lines soldiers() {
    Split33Lines t;
    t.watch_out = l::kTrap;
    t.harvest_horror = l::kSickening;
    t.amulet_rally = l::kSmashIt;
    t.monster_cries = l::kMonsterCries;
    t.game_over = l::kGameOver;
    t.lone_waiting = {l::kAloneKeepMoving};
    t.lone_wiped = {l::kAloneNo};
    t.pair_waiting = {l::kTooFewStickTogether, 3500, kWrap};
    t.pair_wiped = {l::kDamn};
    MeetingWords& m = t.meeting;
    m.group1_locked = {l::kOthersCaught};
    m.group2_locked = {l::kWhyLocked};
    m.join_all = {{{l::kInOnePiece}, {l::kNotAScratch, 4500}, {l::kAsOne, 3500, kWrap}}};
    m.join_some = {{{l::kWhereIsEveryone}, {l::kWeLostThem, 4500, kWrap}, {l::kMakeItPay, 3500, kWrap}}};
    m.join_none = {{{l::kAllOfThem}, {l::kDestroyTheEvil}}};
    m.crazy_cries = {{{l::kStandDown}, {l::kHisFace}, {l::kStopItsUs}}};
    return t;
}

}  // namespace

const family::SplitWaveData& wave_4() {
    static const family::SplitWaveData w = split_3_3_wave(soldiers());
    return w;
}

}  // namespace castle::level_15
