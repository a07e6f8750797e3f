// What the three-visitor waves (2 to 4) have in common, whoever walks in:
// the walk, the amulet stand, the alarm's poses and the shape of each
// conclusion. The waves' own files keep only their words.
#pragma once

#include <array>
#include <type_traits>

#include "levels/families/trap_handlers.h"
#include "levels/families/wave_data.h"

namespace castle::level_1 {

// The width the trio waves' longer lines wrap at, wider than the shared
// bubble's.
inline constexpr double kWrap = 260;

// Three walking as one; the second comes from beyond the far side.
family::ApproachSpec trio_approach();
// The same walk to an amulet: the trio stands when the lure ends and
// visitor 3 sets off 1000 ms later.
family::ApproachSpec trio_amulet_approach();

// What is said in one trap case; the chain around the words is the one the
// last two waves share.
struct TrapTalk {
    family::Chain on_sight;  // before the door shuts: at a first sight only
    family::Chain shut_in;   // once it has shut
    family::Chain call;      // two or three: the call to strike once the trap shows, at an ordinary trap
};
// By the case, kFirstOrdinary to kLaterHarvest.
using TrapTalks = std::array<TrapTalk, 4>;
struct TrioTrapTalk {
    std::array<TrapTalks, 4> lone;  // by the survivor, 1 to 3
    TrapTalks pair, trio;
};

// Waves 3 and 4's trap reaction: a lone survivor, or two, or all three
// alike; visitor 1 alone and any group wait a second after the door when
// the trap is nothing new; the trio's second steps in before the room.
family::TrapReactionSpec trio_trap_reaction(const TrioTrapTalk& talk);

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
