#include "levels/families/trap_handlers.h"

#include <array>

#include "movement/groups.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::family {

namespace {

std::shared_ptr<ScenarioSharedLibrary> visitors() {
    return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
}

// A crazed visitor stays crazed: an episode's end does not cure it.
void calm(int i) {
    if (is_alive(i) && !has_status(i, Status::Crazy)) gs().enemy_status[i] = Status::Calm;
}

void standby_now(const std::vector<int>& who) {
    for (int i : who)
        if (is_alive(i)) poses().show(i, Seq::Standby);
}

// The group's facing rule, but for the rooms where the way turns back (1,
// 10 and 15): there the conclusions' own rows have given the facing (the
// room's to one, its own kept by another, turned to a partner or a body).
void onto_the_way(const std::vector<int>& who, int g) {
    if (!room_facing(groups::room(g))) groups::face_the_way(who, g);
}

}  // namespace

// ---------------------------------------------------------------- reaction

TrapCase trap_case(int slot, int gid, bool gas_room_apart) {
    const auto& s = gs();
    const auto& flags = gid == 2 ? s.trap_triggered_group2 : s.trap_triggered;
    const TrapKind name = s.trap[static_cast<size_t>(slot)].trap_name;
    if (name == TrapKind::BloodHarvestTransformed) return flags[10] ? kLaterHarvest : kFirstHarvest;
    if (gas_room_apart && name == TrapKind::GasRoom) return flags[1] ? kLaterGasRoom : kFirstGasRoom;
    bool met = false;
    for (int k = gas_room_apart ? 2 : 1; k <= 9; ++k) met = met || flags[static_cast<size_t>(k)];
    return met ? kLaterOrdinary : kFirstOrdinary;
}

void trap_reaction(const TrapReactionSpec& spec, int slot, int room) {
    auto& s = gs();
    if (slot < 1 || slot > 20 || !s.trap[static_cast<size_t>(slot)]) return;
    int lead = 0;
    for (int i : spec.approach.members)
        if (!lead && is_alive(i)) lead = i;
    if (!lead) return;
    const Ref image = s.trap[static_cast<size_t>(slot)].image;
    const plat::Bounds b0 = image->bounds();
    auto last = std::make_shared<std::pair<double, double>>(b0.xMin, b0.xMax);
    Span span = [image, last] {
        if (image) {
            const plat::Bounds b = image->bounds();
            *last = {b.xMin, b.xMax};
        }
        return *last;
    };
    const TrapReactionSpec* sp = &spec;
    approach(spec.approach, span, groups::group_of(lead), [sp, slot, room](const std::shared_ptr<Episode>& e) {
        e->slot = slot;
        e->room = room;
        const TrapCase c = trap_case(slot, e->gid, sp->gas_room_apart);
        const int k = static_cast<int>(e->members.size());
        const Chain& chain = k == 1 ? sp->lone[static_cast<size_t>(e->visitor(1))][c]
                                    : sp->by_count[static_cast<size_t>(std::min(k, 6))][c];
        play(chain, e);
    }, [image] { return !image; });
}

Chain spring(Chain between) {
    Chain c = {reveal(), pause()};
    c.insert(c.end(), between.begin(), between.end());
    c.push_back(trap_room());
    c.push_back(strike());
    return c;
}

// ---------------------------------------------------------------- shared pieces

void resume_facing(int who, Resume rule, int partner, int group) {
    if (!is_alive(who)) return;
    const int rf = room_facing(groups::room(group));
    switch (rule) {
        case Resume::keep: break;
        case Resume::room:
            if (rf) set_facing(who, rf);
            break;
        case Resume::partner_unless_turn_room:
            if (!rf && partner >= 1 && partner <= 6 && gs().enemy[partner]) set_facing(who, facing(partner));
            break;
    }
}

void pair_facing(int first, int second, int group) {
    const int rf = room_facing(groups::room(group));
    if (rf) {
        if (is_alive(second)) set_facing(second, rf);
    } else if (is_alive(first)) {
        set_facing(first, facing(second));
    }
}

void ease(const std::vector<int>& who) {
    for (int i : who)
        if (is_alive(i)) visitors()->stress_meter_event_set(i, StressChange::Decrease);
}

script::Step mourning_walk(int survivor, int dead) {
    return [survivor, dead](const script::Next& next) {
        auto& s = gs();
        if (!is_alive(survivor) || !s.enemy[dead]) {
            next();
            return;
        }
        visitors()->move_toward_death_1_enemy(survivor, dead, next);
    };
}

// ---------------------------------------------------------------- two visitors

bool wait_for_group1(int survivor) {
    if (groups::living_count(1) == 0) return false;
    calm(survivor);
    groups::wait_for_join();
    return true;
}

