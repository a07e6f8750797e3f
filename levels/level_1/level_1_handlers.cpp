// The handlers of level 1's waves: each is its wave's data played by the
// family of its kind, the honeymoon couple's a pair's, the lost hunters',
// the travellers' and the nobleman's with his servants a trio's.
#include "levels/families/handlers_single_2.h"
#include "levels/families/trio_wave.h"
#include "levels/level_1/level_1_handler_data_3_4.h"
#include "levels/level_1/level_1_scenario.h"

namespace castle {

using namespace family;

namespace {

const TrioWaveData* trio_wave(int wave) {
    if (wave == 2) return &level_1::wave_2_data();
    if (wave == 3) return &level_1::wave_3_data();
    if (wave == 4) return &level_1::wave_4_data();
    return nullptr;
}

}  // namespace

WaveHandlers Level1Scenario::handlers(int wave) {
    if (wave == 1) return handlers_single_2(level_1::wave_1_data(), game_over_screen);
    if (const TrioWaveData* w = trio_wave(wave)) return trio_wave_handlers(*w, game_over_screen);
    return {};
}

// Every group's fight is the one group's: level 1 never splits.
void Level1Scenario::monster_battle(int wave, int) {
    if (wave == 1) single_2_monster_battle(level_1::wave_1_data());
    else if (const TrioWaveData* w = trio_wave(wave)) trio_monster_battle(*w);
}

}  // namespace castle
