/*
 * Registers level 13's one-group monster battles, then ties its scenario and controller modules to
 * level number 13 and its four waves.
 */
#include "levels/level_13/level_13_hookup.h"

#include "levels/common/scenario_handlers.h"
#include "levels/level_13/level_13_controller.h"
#include "levels/level_13/level_13_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_13() {
    register_one_group_monster_battles<Level13Scenario>();
    set_level_modules<Level13Scenario, Level13Controller>(13, 4);
}

}  // namespace castle
