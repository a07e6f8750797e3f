// The handlers of a one-group wave of four that walks as one
// (handlers_single_4): the reactions by how many live, and conclusions that
// count the dead against the living count kept when the episode began, the
// first two survivors speaking for the group. A split wave's joined group
// is served by the same form.
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/families/counting_conclusion.h"
#include "levels/families/wave_data.h"

namespace castle::family {

struct CountingWaveData {
    TrapReactionSpec trap_reaction;
    CountingTrapSpec trap_conclusion;
    AmuletReactionSpec amulet;
    CountingAmuletSpec amulet_conclusion;
    MonsterAlarmSpec monster_alarm;
    CountingMonsterSpec monster_conclusion;
    GameOverSpec game_over;
};

// Each episode that starts keeps the living count its conclusion counts
// the dead by.
WaveHandlers handlers_single_4(const CountingWaveData& w, const std::shared_ptr<GameOverScreen>& screen);
// The monster meets the group: the count is kept, then the alarm.
void single_4_monster_battle(const CountingWaveData& w);

}  // namespace castle::family
