// Level 13's answers to its waves' events: each wave's handlers are its
// form's family played with the wave's data.
#include "levels/families/trio_wave.h"
#include "levels/level_13/level_13_handler_data.h"
#include "levels/level_13/level_13_scenario.h"

namespace castle {

using namespace family;

namespace {

// Waves 1 to 3, three visitors.
const TrioWaveData& trio_wave(int wave) {
    if (wave == 2) return level_13::priests();
    if (wave == 3) return level_13::hunters();
    return level_13::acolytes();
}

}  // namespace

WaveHandlers Level13Scenario::handlers(int wave) {
    if (wave == 4) return handlers_single_1(level_13::leader(), game_over_screen);
    if (wave >= 1 && wave <= 3) return trio_wave_handlers(trio_wave(wave), game_over_screen);
    return {};
}

void Level13Scenario::monster_battle(int wave, int group) {
    if (group != 0) return;
    if (wave == 4) single_monster_alarm(level_13::leader());
    else if (wave >= 1 && wave <= 3) trio_monster_battle(trio_wave(wave));
}

}  // namespace castle
