#include "levels/families/monster_handlers.h"

#include <algorithm>
#include <array>

#include "levels/common/intro_end.h"
#include "movement/groups.h"
#include "movement/visitor_walks.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::family {

namespace {

std::shared_ptr<ScenarioSharedLibrary> visitors() {
    return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
}

void turn(int i) {
    if (is_alive(i)) set_facing(i, -facing(i));
}

}  // namespace

// ---------------------------------------------------------------- alarm

void monster_alarm(const MonsterAlarmSpec& spec) {
    auto& s = gs();
    if (spec.store_count) groups::remember_count(1);
    // The fight holds the group, between two steps or in one: no step walks
    // it off while it panics, not even the one under way. What it had
    // pending is over, and who the monster killed is counted afresh for
    // this fight.
    groups::hold(std::clamp(spec.group, 1, 2));
    // The episode the fight broke into is over: a walk or strike of it left
    // over would take the group again once the fight's conclusion has let it
    // go. A group walking as one ends the episodes of both.
    for (int g = 1; g <= 2; ++g)
        if (!groups::apart() || g == std::clamp(spec.group, 1, 2)) cut_episodes_short(g);
    s.enemy_killed_by_monster = false;
    // An intro's last line still pending is the intro's, not an episode's:
    // its end lets the group go (to this fight, which hands it back).
    for (int i : spec.members)
        if (is_alive(i) && !intro_under_way()) {
            plat::cancel(s.enemy_timer[i]);
            s.enemy_timer[i] = {};
        }
    const Ref m = s.monster.sprite;
    plat::remove(s.monster_exclamation_mark);
    if (m) {
        const plat::Bounds b = m->bounds();
        Ref mark = plat::new_image({}, "assets/graphics/gameplay/exclamation_mark.png", kMarkWidth, kMarkHeight);
        mark->x = m->x;
        mark->y = b.yMin - kMarkHeight / 2;
        s.monster_exclamation_mark = mark;
        plat::cancel_tweens(m);
    }
    const auto cry_of = [&spec](int i) -> const Told& { return spec.cry[static_cast<size_t>(i)]; };
    // The mark goes with the first cry, and also when nobody is left to cry.
    const double mark_ms = cry_of(spec.members.empty() ? 0 : spec.members.front()).ms;
    plat::timer(mark_ms, [] { plat::remove(gs().monster_exclamation_mark); });

    std::vector<int> alive;
    for (int i : spec.members)
        if (is_alive(i)) alive.push_back(i);
    auto e = talk_episode(cast_of(spec.members), spec.group);
    auto lib = visitors();
    for (int i : alive) {
        lib->increase_stress_meter(i);
        s.enemy_status[i] = Status::Panic;
        // His walk is cancelled; he keeps the pose he has unless his form
        // gives him one (a walking first member goes on showing "walk").
        script::halt_now(i, EnemyMovement::Stopped::keeps_pose);
        if (const auto pose = spec.pose[static_cast<size_t>(i)]) poses().show(i, *pose);
        else
            walks::keep_walk(i, walks::Standing::as_the_monster_came, [](int k) {
                return has_status(k, Status::Panic) && groups::fights(groups::group_of(k));
            });
        // A cry keyed by personality is the crier's own.
        const Told& cry = cry_of(i);
        const std::string words = cry.say.keyed  ? cry.say.keyed->of(s.enemy_personality[i])
                                  : cry.say.text ? cry.say.text
                                                 : "";
        script::run({script::shout(i, script::says(words), {.ms = cry.ms, .slot = i, .wrap = cry.wrap})});
    }
    const int opener = groups::door_opener(spec.group);
    for (int i : alive)
        if (i != opener && opener >= 1 && opener <= 6) lib->move_enemies_toward_door_opener(i, opener);
    if (alive.empty()) return;
    if (spec.guard_group == 0 || !groups::fights(spec.guard_group))
        lib->move_monster_toward_door_opener(spec.group);
}

// ---------------------------------------------------------------- conclusion

