// Level 13 under test: the real level scene with level 13's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_13/level_13_controller.h"
#include "levels/level_13/level_13_handler_data.h"
#include "levels/registry/level_table.h"
#include "levels/level_13/level_13_scenario.h"
#include "tests/support/one_group_level_fixture.h"

namespace castle::testing {

class Level13Test : public OneGroupLevelTest<Level13Scenario, Level13Controller> {
protected:
    Level13Test() : OneGroupLevelTest(13, 13, &register_level<13>, 120000) {}

    static int n_of(int wave) { return wave == 4 ? 1 : 3; }
    // The monster stands beside the group, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
};

}  // namespace castle::testing
