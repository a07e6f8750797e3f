// Level 20's wave controllers, one frame per call: the split engine for the
// three and three of waves 1 and 3 and the king's one and one of wave 4,
// and the four walking by how many live for wave 2. One magic latch for the
// level and one wipe latch per group, both fresh at each entry. Loaded as
// module "level_20_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_20/level_20_scenario.h"

namespace castle {

using Level20Controller = LevelController<20, Level20Scenario>;
template <>
WaveTable<Level20Scenario> level_waves(Level20Scenario& scenario);

}  // namespace castle
