// Level 14's wave controllers, one frame per call: the two-group form for
// the split waves 1 and 2, the one-group form for wave 3. Loaded as module
// "level_14_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_14/level_14_scenario.h"

namespace castle {

class Level14Controller : public SplitLevelController<Level14Scenario> {
public:
    static constexpr const char* kModule = "level_14_controller";
    Level14Controller() : SplitLevelController(&Level14Controller::wave_config, &Level14Controller::split_config) {}

    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
};

}  // namespace castle
