#include "support/visitor_falls.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "combat/fatality_functions.h"
#include "combat/visitor_health.h"
#include "movement/enemy_movement.h"
#include "movement/groups.h"
#include "movement/visitor_walks.h"
#include "rules/blows.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "support/monster_fight.h"
#include "support/trap_creation_and_collision.h"
#include "widgets/textbox_creator.h"

namespace castle {

namespace {

std::shared_ptr<TextboxCreator> boxes() { return plat::load_module<TextboxCreator>(TextboxCreator::kModule); }

}  // namespace

// ---------------------------------------------------------------- deaths

// Asked for every visitor every frame, and nearly always no one falls: the
// test stays small, the fall is made apart.
[[gnu::noinline]] void VisitorFalls::fall(int i, const std::string& last_words) {
    auto& s = gs();
    s.enemy_status[i] = Status::Dead;
    s.enemy_number = std::max(0, s.enemy_number - 1);
    // One kept out of the groups till it comes in falls as group 1's.
    const int group = std::clamp(groups::group_of(i), 1, 2);
    groups::member_died(group, i);
    plat::load_module<EnemyMovement>(EnemyMovement::kModule)->member_fell(i);
    // It lies where it falls: the moves under way for it go on to their ends
    // without it, so that what waits for them still goes on for the living.
    plat::stop_moving(s.enemy[i]);
    // Its bars go with it: emptied, they would stand on where it fell, over
    // the magic panel's spells below the ground floor.
    for (Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i],
                     &s.enemy_magicbar[i]})
        plat::remove(*bar);

    // The last words take the visitor's bubble over.
    auto tb = boxes();
    tb->remove_textbox_enemy(i);
    if (s.enemy[i]) {
        s.enemy_text[i] = speech_text(i, last_words, 240);
        tb->textbox_enemy(i);
        Ref words = s.enemy_text[i];
        last_words_[i] = words;
        {
            // Last words that end the wave stay up under its result for their
            // time, so their timer is not the wave's to cancel.
            plat::ScopeGuard outside(plat::kRootScope);
            plat::timer(kLastWordsMs, [i, words] {
                if (gs().enemy_text[i] == words) boxes()->remove_textbox_enemy(i);
            });
        }
        // Posed here alone: a body refuses every later pose.
        poses().fall(i);
    }
    if (s.enemy_killed_by[i] && s.enemy[i]) {
        plat::load_module<FatalityFunctions>(FatalityFunctions::kModule)->enemy_fatality(i);
        // The kill's body stands in for the visitor from now on.
        if (s.enemy_fatality_body[i]) s.enemy[i]->visible = false;
    }
    for (const auto& then : std::exchange(when_falls_[static_cast<size_t>(i)], {})) then();
}

bool VisitorFalls::says_last_words(int i) const {
    if (i < 1 || i > 6) return false;
    const Ref& words = last_words_[static_cast<size_t>(i)];
    return words && gs().enemy_text[i] == words;
}

// ---------------------------------------------------------------- crazed visitors

void VisitorFalls::enemy_crazy_parallel_function(int i) {
    auto& s = gs();
    if (i < 1 || i > 6 || !s.enemy[i]) return;
    // Come to itself at anyone's hand (its gas room spent, the join), it
    // walks its own way no more: that walk would carry it off under its
    // group's next step.
    if (s.enemy_status[i] != Status::Crazy) {
        plat::cancel(crazy_walk_[i]);
        crazy_walk_[i] = {};
        return;
    }
    Opt<int>& room = s.enemy_room_pos[i];
    const Ref& o = s.enemy[i];
    // It walks on its own now: its room is where it stands.
    if (room && layout::floor_of(*room)) room = layout::room_at(layout::floor_of(*room), o->x);
    // The controller closes an encounter with 99; it is not opened again.
    if (room && s.crazy_enemy_group_current_room != 99) s.crazy_enemy_group_current_room = *room;
    // A crazed visitor strikes group 1's members within reach.
    for (int j = 1; j <= 6; ++j) {
        if (j == i || !s.enemy[j] || is_dead(j) || groups::group_of(j) != 1) continue;
        if (std::abs(s.enemy[j]->x - o->x) > MonsterFight::kMeleeReach || s.enemy_room_pos[j] != room) continue;
        plat::cancel(crazy_walk_[i]);
        o->xscale = s.enemy[j]->x < o->x ? -1 : 1;
        poses().play_on(i, Seq::Attack);
        // Crazed, he goes for them by hand, whatever he carries.
        if (blow::lands(monster_blow_spent_[i], poses().frame(i), WeaponKind::Melee))
            hurt(j, s.enemy_ATK[i].value_or(0), Striker::Crazed);
        return;
    }
    // Nobody of group 1 left to go for: the madness passes, and it walks on
    // with its own (alone, it takes the group's next step itself), or the
    // wave would never end.
    bool prey = false;
    for (int j = 1; j <= 6; ++j)
        prey = prey || (j != i && s.enemy[j] && !is_dead(j) && groups::group_of(j) == 1 &&
                        s.enemy_status[j] != Status::Crazy);
    if (!prey) {
        plat::cancel(crazy_walk_[i]);
        // Still in the room of its own group's working trap: the madness
        // gives it back to the trap it was fighting. Calm there, it would
        // meet the same trap anew at every breath of the gas.
        const int own = std::clamp(groups::group_of(i), 1, 2);
        if (room && plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)
                        ->room_working_for(*room, own)) {
            s.enemy_status[i] = Status::Attrctd;
            poses().play_on(i, Seq::Attack);
            return;
        }
        s.enemy_status[i] = Status::Calm;
        poses().show(i, Seq::Standby);
        // The last of its group to come to itself gives the group back to
        // its way, all facing it: the crazed walked their own ways, and a
        // step taken facing apart leaves one standing for good.
        const int g = std::clamp(groups::group_of(i), 1, 2);
        const VisitorList group = groups::members(g);
        bool settled = true;
        for (int j : group)
            settled = settled && s.enemy_status[j] == Status::Calm && !plat::tween_running(s.enemy_transition[j]);
        if (settled) groups::hand_back(group, g);
        return;
    }
    // Nobody in reach: it goes for group 1 when group 1 is on its floor and
    // no door holds it in, else it stands. Its group walks on without it.
    if (plat::tween_running(crazy_walk_[i]) || plat::tween_running(s.enemy_transition[i])) return;
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    const int opener = groups::door_opener(1);
    const int target_room = groups::room(1);
    if (!room || traps->room_shut(*room) || opener < 1 || opener > 6 || !s.enemy[opener] || is_dead(opener) ||
        layout::floor_of(target_room) != layout::floor_of(*room)) {
        if (!poses().shows(i, Seq::Standby)) poses().show(i, Seq::Standby);
        return;
    }
    const double x = s.enemy[opener]->x;
    if (std::abs(x - o->x) <= MonsterFight::kMeleeReach) return;
    crazy_walk_[i] = walks::walk(
        {.who = i, .to = x, .speed = kCrazySpeed, .look = {.facing = x < o->x ? -1 : 1}, .end = walks::End::stands});
}

}  // namespace castle
