// Level 19's wave controllers, one frame per call: the one-visitor form for
// the lone soldier, the two-visitor form for the pistols and the priests,
// and the four of the decoy walking by how many live. Loaded as module
// "level_19_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_19/level_19_scenario.h"

namespace castle {

using Level19Controller = LevelController<19, Level19Scenario>;
template <>
WaveTable<Level19Scenario> level_waves(Level19Scenario& scenario);

}  // namespace castle
