// A split-wave level under test: the level fixture with both groups held,
// and the test of the intro's end.
#pragma once

#include <vector>

#include "levels/common/script.h"
#include "rules/castle_layout.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {

template <class Scenario, class Controller>
class SplitLevelTest : public LevelTest<Scenario, Controller> {
protected:
    using LevelTest<Scenario, Controller>::LevelTest;

    // Holds both groups where they stand.
    static void hold_group(int n) {
        gs().enemy_action_parallel[1] = false;
        gs().enemy_action_parallel[2] = false;
        for (int i = 1; i <= n; ++i) script::halt_now(i);
    }
    // The intro is over and the group may walk.
    static bool released() {
        const auto& s = gs();
        return s.enemy_group_current_room[1] != 0 && s.blood_harvest_start && !s.skip_button && !s.screen_fader;
    }
};

}  // namespace castle::testing
