#include "rules/wave_start.h"

#include "state/game_state.h"

namespace castle {

void reset_wave_groups() {
    auto& s = gs();
    s.enemy_group_separated = false;
    s.enemy_action_parallel.fill(false);
}

}  // namespace castle
