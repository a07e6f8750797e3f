// The wave's visitors as drawn: those with a sprite, and those of one group.
#pragma once

#include <vector>

#include "movement/groups.h"
#include "state/game_state.h"

namespace castle::testing {

inline std::vector<int> drawn_visitors() {
    std::vector<int> v;
    for (int i = 1; i <= 6; ++i)
        if (gs().enemy[i]) v.push_back(i);
    return v;
}

inline std::vector<int> drawn_of_group(int g) {
    std::vector<int> v;
    for (int i : drawn_visitors())
        if (groups::group_of(i) == g) v.push_back(i);
    return v;
}

}  // namespace castle::testing
