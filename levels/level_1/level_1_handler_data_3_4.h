// Level 1's data for the handler families in its last two waves.
#pragma once

#include "levels/level_1/level_1_handler_data.h"

namespace castle::level_1 {

// Wave 3: the travellers' spooky tour.
const family::TrapReactionSpec& wave_3_trap_reaction();
const family::TrioConclusionSpec& wave_3_trap_conclusion();
const family::AmuletReactionSpec& wave_3_amulet();
const family::TrioConclusionSpec& wave_3_amulet_conclusion();
const family::MonsterAlarmSpec& wave_3_monster_alarm();
const family::MonsterConclusionSpec& wave_3_monster_conclusion();
const family::GameOverSpec& wave_3_game_over();

// Wave 4: the curious nobleman and his two servants.
const family::TrapReactionSpec& wave_4_trap_reaction();
const family::TrioConclusionSpec& wave_4_trap_conclusion();
const family::AmuletReactionSpec& wave_4_amulet();
const family::TrioConclusionSpec& wave_4_amulet_conclusion();
const family::MonsterAlarmSpec& wave_4_monster_alarm();
const family::MonsterConclusionSpec& wave_4_monster_conclusion();
const family::GameOverSpec& wave_4_game_over();

}  // namespace castle::level_1
