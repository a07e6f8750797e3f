// Level 17's scenario module: the set-up and intro of each wave (the six
// healing priests who split three and three, the three soldiers with
// pistols, the four who split two and two, the captain and his three) and
// the answers to each wave's events. Loaded as module "level_17_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level17Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_17_scenario";
    Level17Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
};

}  // namespace castle
