// Level 13's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/single_handlers.h"
#include "levels/families/wave_data.h"

namespace castle::level_13 {

// Waves 1 to 3, three visitors walking as one group.
const family::TrioWaveData& acolytes();
const family::TrioWaveData& priests();
const family::TrioWaveData& hunters();

// Wave 4, the acolyte leader alone.
const family::SingleHandlersSpec& leader();

}  // namespace castle::level_13
