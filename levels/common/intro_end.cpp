#include "levels/common/intro_end.h"

#include <array>

#include "movement/groups.h"
#include "state/game_state.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_rules.h"

namespace castle {

void intro_end_stage_1(int n) {
    auto& s = gs();
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    for (int k = 1; k <= n; ++k) {
        // The top bar's entry is the visitor's frame there, where the level
        // has made no other tap target for it.
        if (!s.enemy_uibar[k]) s.enemy_uibar[k] = s.enemy_healthbar_frame_UI[k];
        visitors->attach_stat_taps(k);
    }
}

bool intro_under_way() {
    const auto& s = gs();
    return s.skip_button && !s.screen_fader;
}

bool intro_hand_over(const std::vector<HandOverGroup>& groups, HandOverBy by) {
    auto& s = gs();
    // The start clears every group's room; a room written means a skip has
    // handed the group over already, and a black screen that one is coming.
    bool handed_over = false;
    for (const HandOverGroup& g : groups)
        handed_over = handed_over || (g.group >= 1 && g.group <= 2 && groups::room(g.group) != 0);
    if (by == HandOverBy::intro && (s.screen_fader || handed_over)) return false;
    plat::remove(s.skip_button);
    s.blood_harvest_start = true;
    const std::array tables{&s.enemy1_body_collision_parallel, &s.enemy2_body_collision_parallel,
                            &s.enemy3_body_collision_parallel, &s.enemy4_body_collision_parallel,
                            &s.enemy5_body_collision_parallel, &s.enemy6_body_collision_parallel};
    std::vector<groups::Start> starts;
    for (const HandOverGroup& g : groups) {
        starts.push_back({.group = g.group, .room = g.room});
        if (g.group < 1 || g.group > 2) continue;
        for (int i : g.members) {
            if (i < 1 || i > 6) continue;
            s.enemy_room_pos[i] = g.room;
            if (g.facing != 0 && s.enemy[i]) set_facing(i, g.facing);
            auto& t = *tables[static_cast<size_t>(i - 1)];
            for (int k = 1; k <= 6; ++k) t[k] = k % 2 == 1;
        }
    }
    // Two groups walk apart; one draws its way at the forks.
    groups::set_off(starts);
    return true;
}

void intro_end_stage_2(int n, HandOverBy by) {
    HandOverGroup g;
    for (int i = 1; i <= n; ++i) g.members.push_back(i);
    intro_hand_over({g}, by);
}

}  // namespace castle
