// The handlers of a one-group wave of two visitors (handlers_single_2): the
// pair's approach to a trap or an amulet, the chain chosen by the trap's
// kind and the group's record, the conclusions that mourn a partner by
// kind and survivor, the alarm at the monster and the game over. A wave
// gives them as data (PairWaveData); this binds them for its controller.
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/families/game_over.h"
#include "levels/families/wave_data.h"

namespace castle::family {

// The approach of the two-visitor form: the lead crosses the object and
// turns back, the follower takes the lead's way when the walks start and
// stops on the near side; the pair's wait in visitor 1's slot, a lone
// survivor's in its own.
ApproachSpec pair_approach(int first = 1, int second = 2, int group = 1);

// The wave's handlers for its controller.
WaveHandlers handlers_single_2(const PairWaveData& w, const std::shared_ptr<GameOverScreen>& screen);
// The monster-battle handler, reached through the shared dispatch.
void single_2_monster_battle(const PairWaveData& w);

}  // namespace castle::family
