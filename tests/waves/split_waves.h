// The split waves as the levels declare them: every (level, wave) of the
// levels that play whose table entry takes the two-group form. Lists of split waves written out
// by hand are held against this, so a wave that changes form cannot leave
// them behind.
#pragma once

#include <algorithm>
#include <set>
#include <utility>

#include "levels/registry/level_list.h"

namespace castle::testing {

using LevelWave = std::pair<int, int>;

namespace split_waves_detail {

template <class Controller>
void add_split_waves(std::set<LevelWave>& out) {
    typename Controller::Scenario scenario;
    const auto waves = level_waves(scenario);
    for (int k = 1; k <= 4; ++k)
        if (waves[static_cast<size_t>(k - 1)].split()) out.insert({Controller::kLevel, k});
}

}  // namespace split_waves_detail

inline std::set<LevelWave> declared_split_waves() {
    using namespace split_waves_detail;
    std::set<LevelWave> out;
    Levels::for_each([&out]<class Controller>() { add_split_waves<Controller>(out); });
    return out;
}

// The (level, wave) pairs a hand-written list names, each once.
template <class List, class Of>
std::set<LevelWave> named_waves(const List& list, Of of) {
    std::set<LevelWave> out;
    for (const auto& w : list) out.insert(of(w));
    return out;
}

}  // namespace castle::testing
