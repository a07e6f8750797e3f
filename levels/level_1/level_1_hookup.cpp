/*
 * Registers the level's scenario, then ties its scenario and controller types to level number 1
 * with the count of playable waves.
 */
#include "levels/level_1/level_1_hookup.h"

#include "levels/level_1/level_1_controller.h"
#include "levels/level_1/level_1_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_1() {
    register_level_1_scenario();
    set_level_modules<Level1Scenario, Level1Controller>(1, kLevel1WavesReady);
}

}  // namespace castle
