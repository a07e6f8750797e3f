// The split waves as the levels declare them: every (level, wave) whose
// table entry takes the two-group form. Lists of split waves written out
// by hand are held against this, so a wave that changes form cannot leave
// them behind.
#pragma once

#include <algorithm>
#include <set>
#include <utility>

#include "levels/level_1/level_1_controller.h"
#include "levels/level_10/level_10_controller.h"
#include "levels/level_11/level_11_controller.h"
#include "levels/level_12/level_12_controller.h"
#include "levels/level_13/level_13_controller.h"
#include "levels/level_14/level_14_controller.h"
#include "levels/level_15/level_15_controller.h"
#include "levels/level_16/level_16_controller.h"
#include "levels/level_17/level_17_controller.h"
#include "levels/level_18/level_18_controller.h"
#include "levels/level_19/level_19_controller.h"
#include "levels/level_2/level_2_controller.h"
#include "levels/level_20/level_20_controller.h"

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
    add_split_waves<Level1Controller>(out);
    add_split_waves<Level2Controller>(out);
    add_split_waves<Level10Controller>(out);
    add_split_waves<Level11Controller>(out);
    add_split_waves<Level12Controller>(out);
    add_split_waves<Level13Controller>(out);
    add_split_waves<Level14Controller>(out);
    add_split_waves<Level15Controller>(out);
    add_split_waves<Level16Controller>(out);
    add_split_waves<Level17Controller>(out);
    add_split_waves<Level18Controller>(out);
    add_split_waves<Level19Controller>(out);
    add_split_waves<Level20Controller>(out);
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
