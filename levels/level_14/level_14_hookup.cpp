#include "levels/level_14/level_14_hookup.h"

#include "levels/level_14/level_14_controller.h"
#include "levels/level_14/level_14_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

// Only the waves built so far can be started; the level selection keeps
// the level shut until all four can.
void register_level_14() {
    register_level_14_scenario();
    set_level_modules<Level14Scenario, Level14Controller>(14, 3);
}

}  // namespace castle
