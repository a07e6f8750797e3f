// Level 2's data for the handler families of its one-group waves: what the
// visitors say and do at traps, amulets, the monster and the game over.
// Each table is made once and lives as long as the program.
#pragma once

#include "levels/families/handlers_single_2.h"
#include "levels/families/trio_wave.h"

namespace castle::level_2 {

// Wave 1, the filmmaker and his two actors walking as one group.
const family::TrioWaveData& wave_1_data();
// Wave 3, the hunter and his dog; wave 4, the nobleman and his lady.
const family::PairWaveData& wave_3_data();
const family::PairWaveData& wave_4_data();

}  // namespace castle::level_2
