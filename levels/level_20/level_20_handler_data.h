// Level 20's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/handlers_single_4.h"
#include "levels/families/handlers_split_1_1.h"
#include "levels/families/split_wave.h"

namespace castle::level_20 {

// Wave 1, six soldiers, three and three.
const family::SplitWaveData& wave_1();
// Wave 2, four soldiers with pistols walking as one group.
const family::CountingWaveData& wave_2();
// Wave 3, soldiers and healing priests, three and three.
const family::SplitWaveData& wave_3();
// Wave 4, the king and his soldier, one and one; guarded: with the king's
// guard (visitors 3 and 4) to come.
const family::OneOneWaveData& wave_4(bool guarded);

}  // namespace castle::level_20
