// Level 11's wave controllers, one frame per call: the one-visitor form for
// waves 1 and 4, the two-group form for the split waves 2 and 3. Loaded as
// module "level_11_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_11/level_11_scenario.h"

namespace castle {

using Level11Controller = LevelController<11, Level11Scenario>;
template <>
WaveTable<Level11Scenario> level_waves(Level11Scenario& scenario);

}  // namespace castle
