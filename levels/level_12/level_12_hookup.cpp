/*
 * Registers level 12's scenario first, then hands its scenario and controller types to the level
 * hooks under number 12.
 */
#include "levels/level_12/level_12_hookup.h"

#include "levels/level_12/level_12_controller.h"
#include "levels/level_12/level_12_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_12() {
    register_level_12_scenario();
    set_level_modules<Level12Scenario, Level12Controller>(12, 4);
}

}  // namespace castle
