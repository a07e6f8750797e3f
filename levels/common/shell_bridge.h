// The few level-shell services the wave code calls, in one place.
#pragma once

namespace castle {

// monster_enemy_action_collision.return_monster_to_original_pos()
void return_monster_to_post();

}  // namespace castle
