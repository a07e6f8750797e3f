// Level 20 under test: the real level scene with level 20's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include <algorithm>

#include "levels/level_20/level_20_controller.h"
#include "levels/level_20/level_20_handler_data.h"
#include "levels/registry/level_table.h"
#include "levels/level_20/level_20_scenario.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/one_group_level_fixture.h"

namespace castle::testing {

class Level20Test : public OneGroupLevelTest<Level20Scenario, Level20Controller> {
protected:
    Level20Test() : OneGroupLevelTest(20, 20, &register_level<20>, 120000) {}

    static int n_of(int wave) { return wave == 2 ? 4 : 6; }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // The monster stands beside visitor i, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
    // Wrath on visitor i from the open magic panel; what it cost.
    static double cast_wrath_on(int i) {
        auto& s = gs();
        const Ref& button = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)
                                ->player_magic().spell_button(1);
        if (!button || !s.enemy[i] || is_dead(i) || s.magic_blood < s.magic_blood_cost[1]) return 0;
        const double before = s.magic_blood;
        const plat::Bounds b = button->bounds();
        plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        plat::step_frame();
        if (!s.enemy[i]) return 0;
        plat::inject_tap(s.enemy[i]->x, s.enemy[i]->y - 24);
        plat::step_frame();
        return std::max(0.0, before - s.magic_blood);
    }
    // Where the visitors stand, for a failure's message.
    static std::string stand(int n) {
        const auto& s = gs();
        std::string out = to_string(s.game_state) + ", apart " + std::to_string(s.enemy_group_separated) + ", rooms " +
                          std::to_string(s.enemy_group_current_room[1]) + "/" +
                          std::to_string(s.enemy_group_current_room[2]);
        for (int i = 1; i <= n; ++i)
            out += "; " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " in " +
                   std::to_string(s.enemy_room_pos[i].value_or(-1)) + " " +
                   (s.enemy[i] ? s.enemy[i]->sequence() : std::string("gone")) + (walking(i) ? " walking" : "");
        return out;
    }
};

}  // namespace castle::testing
