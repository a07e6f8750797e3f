#include "support/split_groups.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "state/game_state.h"
#include "combat/visitor_health.h"
#include "movement/enemy_movement.h"
#include "movement/groups.h"
#include "rules/castle_layout.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

struct Watch {
    plat::ScopeId wave = plat::kRootScope;
    std::array<int, 3> start_room{};   // where each group was handed over
    std::array<bool, 3> left_start{};
    std::array<int, 3> stopped_at{};   // the door a group waits at, 0 none
    std::array<double, 7> next_blow_ms{};
    // The crazed are gone and group 1 has been let go: a later panic of
    // group 1 (a monster's fight) is not this fight's to end.
    bool crazy_fight_over = false;
};

Watch& watch() {
    static Watch w;
    return w;
}

struct DoorAhead {
    int door = 0;  // 0: the room has no neighbour that way
    double border = 0;
};

// The door on the border a walker in `room` facing `f` crosses next, and
// the border's x. Every walker of a split wave asks every frame: the
// castle's plan is worked out once, for each room, way and castle size.
const DoorAhead& door_ahead(int room, int f) {
    using Table = std::array<std::array<std::array<DoorAhead, 2>, 26>, 2>;
    static const Table table = [] {
        Table t{};
        for (const bool up : {false, true})
            for (int r = 1; r <= 25; ++r)
                for (const int way : {-1, +1}) {
                    DoorAhead& ahead = t[up][static_cast<size_t>(r)][way > 0];
                    const double border = way < 0 ? layout::room_left(r) : layout::room_right(r);
                    if (border <= 0 || border >= layout::W) continue;
                    const int next = layout::room_at(layout::floor_of(r), border + (way < 0 ? -5 : 5));
                    for (int a : TrapCreationAndCollision::doors_of(r, up))
                        for (int b : TrapCreationAndCollision::doors_of(next, up))
                            if (a == b && !ahead.door) ahead = {.door = a, .border = border};
                }
        return t;
    }();
    static const DoorAhead none;
    if (room < 1 || room > 25) return none;
    return table[gs().castle_size_upgraded][static_cast<size_t>(room)][f >= 0];
}

// The fight with the crazed, once group 1 has met them (the controller has
// closed the meeting with 99): group 1 hits back at whoever is in reach;
// when no crazed visitor is left standing, group 1 walks on, once.
void crazy_fight(Watch& w, int n) {
    auto& s = gs();
    if (s.crazy_enemy_group_current_room != 99 || w.crazy_fight_over) return;
    std::vector<int> group1, crazed;
    for (int i = 1; i <= n; ++i) {
        if (!s.enemy[i] || is_dead(i)) continue;
        if (s.enemy_status[i] == Status::Crazy) crazed.push_back(i);
        else if (groups::group_of(i) == 1) group1.push_back(i);
    }
    bool panicking = false;
    for (int i : group1) panicking = panicking || s.enemy_status[i] == Status::Panic;
    if (crazed.empty()) {
        // Over. A monster's fight that broke in has group 1 now, and its
        // conclusion hands it back.
        w.crazy_fight_over = true;
        if (!panicking || groups::fights(1)) return;
        const int room = groups::room(1);
        const int f = group1.empty() ? 1 : EnemyMovement::way_on(room, facing(group1.front()));
        for (int i : group1) {
            if (s.enemy_status[i] != Status::Panic) continue;
            set_facing(i, f);
            poses().show(i, Seq::Standby);
            s.enemy_status[i] = Status::Calm;
        }
        groups::walk_on(1);
        return;
    }
    if (!panicking) return;
    const double now = plat::now_ms();
    for (int i : group1) {
        if (s.enemy_status[i] != Status::Panic) continue;
        for (int c : crazed) {
            if (std::abs(s.enemy[c]->x - s.enemy[i]->x) > kCrazyReach) continue;
            set_facing(i, s.enemy[c]->x < s.enemy[i]->x ? -1 : +1);
            if (!poses().shows(i, Seq::Attack)) poses().show(i, Seq::Attack);
            if (now >= w.next_blow_ms[i]) {
                w.next_blow_ms[i] = now + kCrazyBlowMs;
                // A blow at the crazed takes at most what it has left.
                hurt(c, std::min(s.enemy_ATK[i].value_or(0), health_of(c)), Striker::Companion);
            }
            break;
        }
    }
}

}  // namespace

GroupNews watch_split_groups(int n) {
    auto& s = gs();
    Watch& w = watch();
    GroupNews shut_door;
    // A new wave, or one still in its intro, starts the watch afresh.
    if (w.wave != s.wave_scope.id || s.skip_button) w = Watch{.wave = s.wave_scope.id};
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    auto walks = plat::load_module<EnemyMovement>(EnemyMovement::kModule);
    crazy_fight(w, n);

    if (!groups::apart()) {
        groups::may_join(false);
        w.stopped_at = {};
        return shut_door;
    }
    const std::array<int, 3> room = {0, groups::room(1), groups::room(2)};
    for (int g = 1; g <= 2; ++g) {
        if (room[g] >= 1 && !w.start_room[g]) w.start_room[g] = room[g];
        if (room[g] >= 1 && room[g] != w.start_room[g]) w.left_start[g] = true;
    }
    groups::may_join(room[1] >= 1 && room[1] <= 25 && room[1] == room[2] && (w.left_start[1] || w.left_start[2]));

    // Each group's living members, found in one look at the visitors (in
    // place, as this runs every frame; nothing below moves one to another
    // group).
    const std::array<VisitorList, 3> in_group = groups::members_of_both(n);
    for (int g = 1; g <= 2; ++g) {
        const VisitorList& members = in_group[static_cast<size_t>(g)];
        if (w.stopped_at[g]) {
            if (traps->door_shut(w.stopped_at[g])) continue;
            // The way is open again: the paused walks go on.
            w.stopped_at[g] = 0;
            for (int i : members) walks->resume_walk(i);
            continue;
        }
        for (int i : members) {
            if (!s.enemy_transition_started[i] || !s.enemy_room_pos[i]) continue;
            const int r = *s.enemy_room_pos[i];
            const auto [d, border] = door_ahead(r, facing(i));
            // A room shut on its own trap is the group's episode, not a locked
            // way; so is a door the group's own trap room shut, on it: a
            // member still outside walks in to the episode (one who leads it
            // from there too).
            if (!d || !traps->door_shut(d) || traps->room_shut(r) || traps->door_shut_by(d) == room[g] ||
                traps->door_shut_on(d) == g)
                continue;
            if (std::abs(s.enemy[i]->x - border) > kDoorStopReach) continue;
            w.stopped_at[g] = d;
            shut_door.raise(g);
            break;
        }
    }
    return shut_door;
}

}  // namespace castle
