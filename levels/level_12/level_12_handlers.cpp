// Level 12's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/level_12/level_12_handler_data.h"
#include "levels/level_12/level_12_scenario.h"

namespace castle {

using namespace family;

WaveHandlers Level12Scenario::handlers(int wave) {
    if (wave == 1) return handlers_single_2(level_12::wave_1(), game_over_screen);
    if (wave == 2) return handlers_single_2(level_12::wave_2(), game_over_screen);
    if (wave == 4) return handlers_single_1(level_12::wave_4(), game_over_screen);
    return {};
}

SplitWaveHandlers Level12Scenario::split_handlers(int wave) {
    if (wave != 3) return {};
    return split_1_1_handlers(level_12::wave_3(), game_over_screen);
}

void Level12Scenario::monster_battle(int wave, int group) {
    if (wave == 1 && group == 0) single_2_monster_battle(level_12::wave_1());
    if (wave == 2 && group == 0) single_2_monster_battle(level_12::wave_2());
    if (wave == 3) split_1_1_monster_battle(level_12::wave_3(), group);
    if (wave == 4 && group == 0) single_monster_alarm(level_12::wave_4());
}

}  // namespace castle
