// Level 1's wave controllers, one frame per call: the two-visitor form for
// wave 1 and the three-visitor form for waves 2 to 4. Loaded as module
// "level_1_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_1/level_1_scenario.h"

namespace castle {

using Level1Controller = LevelController<1, Level1Scenario>;
template <>
WaveTable<Level1Scenario> level_waves(Level1Scenario& scenario);

}  // namespace castle
