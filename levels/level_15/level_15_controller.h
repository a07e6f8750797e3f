// Level 15's wave controllers, one frame per call: the one-visitor form for
// the lone soldier's wave 1, the two-visitor form for the two soldiers of
// wave 3, the split engine for the hunters' three and two (wave 2) and the
// six soldiers' three and three (wave 4). Loaded as module "level_15_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_15/level_15_scenario.h"

namespace castle {

using Level15Controller = LevelController<15, Level15Scenario>;
template <>
WaveTable<Level15Scenario> level_waves(Level15Scenario& scenario);

}  // namespace castle
