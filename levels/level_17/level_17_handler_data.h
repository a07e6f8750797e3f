// Level 17's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/counting_conclusion.h"
#include "levels/families/split_wave.h"
#include "levels/families/wave_data.h"

namespace castle::level_17 {

// Wave 1, six healing priests in two groups of three.
const family::SplitWaveData& wave_1();
// Wave 2, three soldiers as one group: the three-visitor scenes, but the
// trap's end counts the dead (the first loss takes two lines).
struct TrioCountingWave {
    family::TrioWaveData trio;
    family::CountingTrapSpec trap_conclusion;
};
const TrioCountingWave& wave_2();
// Wave 3, four soldiers in two groups of two.
const family::SplitWaveData& wave_3();
// Wave 4, the captain and his three, one group counting its dead.
const family::CountingWaveData& wave_4();

}  // namespace castle::level_17
