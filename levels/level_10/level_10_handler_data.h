// Level 10's data for the handler families: what each wave's visitors say
// and do at traps, amulets, the monster and the game over. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/amulet_handlers.h"
#include "levels/families/counting_conclusion.h"
#include "levels/families/game_over.h"
#include "levels/families/monster_handlers.h"
#include "levels/families/single_handlers.h"
#include "levels/families/trap_handlers.h"

namespace castle::level_10 {

// Waves 1 and 2, two visitors: the casters, the reporter and the artist.
struct PairWave {
    family::TrapReactionSpec trap_reaction;
    family::PairConclusionSpec trap_conclusion;
    family::AmuletReactionSpec amulet;
    family::PairConclusionSpec amulet_conclusion;
    family::MonsterAlarmSpec monster_alarm;
    family::MonsterConclusionSpec monster_conclusion;
    family::GameOverSpec game_over;
};
const PairWave& wave_1();
const PairWave& wave_2();

// Wave 3, four wardens walking as one group.
struct GroupWave {
    family::TrapReactionSpec trap_reaction;
    family::CountingTrapSpec trap_conclusion;
    family::AmuletReactionSpec amulet;
    family::CountingAmuletSpec amulet_conclusion;
    family::MonsterAlarmSpec monster_alarm;
    family::CountingMonsterSpec monster_conclusion;
    family::GameOverSpec game_over;
};
const GroupWave& wave_3();

// Wave 4, the head warden alone.
const family::SingleHandlersSpec& wave_4();

}  // namespace castle::level_10
