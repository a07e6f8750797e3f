// Level 2's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/level_2/level_2_handler_data.h"
#include "levels/level_2/level_2_scenario.h"
#include "levels/level_2/level_2_wave_2.h"

namespace castle {

using namespace family;

WaveHandlers Level2Scenario::handlers(int wave) {
    if (wave == 1) return trio_wave_handlers(level_2::wave_1_data(), game_over_screen);
    if (wave == 3) return handlers_single_2(level_2::wave_3_data(), game_over_screen);
    if (wave == 4) return handlers_single_2(level_2::wave_4_data(), game_over_screen);
    // Wave 2 has no one-group handlers and ends here with an empty set; split_handlers below
    // answers for it.
    return {};
}

SplitWaveHandlers Level2Scenario::split_handlers(int wave) {
    if (wave == 2) return level_2::wave_2_handlers(game_over_screen);
    return {};
}

void Level2Scenario::monster_battle(int wave, int group) {
    // This stands before the group check because the split wave fights in more than one group and
    // its function needs the group number. Below the check, calls for wave 2 with a group other
    // than 0 would be dropped.
    if (wave == 2) level_2::wave_2_monster_battle(group);
    if (group != 0) return;
    if (wave == 1) trio_monster_battle(level_2::wave_1_data());
    if (wave == 3) single_2_monster_battle(level_2::wave_3_data());
    if (wave == 4) single_2_monster_battle(level_2::wave_4_data());
}

}  // namespace castle
