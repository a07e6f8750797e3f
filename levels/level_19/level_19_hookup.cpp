/*
 * Registers level 19's scenario module, then ties its scenario and controller types to the level's
 * four waves.
 */
#include "levels/level_19/level_19_hookup.h"

#include "levels/level_19/level_19_controller.h"
#include "levels/level_19/level_19_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_19() {
    register_level_19_scenario();
    set_level_modules<Level19Scenario, Level19Controller>(19, 4);
}

}  // namespace castle
