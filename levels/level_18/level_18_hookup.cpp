/*
 * Registers level 18's scenario, then sets the scenario and controller classes as the level's
 * modules.
 */
#include "levels/level_18/level_18_hookup.h"

#include "levels/level_18/level_18_controller.h"
#include "levels/level_18/level_18_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_18() {
    register_level_18_scenario();
    set_level_modules<Level18Scenario, Level18Controller>(18, 4);
}

}  // namespace castle
