// Level 1's wave controllers, one frame per call: the two-visitor form for
// wave 1 and the three-visitor form for waves 2 to 4. Loaded as module
// "level_1_controller".
#pragma once

#include "levels/common/one_group_level_controller.h"
#include "levels/level_1/level_1_scenario.h"

namespace castle {

class Level1Controller : public OneGroupLevelController<Level1Scenario> {
public:
    static constexpr const char* kModule = "level_1_controller";
    Level1Controller() : OneGroupLevelController(&Level1Controller::wave_config) {}

    // Each wave's configuration of the controller.
    static WaveConfig wave_config(int wave);
};

}  // namespace castle
