/*
 * Registers level 17's scenario, then binds the scenario and controller types to level 17 and its
 * four waves.
 */
#include "levels/level_17/level_17_hookup.h"

#include "levels/level_17/level_17_controller.h"
#include "levels/level_17/level_17_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_17() {
    register_level_17_scenario();
    set_level_modules<Level17Scenario, Level17Controller>(17, 4);
}

}  // namespace castle
