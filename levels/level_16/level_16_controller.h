// Level 16's wave controllers, one frame per call: the one-group engine for
// the three pistol soldiers (wave 1) and the soldiers and priests who walk
// as four (wave 4), the split engine for the priests and demon hunters two
// and two (wave 2) and the troubled brother's two and one (wave 3). Loaded
// as module "level_16_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_16/level_16_scenario.h"

namespace castle {

using Level16Controller = LevelController<16, Level16Scenario>;
template <>
WaveTable<Level16Scenario> level_waves(Level16Scenario& scenario);

}  // namespace castle
