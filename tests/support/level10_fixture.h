// Level 10 under test: the real level scene with level 10's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/game_state.h"
#include "levels/common/script.h"
#include "levels/level_10/level_10_controller.h"
#include "levels/registry/level_table.h"
#include "levels/level_10/level_10_scenario.h"
#include "platform/platform.h"
#include "tests/support/one_group_level_fixture.h"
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

class Level10Test : public OneGroupLevelTest<Level10Scenario, Level10Controller> {
protected:
    Level10Test() : OneGroupLevelTest(10, 10, &register_level<10>, 90000) {}

    static int n_of(int wave) { return wave == 3 ? 4 : wave == 4 ? 1 : 2; }
};

}  // namespace castle::testing
