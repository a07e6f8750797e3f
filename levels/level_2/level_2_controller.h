// Level 2's wave controllers, one frame per call: the one-group engine for
// the filmmaker's three (wave 1), the hunter and his dog (wave 3) and the
// nobleman and his lady (wave 4), the split engine for the family trip's
// two and one (wave 2). Loaded as module "level_2_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_2/level_2_scenario.h"

namespace castle {

using Level2Controller = LevelController<2, Level2Scenario>;
template <>
WaveTable<Level2Scenario> level_waves(Level2Scenario& scenario);

}  // namespace castle
