// Level 12's wave controllers, one frame per call: the two-visitor form for
// waves 1 and 2, the one-and-one split form for wave 3 and the one-visitor
// form for wave 4. Loaded as module "level_12_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_12/level_12_scenario.h"

namespace castle {

using Level12Controller = LevelController<12, Level12Scenario>;
template <>
WaveTable<Level12Scenario> level_waves(Level12Scenario& scenario);

}  // namespace castle
