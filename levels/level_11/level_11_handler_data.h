// Level 11's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/single_handlers.h"
#include "levels/families/split_wave.h"

namespace castle::level_11 {

// Wave 1, the caster alone.
const family::SingleHandlersSpec& wave_1();
// Wave 2, the reporters in two groups of two.
const family::SplitWaveData& wave_2();
// Wave 3, the wardens in a group of three and one of two.
const family::SplitWaveData& wave_3();
// Wave 4, the detective alone.
const family::SingleHandlersSpec& wave_4();

}  // namespace castle::level_11
