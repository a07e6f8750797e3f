// Level 10's wave controllers, one frame per call: the two-visitor form for
// waves 1 (two casters) and 2, the four-visitor form for wave 3 and the
// one-visitor form for wave 4. Loaded as module "level_10_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_10/level_10_scenario.h"

namespace castle {

using Level10Controller = LevelController<10, Level10Scenario>;
template <>
WaveTable<Level10Scenario> level_waves(Level10Scenario& scenario);

}  // namespace castle
