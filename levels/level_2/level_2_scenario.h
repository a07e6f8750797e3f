// Level 2's scenario module: the set-up and intro of each wave (the
// filmmaker and his actors, the family trip, the hunter and his dog, the
// nobleman's return) and the answers to each wave's events. Loaded as
// module "level_2_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level2Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_2_scenario";
    Level2Scenario() = default;

    // The waves' set-ups. Wave 2, the family trip, is built in files of its
    // own (level_2_wave_2*).
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
};

}  // namespace castle
