// Level 2's wave controllers, one frame per call: the one-group engine for
// the filmmaker's three (wave 1), the hunter and his dog (wave 3) and the
// nobleman and his lady (wave 4), the split engine for the family trip's
// two and one (wave 2). Loaded as module "level_2_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_2/level_2_scenario.h"

namespace castle {

class Level2Controller : public SplitLevelController<Level2Scenario> {
public:
    static constexpr const char* kModule = "level_2_controller";
    Level2Controller() : SplitLevelController(&Level2Controller::wave_config, &Level2Controller::split_config) {}

    // Each wave's configuration of its engine.
    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
};

}  // namespace castle
