// Level 14's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/families/trio_wave.h"
#include "levels/level_14/level_14_handler_data.h"
#include "levels/level_14/level_14_scenario.h"

namespace castle {

using namespace family;

// Only wave 3 keeps a single group through the level; any other number gets an empty set here.
WaveHandlers Level14Scenario::handlers(int wave) {
    if (wave == 3) return trio_wave_handlers(level_14::wave_3(), game_over_screen);
    return {};
}

// Wave 4 takes the one-and-one family and waves 1 and 2 the two-and-two family, while wave 3 gets
// an empty set.
SplitWaveHandlers Level14Scenario::split_handlers(int wave) {
    if (wave == 1) return split_wave_handlers(level_14::wave_1(), game_over_screen);
    if (wave == 2) return split_wave_handlers(level_14::wave_2(), game_over_screen);
    if (wave == 4) return split_1_1_handlers(level_14::wave_4(), game_over_screen);
    return {};
}

// Wave 3 has one group, numbered 0, so any other group number does nothing there.
void Level14Scenario::monster_battle(int wave, int group) {
    if (wave == 1) split_monster_battle(level_14::wave_1(), group);
    if (wave == 2) split_monster_battle(level_14::wave_2(), group);
    if (wave == 3 && group == 0) trio_monster_battle(level_14::wave_3());
    if (wave == 4) split_1_1_monster_battle(level_14::wave_4(), group);
}

}  // namespace castle
