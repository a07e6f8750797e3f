/*
 * Passes the call on to the monster_enemy_action_collision module, looked up by name each time.
 */
#include "levels/common/shell_bridge.h"

#include "platform/platform.h"
#include "combat/monster_enemy_action_collision.h"

namespace castle {

void return_monster_to_post() {
    plat::load_module<MonsterEnemyActionCollision>(MonsterEnemyActionCollision::kModule)
        ->return_monster_to_original_pos();
}

}  // namespace castle
