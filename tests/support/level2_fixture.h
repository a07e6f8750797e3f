// Level 2 under test: the real level scene with level 2's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include <string>

#include "levels/level_2/level_2_controller.h"
#include "levels/registry/level_table.h"
#include "levels/level_2/level_2_scenario.h"
#include "tests/support/one_group_level_fixture.h"

namespace castle::testing {

class Level2Test : public OneGroupLevelTest<Level2Scenario, Level2Controller> {
protected:
    Level2Test() : OneGroupLevelTest(2, 2, &register_level<2>, 120000) {}

    // The visitors of each wave: the filmmaker's three, the family's three,
    // the hunter and his dog, the nobleman and his lady.
    static int n_of(int wave) { return wave <= 2 ? 3 : 2; }
    // The one-group waves' handlers as their controller calls them.
    WaveHandlers handlers(int wave) { return controller()->config(wave).handlers; }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // A line as said by the cast of visitors 1, 2, 3 in order: "{k}" is
    // visitor k's name.
    static std::string named(std::string text) {
        for (int k = 1; k <= 6; ++k) {
            const std::string key = "{" + std::to_string(k) + "}";
            for (size_t at = text.find(key); at != std::string::npos; at = text.find(key))
                text.replace(at, key.size(), gs().enemy_name[k].value_or("?"));
        }
        return text;
    }
};

}  // namespace castle::testing
