// Level 17 under test: the real level scene with level 17's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_17/level_17_controller.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/registry/level_table.h"
#include "levels/level_17/level_17_lines.h"
#include "levels/level_17/level_17_scenario.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/one_group_level_fixture.h"
#include "tests/support/waves.h"
#include "movement/groups.h"

namespace castle::testing {

class Level17Test : public OneGroupLevelTest<Level17Scenario, Level17Controller> {
protected:
    Level17Test() : OneGroupLevelTest(17, 17, &register_level<17>, 120000) {}

    static int n_of(int wave) { return wave == 1 ? 6 : wave == 2 ? 3 : 4; }
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // The monster stands beside visitor i, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
    // The one-group waves' handlers as their controller calls them, and the
    // split wave's.
    WaveHandlers handlers(int wave) { return handlers_of(*scenario(), wave); }
    SplitWaveHandlers split_handlers(int wave = 3) { return split_handlers_of(*scenario(), wave); }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // Everyone of `who` alive is "Calm" and group g walks again.
    static bool handed_back(const std::vector<int>& who, int g) {
        for (int i : who)
            if (is_alive(i) && !has_status(i, Status::Calm)) return false;
        for (int i : who)
            if (is_alive(i) && walking(i)) return true;
        return gs().enemy_action_parallel[g];
    }
    // Both groups held where they stand.
    static void hold_both(int n) {
        groups::stop(1);
        groups::stop(2);
        for (int i = 1; i <= n; ++i) script::halt_now(i);
    }
};

}  // namespace castle::testing