namespace {

// A crazed partner has gone its own way: whoever kept its wits walks on.
void wits_walk_on(const PairConclusionSpec& spec) {
    const int g = spec.group;
    for (int i : spec.pair)
        if (is_alive(i) && !has_status(i, Status::Crazy)) {
            standby_now({i});
            resume_facing(i, Resume::room, 0, g);
            onto_the_way({i}, g);
            calm(i);
        }
    groups::walk_on(g);
}

// Both alive: they talk, the first talk of the wave or a later one, and
// walk on; without talk the facing service takes them on.
void pair_talks(const PairConclusionSpec& spec) {
    const int f = spec.pair[0], l = spec.pair[1], g = spec.group;
    if (!spec.both_talk) {
        if (spec.ease) ease({f, l});
        visitors()->set_enemy_xscale_2_enemies(std::array{f, l}, groups::group_of(f));
        return;
    }
    standby_now({f, l});
    gs().enemy_status[f] = Status::Relieved;
    gs().enemy_status[l] = Status::Relieved;
    const bool first = !groups::had_first_trap_talk(g);
    const bool marks = spec.marks_first_talk;
    play(first ? spec.first_talk : spec.later_talk, talk_episode({f, l}, g), [f, l, g, first, marks] {
        calm(f);
        calm(l);
        pair_facing(f, l, g);
        onto_the_way({f, l}, g);
        if (first && marks) groups::mark_first_trap_talk(g);
        groups::walk_on(g);
    });
}

// The survivor walks to its partner's body, kneels or stands there, and
// speaks; the words are chosen as it kneels: whether anybody is left to
// wait for.
script::Steps mourning_steps(const PairConclusionSpec& spec, int s, int d) {
    const Mourning& m = spec.mourning[static_cast<size_t>(s)];
    auto e = talk_episode({s, d}, spec.group);
    script::Steps steps = {mourning_walk(s, d), script::act([s, kneel = m.kneel, up = m.stress_increase] {
                               if (!is_alive(s)) return;
                               if (up) visitors()->stress_meter_event_set(s, StressChange::Increase);
                               if (kneel) poses().show_still(s, Seq::Dead, 7);
                               else poses().show(s, Seq::Standby);
                           })};
    steps.push_back(script::choose([&m, e, waits = spec.waits_for_group1] {
        const bool waiting = waits && !m.lines_waiting.empty() && groups::living_count(1) != 0;
        return script::seq(steps_of(waiting ? m.lines_waiting : m.lines, e));
    }));
    return steps;
}

// Up again and on its way; a mourner of a group that waits stays for group
// 1, or with group 1 gone the facing service takes it on: the way its
// partner lay where its rule turns it to its partner.
void after_mourning(const PairConclusionSpec& spec, int s, int d) {
    const int g = spec.group;
    const Resume rule = spec.mourning[static_cast<size_t>(s)].facing;
    standby_now({s});
    if (spec.waits_for_group1 && groups::living_count(1) == 0) {
        clear_room(d);
        visitors()->set_enemy_xscale_1_enemy(std::array{s}, g,
                                             {.facing_of = rule == Resume::partner_unless_turn_room ? d : 0});
        return;
    }
    resume_facing(s, rule, d, g);
    onto_the_way({s}, g);
    calm(s);
    clear_room(d);
    if (spec.waits_for_group1) {
        wait_for_group1(s);
        return;
    }
    groups::walk_on(g);
}

void mourn_partner(const PairConclusionSpec& spec, int s, int d) {
    const PairConclusionSpec* sp = &spec;
    script::run(mourning_steps(spec, s, d), [sp, s, d] { after_mourning(*sp, s, d); });
}

// A survivor whose partner fell elsewhere (or was mourned already): its
// talk, then the room facing, or the facing service where asked.
void survivor_goes_on(const PairConclusionSpec& spec, int s, int d) {
    const int g = spec.group;
    if (spec.lone_by_service) {
        if (spec.ease) ease({s});
        visitors()->set_enemy_xscale_1_enemy(std::array{s}, groups::group_of(s));
        return;
    }
    auto release = [s, g] {
        resume_facing(s, Resume::room, 0, g);
        onto_the_way({s}, g);
        calm(s);
        groups::walk_on(g);
    };
    const Chain& talk = spec.lone_talk[static_cast<size_t>(s)];
    if (talk.empty() && spec.lone_keeps_sequence) {
        release();
        return;
    }
    standby_now({s});
    if (talk.empty()) {
        release();
        return;
    }
    play(talk, talk_episode({s, d}, g), release);
}

}  // namespace

void pair_conclusion(const PairConclusionSpec& spec) {
    const int f = spec.pair[0], l = spec.pair[1];
    if (has_status(f, Status::Crazy) || has_status(l, Status::Crazy)) {
        wits_walk_on(spec);
        return;
    }
    const bool one = is_alive(f), two = is_alive(l);
    if (one && two) {
        pair_talks(spec);
        return;
    }
    if (!one && !two) return;
    const int s = one ? f : l, d = one ? l : f;
    if (same_room(s, d)) mourn_partner(spec, s, d);
    else survivor_goes_on(spec, s, d);
}

// ---------------------------------------------------------------- three visitors

