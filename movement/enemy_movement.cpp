#include "movement/enemy_movement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "state/game_state.h"
#include "movement/groups.h"
#include "movement/route_tables.h"
#include "movement/visitor_walks.h"
#include "rules/castle_layout.h"
#include "rules/turning_rooms.h"
#include "rules/visitor_poses.h"

namespace castle {

namespace {

using route::kRoute;
using route::Pick;

double horizontal_distance(const Ref& object, double x) { return std::abs(x - object->x); }

bool is_dead(int e) {
    return gs().enemy_status[e] == Status::Dead;
}

// Facing first, then the pose; a body is left as it lies.
void set_pose(int e, int facing, Seq sequence) {
    const Ref& o = gs().enemy[e];
    if (!o || is_dead(e)) return;
    o->xscale = facing;
    poses().show(e, sequence);
}

// The sprite first, then the bars, each as its frame and fill.
std::array<Ref, 5> climb_parts(int e) {
    const GameState& s = gs();
    return {s.enemy[e], s.enemy_healthbar_frame[e], s.enemy_healthbar[e], s.enemy_magicbar_frame[e],
            s.enemy_magicbar[e]};
}

const layout::Stair& stair_from(int room) {
    for (const auto& s : layout::kStairs)
        if (s.from_room == room) return s;
    throw std::logic_error("no stairs in room " + std::to_string(room));
}

const layout::Stair& stair_into(int room) {
    for (const auto& s : layout::kStairs)
        if (s.to_room == room) return s;
    throw std::logic_error("no stairs into room " + std::to_string(room));
}

}  // namespace

struct EnemyMovement::Walk {
    std::array<int, 6> members{};
    int n = 0;
    int g = 0;
    int k = 0;    // member number, 1 = leader
    int row = 0;  // route row
    bool closer = false;
    bool rearms = false;
    uint64_t group_epoch = 0;
    int e() const { return members[k - 1]; }
};

// ---------------------------------------------------------------- steps

void EnemyMovement::one_enemy_movement(int e, int g) { step(std::array{e}, g); }
void EnemyMovement::two_enemy_movement(std::span<const int, 2> members, int g) { step(members, g); }
void EnemyMovement::three_enemy_movement(std::span<const int, 3> members, int g) { step(members, g); }
void EnemyMovement::four_enemy_movement(std::span<const int, 4> members, int g) { step(members, g); }
void EnemyMovement::five_enemy_movement(std::span<const int, 5> members, int g) { step(members, g); }
void EnemyMovement::six_enemy_movement(std::span<const int, 6> members, int g) { step(members, g); }

void EnemyMovement::step(std::span<const int> members, int g) {
    if (members.empty()) return;
    const std::span<const int> m = members.first(std::min<size_t>(members.size(), 6));
    const int n = static_cast<int>(m.size());
    GameState& s = gs();
    groups::stop(g);
    const uint64_t epoch = ++group_epoch_[g];

    // The members now walk with this group only (a join moves visitors of
    // group 2 into group 1), and whatever an earlier step left pending for
    // them is superseded.
    members_[g].assign(m.begin(), m.end());
    auto& other = members_[3 - g];
    other.erase(std::remove_if(other.begin(), other.end(), [&](int e) { return std::ranges::find(m, e) != m.end(); }),
                other.end());
    for (int k = 0; k < n; ++k) {
        ++visitor_epoch_[m[k]];
        plat::cancel(s.enemy_climb_timer[m[k]]);
    }

    const int room = groups::room(g);
    if (room == layout::last_room(s.castle_size_upgraded)) {
        walk_into_the_lords_room(m, g, epoch);
        return;
    }

    const Ref& lead = s.enemy[m[0]];
    const double lead_facing = lead ? lead->xscale : 0.0;
    const route::Branch* branch = route::branch_of(room);
    const bool drawn = branch && groups::draws_ways() && lead_facing != branch->barred;
    const int draw = drawn ? plat::random_int(branch->draw) : 0;

    // Each member takes the first row of the room that fits it.
    std::array<int, 6> row_of;
    row_of.fill(-1);
    for (int r = 0; r < route::kRows; ++r) {
        const route::Row& row = kRoute[r];
        if (row.room != room) continue;
        if ((row.pick != Pick::Fixed) != drawn) continue;
        if (row.pick == Pick::Draw1 && draw != 1) continue;
        if (row.pick == Pick::DrawRest && draw == 1) continue;
        for (int k = 0; k < n; ++k) {
            const Ref& o = s.enemy[m[k]];
            if (row_of[k] >= 0 || !o) continue;
            if (row.any_facing || o->xscale == row.facing) row_of[k] = r;
        }
    }

    // The climb closes with the arrival of the last member that walks to
    // the door: the last member, unless its facing sent it no way there.
    int closer = -1;
    for (int k = 0; k < n; ++k)
        if (row_of[k] >= 0 && kRoute[row_of[k]].climb_to) closer = k;

    rearmer_[g] = 0;
    arrived_[g] = {};
    Walk w;
    std::ranges::copy(m, w.members.begin());
    w.n = n;
    w.g = g;
    w.group_epoch = epoch;
    for (int r = 0; r < route::kRows; ++r)
        for (int k = 0; k < n; ++k) {
            if (row_of[k] != r) continue;
            w.k = k + 1;
            w.row = r;
            w.closer = k == closer;
            // While part of the group climbs, the climb alone hands the group
            // on; a re-arm from the others would start a step under it.
            w.rearms = k == n - 1 && closer < 0;
            if (w.rearms) rearmer_[g] = m[k];
            start_walk(w);
        }
}

// The way ends in the lord's room. Whoever of the group is not in it yet
// (a death at its door cut the step under way short) walks in, as the
// step from the room before it takes them; the last in hands the group on.
void EnemyMovement::walk_into_the_lords_room(std::span<const int> m, int g, uint64_t epoch) {
    GameState& s = gs();
    const int lords = layout::last_room(s.castle_size_upgraded);
    rearmer_[g] = 0;
    arrived_[g] = {};
    int door_row = -1;
    for (int r = 0; r < route::kRows && door_row < 0; ++r)
        if (kRoute[r].room == lords - 1) door_row = r;
    std::vector<int> outside;
    for (int k = 0; k < static_cast<int>(m.size()); ++k) {
        const int e = m[k];
        const Opt<int> at = s.enemy_room_pos[e];
        if (s.enemy[e] && at && *at != lords && layout::floor_of(*at) == layout::floor_of(lords)) outside.push_back(k);
        else arrived_[g][e] = true;
    }
    if (outside.empty() || door_row < 0) return;
    Walk w;
    std::ranges::copy(m, w.members.begin());
    w.n = static_cast<int>(m.size());
    w.g = g;
    w.group_epoch = epoch;
    w.row = door_row;
    for (int k : outside) {
        w.k = k + 1;
        w.rearms = k == outside.back();
        if (w.rearms) rearmer_[g] = m[k];
        start_walk(w);
    }
}

// ---------------------------------------------------------------- walks

void EnemyMovement::start_walk(const Walk& w) {
    GameState& s = gs();
    const int e = w.e();
    const Ref& sprite = s.enemy[e];
    // One walk per member: an earlier one still running would later set its
    // own facing and "standby" in the middle of this one. So would any other
    // walk of his that nothing waits for: this one takes it over.
    plat::cancel(s.enemy_transition[e]);
    drop_fade(e, true);
    const route::Row& row = kRoute[w.row];
    const double target = route::target_x(w.n, w.row, w.k);
    const double time = horizontal_distance(sprite, target) / walk_speed;
    const double delay = route::start_delay(w.n, w.row, w.k);
    const double due = plat::now_ms() + delay + time;
    pending_[e] = {w.g, w.group_epoch, w.closer || w.rearms, row.facing, false, target, due};
    if (w.rearms) rearm_due_[w.g] = due;
    auto self = shared_from_this();
    // He sets off turned the row's way, and stands at its end turned as it
    // ends; a stairs row's end is the climb's.
    s.enemy_transition[e] = walks::walk(
        {.who = e,
         .to = target,
         .speed = walk_speed,
         .delay = delay,
         .look = {.facing = row.facing},
         .sets = walks::Sets::as_it_moves,
         .end = row.climb_to ? walks::End::walks_on : walks::End::stands,
         .end_facing = row.end_facing,
         // Two walking right through room 3: a leader whose follower has
         // already stopped keeps his walk.
         .kept = walks::Standing::room_3_row,
         .keeps_walk_if = w.n == 2 && w.k == 1 && w.row == route::kRoom3FixedRight
                              ? [](int follower) { return gs().enemy_transition_started[follower] == false; }
                              : walks::Test{},
         .keeps_walk_of = w.members[1],
         .takes_over = true},
        [self, w] { self->arrive(w); },
        [self, e] {
            gs().enemy_transition_started[e] = true;
            self->pending_[e].started = true;
        });
}

void EnemyMovement::arrive(const Walk& w) {
    GameState& s = gs();
    pending_[w.e()] = {};
    const route::Row& row = kRoute[w.row];
    if (row.climb_to) {
        if (w.n == 1) {
            single_climb(w);
        } else {
            arrive_at_door(w);
        }
        return;
    }
    const int e = w.e();
    s.enemy_transition_started[e] = false;
    if (group_epoch_[w.g] != w.group_epoch) return;
    const size_t g = static_cast<size_t>(w.g);
    arrived_[g][static_cast<size_t>(e)] = true;
    if (rearmer_[g] == e) {
        // One held still on his way is left further behind than he was to
        // be: the group waits for him, and walks on together from where
        // they all stand, as it would have.
        if (const int late = late_for_the_rearm(w.g, e)) {
            rearmer_[g] = late;
            pending_[static_cast<size_t>(late)].hands_on = true;
            return;
        }
        rearm(w.g);
    } else if (rearm_left_to_the_living(w.g)) {
        rearm(w.g);
    }
}

// Each walk of a step goes on at the walking speed from its start: when the
// re-arming one ends, another still needs just as long as he was to come in
// after it, or less (a shut door stands the whole group still alike). One
// who needs longer was held still on his way, or before it.
int EnemyMovement::late_for_the_rearm(int g, int e) const {
    const GameState& s = gs();
    // Within two frames is on time: his walk may not have taken this frame's
    // step yet.
    constexpr double kOnTimeMs = 2 * plat::kFrameMs;
    int late = 0;
    double most = kOnTimeMs;
    for (int m : members_[static_cast<size_t>(g)]) {
        const Pending& p = pending_[static_cast<size_t>(m)];
        if (m == e || !s.enemy[m] || is_dead(m) || p.g != g || p.group_epoch != group_epoch_[static_cast<size_t>(g)] ||
            !plat::tween_running(s.enemy_transition[m]))
            continue;
        const double still_needs = horizontal_distance(s.enemy[m], p.target_x) / walk_speed;
        const double behind = still_needs - (p.due_ms - rearm_due_[static_cast<size_t>(g)]);
        if (behind > most) {
            late = m;
            most = behind;
        }
    }
    return late;
}

bool EnemyMovement::rearm_left_to_the_living(int g) const {
    const int r = rearmer_[static_cast<size_t>(g)];
    if (r < 1 || r > 6 || !is_dead(r)) return false;
    for (int e : members_[static_cast<size_t>(g)])
        if (e != r && !is_dead(e) && !arrived_[static_cast<size_t>(g)][static_cast<size_t>(e)]) return false;
    return true;
}

void EnemyMovement::rearm(int g) {
    rearmer_[static_cast<size_t>(g)] = 0;
    track_group(g);
    groups::walk_on(g);
}

// ---------------------------------------------------------------- climbs

void EnemyMovement::arrive_at_door(const Walk& w) {
    GameState& s = gs();
    const int e = w.e();
    s.enemy_transition_started[e] = false;
    if (group_epoch_[w.g] != w.group_epoch) {
        // The group has taken a newer step since: nobody will close this
        // climb, so the member waits at the door in sight.
        set_pose(e, static_cast<int>(s.enemy[e]->xscale), Seq::Standby);
        return;
    }
    if (w.closer) {
        close_climb_when_none_held(w);
        return;
    }
    poses().show(e, Seq::Up);
    fade_out(e);
}

// A member held still (a paralysis) is not carried up the stairs: the
// climb waits at the door for the end of his hold.
void EnemyMovement::close_climb_when_none_held(const Walk& w) {
    GameState& s = gs();
    for (int k = 1; k <= w.n; ++k) {
        const Ref& o = s.enemy[w.members[k - 1]];
        if (!o || is_dead(w.members[k - 1]) || !plat::moves_held(o)) continue;
        auto stand = [e = w.e()] {
            if (const Ref& c = gs().enemy[e]) set_pose(e, c->xscale < 0 ? -1 : 1, Seq::Standby);
        };
        stand();
        plat::move_timer(o, 0, [self = shared_from_this(), w, stand] {
            // The group has taken a newer step meanwhile: the closer waits at
            // the door in sight, as one who arrived late.
            if (self->group_epoch_[w.g] != w.group_epoch) return stand();
            self->close_climb_when_none_held(w);
        });
        return;
    }
    close_climb(w);
}

void EnemyMovement::close_climb(const Walk& w) {
    GameState& s = gs();
    const route::Row& row = kRoute[w.row];
    const layout::Stair& stair = stair_from(row.room);
    const int into = row.climb_to;
    const bool keep_x = stair.arrival_x < 0;
    const double ay = layout::kFloorWalkY[layout::floor_of(into)];
    const int facing = stair.arrival_facing;
    const Ref closer = s.enemy[w.e()];
    poses().show(w.e(), Seq::Up);

    // Everyone else goes up with the closer, walked or not; a fade or a walk
    // still running would otherwise finish on the new floor. Each comes back
    // into sight as it was before the door. Those who fell on the way lie
    // where they fell.
    std::array<ClimbAlphas, 7> full{};
    for (int k = 1; k <= w.n; ++k) {
        const int e = w.members[k - 1];
        finish_arrival(e);
        const auto objs = climb_parts(e);
        for (size_t i = 0; i < kClimbParts; ++i) {
            const bool faded = k != w.k && fades_[e].on;
            full[e][i] = faded ? fades_[e].alpha[i] : objs[i] ? objs[i]->alpha : 1.0;
        }
    }
    auto climbs = [&](int e) { return s.enemy[e] && !is_dead(e); };
    for (int k = 1; k <= w.n; ++k) {
        if (k == w.k) continue;
        const int e = w.members[k - 1];
        const Ref& o = s.enemy[e];
        if (!climbs(e)) continue;
        drop_fade(e, false);
        if (plat::tween_running(s.enemy_transition[e])) {
            plat::cancel(s.enemy_transition[e]);
            s.enemy_transition_started[e] = false;
        }
        if (!keep_x) o->x = stair.arrival_x;
        o->y = ay;
        poses().show(e, Seq::Down);
    }
    for (int k = 1; k <= w.n; ++k) {
        if (k == w.k) continue;
        const int e = w.members[k - 1];
        const Ref& o = s.enemy[e];
        if (!climbs(e)) continue;
        o->xscale = facing;
        o->alpha = 0.5;
        // His bars come back with him; a bar hidden before the stairs stays so.
        const auto parts = climb_parts(e);
        for (size_t i = 1; i < kClimbParts; ++i)
            if (parts[i]) parts[i]->alpha = std::min(0.2, full[e][i]);
    }
    // Fallen at the door while the climb waited for one held, he lies there.
    if (climbs(w.e())) {
        closer->alpha = 0.5;
        if (!keep_x) closer->x = stair.arrival_x;
        closer->y = ay;
        closer->xscale = facing;
        poses().show(w.e(), Seq::Down);
    }
    for (int k = 1; k <= w.n; ++k)
        if (climbs(w.members[k - 1])) fade_in_from_stairs(w.members[k - 1], full[w.members[k - 1]]);

    for (int k = 1; k <= w.n; ++k)
        if (climbs(w.members[k - 1])) s.enemy_room_pos[w.members[k - 1]] = into;
    groups::place(w.g, into);
    monster_gate(into, w.g);
}

bool EnemyMovement::climb_still_ours(int e, int g, uint64_t group_epoch, uint64_t visitor_epoch, plat::TweenId walk,
                                     const Opt<Status>& status) const {
    const GameState& s = gs();
    return s.enemy[e] && !is_dead(e) && s.enemy_status[e] == status && group_epoch_[g] == group_epoch &&
           visitor_epoch_[e] == visitor_epoch && !groups::walks(g) && s.enemy_transition[e] == walk;
}

void EnemyMovement::single_climb(const Walk& w) {
    GameState& s = gs();
    const int e = w.e();
    const int g = w.g;
    s.enemy_transition_started[e] = false;
    if (group_epoch_[g] != w.group_epoch) {
        set_pose(e, static_cast<int>(s.enemy[e]->xscale), Seq::Standby);
        return;
    }
    set_pose(e, +1, Seq::Up);

    // The climb's timers give up once the visitor is dead, taken over or
    // moved by a newer step.
    const uint64_t ge = w.group_epoch, ve = visitor_epoch_[e];
    const plat::TweenId walk = s.enemy_transition[e];
    const Opt<Status> status = s.enemy_status[e];
    const int into = kRoute[w.row].climb_to;
    auto self = shared_from_this();
    // Held on the stairs, he stays on them till his hold ends.
    const Ref climber = s.enemy[e];
    s.enemy_climb_timer[e] = plat::move_timer(climber, kClimbMs, [self, e, g, ge, ve, walk, status, into, climber] {
        if (!self->climb_still_ours(e, g, ge, ve, walk, status)) return;
        GameState& s = gs();
        const layout::Stair& stair = stair_into(into);
        const Ref& o = s.enemy[e];
        if (stair.arrival_x >= 0) o->x = stair.arrival_x;
        o->y = layout::kFloorWalkY[layout::floor_of(into)];
        set_pose(e, +1, Seq::Down);
        s.enemy_room_pos[e] = 0;
        groups::place(g, 0);
        self->tops_[e] = {true, g, into, stair.arrival_facing, ge, ve, walk, status};
        s.enemy_climb_timer[e] =
            plat::move_timer(climber, kClimbMs, [self, e, g, ge, ve, walk, status, into, facing = stair.arrival_facing] {
                self->tops_[e] = {};
                if (!self->climb_still_ours(e, g, ge, ve, walk, status)) return;
                self->stand_out_of_the_climb(e, g, into, facing);
                self->monster_gate(into, g);
            });
    });
}

void EnemyMovement::stand_out_of_the_climb(int e, int g, int into, int facing) {
    set_pose(e, facing, Seq::Standby);
    gs().enemy_room_pos[e] = into;
    groups::place(g, into);
}

// Handed back at the top of the stairs, he would be walked on from no room
// (the hand-back's walk stops the climb's second half): no way on from
// there, and he would stand for good.
void EnemyMovement::end_climb_for_hand_back(int e) {
    if (e < 1 || e > 6) return;
    const ClimbTop t = tops_[e];
    if (!t.on) return;
    tops_[e] = {};
    if (!climb_still_ours(e, t.g, t.group_epoch, t.visitor_epoch, t.walk, t.status)) return;
    plat::cancel(gs().enemy_climb_timer[e]);
    stand_out_of_the_climb(e, t.g, t.into, t.facing);
}

void EnemyMovement::monster_gate(int room, int g) {
    const GameState& s = gs();
    bool go = true;
    if (s.monster.sprite) {
        const Opt<MonsterKind> kind = s.monster.kind;
        const int post = s.monster_original_room_pos.value_or(0);
        if (kind == MonsterKind::Medusa || kind == MonsterKind::Wendigo)
            go = true;
        else if (kind == MonsterKind::Imp || kind == MonsterKind::Poludnica)
            go = post != room + 1;
        else if (kind == MonsterKind::Rangda)
            go = room == 6 ? !(s.castle_size_upgraded && post == 15) : room == 11 ? post != 10 : true;
        else if (kind == MonsterKind::Headless)
            go = post < room || post > room + 4;
        else
            go = false;  // a monster of no kind holds the group
    }
    if (go) groups::walk_on(g);
}

// ---------------------------------------------------------------- fades

void EnemyMovement::fade_out(int e) {
    finish_arrival(e);
    drop_fade(e, false);
    Fade& f = fades_[e];
    const auto objs = climb_parts(e);
    for (size_t i = 0; i < kClimbParts; ++i) {
        if (!objs[i]) continue;
        f.alpha[i] = objs[i]->alpha;
        f.tweens[i] = plat::tween(objs[i], {.alpha = 0.0, .time = kFadeMs});
    }
    f.on = true;
}

void EnemyMovement::drop_fade(int e, bool restore) {
    Fade& f = fades_[e];
    if (!f.on) return;
    for (auto& t : f.tweens) plat::cancel(t);
    if (restore) {
        const auto objs = climb_parts(e);
        for (size_t i = 0; i < kClimbParts; ++i)
            if (objs[i]) objs[i]->alpha = f.alpha[i];
    }
    f = Fade{};
}

void EnemyMovement::fade_in_from_stairs(int e, const ClimbAlphas& full) {
    Fade& a = arrivals_[e];
    const auto objs = climb_parts(e);
    for (size_t i = 0; i < kClimbParts; ++i) {
        if (!objs[i]) continue;
        a.alpha[i] = full[i];
        a.tweens[i] = plat::tween(objs[i], {.alpha = full[i], .time = kArrivalFadeMs});
    }
    a.on = true;
}

// The arrival's look is reached at once: a walk taken over, a new climb.
void EnemyMovement::finish_arrival(int e) {
    Fade& a = arrivals_[e];
    if (!a.on) return;
    const auto objs = climb_parts(e);
    for (size_t i = 0; i < kClimbParts; ++i) {
        if (!plat::tween_running(a.tweens[i])) continue;
        plat::cancel(a.tweens[i]);
        if (objs[i]) objs[i]->alpha = a.alpha[i];
    }
    a = Fade{};
}

// ---------------------------------------------------------------- rooms

void EnemyMovement::track_group(int g) {
    GameState& s = gs();
    int leader = 0;
    for (int e : members_[g]) {
        const Ref& o = s.enemy[e];
        Opt<int>& room = s.enemy_room_pos[e];
        if (!o || is_dead(e) || !room || layout::floor_of(*room) == 0) continue;
        room = layout::room_at_from(*room, o->x);
        if (!leader) leader = e;
    }
    const int group_room = groups::room(g);
    if (leader && layout::floor_of(group_room) != 0)
        groups::place(g, layout::room_at(layout::floor_of(group_room), s.enemy[leader]->x));
}

void EnemyMovement::room_tracker() {
    track_group(1);
    track_group(2);
}

// ---------------------------------------------------------------- take-over and hand-back

void EnemyMovement::stand_if_under_way(int e) {
    const GameState& s = gs();
    if (plat::tween_running(s.enemy_transition[e]) && pending_[e].started && poses().shows(e, Seq::Walk))
        set_pose(e, s.enemy[e]->xscale < 0 ? -1 : 1, Seq::Standby);
}

void EnemyMovement::cancel_enemy_movement(int e, Stopped stopped) {
    GameState& s = gs();
    const bool on_its_way = plat::tween_running(s.enemy_transition[e]);
    // Stopped under way, he stands, unless he keeps his pose; whoever
    // stopped him may pose him after.
    if (stopped == Stopped::stands) stand_if_under_way(e);
    plat::cancel(s.enemy_transition[e]);
    plat::cancel(s.enemy_climb_timer[e]);
    drop_fade(e, true);
    finish_arrival(e);
    ++visitor_epoch_[e];
    // The member who was to re-arm its group died on the way, the others
    // standing at their ends already: the group would stand for ever.
    for (int g = 1; g <= 2; ++g)
        if (on_its_way && rearmer_[static_cast<size_t>(g)] == e && rearm_left_to_the_living(g)) rearm(g);
}

void EnemyMovement::resume_walk(int e) {
    if (e < 1 || e > 6) return;
    const plat::TweenId walk = gs().enemy_transition[e];
    if (!plat::tween_paused(walk)) return;
    plat::resume(walk);
    if (const Ref& o = gs().enemy[e]; o && pending_[e].started) set_pose(e, o->xscale < 0 ? -1 : 1, Seq::Walk);
}

void EnemyMovement::member_fell(int e) {
    if (e < 1 || e > 6) return;
    GameState& s = gs();
    const Pending p = pending_[e];
    pending_[e] = {};
    const bool on_its_way = plat::tween_running(s.enemy_transition[e]);
    const bool paused = plat::tween_paused(s.enemy_transition[e]);
    cancel_enemy_movement(e);
    // A walk a handler has stopped is not the group's step any more.
    if (!on_its_way || !p.hands_on || p.g < 1 || p.g > 2) return;
    const size_t g = static_cast<size_t>(p.g);
    if (group_epoch_[g] != p.group_epoch || groups::walks(g)) return;
    if (paused) return;
    // A handler that has the group (a lure, a fight) hands it on itself.
    for (int m : members_[g])
        if (m != e && !is_dead(m) && s.enemy_status[m] != Status::Calm) return;
    // Nobody else's arrival ends this step: the others would stand at a
    // stair door or on the way for ever.
    ++group_epoch_[g];
    // The living facing apart (a walk still in its delay has not turned its
    // walker yet: it faces as it struck at an amulet, say), the next step
    // would send them apart: those not yet turned are turned the way their
    // walks would have turned them.
    bool apart = false;
    int one_way = 0;
    for (int m : members_[g])
        if (m != e && s.enemy[m] && !is_dead(m)) {
            const int f = s.enemy[m]->xscale < 0 ? -1 : 1;
            apart = apart || (one_way && f != one_way);
            one_way = f;
        }
    for (int m : members_[g]) {
        if (m == e) continue;
        const Pending& q = pending_[static_cast<size_t>(m)];
        if (apart && s.enemy[m] && !is_dead(m) && q.g == p.g && q.group_epoch == p.group_epoch && !q.started &&
            q.facing && plat::tween_running(s.enemy_transition[m]))
            s.enemy[m]->xscale = q.facing;
        // His walk stops with the step: no step of the way keeps a walker's
        // pose as he waits but for one whose walk is over (room 3's leader).
        stand_if_under_way(m);
        plat::cancel(s.enemy_transition[m]);
        s.enemy_transition_started[m] = false;
        drop_fade(m, true);
    }
    groups::walk_on(static_cast<int>(g));
}

void EnemyMovement::forget_step(int g) {
    if (g < 1 || g > 2) return;
    ++group_epoch_[static_cast<size_t>(g)];
}

int EnemyMovement::way_on(int room, int leader_facing) {
    if (const int f = room_facing(room)) return f;
    bool right = false, left = false;
    for (const auto& row : kRoute) {
        if (row.room != room) continue;
        (row.facing > 0 ? right : left) = true;
    }
    if (right != left) return right ? +1 : -1;
    return leader_facing == -1 ? -1 : +1;
}

}  // namespace castle
