// Level 1's scenario module: the set-up and intro of each wave, and the
// answers to the waves' events. Loaded as module "level_1_scenario".
#pragma once

#include <memory>

#include "state/game_state.h"
#include "levels/common/single_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level1Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_1_scenario";
    Level1Scenario();

    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
};

}  // namespace castle
