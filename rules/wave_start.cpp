#include "rules/wave_start.h"

#include "state/game_state.h"

namespace castle {

void clear_wave_events() {
    auto& s = gs();
    for (auto* f : {&s.enemy_monster_conclusion, &s.amulet_conclusion, &s.trap_conclusion, &s.game_over_parallel,
                    &s.amulet_group_id, &s.locked_door_scenario})
        f->fill(false);
}

void reset_wave_groups() {
    auto& s = gs();
    s.enemy_group_separated = false;
    s.enemy_action_parallel.fill(false);
}

}  // namespace castle
