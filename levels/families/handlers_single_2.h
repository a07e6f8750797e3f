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

// Two who say nothing at traps or amulets: drawn by the pair's approach,
// they meet a trap by the chains given (by case, alone or together). Both
// alive they walk on from a trap at once; a survivor by its partner's body
// walks up to it first, its stress raised. From an amulet both are eased;
// a survivor by the body kneels there and says its word. They stand and
// cry out at the monster, which is sent at them only while group 2's fight
// is not on. The monster's conclusion and the game over are the wave's own
// to add.
struct SilentPairWords {
    TrapChains traps;
    std::array<Told, 3> mourning;  // at an amulet, by survivor (1, 2)
    std::array<Told, 3> cries;     // by visitor (1, 2)
};
PairWaveData silent_pair(const SilentPairWords& words);

// The wave's handlers for its controller.
WaveHandlers handlers_single_2(const PairWaveData& w, const std::shared_ptr<GameOverScreen>& screen);
// The monster meets the pair: its alarm.
void single_2_monster_battle(const PairWaveData& w);

}  // namespace castle::family
