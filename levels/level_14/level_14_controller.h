// Level 14's wave controllers, one frame per call: the two-group form for
// the split waves 1 and 2, the one-group form for wave 3. Loaded as module
// "level_14_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_14/level_14_scenario.h"

namespace castle {

using Level14Controller = LevelController<14, Level14Scenario>;
template <>
WaveTable<Level14Scenario> level_waves(Level14Scenario& scenario);

}  // namespace castle
