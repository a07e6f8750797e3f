// Level 1's data for the handler families in its last two waves.
#pragma once

#include "levels/families/wave_data.h"

#include "levels/level_1/level_1_handler_data.h"

namespace castle::level_1 {

// Wave 3: the travellers' spooky tour.
const family::TrioWaveData& wave_3_data();

// Wave 4: the curious nobleman and his two servants.
const family::TrioWaveData& wave_4_data();

}  // namespace castle::level_1
