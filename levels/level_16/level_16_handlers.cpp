// Level 16's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/families/trio_wave.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_scenario.h"
#include "levels/level_16/level_16_wave_3.h"

namespace castle {

using namespace family;

// Waves 2 and 3 walk in two groups and get an empty result here; their answers come from
// split_handlers.
WaveHandlers Level16Scenario::handlers(int wave) {
    if (wave == 1) return trio_wave_handlers(level_16::wave_1(), game_over_screen);
    if (wave == 4) return handlers_single_4(level_16::wave_4(), game_over_screen);
    return {};
}

// The mirror of handlers: waves 1 and 4 fall through to the empty result.
SplitWaveHandlers Level16Scenario::split_handlers(int wave) {
    if (wave == 2) return split_wave_handlers(level_16::wave_2(), game_over_screen);
    if (wave == 3) return level_16::wave_3_handlers(game_over_screen);
    return {};
}

// A wave of one group starts its battle for group 0 alone and ignores other numbers; the split
// waves pass the group on, so their families decide.
void Level16Scenario::monster_battle(int wave, int group) {
    if (wave == 1 && group == 0) trio_monster_battle(level_16::wave_1());
    if (wave == 2) split_monster_battle(level_16::wave_2(), group);
    if (wave == 3) level_16::wave_3_monster_battle(group);
    if (wave == 4 && group == 0) single_4_monster_battle(level_16::wave_4());
}

}  // namespace castle
