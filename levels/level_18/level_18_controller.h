// Level 18's wave controllers, one frame per call: the one-group engine for
// the four riflemen of wave 1, the split engine for the two pairs of wave 2.
// Loaded as module "level_18_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_18/level_18_scenario.h"

namespace castle {

class Level18Controller : public SplitLevelController<Level18Scenario> {
public:
    static constexpr const char* kModule = "level_18_controller";
    Level18Controller() : SplitLevelController(&Level18Controller::wave_config, &Level18Controller::split_config) {}

    // Each wave's configuration of its engine.
    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
};

}  // namespace castle
