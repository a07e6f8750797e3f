#include "movement/groups.h"

#include <algorithm>

#include "movement/enemy_movement.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::groups {

namespace {

size_t at(int g) { return static_cast<size_t>(g); }

// One of the wave's six, and living.
bool lives(int i) { return i >= 1 && i <= 6 && is_alive(i); }

}  // namespace

// ---------------------------------------------------------------- walking

void walk_on(int g) { gs().enemy_action_parallel[at(g)] = true; }

void stop(int g) { gs().enemy_action_parallel[at(g)] = false; }

void hold(int g) {
    if (g < 1 || g > 2) return;
    plat::load_module<EnemyMovement>(EnemyMovement::kModule)->forget_step(g);
    stop(g);
}

namespace {

// The way on out of group g's room for a group led facing `lead`.
int way_of(int g, int lead) { return EnemyMovement::way_on(room(std::clamp(g, 1, 2)), lead); }

}  // namespace

void face_the_way(std::span<const int> who, int g) {
    const auto first = std::find_if(who.begin(), who.end(), lives);
    if (first == who.end()) return;
    const int f = way_of(g, facing(*first));
    for (int i : who)
        if (lives(i)) set_facing(i, f);
}

void hand_back(std::span<const int> who, int g, HandBack how) {
    // A lone climber handed back between floors first stands in the room he
    // climbed into: the way on is that room's.
    const auto movement = plat::load_module<EnemyMovement>(EnemyMovement::kModule);
    for (int i : who)
        if (lives(i)) movement->end_climb_for_hand_back(i);
    if (const auto first = std::find_if(who.begin(), who.end(), lives); first != who.end()) {
        const int named = how.facing_of;
        int lead;
        if (how.facing) lead = how.facing;
        else if (named >= 1 && named <= 6 && gs().enemy[named]) lead = facing(named);
        else lead = facing(*first);
        const int f = way_of(g, lead);
        // Each living one is turned and calmed as it is found, from the first on.
        for (auto it = first; it != who.end(); ++it)
            if (lives(*it)) {
                set_facing(*it, f);
                gs().enemy_status[*it] = Status::Calm;
                // Held, what he was about is over: he stands when his hold
                // is, unless his next walk moves him by then.
                if (poses().held(*it)) poses().show(*it, Seq::Standby);
            }
    }
    if (how.walks_on && g >= 1 && g <= 2) walk_on(g);
}

// ---------------------------------------------------------------- where

void place(int g, int room) { gs().enemy_group_current_room[at(g)] = room; }

void draw_ways(bool drawn) { gs().enemy_movement_randomizer[1] = drawn; }

// ---------------------------------------------------------------- one group or two

void set_off(std::span<const Start> starts) {
    auto& s = gs();
    s.enemy_group_separated = starts.size() > 1;
    draw_ways(starts.size() == 1);
    for (const Start& st : starts) {
        if (st.group < 1 || st.group > 2) continue;
        place(st.group, st.room);
        if (st.walks) walk_on(st.group);
    }
}

void split_apart() { gs().enemy_group_separated = true; }

void walk_as_one() { gs().enemy_group_separated = false; }

void merge(std::span<const int> group2) {
    auto& s = gs();
    walk_as_one();
    for (int i : group2) assign(i, 1);
    place(2, 0);
    // Group 2 is no more: nothing of a step it had under way hands it on.
    hold(2);
    stop_waiting_for_join();
    for (int i : group2)
        if (!is_dead(i)) {
            s.enemy_alive_in_group[1] = s.enemy_alive_in_group[1].value_or(0) + 1;
            s.enemy_alive_in_group[2] = s.enemy_alive_in_group[2].value_or(0) - 1;
        }
}

void regroup(int room, int opener, int alive) {
    walk_as_one();
    stop_waiting_for_join();
    // Whatever either group had under way is over: the new group walks when
    // whoever made it lets it go.
    hold(1);
    hold(2);
    place(1, room);
    place(2, 0);
    appoint_door_opener(1, opener);
    count_living(1, alive);
    count_living(2, 0);
}

// ---------------------------------------------------------------- members

void assign(int i, int g) { gs().enemy_group_id[static_cast<size_t>(i)] = g; }

void count_living(int g, Opt<int> n) { gs().enemy_alive_in_group[at(g)] = n; }

void remember_count(int g) { remember_count(g, gs().enemy_alive_in_group[at(g)]); }

void remember_count(int g, Opt<int> n) { gs().pre_enemy_alive_in_group[at(g)] = n; }

void appoint_door_opener(int g, int i) { gs().enemy_group_door_opener[at(g)] = i; }

void member_died(int g, int i) {
    auto& s = gs();
    if (Opt<int>& alive = s.enemy_alive_in_group[at(g)]; alive) *alive = std::max(0, *alive - 1);
    if (s.enemy_group_door_opener[at(g)] == i)
        for (int j : members(g))
            if (j != i) {
                appoint_door_opener(g, j);
                break;
            }
}

void member_revived(int g) { count_living(g, living_count(g) + 1); }

// ---------------------------------------------------------------- the monster's fight

void fight_begins(int g) { gs().monster_battle_parallel[at(g)] = true; }

void fight_ends(int g) { gs().monster_battle_parallel[at(g)] = false; }

void fights_as_one() {
    fight_begins(1);
    fight_ends(2);
}

// ---------------------------------------------------------------- amulets

void amulet_drew(int g) { gs().amulet_group_id[at(g)] = true; }

void amulet_let_go(int g) { gs().amulet_group_id[at(g)] = false; }

void forget_amulet_draws() { gs().amulet_group_id.fill(false); }

// ---------------------------------------------------------------- trap talk

void mark_first_trap_talk(int g, bool had) { gs().had_first_trap_talk[at(g)] = had; }

// ---------------------------------------------------------------- the join

void wait_for_join() { gs().group2_waits_for_join = true; }

void stop_waiting_for_join() { gs().group2_waits_for_join = false; }

void may_join(bool can) { gs().group_joinnable = can; }

// ---------------------------------------------------------------- a wave's start

void reset_at_wave_start() {
    auto& s = gs();
    s.monster_battle_parallel.fill(false);
    may_join(false);
    mark_first_trap_talk(1, false);
    mark_first_trap_talk(2, false);
    s.enemy_group_current_room.fill(0);
    s.enemy_group_door_opener = {};
    s.enemy_alive_in_group = {};
    s.pre_enemy_alive_in_group = {};
    forget_amulet_draws();
    s.enemy_group_id = {};
}

void reset_at_set_up() {
    walk_as_one();
    gs().enemy_action_parallel.fill(false);
}

}  // namespace castle::groups
