// What the tests of the joined groups (both groups walking as one) ask of
// the visitors: both groups held, the join done and calm, who strikes.
#pragma once

#include <vector>

#include "levels/common/script.h"
#include "movement/groups.h"
#include "rules/visitor_rules.h"

namespace castle::testing {

// Both groups stopped and visitors 1..n halted where they stand.
inline void hold_both(int n) {
    groups::stop(1);
    groups::stop(2);
    for (int i = 1; i <= n; ++i) script::halt_now(i);
}

// One group again, and every living one of visitors 1..n "Calm".
inline bool joined_and_calm(int n) {
    const auto& s = gs();
    if (s.enemy_group_separated) return false;
    for (int i = 1; i <= n; ++i)
        if (!is_dead(i) && s.enemy_status[i] != Status::Calm) return false;
    return true;
}

// Each of them in "attack".
inline bool striking(const std::vector<int>& who) {
    for (int i : who)
        if (gs().enemy[i]->sequence() != "attack") return false;
    return true;
}

}  // namespace castle::testing
