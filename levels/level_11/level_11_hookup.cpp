/*
 * Registers level 11's scenario first, then sets its scenario and controller types under level
 * number 11.
 */
#include "levels/level_11/level_11_hookup.h"

#include "levels/level_11/level_11_controller.h"
#include "levels/level_11/level_11_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_11() {
    register_level_11_scenario();
    set_level_modules<Level11Scenario, Level11Controller>(11, 4);
}

}  // namespace castle
