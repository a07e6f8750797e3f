// Level 1's data for the handler families: who says what, and when, in
// each wave's trap, amulet, monster and game-over scenes. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/wave_data.h"

namespace castle::level_1 {

// Wave 1: the honeymoon couple.
const family::PairWaveData& wave_1_data();

// Wave 2: the lost hunters.
const family::TrioWaveData& wave_2_data();

}  // namespace castle::level_1
