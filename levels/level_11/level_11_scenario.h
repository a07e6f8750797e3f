// Level 11's scenario module: the set-up and intro of each wave (the lone
// caster, the reporters who split in two) and the answers to each wave's
// events. Loaded as module "level_11_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level11Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_11_scenario";
    Level11Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
};

}  // namespace castle
