// Level 16's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/handlers_single_4.h"
#include "levels/families/split_wave.h"
#include "levels/families/wave_data.h"

namespace castle::level_16 {

// Wave 1, the three soldiers with the new pistols.
const family::TrioWaveData& wave_1();
// Wave 2, the priests and the demon hunters in two groups of two.
const family::SplitWaveData& wave_2();
// Wave 4, the two soldiers and the two priests of the holy sword.
const family::CountingWaveData& wave_4();

}  // namespace castle::level_16
