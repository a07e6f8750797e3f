// Level 11 under test: the real level scene with level 11's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/game_state.h"
#include "levels/common/script.h"
#include "levels/level_11/level_11_controller.h"
#include "levels/registry/level_table.h"
#include "levels/level_11/level_11_scenario.h"
#include "platform/platform.h"
#include "tests/support/split_level_fixture.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"
#include "rules/call_probe.h"
#include "rules/castle_layout.h"
#include "rules/castle_screen.h"
#include "rules/visitor_rules.h"

namespace castle::testing {

class Level11Test : public SplitLevelTest<Level11Scenario, Level11Controller> {
protected:
    Level11Test() : SplitLevelTest(11, 11, &register_level<11>, 90000) {}

    static int n_of(int wave) { return wave == 2 ? 4 : wave == 3 ? 5 : 1; }
};

}  // namespace castle::testing
