// Level 13's wave controllers, one frame per call: the three-visitor form
// for waves 1 to 3 (acolytes; healing priests; fire, ice and lightning
// hunters) and the one-visitor form for the acolyte leader's wave 4.
// Loaded as module "level_13_controller".
#pragma once

#include "levels/common/level_controller.h"
#include "levels/level_13/level_13_scenario.h"

namespace castle {

using Level13Controller = LevelController<13, Level13Scenario>;
template <>
WaveTable<Level13Scenario> level_waves(Level13Scenario& scenario);

}  // namespace castle
