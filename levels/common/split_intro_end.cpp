#include "levels/common/split_intro_end.h"

#include "state/game_state.h"
#include "support/scenario_shared_library.h"
#include "support/visitor_rules.h"

namespace castle {

void split_intro_climbed(const SplitIntroEnd& end) {
    auto& s = gs();
    if (end.apart_from_climb) s.enemy_group_separated = true;
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    for (int k = 1; k <= end.n; ++k) {
        if (!s.enemy_uibar[k]) s.enemy_uibar[k] = s.enemy_healthbar_frame_UI[k];
        visitors->attach_stat_taps(k);
    }
}

void split_intro_hand_over(const SplitIntroEnd& end) {
    auto& s = gs();
    // The groups' rooms are written here and nowhere before (a wave starts
    // with both at 0): a second hand-over finds them written.
    if (s.enemy_group_current_room[1] != 0 || s.enemy_group_current_room[2] != 0) return;
    split_intro_climbed(end);
    s.enemy_group_separated = true;
    plat::remove(s.skip_button);
    for (int g = 1; g <= 2; ++g)
        for (int i : end.members[static_cast<size_t>(g)])
            if (s.enemy[i]) set_facing(i, end.facing[static_cast<size_t>(g)]);
    for (int i = 1; i <= end.n; ++i) s.enemy_room_pos[i] = 3;
    s.enemy_group_current_room[1] = 3;
    s.enemy_group_current_room[2] = 3;
    s.blood_harvest_start = true;
    s.enemy_movement_randomizer[1] = false;
    const std::array tables{&s.enemy1_body_collision_parallel, &s.enemy2_body_collision_parallel,
                            &s.enemy3_body_collision_parallel, &s.enemy4_body_collision_parallel,
                            &s.enemy5_body_collision_parallel, &s.enemy6_body_collision_parallel};
    for (int i = 1; i <= end.n && i <= 6; ++i) {
        auto& t = *tables[static_cast<size_t>(i - 1)];
        for (int k = 1; k <= 6; ++k) t[k] = k % 2 == 1;
    }
    s.enemy_action_parallel[1] = true;
    s.enemy_action_parallel[2] = true;
}

}  // namespace castle
