// What the three-visitor waves (2 to 4) have in common, whoever walks in:
// the walk, the amulet stand, the alarm's poses and the shape of each
// conclusion. The waves' own files keep only their words.
#pragma once

#include <array>
#include <type_traits>

#include "levels/families/wave_data.h"

namespace castle::level_1 {

// Three walking as one; the second comes from beyond the far side.
family::ApproachSpec trio_approach();
// The same walk to an amulet: the trio stands when the lure ends and
// visitor 3 sets off 1000 ms later.
family::ApproachSpec trio_amulet_approach();

// One chain for every lone survivor.
template <class Chains>
void for_every_survivor(std::array<Chains, 7>& by_survivor, const std::type_identity_t<Chains>& chain) {
    for (size_t s = 1; s <= 3; ++s) by_survivor[s] = chain;
}

// The cries by visitor; the leader keeps what it was doing, the others
// stand.
family::MonsterAlarmSpec trio_alarm(const std::array<family::Say, 3>& cries);

// After the fight: the trio's talk, a pair's, and a lone survivor's word
// from its personality.
family::MonsterConclusionSpec trio_monster_conclusion(family::Chain trio_talk, family::Chain pair_talk,
                                                      const script::Keyed& alone);

// The lord's room reached: each living visitor shouts for a second,
// unwrapped; the dead are brought to the front with the room or left
// behind it.
family::GameOverSpec trio_shouts(const std::array<const char*, 3>& shouts, bool dead_to_front);

}  // namespace castle::level_1
