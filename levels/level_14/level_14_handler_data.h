// Level 14's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/handlers_split_1_1.h"
#include "levels/families/split_wave.h"
#include "levels/families/wave_data.h"

namespace castle::level_14 {

// Wave 1, the priest and his acolytes in two groups of two.
const family::SplitWaveData& wave_1();
// Wave 2, the demon hunters and the priests; group 2's mourner of the
// monster stands "Calm" while it waits.
const family::SplitWaveData& wave_2();
// Wave 3, the deserter and his two demon hunters in one group.
const family::TrioWaveData& wave_3();
// Wave 4, the high priest and his priest, one and one.
const family::OneOneWaveData& wave_4();

}  // namespace castle::level_14
