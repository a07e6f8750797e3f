// Level 12 under test: the real level scene with level 12's scenario and
// controller, entered as the level selection enters it.
#pragma once

#include "levels/level_12/level_12_controller.h"
#include "levels/registry/level_table.h"
#include "levels/level_12/level_12_scenario.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {

class Level12Test : public LevelTest<Level12Scenario, Level12Controller> {
protected:
    Level12Test() : LevelTest(12, 12, &register_level<12>, 120000) {}

    static int n_of(int wave) { return wave == 4 ? 1 : 2; }
};

}  // namespace castle::testing
