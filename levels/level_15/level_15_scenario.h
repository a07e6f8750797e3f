// Level 15's scenario module: the set-up and intro of each wave (the lone
// soldier, the demon hunters, the two soldiers, the six) and the answers to
// each wave's events. Loaded as module "level_15_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level15Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_15_scenario";
    Level15Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
};

}  // namespace castle
