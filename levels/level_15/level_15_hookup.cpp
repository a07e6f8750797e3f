/*
 * Registers level 15's scenario module, then sets its scenario and controller types as the level's
 * modules.
 */
#include "levels/level_15/level_15_hookup.h"

#include "levels/level_15/level_15_controller.h"
#include "levels/level_15/level_15_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_15() {
    register_level_15_scenario();
    set_level_modules<Level15Scenario, Level15Controller>(15, 4);
}

}  // namespace castle
