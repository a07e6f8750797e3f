#include "levels/level_12/level_12_hookup.h"

#include "levels/level_12/level_12_controller.h"
#include "levels/level_12/level_12_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

// Waves 1 and 2 can be started; the level selection keeps the level shut
// until all four can.
void register_level_12() {
    register_level_12_scenario();
    set_level_modules<Level12Scenario, Level12Controller>(12, 2);
}

}  // namespace castle
