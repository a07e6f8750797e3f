// Level 1 under test: the real level scene with level 1's scenario and
// controller, entered as the level selection enters it, and a few moves of
// the player.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "levels/level_1/level_1_controller.h"
#include "levels/registry/level_table.h"
#include "levels/level_1/level_1_scenario.h"
#include "platform/platform.h"
#include "tests/support/level_fixture.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"
#include "rules/castle_layout.h"

namespace castle::testing {

class Level1Test : public LevelTest<Level1Scenario, Level1Controller> {
protected:
    Level1Test() : LevelTest(1, 7, &register_level<1>, 60000) {}

    static int n_of(int wave) { return wave == 1 ? 2 : 3; }

    bool released() const { return gs().enemy_group_current_room[1] == 3 && gs().blood_harvest_start && !gs().skip_button; }
};

}  // namespace castle::testing
