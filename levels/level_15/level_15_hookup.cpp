#include "levels/level_15/level_15_hookup.h"

#include <vector>

#include "levels/level_15/level_15_controller.h"
#include "levels/level_15/level_15_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_15() {
    register_level_15_scenario();
    // The lone soldier's wave and the two soldiers' play; the split waves
    // are still to come.
    set_level_modules<Level15Scenario, Level15Controller>(15, std::vector<int>{1, 3});
}

}  // namespace castle
