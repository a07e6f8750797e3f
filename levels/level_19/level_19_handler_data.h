// Level 19's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/counting_conclusion.h"
#include "levels/families/handlers_single_2.h"
#include "levels/families/handlers_single_4.h"
#include "levels/families/single_handlers.h"
#include "levels/families/wave_data.h"

namespace castle::level_19 {

// Wave 1, the soldier alone.
const family::SingleHandlersSpec& wave_1();
// Waves 2 and 3, the two with pistols and the two priests.
const family::PairWaveData& wave_2();
const family::PairWaveData& wave_3();

// Wave 4, four soldiers walking as one group; its conclusions count the dead.
using DecoyWave = family::CountingWaveData;
const DecoyWave& wave_4();

}  // namespace castle::level_19
