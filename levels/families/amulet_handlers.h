// The amulet family: the approach to an amulet and the chain chosen by the
// form, the speaker and whether an amulet has fallen yet in this wave. The
// conclusions are the trap family's conclusions with the amulet's options
// (eased survivors, released by the facing services).
#pragma once

#include <array>

#include "levels/families/approach.h"
#include "levels/families/episode.h"

namespace castle::family {

enum AmuletCase { kFirstAmulet = 0, kLaterAmulet = 1 };
using AmuletChains = std::array<Chain, 2>;

struct AmuletReactionSpec {
    ApproachSpec approach;
    std::array<AmuletChains, 7> lone;      // by the lone survivor's index
    std::array<AmuletChains, 7> by_count;  // by how many live, 2 to 6
};

// b1, b2: the amulet's left and right x.
void amulet_reaction(const AmuletReactionSpec& spec, double b1, double b2);

}  // namespace castle::family
