#include "levels/level_16/level_16_hookup.h"

#include "levels/level_16/level_16_controller.h"
#include "levels/level_16/level_16_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_16() {
    register_level_16_scenario();
    // Wave 3, the troubled brother, is still to come.
    set_level_modules<Level16Scenario, Level16Controller>(16, 4);
}

}  // namespace castle
