// Level 13's scenario module: the set-up and intro of each wave (the
// acolytes' prayer, the healing priests, the demon hunters, the acolyte
// leader) and the answers to each wave's events. Loaded as module
// "level_13_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level13Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_13_scenario";

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
};

}  // namespace castle
