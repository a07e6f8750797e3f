// Level 19 under test: the real level scene with level 19's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_19/level_19_controller.h"
#include "levels/level_19/level_19_handler_data.h"
#include "levels/registry/level_table.h"
#include "levels/level_19/level_19_scenario.h"
#include "tests/support/one_group_level_fixture.h"
#include "tests/support/waves.h"

namespace castle::testing {

class Level19Test : public OneGroupLevelTest<Level19Scenario, Level19Controller> {
protected:
    Level19Test() : OneGroupLevelTest(19, 19, &register_level<19>, 120000) {}

    static int n_of(int wave) { return wave == 1 ? 1 : wave == 4 ? 4 : 2; }
    // The monster stands beside the group, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
    // Where the group stands, all n of it, for a failure's message.
    static std::string stand(int n) {
        const auto& s = gs();
        std::string out = to_string(s.game_state) + ", room " + std::to_string(s.enemy_group_current_room[1]) + ", walks " +
                          (s.enemy_action_parallel[1] ? "on" : "off");
        for (int i = 1; i <= n; ++i)
            out += "; " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " " +
                   (s.enemy[i] ? s.enemy[i]->sequence() + " x " + std::to_string(int(s.enemy[i]->x)) + " facing " +
                                     std::to_string(int(s.enemy[i]->xscale))
                               : std::string("gone")) +
                   " in " + std::to_string(s.enemy_room_pos[i].value_or(0));
        return out;
    }
    // The wave's handlers as its controller calls them.
    WaveHandlers handlers(int wave) { return handlers_of(*scenario(), wave); }
};

}  // namespace castle::testing
