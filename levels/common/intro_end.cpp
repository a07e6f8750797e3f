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

bool drawn_in_room(int i) {
    const auto& s = gs();
    if (i < 1 || i > 6) return false;
    return s.enemy[i] && s.enemy_room_pos[i] && !is_dead(i) && !has_status(i, Status::Calm);
}

namespace {

// Visitor i's body meets the others' (every other entry of its table).
void bodies_collide(int i) {
    auto& s = gs();
    const std::array tables{&s.enemy1_body_collision_parallel, &s.enemy2_body_collision_parallel,
                            &s.enemy3_body_collision_parallel, &s.enemy4_body_collision_parallel,
                            &s.enemy5_body_collision_parallel, &s.enemy6_body_collision_parallel};
    if (i < 1 || i > 6) return;
    auto& t = *tables[static_cast<size_t>(i - 1)];
    for (int k = 1; k <= 6; ++k) t[k] = k % 2 == 1;
}

}  // namespace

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
    std::vector<groups::Start> starts;
    for (const HandOverGroup& g : groups) {
        groups::Start start{.group = g.group, .room = g.room};
        if (g.group >= 1 && g.group <= 2)
            for (int i : g.members) {
                if (i < 1 || i > 6) continue;
                // One drawn already (by what stood in his room since his climb,
                // as the skip began) is turned by what drew him, and walks
                // when it lets him go.
                if (drawn_in_room(i)) {
                    start.walks = false;
                } else if (g.facing != 0 && s.enemy[i]) {
                    set_facing(i, g.facing);
                }
                s.enemy_room_pos[i] = g.room;
                bodies_collide(i);
            }
        starts.push_back(start);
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

void intro_in_room(int n) {
    auto& s = gs();
    if (s.screen_fader) return;
    s.blood_harvest_start = true;
    groups::walk_as_one();
    for (int i = 1; i <= n && i <= 6; ++i) s.enemy_room_pos[i] = 3;
    groups::place(1, 3);
}

void intro_let_go(int n) {
    if (!intro_under_way()) return;
    plat::remove(gs().skip_button);
    bool drawn = false;
    for (int i = 1; i <= n && i <= 6; ++i) {
        bodies_collide(i);
        drawn = drawn || drawn_in_room(i);
    }
    groups::draw_ways(true);
    // A trap, an amulet or the monster took them during the line: its end
    // hands them back, and a step now would walk them out of it.
    if (!drawn) groups::walk_on(1);
}

}  // namespace castle
