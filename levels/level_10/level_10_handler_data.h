// Level 10's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/handlers_single_2.h"
#include "levels/families/handlers_single_4.h"
#include "levels/families/single_handlers.h"

namespace castle::level_10 {

// Waves 1 and 2, two visitors: the casters, the reporter and the artist.
using PairWave = family::PairWaveData;
const PairWave& wave_1();
const PairWave& wave_2();

// Wave 3, four wardens walking as one group.
using GroupWave = family::CountingWaveData;
const GroupWave& wave_3();

// Wave 4, the head warden alone.
const family::SingleHandlersSpec& wave_4();

}  // namespace castle::level_10
