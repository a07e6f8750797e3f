#include "levels/level_20/level_20_hookup.h"

#include "levels/level_20/level_20_controller.h"
#include "levels/level_20/level_20_scenario.h"
#include "shell/level_hooks.h"

namespace castle {

void register_level_20() {
    register_level_20_scenario();
    // The king's wave is not playable yet.
    set_level_modules<Level20Scenario, Level20Controller>(20, {1, 2, 3});
}

}  // namespace castle
