#include "levels/level_11/level_11_hookup.h"

#include "levels/level_11/level_11_controller.h"
#include "levels/level_11/level_11_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

// Waves 3 and 4 are not built yet: only waves 1 and 2 can be started, and
// the level selection keeps the level shut until all four can.
void register_level_11() {
    register_level_11_scenario();
    set_level_modules<Level11Scenario, Level11Controller>(11, 2);
}

}  // namespace castle
