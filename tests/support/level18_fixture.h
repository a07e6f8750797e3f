// Level 18 under test: the real level scene with level 18's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_18/level_18_controller.h"
#include "levels/level_18/level_18_handler_data.h"
#include "levels/level_18/level_18_hookup.h"
#include "levels/level_18/level_18_lines.h"
#include "levels/level_18/level_18_scenario.h"
#include "tests/support/split_level_fixture.h"

namespace castle::testing {

class Level18Test : public SplitLevelTest<Level18Scenario, Level18Controller> {
protected:
    Level18Test() : SplitLevelTest(18, 18, &register_level_18, 120000) {}

    // The monster stands beside visitor i, as the dispatch finds it.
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
