// Level 16's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/level_16/level_16_scenario.h"
#include "levels/level_16/level_16_wave_3.h"
#include "support/scenario_registry.h"

namespace castle {

WaveHandlers Level16Scenario::handlers(int) { return {}; }

SplitWaveHandlers Level16Scenario::split_handlers(int wave) {
    if (wave == 3) return level_16::wave_3_handlers(game_over_screen);
    return {};
}

void Level16Scenario::monster_battle(int wave, int group) {
    if (wave == 3) level_16::wave_3_monster_battle(group);
}

void Level16Scenario::remove_gameover_screen() {
    if (game_over_screen) game_over_screen->remove();
}

// The waves still to come set nothing up.
void Level16Scenario::wave_1() {}
void Level16Scenario::wave_2() {}
void Level16Scenario::wave_4() {}

void Level16Scenario::memory_cleanup() { modules_.release(); }

void register_level_16_scenario() {
    register_monster_battle(Level16Scenario::kModule, [](int wave, int group) {
        if (!plat::module_loaded(Level16Scenario::kModule)) return;
        plat::load_module<Level16Scenario>(Level16Scenario::kModule)->monster_battle(wave, group);
    });
}

}  // namespace castle