script::Step comrade_approach(int walker, int to, Opt<Seq> look) {
    return [walker, to, look](const script::Next& next) {
        auto& s = gs();
        const Ref w = s.enemy[walker];
        const Ref t = s.enemy[to];
        if (!w || !t || !is_alive(walker)) {
            next();
            return;
        }
        const plat::Bounds b = t->bounds();
        walks::walk({.who = walker,
                     .to = facing(walker) < 0 ? b.xMin : b.xMax,
                     .speed = kPartnerSpeed,
                     .look = {.seq = look},
                     .follows = walks::Follows::by_clock,
                     .slot = walker},
                    next);
    };
}

namespace {

// The walker goes up to its partner, turns to it, they talk, and everyone
// talking walks on the way the walker turns back to (the walker is the
// first of them; fallen meanwhile, the next living leads).
void approach_talk(int walker, int partner, std::vector<int> cast, const Chain& chain, int cleared, int group = 1) {
    auto e = talk_episode(cast, group);
    std::vector<int> everyone;
    for (int i : cast)
        if (is_alive(i)) everyone.push_back(i);
    for (int i : everyone) gs().enemy_status[i] = Status::Relieved;
    script::Steps steps = {comrade_approach(walker, partner), script::act([walker] { turn(walker); })};
    for (auto& st : steps_of(chain, e)) steps.push_back(std::move(st));
    script::run(std::move(steps), [walker, everyone, cleared, group] {
        if (is_alive(walker)) poses().show(walker, Seq::Standby);
        if (cleared) clear_room(cleared);
        groups::hand_back(everyone, group, {.facing = is_alive(walker) ? -facing(walker) : 0});
    });
}

void lone_talk(const MonsterConclusionSpec& spec, int s, std::vector<int> cast) {
    const int g = spec.group;
    auto release = [s, g] { groups::hand_back({s}, g); };
    const Chain& talk = spec.lone_talk[static_cast<size_t>(s)];
    if (talk.empty()) {
        if (spec.lone_stands && is_alive(s)) poses().show(s, Seq::Standby);
        release();
        return;
    }
    if (is_alive(s)) poses().show(s, Seq::Standby);
    play(talk, talk_episode(std::move(cast), g), release);
}

// Mourning: the survivor goes to the body (or stays where it is), kneels
// facing it, and speaks; the words are chosen as it kneels: whether anybody
// is left to wait for.
script::Steps mourning_steps(const MonsterConclusionSpec& spec, int s, int d) {
    auto e = talk_episode({s, d}, spec.group);
    script::Steps steps;
    if (!spec.mourns_in_place) steps.push_back(comrade_approach(s, d, Seq::Walk));
    steps.push_back(script::act([s] {
        if (!is_alive(s)) return;
        turn(s);
        poses().show_still(s, Seq::Dead, 7);
    }));
    const MonsterConclusionSpec* sp = &spec;
    steps.push_back(script::choose([sp, s, e] {
        const bool waiting = sp->waits_for_group1 && groups::living_count(1) != 0;
        const auto& lines = waiting ? sp->mourning_waiting : sp->mourning;
        return script::seq(steps_of(lines[static_cast<size_t>(s)], e));
    }));
    return steps;
}

// The mourner gets up, turned back from the body, and walks on that way;
// in group 2, while group 1 lives, it stays by the body until the groups
// meet.
void after_mourning(const MonsterConclusionSpec& spec, int s, int d) {
    const int g = spec.group;
    if (is_alive(s)) poses().show(s, Seq::Standby);
    clear_room(d);
    if (spec.waits_for_group1 && groups::living_count(1) != 0) {
        turn(s);
        if (is_alive(s)) gs().enemy_status[s] = spec.calm_mourner ? Status::Calm : spec.mourning_status;
        groups::wait_for_join();
        return;
    }
    const groups::HandBack turned_back{.facing = -facing(s)};
    if (spec.waits_for_group1) visitors()->set_enemy_xscale_1_enemy(std::array{s}, g, turned_back);
    else groups::hand_back({s}, g, turned_back);
}

void mourn_at_body(const MonsterConclusionSpec& spec, int s, int d) {
    gs().enemy_status[s] = spec.mourning_status;
    const MonsterConclusionSpec* sp = &spec;
    script::run(mourning_steps(spec, s, d), [sp, s, d] { after_mourning(*sp, s, d); });
}

// Two-visitor groups: both talk (or set off at once), or the survivor
// mourns its partner beside it, or talks alone.
void pair_after_fight(const MonsterConclusionSpec& spec, const std::vector<int>& members,
                      const std::vector<int>& alive, const std::vector<int>& dead) {
    const int g = spec.group;
    if (alive.size() == 2) {
        if (spec.pair_stands) groups::hand_back(alive, g);
        else approach_talk(members[0], members[1], members, spec.pair_talk, 0, g);
        return;
    }
    const int s = alive[0], d = dead[0];
    if (same_room(s, d)) mourn_at_body(spec, s, d);
    else lone_talk(spec, s, {s, d});
}

// Three-visitor groups, handed back as they stand: "Calm", the comrade's
// room cleared. A group 2 that lost a member waits, as the fight left it,
// for group 1 to come (the join, or group 1's wipe, lets it go).
void stand_where_they_are(const MonsterConclusionSpec& spec, const std::vector<int>& who, int cleared, bool lost) {
    if (cleared) clear_room(cleared);
    if (spec.waits_for_group1 && lost && groups::living_count(1) != 0) {
        groups::wait_for_join();
        return;
    }
    // Turned about in the fight, they set off the way the room goes.
    groups::hand_back(who, spec.group);
}

void lone_of_three_after_fight(const MonsterConclusionSpec& spec, int s, const std::vector<int>& dead) {
    if (!spec.waits_for_group1) {
        lone_talk(spec, s, {s, dead[0], dead[1]});
        return;
    }
    poses().show(s, Seq::Standby);
    if (groups::living_count(1) != 0) {
        // Waiting for group 1, it faces the way on where the way turns
        // back; handed back, it is turned onto the way anyway.
        if (const int rf = room_facing(groups::room(spec.group))) set_facing(s, rf);
        groups::wait_for_join();
        return;
    }
    groups::hand_back({s}, spec.group);
}

// Two of three: together with their comrade's body (or it mourned
// already), they talk or stand; else they walk on.
void two_of_three_after_fight(const MonsterConclusionSpec& spec, int a, int b, int d) {
    const bool all_here = same_room(a, d) && same_room(b, d);
    const bool mourned = same_room(a, b) && !gs().enemy_room_pos[static_cast<size_t>(d)];
    if (all_here || mourned) {
        if (spec.stand_still) stand_where_they_are(spec, {a, b}, d, true);
        else approach_talk(a, b, {a, b, d}, spec.pair_talk, d, spec.group);
        return;
    }
    // No row of its own (apart, or the comrade fell elsewhere): they walk on.
    visitors()->set_enemy_xscale_2_enemies(std::array{a, b}, groups::group_of(a));
}

void trio_after_fight(const MonsterConclusionSpec& spec, const std::vector<int>& members,
                      const std::vector<int>& alive, const std::vector<int>& dead) {
    if (alive.size() == members.size()) {
        if (spec.stand_still) stand_where_they_are(spec, alive, 0, false);
        else approach_talk(members[0], members[1], members, spec.trio_talk, 0, spec.group);
        return;
    }
    if (alive.size() == 1) lone_of_three_after_fight(spec, alive[0], dead);
    else two_of_three_after_fight(spec, alive[0], alive[1], dead[0]);
}

}  // namespace

void monster_conclusion(const MonsterConclusionSpec& spec) {
    std::vector<int> members = spec.members;
    if (members.empty()) members = members_1_to(spec.n);
    std::vector<int> alive, dead;
    for (int i : members) (is_alive(i) ? alive : dead).push_back(i);
    if (alive.empty()) return;
    // A group of one has nobody to walk up to or mourn: it is a lone
    // survivor from the start.
    if (members.size() == 1) lone_talk(spec, alive[0], members);
    else if (members.size() == 2) pair_after_fight(spec, members, alive, dead);
    else trio_after_fight(spec, members, alive, dead);
}

}  // namespace castle::family
