#include "levels/level_16/level_16_hookup.h"

#include "levels/level_16/level_16_controller.h"
#include "levels/level_16/level_16_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_16() {
    register_level_16_scenario();
    set_level_modules<Level16Scenario, Level16Controller>(16, {3});
}

}  // namespace castle