namespace {

// Group 2's words are chosen as the conclusion begins: while group 1
// lives, those of a group that should wait.
struct Words {
    bool waiting;
    const Chain& operator()(const Chain& own, const Chain& while_waiting) const {
        return waiting && !while_waiting.empty() ? while_waiting : own;
    }
};

// The lone survivor mourns the comrades lying with it; with nobody to
// mourn, it says its word, if any, as it walks on.
void lone_of_three(const TrioConclusionSpec& spec, int s, int d1, int d2, Words words) {
    const int g = spec.group;
    if (!same_room(s, d1) && !same_room(s, d2)) {
        const Chain& word = spec.exclamation[static_cast<size_t>(s)];
        if (!word.empty() || spec.stands) standby_now({s});
        if (!word.empty()) play(word, talk_episode({s, d1, d2}, g));
        if (spec.ease) ease({s});
        visitors()->set_enemy_xscale_1_enemy(std::array{s}, groups::group_of(s));
        return;
    }
    standby_now({s});
    const size_t k = static_cast<size_t>(s);
    play(words(spec.lone_mourning[k], spec.lone_mourning_waiting[k]), talk_episode({s, d1, d2}, g),
         [s, d1, d2, g] {
             visitors()->set_enemy_xscale_1_enemy(std::array{s}, groups::group_of(s));
             calm(s);
             clear_room(d1);
             clear_room(d2);
             groups::walk_on(g);
         });
}

// After two mourned their third: on their way (the first two the way the
// room goes, else the way the third lay), or group 2's first two wait.
// Where the next row follows, the facing service hands them back that way.
void after_pair_mourning(const TrioConclusionSpec& spec, int a, int b, int d) {
    const auto [x, y, z] = spec.members;
    const int g = spec.group;
    const bool first_two = a == x && b == y;
    const bool waits = spec.first_two_wait_for_group1 && first_two && groups::living_count(1) != 0;
    const bool rows_follow = !waits && spec.rows_follow && same_room(a, b);
    if (!first_two) {
        visitors()->set_enemy_xscale_2_enemies(std::array{a, b}, groups::group_of(a));
    } else if (!rows_follow) {
        const int rf = room_facing(groups::room(g));
        const int f = rf ? rf : facing(z);
        for (int i : {x, y})
            if (is_alive(i)) set_facing(i, f);
        onto_the_way({x, y}, g);
    }
    calm(a);
    calm(b);
    clear_room(d);
    if (waits) {
        groups::wait_for_join();
        return;
    }
    groups::walk_on(g);
    if (rows_follow) {
        if (spec.ease) ease({a, b});
        visitors()->set_enemy_xscale_2_enemies(std::array{a, b}, groups::group_of(a),
                                               {.facing_of = first_two ? z : 0});
    }
}

// Two survivors by their comrade's body mourn it; else (mourned already,
// apart, or it fell in another room) they walk on all the same.
void two_of_three(const TrioConclusionSpec& spec, int a, int b, int d, Words words) {
    if (same_room(a, d) && same_room(b, d)) {
        standby_now({a, b});
        const TrioConclusionSpec* sp = &spec;
        play(words(spec.pair_mourning, spec.pair_mourning_waiting), talk_episode({a, b, d}, spec.group),
             [sp, a, b, d] { after_pair_mourning(*sp, a, b, d); });
        return;
    }
    // Their comrade mourned before: only turned onto the way, they stand as
    // the fight left them until their first steps.
    const bool mourned_before = same_room(a, b) && !gs().enemy_room_pos[static_cast<size_t>(d)];
    if (spec.stands && !mourned_before) standby_now({a, b});
    if (spec.ease) ease({a, b});
    visitors()->set_enemy_xscale_2_enemies(std::array{a, b}, groups::group_of(a));
}

// All three: the first talk of the wave or a later one, or handed back at
// once.
void all_three(const TrioConclusionSpec& spec) {
    const auto [x, y, z] = spec.members;
    const int g = spec.group;
    if (spec.trio_first.empty() && spec.trio_later.empty()) {
        if (spec.stands) standby_now({x, y, z});
        if (spec.ease) ease({x, y, z});
        visitors()->set_enemy_xscale_3_enemies(std::array{x, y, z}, groups::group_of(x));
        return;
    }
    standby_now({x, y, z});
    const bool first = !groups::had_first_trap_talk(g);
    play(first ? spec.trio_first : spec.trio_later, talk_episode({x, y, z}, g), [first, x, y, z, g] {
        if (first) groups::mark_first_trap_talk(g);
        visitors()->set_enemy_xscale_3_enemies(std::array{x, y, z}, groups::group_of(x));
        groups::walk_on(g);
    });
}

}  // namespace

void trio_conclusion(const TrioConclusionSpec& spec) {
    std::vector<int> alive, dead;
    for (int i : spec.members) (is_alive(i) ? alive : dead).push_back(i);
    const Words words{spec.group == 2 && groups::living_count(1) != 0};
    if (alive.size() == 1) lone_of_three(spec, alive[0], dead[0], dead[1], words);
    else if (alive.size() == 2) two_of_three(spec, alive[0], alive[1], dead[0], words);
    else if (alive.size() == 3) all_three(spec);
}

}  // namespace castle::family
