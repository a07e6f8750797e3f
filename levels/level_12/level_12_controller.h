// Level 12's wave controllers, one frame per call: the two-visitor form for
// waves 1 and 2, the one-and-one split form for wave 3 and the one-visitor
// form for wave 4. Loaded as module "level_12_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_12/level_12_scenario.h"

namespace castle {

class Level12Controller : public SplitLevelController<Level12Scenario> {
public:
    static constexpr const char* kModule = "level_12_controller";
    Level12Controller() : SplitLevelController(&Level12Controller::wave_config, &Level12Controller::split_config) {}

    // Each wave's configuration of its engine.
    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
};

}  // namespace castle
