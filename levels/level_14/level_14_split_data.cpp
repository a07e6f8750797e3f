// Waves 1 and 2, two groups of two: the split family's scenes with each
// wave's lines, and the times and wraps of the cries, shouts and doors.
#include "levels/families/split_2_2.h"
#include "levels/level_14/level_14_handler_data.h"
#include "levels/level_14/level_14_lines.h"

namespace castle::level_14 {

namespace {

// Cries at the monster 1400 ms and at a crazed one 1400 ms, the last
// shouts 1000 ms, a locked door's word 3500 ms; cries and shouts on one
// line.
family::SplitWaveData make(const family::SplitLines& lines, bool calm_mourner) {
    family::SplitWaveData w = family::split_2_2_wave(lines, calm_mourner);
    for (family::MonsterAlarmSpec* a :
         {&w.joined.monster_alarm, &w.groups[1].monster_alarm, &w.groups[2].monster_alarm}) {
        a->cry_ms = 1400;
        a->wrap = 0;
    }
    for (family::GameOverSpec* g : {&w.joined.game_over, &w.groups[1].game_over, &w.groups[2].game_over}) {
        g->shout_ms = 1000;
        g->shout_wrap = 0;
    }
    w.locked_door[1].ms = 3500;
    w.locked_door[2].ms = 3500;
    w.crazy_battle.cry_ms = 1400;
    return w;
}

}  // namespace

const family::SplitWaveData& wave_1() {
    static const family::SplitWaveData w = make(level_14_lines::w1::kSplit, false);
    return w;
}

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = make(level_14_lines::w2::kSplit, true);
    return w;
}

}  // namespace castle::level_14
