// Level 18's wave controllers, one frame per call: the one-group engine for
// the four riflemen of wave 1, the split engine for the two pairs of wave 2.
// Loaded as module "level_18_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_18/level_18_scenario.h"

namespace castle {

using Level18Controller = LevelController<18, Level18Scenario>;
template <>
WaveTable<Level18Scenario> level_waves(Level18Scenario& scenario);

}  // namespace castle
