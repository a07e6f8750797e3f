/*
 * Registers level 14's scenario module, then ties its scenario and controller types to level 14's
 * four waves.
 */
#include "levels/level_14/level_14_hookup.h"

#include "levels/level_14/level_14_controller.h"
#include "levels/level_14/level_14_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_14() {
    register_level_14_scenario();
    set_level_modules<Level14Scenario, Level14Controller>(14, 4);
}

}  // namespace castle
