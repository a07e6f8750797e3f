// Level 14 under test: the real level scene with level 14's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/game_state.h"
#include "levels/common/script.h"
#include "levels/level_14/level_14_controller.h"
#include "levels/level_14/level_14_hookup.h"
#include "levels/level_14/level_14_scenario.h"
#include "platform/platform.h"
#include "tests/support/split_level_fixture.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"
#include "support/call_probe.h"
#include "support/castle_layout.h"
#include "support/castle_screen.h"
#include "support/visitor_rules.h"

namespace castle::testing {

class Level14Test : public SplitLevelTest<Level14Scenario, Level14Controller> {
protected:
    Level14Test() : SplitLevelTest(14, 14, &register_level_14, 90000) {}
};

}  // namespace castle::testing
