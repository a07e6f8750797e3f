/*
 * Remembers where the monster stood and puts it back there; the return does nothing unless a
 * position was recorded first.
 */
#include "combat/monster_enemy_action_collision.h"

#include "combat/create_health_bar.h"
#include "rules/call_probe.h"
#include "rules/castle_screen.h"

namespace castle {

void MonsterEnemyActionCollision::get_monster_original_room_position() {
    probe_call(CallName::GetMonsterOriginalRoomPosition);
    auto& s = gs();
    Ref m = s.monster.sprite;
    if (!m) {
        // Forgets the earlier post too, so a later return cannot move a new monster to an old
        // place.
        recorded_ = false;
        s.monster_original_room_pos.reset();
        return;
    }
    // The placer's room, else the room the monster stands in.
    int room = s.room_container_monster.value_or(0);
    // A missing room counts as 0 and is looked up from the position.
    if (room < 1) room = screen::room_at_point(m->x, m->y, s.castle_size_upgraded);
    s.monster_original_room_pos = room;
    post_x_ = m->x;
    post_y_ = m->y;
    post_xscale_ = m->xscale;
    recorded_ = true;
}

void MonsterEnemyActionCollision::return_monster_to_original_pos() {
    probe_call(CallName::ReturnMonsterToOriginalPos);
    Ref m = gs().monster.sprite;
    if (!m || !recorded_) return;
    // Must come first: a tween still running would pull the monster away again.
    plat::cancel_tweens(m);
    m->x = post_x_;
    m->y = post_y_;
    m->xscale = post_xscale_;
    place_monster_bars();
    // A sprite without a standby sequence keeps its current one.
    for (const auto& q : m->sequences)
        if (q.name == spelling(Seq::Standby)) {
            m->set_sequence(to_string(Seq::Standby));
            m->play();
            break;
        }
}

}  // namespace castle
