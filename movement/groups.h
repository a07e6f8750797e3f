// groups: the visitor groups' state, and the one place that changes it.
// The table keeps the fields (the runner dumps them by name); every write
// is one of the transitions below, and what the other floors read they
// ask here. A group is 1 or 2; a wave of one group has group 1 only.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "rules/visitor_list.h"
#include "state/game_state.h"

namespace castle::groups {

// ---------------------------------------------------------------- walking

// Whether group g takes its next step (the level's frame starts it).
inline bool walks(int g) { return gs().enemy_action_parallel[static_cast<size_t>(g)]; }

// The group's steps go on.
void walk_on(int g);
// The group takes no new step; a step under way still hands it on when
// its walker arrives.
void stop(int g);
// A handler takes the group over: no new step, and the step under way no
// longer hands it on (its arrivals neither walk it on nor close a climb),
// so only the handler's conclusion lets it go.
void hold(int g);
// The one facing that puts a group back on its way: the living of `who`
// all turn the way group g's room goes on (EnemyMovement::way_on: the way
// it turns where it turns back, the one way of a room that goes one way),
// and where it goes both ways the way the first of them faces. Turned apart, a member would
// take another step than the others; turned against a room's one way, none,
// and stand for good.
void face_the_way(std::span<const int> who, int g);
inline void face_the_way(std::initializer_list<int> who, int g) { face_the_way(std::span(who.begin(), who.size()), g); }
// Handed back: the living of `who` face the way, become "Calm", and the
// group walks on, unless `walks_on` is false: then its caller lets it go.
// A lone climber handed back between floors first ends his climb in the
// room he climbed into (EnemyMovement::end_climb_for_hand_back).
// Where the room goes both ways, the way is the first living's facing,
// unless the caller names it: `facing` itself (-1 or +1), or the facing of
// visitor `facing_of`, living or fallen (a body keeps the facing it fell
// with); 0, or a visitor who is not there, names none.
struct HandBack {
    bool walks_on = true;
    int facing = 0;
    int facing_of = 0;
};
void hand_back(std::span<const int> who, int g, HandBack how = {});
inline void hand_back(std::initializer_list<int> who, int g, HandBack how = {}) {
    hand_back(std::span(who.begin(), who.size()), g, how);
}

// ---------------------------------------------------------------- where

// The room group g stands in (0: nowhere yet, or between floors).
inline int room(int g) { return gs().enemy_group_current_room[static_cast<size_t>(g)]; }
void place(int g, int room);

// One group draws its way at the forks; groups apart keep to their facings.
inline bool draws_ways() { return gs().enemy_movement_randomizer[1]; }
void draw_ways(bool drawn);

// ---------------------------------------------------------------- one group or two

inline bool apart() { return gs().enemy_group_separated; }

// The intro's end hands the groups over, each in its room and walking:
// two groups walk apart, one draws its way. A group something in its room
// has drawn already stands till that lets it go.
struct Start {
    int group = 1;
    int room = 0;
    bool walks = true;
};
void set_off(std::span<const Start> starts);
// A split wave's climb out of the intro has set the groups apart.
void split_apart();
// The groups walk as one (group 1).
void walk_as_one();
// Group 2 joins group 1: its members (all of them, the dead too) take
// id 1, its living count passes to group 1, and it stands nowhere.
void merge(std::span<const int> group2);
// One group made afresh of whoever is left and those who come in: it
// walks as one, in `room`, opened by `opener`, `alive` strong; neither
// group takes a step until it is let go.
void regroup(int room, int opener, int alive);

// ---------------------------------------------------------------- members

// The group visitor i walks with. One given no group (any before a wave's
// set-up, or one it made beyond the wave's count) walks with group 1; a
// reserve's 0 is no group till it comes in.
inline int group_of(int i) { return gs().enemy_group_id[static_cast<size_t>(i)].value_or(1); }
// The group visitor i was given, as given: none where it was given none,
// for the few who tell such a visitor from group 1's.
inline const Opt<int>& given_group(int i) { return gs().enemy_group_id[static_cast<size_t>(i)]; }
// Visitor i joins group g (0: none, a reserve's).
void assign(int i, int g);

// Group g's living members among visitors 1..n (six at most), lowest
// first: kept in place, as the frame asks every frame.
inline VisitorList members(int g, int n = 6) {
    const auto& s = gs();
    VisitorList out;
    for (int i = 1; i <= std::min(n, 6); ++i)
        if (s.enemy[i] && s.enemy_status[i] != Status::Dead && group_of(i) == g) out.push_back(i);
    return out;
}
// Group g's members among visitors 1..n (six at most) as they were given,
// the fallen too, lowest first: what a wiped group leaves behind.
inline VisitorList members_with_fallen(int g, int n = 6) {
    VisitorList out;
    for (int i = 1; i <= std::min(n, 6); ++i)
        if (given_group(i) == g) out.push_back(i);
    return out;
}
// Both groups' living members among visitors 1..n (six at most), in one
// look: [1] group 1's, [2] group 2's.
inline std::array<VisitorList, 3> members_of_both(int n) {
    const auto& s = gs();
    std::array<VisitorList, 3> out;
    for (int i = 1; i <= std::min(n, 6); ++i) {
        if (!s.enemy[i] || s.enemy_status[i] == Status::Dead) continue;
        const int g = group_of(i);
        if (g == 1 || g == 2) out[static_cast<size_t>(g)].push_back(i);
    }
    return out;
}
// Those who answer for group g: its living members while the groups are
// apart, all the living while they walk as one.
inline VisitorList side(int g, int n = 6) {
    if (apart()) return members(g, n);
    const auto& s = gs();
    VisitorList out;
    for (int i = 1; i <= std::min(n, 6); ++i)
        if (s.enemy[i] && s.enemy_status[i] != Status::Dead) out.push_back(i);
    return out;
}

// Living members counted for group g, 0 while uncounted.
inline int living_count(int g) { return gs().enemy_alive_in_group[static_cast<size_t>(g)].value_or(0); }
void count_living(int g, Opt<int> n);
// The count an episode began with, and whether the group has lost (or
// gained) members since.
void remember_count(int g);
void remember_count(int g, Opt<int> n);
inline bool count_changed(int g) {
    const auto& s = gs();
    return s.pre_enemy_alive_in_group[static_cast<size_t>(g)] != s.enemy_alive_in_group[static_cast<size_t>(g)];
}

// Who opens the doors for group g (the monster goes for it, the others
// gather to it).
inline int door_opener(int g) { return gs().enemy_group_door_opener[static_cast<size_t>(g)].value_or(0); }
void appoint_door_opener(int g, int i);

// Member i of group g has died: one fewer living, and the doors pass to
// its lowest-numbered living comrade.
void member_died(int g, int i);
// A member of group g stands again.
void member_revived(int g);

// ---------------------------------------------------------------- the monster's fight

inline bool fights(int g) { return gs().monster_battle_parallel[static_cast<size_t>(g)]; }
inline bool either_fights() { return fights(1) || fights(2); }
void fight_begins(int g);
void fight_ends(int g);
// Joined, the groups are one: a fight group 2 began apart is group 1's.
void fights_as_one();

// ---------------------------------------------------------------- amulets

// Group g's blow broke an amulet, or the broken amulet drew it.
inline bool drawn_by_amulet(int g) { return gs().amulet_group_id[static_cast<size_t>(g)]; }
void amulet_drew(int g);
void amulet_let_go(int g);
void forget_amulet_draws();

// ---------------------------------------------------------------- trap talk

// Group g has had its first talk over a trap this wave; the later ones
// say less.
inline bool had_first_trap_talk(int g) { return gs().had_first_trap_talk[static_cast<size_t>(g)]; }
void mark_first_trap_talk(int g, bool had = true);

// ---------------------------------------------------------------- the join

// A survivor of group 2 stands by its dead for group 1 to come.
inline bool group2_waits() { return gs().group2_waits_for_join; }
void wait_for_join();
void stop_waiting_for_join();
// Both groups stand in one room, apart, and one has left where it began.
inline bool joinable() { return gs().group_joinnable; }
void may_join(bool can);

// ---------------------------------------------------------------- a wave's start

// The start button's clean slate: no fight, no join, no trap talk, no
// room, no count, no amulet's draw, and no visitor given a group.
void reset_at_wave_start();
// A set-up's: none apart, none walking before the hand-over.
void reset_at_set_up();

}  // namespace castle::groups
