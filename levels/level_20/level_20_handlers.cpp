// Level 20's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/level_20/level_20_guards.h"
#include "levels/level_20/level_20_handler_data.h"
#include "levels/level_20/level_20_scenario.h"

namespace castle {

using namespace family;

namespace {

const SplitWaveData* split_data(int wave) {
    if (wave == 1) return &level_20::wave_1();
    if (wave == 3) return &level_20::wave_3();
    return nullptr;
}

}  // namespace

WaveHandlers Level20Scenario::handlers(int wave) {
    if (wave == 2) return handlers_single_4(level_20::wave_2(), game_over_screen);
    return {};
}

SplitWaveHandlers Level20Scenario::split_handlers(int wave) {
    if (const SplitWaveData* w = split_data(wave)) return split_wave_handlers(*w, game_over_screen);
    if (wave != 4) return {};
    SplitWaveHandlers h = split_1_1_handlers(level_20::wave_4(false), game_over_screen);
    h.join = [](int speaker) { level_20::king_meets_soldier(speaker); };
    h.crazy_battle = [] {
        const bool guard_here = gs().dynamic_enemy_amount == 4 && !level_20::guard_waits();
        crazy_battle(level_20::wave_4(guard_here).crazy_battle);
    };
    // One game over for the wave, whoever reaches the lord: both stop, and
    // a guard still out of sight says nothing.
    h.by_side[kJoined].game_over = [screen = game_over_screen] {
        GameOverSpec spec = level_20::wave_4(true).joined_by_count->game_over;
        if (level_20::guard_waits()) spec.members = {1, 2};
        gs().enemy_action_parallel[2] = false;
        game_over(spec, screen);
    };
    return h;
}

void Level20Scenario::monster_battle(int wave, int group) {
    if (const SplitWaveData* w = split_data(wave)) split_monster_battle(*w, group);
    if (wave == 2 && group == 0) single_4_monster_battle(level_20::wave_2());
    if (wave == 4) split_1_1_monster_battle(level_20::wave_4(false), group);
}

}  // namespace castle
