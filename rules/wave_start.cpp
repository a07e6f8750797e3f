/*
 * Puts the shared game state's per-wave fields back to their starting values. It touches only
 * gs(), neither making nor removing sprites, and start_wave calls it before the groups' own reset
 * and before the phase turns to LevelRunning.
 */
#include "rules/wave_start.h"

#include "state/game_state.h"

namespace castle {

void reset_wave_fields() {
    auto& s = gs();
    for (auto* f : {&s.enemy1_body_collision_parallel, &s.enemy2_body_collision_parallel,
                    &s.enemy3_body_collision_parallel, &s.enemy4_body_collision_parallel,
                    &s.enemy5_body_collision_parallel, &s.enemy6_body_collision_parallel})
        f->fill(false);
    // The one table here that starts out true, so it cannot join the false fills around it.
    s.monster_enemy_body_collision_parallel.fill(true);
    s.monster_body_collision_parallel.fill(false);
    s.intro_skipped = false;
    s.monster_action_parallel = false;
    s.trap_triggered.fill(false);
    s.trap_triggered_group2.fill(false);
    s.amulet_destruction_contentbounds = {};
    s.amulet_prosperity_contentbounds = {};
    s.amulet_madness_contentbounds = {};
    s.enemy_killed_by = {};
    s.crazy_enemy_group_current_room = -10;
    s.enemy_room_pos = {};
    s.enemy_magicpointmax = {};
    s.killed_in_amulet = false;
    s.enemy_killed_by_monster = false;
    s.enemy_status = {};
}

}  // namespace castle
