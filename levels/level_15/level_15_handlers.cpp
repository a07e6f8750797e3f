// Level 15's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/level_15/level_15_handler_data.h"
#include "levels/level_15/level_15_scenario.h"

namespace castle {

using namespace family;

WaveHandlers Level15Scenario::handlers(int wave) {
    if (wave == 1) return handlers_single_1(level_15::wave_1(), game_over_screen);
    if (wave == 3) return handlers_single_2(level_15::wave_3(), game_over_screen);
    return {};
}

SplitWaveHandlers Level15Scenario::split_handlers(int wave) {
    if (wave == 2) return split_wave_handlers(level_15::wave_2(), game_over_screen);
    if (wave == 4) return split_wave_handlers(level_15::wave_4(), game_over_screen);
    return {};
}

void Level15Scenario::monster_battle(int wave, int group) {
    if (wave == 1 && group == 0) single_monster_alarm(level_15::wave_1());
    if (wave == 2) split_monster_battle(level_15::wave_2(), group);
    if (wave == 4) split_monster_battle(level_15::wave_4(), group);
    if (wave == 3 && group == 0) single_2_monster_battle(level_15::wave_3());
}

}  // namespace castle
