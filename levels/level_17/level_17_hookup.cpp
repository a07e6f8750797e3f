#include "levels/level_17/level_17_hookup.h"

#include "levels/level_17/level_17_controller.h"
#include "levels/level_17/level_17_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_17() {
    register_level_17_scenario();
    // Waves 2 to 4 play; the six priests' wave is still to come.
    set_level_modules<Level17Scenario, Level17Controller>(17, {2, 3, 4});
}

}  // namespace castle
