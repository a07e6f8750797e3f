// The monster's post: where it stood when the wave started, and its return
// there when the wave ends. Loaded as module "monster_enemy_action_collision".
#pragma once

#include "state/game_state.h"

namespace castle {

class MonsterEnemyActionCollision {
public:
    static constexpr const char* kModule = "monster_enemy_action_collision";

    // At each wave start: records the placed monster's room in
    // monster_original_room_pos and its position for the return.
    void get_monster_original_room_position();
    // At a wave's end, for a living monster whose walks were cancelled:
    // back to the recorded post, standing by.
    void return_monster_to_original_pos();

private:
    bool recorded_ = false;
    double post_x_ = 0, post_y_ = 0, post_xscale_ = 1;
};

}  // namespace castle
