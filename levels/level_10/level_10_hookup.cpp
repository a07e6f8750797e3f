/*
 * Registers level 10's scenario, then ties its scenario and controller classes to the level.
 */
#include "levels/level_10/level_10_hookup.h"

#include "levels/level_10/level_10_controller.h"
#include "levels/level_10/level_10_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_10() {
    register_level_10_scenario();
    // Level number 10, with 4 waves, as many as level_waves() returns rows.
    set_level_modules<Level10Scenario, Level10Controller>(10, 4);
}

}  // namespace castle
