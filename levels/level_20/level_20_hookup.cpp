/*
 * Hooks level 20 into the game by registering its scenario, then naming its scenario and
 * controller types as modules.
 */
#include "levels/level_20/level_20_hookup.h"

#include "levels/level_20/level_20_controller.h"
#include "levels/level_20/level_20_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_20() {
    register_level_20_scenario();
    set_level_modules<Level20Scenario, Level20Controller>(20, 4);
}

}  // namespace castle
