// Level 16 under test: the real level scene with level 16's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_16/level_16_controller.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_hookup.h"
#include "levels/level_16/level_16_scenario.h"
#include "tests/support/one_group_level_fixture.h"

namespace castle::testing {

class Level16Test : public OneGroupLevelTest<Level16Scenario, Level16Controller> {
protected:
    Level16Test() : OneGroupLevelTest(16, 16, &register_level_16, 120000) {}

    static int n_of(int wave) { return wave == 1 ? 3 : 4; }
    // The monster stands beside the visitor, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
    // The wave's handlers as its controller calls them.
    WaveHandlers handlers(int wave) { return scenario()->handlers(wave); }
    SplitWaveHandlers split_handlers(int wave) { return scenario()->split_handlers(wave); }
};

}  // namespace castle::testing
