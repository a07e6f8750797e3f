// Level 17's wave controllers, one frame per call: the one-group engine for
// the three soldiers (wave 2) and the captain's four (wave 4), the split
// engine for the six priests' three and three (wave 1) and the four
// soldiers' two and two (wave 3). Loaded as module
// "level_17_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_17/level_17_scenario.h"

namespace castle {

using Level17Controller = LevelController<17, Level17Scenario>;
template <>
WaveTable<Level17Scenario> level_waves(Level17Scenario& scenario);

}  // namespace castle
