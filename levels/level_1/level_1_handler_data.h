// Level 1's data for the handler families: who says what, and when, in
// each wave's trap, amulet, monster and game-over scenes. Each table is
// made once and lives as long as the program.
#pragma once

#include "levels/families/amulet_handlers.h"
#include "levels/families/game_over.h"
#include "levels/families/monster_handlers.h"
#include "levels/families/trap_handlers.h"

namespace castle::level_1 {

// Wave 1: the honeymoon couple.
const family::TrapReactionSpec& wave_1_trap_reaction();
const family::PairConclusionSpec& wave_1_trap_conclusion();
const family::AmuletReactionSpec& wave_1_amulet();
const family::PairConclusionSpec& wave_1_amulet_conclusion();
const family::MonsterAlarmSpec& wave_1_monster_alarm();
const family::MonsterConclusionSpec& wave_1_monster_conclusion();
const family::GameOverSpec& wave_1_game_over();

// Wave 2: the lost hunters.
const family::TrapReactionSpec& wave_2_trap_reaction();
const family::TrioConclusionSpec& wave_2_trap_conclusion();
const family::AmuletReactionSpec& wave_2_amulet();
const family::TrioConclusionSpec& wave_2_amulet_conclusion();
const family::MonsterAlarmSpec& wave_2_monster_alarm();
const family::MonsterConclusionSpec& wave_2_monster_conclusion();
const family::GameOverSpec& wave_2_game_over();

}  // namespace castle::level_1
