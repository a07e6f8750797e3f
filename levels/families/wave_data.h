// The data one wave gives the handler families: its trap, amulet, monster
// and game-over scenes. Pairs and trios differ only in their conclusions.
#pragma once

#include "levels/families/amulet_handlers.h"
#include "levels/families/game_over.h"
#include "levels/families/monster_handlers.h"
#include "levels/families/trap_handlers.h"

namespace castle::family {

template <class Conclusion>
struct WaveData {
    TrapReactionSpec trap_reaction;
    Conclusion trap_conclusion;
    AmuletReactionSpec amulet;
    Conclusion amulet_conclusion;
    MonsterAlarmSpec monster_alarm;
    MonsterConclusionSpec monster_conclusion;
    GameOverSpec game_over;
};
using PairWaveData = WaveData<PairConclusionSpec>;
using TrioWaveData = WaveData<TrioConclusionSpec>;

}  // namespace castle::family
