/*
 * Registers level 2's scenario module, then ties its scenario and controller types to the level's
 * four waves.
 */
#include "levels/level_2/level_2_hookup.h"

#include "levels/level_2/level_2_controller.h"
#include "levels/level_2/level_2_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_2() {
    register_level_2_scenario();
    set_level_modules<Level2Scenario, Level2Controller>(2, 4);
}

}  // namespace castle
