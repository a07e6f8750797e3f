// Wave 3: three soldiers and three healing priests, apart in two groups of
// three until they meet, then one group.
#pragma once

#include "levels/families/split_wave.h"

namespace castle::level_18 {

const family::SplitWaveData& wave_3();

}  // namespace castle::level_18
