// Level 15's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/handlers_single_2.h"
#include "levels/families/single_handlers.h"
#include "levels/families/split_wave.h"

namespace castle::level_15 {

// Wave 1, the soldier alone.
const family::SingleHandlersSpec& wave_1();
// Wave 2, the demon hunters, three and two.
const family::SplitWaveData& wave_2();
// Wave 3, the two soldiers.
const family::PairWaveData& wave_3();
// Wave 4, the six soldiers, three and three.
const family::SplitWaveData& wave_4();

}  // namespace castle::level_15
