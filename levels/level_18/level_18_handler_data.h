// Level 18's data for the handler families: what each wave's soldiers say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/split_wave.h"

namespace castle::level_18 {

// Wave 1, four riflemen walking as one group.
const family::CountingWaveData& wave_1();
// Wave 2, two pairs of blades, apart until they meet.
const family::SplitWaveData& wave_2();
// Wave 4, the captain's three and the bomb squad's two.
const family::SplitWaveData& wave_4();

}  // namespace castle::level_18
