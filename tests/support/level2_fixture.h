// Level 2 under test: the real level scene with level 2's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_2/level_2_controller.h"
#include "levels/level_2/level_2_hookup.h"
#include "levels/level_2/level_2_scenario.h"
#include "tests/support/one_group_level_fixture.h"

namespace castle::testing {

class Level2Test : public OneGroupLevelTest<Level2Scenario, Level2Controller> {
protected:
    Level2Test() : OneGroupLevelTest(2, 2, &register_level_2, 120000) {}

    // The visitors of each wave: the filmmaker's three, the family's three,
    // the hunter and his dog, the nobleman and his lady.
    static int n_of(int wave) { return wave <= 2 ? 3 : 2; }
    // The one-group waves' handlers as their controller calls them.
    WaveHandlers handlers(int wave) { return controller()->config(wave).handlers; }
};

}  // namespace castle::testing
