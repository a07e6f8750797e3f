#include "levels/common/intro_end.h"

#include <array>

#include "state/game_state.h"
#include "support/scenario_shared_library.h"

namespace castle {

void intro_end_stage_1(int n) {
    auto& s = gs();
    s.enemy_group_separated = false;
    for (int i = 1; i <= n; ++i) s.enemy_room_pos[i] = 3;
    s.enemy_group_current_room[1] = 3;
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    for (int k = 1; k <= n; ++k) {
        // The top bar's entry is the visitor's frame there, where the level
        // has made no other tap target for it.
        if (!s.enemy_uibar[k]) s.enemy_uibar[k] = s.enemy_healthbar_frame_UI[k];
        visitors->attach_stat_taps(k);
    }
}

void intro_end_stage_2(int n) {
    auto& s = gs();
    plat::remove(s.skip_button);
    s.blood_harvest_start = true;
    s.enemy_movement_randomizer[1] = true;
    const std::array tables{&s.enemy1_body_collision_parallel, &s.enemy2_body_collision_parallel,
                            &s.enemy3_body_collision_parallel, &s.enemy4_body_collision_parallel,
                            &s.enemy5_body_collision_parallel, &s.enemy6_body_collision_parallel};
    for (int i = 1; i <= n && i <= 6; ++i) {
        auto& t = *tables[static_cast<size_t>(i - 1)];
        for (int k = 1; k <= 6; ++k) t[k] = k % 2 == 1;
    }
    s.enemy_action_parallel[1] = true;
}

}  // namespace castle
