// Level 16's wave controllers, one frame per call: the split engine for the
// two and one of wave 3. Loaded as module "level_16_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_16/level_16_scenario.h"

namespace castle {

class Level16Controller : public SplitLevelController<Level16Scenario> {
public:
    static constexpr const char* kModule = "level_16_controller";
    Level16Controller() : SplitLevelController(&Level16Controller::wave_config, &Level16Controller::split_config) {}

    // Each wave's configuration of its engine.
    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
};

}  // namespace castle
