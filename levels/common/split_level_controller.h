// A level controller whose waves are one group or two: the same controller
// as every level's, named for the levels that split. Level N's is
// `SplitLevelController<N, LevelNScenario>`.
#pragma once

#include "levels/common/one_group_level_controller.h"

namespace castle {

template <int Level, class Scenario>
using SplitLevelController = LevelController<Level, Scenario>;

}  // namespace castle
