#include "levels/level_15/level_15_hookup.h"

#include "levels/level_15/level_15_controller.h"
#include "levels/level_15/level_15_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_15() {
    register_level_15_scenario();
    // Waves 1 to 3 play; the six soldiers' split wave is still to come.
    set_level_modules<Level15Scenario, Level15Controller>(15, 3);
}

}  // namespace castle
