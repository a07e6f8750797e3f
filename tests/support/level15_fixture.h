// Level 15 under test: the real level scene with level 15's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_15/level_15_controller.h"
#include "levels/level_15/level_15_handler_data.h"
#include "levels/registry/level_table.h"
#include "levels/level_15/level_15_scenario.h"
#include "tests/support/one_group_level_fixture.h"
#include "tests/support/waves.h"

namespace castle::testing {

class Level15Test : public OneGroupLevelTest<Level15Scenario, Level15Controller> {
protected:
    Level15Test() : OneGroupLevelTest(15, 15, &register_level<15>, 120000) {}

    static int n_of(int wave) { return wave == 1 ? 1 : wave == 3 ? 2 : wave == 2 ? 5 : 6; }
    // The monster stands beside the group, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
    // The wave's handlers as its controller calls them.
    WaveHandlers handlers(int wave) { return handlers_of(*scenario(), wave); }
};

}  // namespace castle::testing
