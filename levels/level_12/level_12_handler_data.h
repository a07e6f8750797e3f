// Level 12's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/handlers_single_2.h"
#include "levels/families/handlers_split_1_1.h"
#include "levels/families/single_handlers.h"

namespace castle::level_12 {

// Wave 1, the acolyte brothers; wave 2, the healing priests.
const family::PairWaveData& wave_1();
const family::PairWaveData& wave_2();
// Wave 3, the rival demon hunters, one and one.
const family::OneOneWaveData& wave_3();
// Wave 4, the demon-hunter leader alone.
const family::SingleHandlersSpec& wave_4();

}  // namespace castle::level_12
