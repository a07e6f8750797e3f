// Level 20's scenario module: the set-up and intro of each wave (the six
// soldiers, the big wave of four, the soldiers and priests, the king and
// his soldier with the king's guard to come) and the answers to each
// wave's events. Loaded as module
// "level_20_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level20Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_20_scenario";
    Level20Scenario() = default;

    // The waves' set-ups; the king's draws dynamic_enemy_amount.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();

    // The king's guard is still to come (the king's wave of four).
    bool guard_waiting = false;
};

}  // namespace castle
