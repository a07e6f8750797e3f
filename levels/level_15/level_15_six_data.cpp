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
Split33Lines soldiers() {
    Split33Lines t;
    t.watch_out = {l::kTrap, 3500, 0};
    t.harvest_horror = {l::kSickening, 3500, kBubbleWrap};
    t.amulet_rally = {l::kSmashIt, 3500, 0};
    t.later_harvest_wait = 0;
    // Group 2's pair waits for its trap room alike at every trap.
    t.group2_pair_wait = PairRoomWait::second_always;
    // The cries at the monster stand 1400 ms, the shouts in the lord's room
    // a second, all on one line.
    t.monster_cries = told_alike(l::kMonsterCries, {1400, 0});
    t.game_over = told_alike(l::kGameOver, {1000, 0});
    t.lone_waiting = {l::kAloneWait, 3500, 0};
    t.lone_wiped = {l::kAloneNo, 3500, 0};
    t.pair_waiting = {l::kTooFewWait, 3500, kBubbleWrap};
    t.pair_wiped = {l::kDamn, 3500, 0};
    MeetingWords& m = t.meeting;
    m.group1_locked = {l::kOthersCaught, 3500, 0};
    m.group2_locked = {l::kWhyLocked, 3500, 0};
    m.join_all = {{{l::kInOnePiece, 3500, 0}, {l::kNotAScratch, 4500, 0}, {l::kAsOne, 3500, kBubbleWrap}}};
    m.join_some = {{{l::kFearTheWorst, 3500, 0}, {l::kWeLostThem, 4500, kBubbleWrap}, {l::kMakeItPay, 3500, kBubbleWrap}}};
    m.join_none = {{{l::kAllOfThem, 3500, 0}, {l::kDestroyTheEvil, 3500, 0}}};
    m.crazy_cries = {{{l::kStandDown, 1400, 0}, {l::kHisFace, 1400, 0}, {l::kStopItsUs, 1400, 0}}};
    return t;
}

SplitWaveData make_wave_4() { return split_3_3_wave(soldiers()); }

}  // namespace

const family::SplitWaveData& wave_4() {
    static const family::SplitWaveData w = make_wave_4();
    return w;
}

}  // namespace castle::level_15
