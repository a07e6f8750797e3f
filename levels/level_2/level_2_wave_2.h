// Level 2's wave 2, "The Family Trip": father and mother as group 1, their
// son wandering off alone as group 2, one family again at the reunion.
#pragma once

#include <memory>

#include "levels/common/two_group_controller.h"
#include "levels/families/game_over.h"
#include "levels/families/split_2_1_wave.h"

namespace castle::level_2 {

// The wave's data: the two-and-one form with the family's words and
// reunion.
const family::TwoOneWaveData& wave_2();

}  // namespace castle::level_2
