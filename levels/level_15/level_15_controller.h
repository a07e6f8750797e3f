// Level 15's wave controllers, one frame per call: the one-visitor form for
// the lone soldier's wave 1, the two-visitor form for the two soldiers of
// wave 3. Loaded as module "level_15_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_15/level_15_scenario.h"

namespace castle {

class Level15Controller : public SplitLevelController<Level15Scenario> {
public:
    static constexpr const char* kModule = "level_15_controller";
    Level15Controller() : SplitLevelController(&Level15Controller::wave_config, &Level15Controller::split_config) {}

    // Each wave's configuration of its engine.
    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
};

}  // namespace castle
