// Level 11's wave controllers, one frame per call: the one-visitor form for
// waves 1 and 4, the two-group form for the split waves 2 and 3. Loaded as
// module "level_11_controller".
#pragma once

#include "levels/common/split_level_controller.h"
#include "levels/level_11/level_11_scenario.h"

namespace castle {

class Level11Controller : public SplitLevelController<Level11Scenario> {
public:
    static constexpr const char* kModule = "level_11_controller";
    Level11Controller() : SplitLevelController(&Level11Controller::wave_config, &Level11Controller::split_config) {}

    // Each wave's configuration of its engine.
    static WaveConfig wave_config(int wave);
    static std::optional<SplitWaveConfig> split_config(int wave);
    // The wardens' three and two.
    static SplitWaveConfig wave_3_config();
};

}  // namespace castle
