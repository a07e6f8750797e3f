// Level 17's wave controllers, one frame per call: the one-group engine for
// the three soldiers (wave 2) and the captain's four (wave 4), the split
// engine for the six priests' three and three (wave 1) and the four
// soldiers' two and two (wave 3). Loaded as module
// "level_17_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_17/level_17_scenario.h"

namespace castle {

class Level17Controller : public SplitLevelController<Level17Scenario> {
public:
    static constexpr const char* kModule = "level_17_controller";
    Level17Controller() : SplitLevelController(&Level17Controller::wave_config, &Level17Controller::split_config) {}

    // Each wave's configuration of its engine.
    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
};

}  // namespace castle
