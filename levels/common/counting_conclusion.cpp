/*
 * Chooses and plays what a group's survivors say after a trap, an amulet or a monster battle. Each
 * conclusion finds its speakers, returns at once when there are none, compares the count kept by
 * store_living_count with the present one, and hands the chosen lines to run with a closing step.
 * Without a fresh store at the episode's start, the comparison would use an older count.
 */
#include "levels/common/counting_conclusion.h"

#include "support/scenario_shared_library.h"
#include "support/visitor_rules.h"

namespace castle {

namespace {

using namespace script;

std::shared_ptr<ScenarioSharedLibrary> visitors() {
    return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
}

// Every living visitor of the wave stands.
void all_stand() {
    // Goes through all six slots whatever n the conclusion was given, since n limits only who may
    // speak.
    for (int i = 1; i <= 6; ++i)
        if (is_alive(i)) show_sequence(gs().enemy[i], "standby");
}

void release_all() {
    visitors()->set_enemy_xscale();
    gs().enemy_action_parallel[1] = true;
}

}  // namespace

SpeakerPair speaker_pair_picker(int n) {
    SpeakerPair p;
    for (int i = 1; i <= n; ++i) {
        if (is_dead(i) || !gs().enemy[i]) continue;
        // With n = 4 and visitors 1 and 3 dead, first becomes 2 and second 4.
        if (!p.first) p.first = i;
        else if (!p.second) p.second = i;
    }
    return p;
}

bool counted_losses() {
    const auto& s = gs();
    return s.pre_enemy_alive_in_group[1] != s.enemy_alive_in_group[1];
}

void store_living_count() { gs().pre_enemy_alive_in_group[1] = gs().enemy_alive_in_group[1]; }

Steps counted_lines(const SpeakerPair& p, const CountedLines& lines) {
    Steps out;
    for (const CountedLine& l : lines) {
        const int who = l.who == Speaker::first ? p.first : p.second;
        // 0 means there is no such speaker: a lone survivor skips the second's lines, and slot 0
        // is never used.
        if (!who) continue;
        out.push_back(line(who, says(l.text), {.ms = l.ms, .slot = who, .wrap = l.wrap}));
    }
    return out;
}

void counting_trap_conclusion(const CountingTrapLines& lines, int n) {
    const SpeakerPair p = speaker_pair_picker(n);
    // Nobody left to speak or to walk on: the wave ends.
    if (!p.first) return;
    all_stand();
    auto end = [] {
        gs().trap_destroyed[1] = true;
        release_all();
    };
    if (!counted_losses()) {
        end();
        return;
    }
    // Read before run, because end sets this flag and the choice of lines depends on its earlier
    // value.
    const bool first = !gs().trap_destroyed[1];
    const CountedLines& l = p.second ? (first ? lines.pair_first : lines.pair_later)
                                     : (first ? lines.lone_first : lines.lone_later);
    run(counted_lines(p, l), end);
}

void counting_amulet_conclusion(const CountingAmuletLines& lines, int n) {
    const SpeakerPair p = speaker_pair_picker(n);
    if (!p.first) return;
    if (!counted_losses()) {
        for (int i = 1; i <= 6; ++i)
            if (is_alive(i)) visitors()->stress_meter_event_set(i, "decrease");
        visitors()->set_enemy_xscale();
        return;
    }
    all_stand();
    // The lone survivor is tested first, and this branch leaves killed_in_amulet and
    // trap_destroyed as they were.
    if (!p.second) {
        run(counted_lines(p, lines.lone), release_all);
    } else if (!gs().killed_in_amulet) {
        run(counted_lines(p, lines.pair_first), [] {
            auto& s = gs();
            s.trap_destroyed[1] = true;
            visitors()->set_enemy_xscale();
            s.killed_in_amulet = true;
            s.enemy_action_parallel[1] = true;
        });
    } else {
        run(counted_lines(p, lines.pair_later), release_all);
    }
}

void counting_monster_conclusion(const CountingMonsterLines& lines, int n) {
    const SpeakerPair p = speaker_pair_picker(n);
    if (!p.first) return;
    all_stand();
    const bool died = counted_losses();
    const CountedLines& l = died ? (p.second ? lines.died_pair : lines.died_lone)
                                 : (p.second ? lines.none_pair : lines.none_lone);
    // Shared by all four line sets; unlike release_all, it resets statuses and leaves
    // set_enemy_xscale uncalled.
    run(counted_lines(p, l), [] {
        // A member who died while the lines were said stays dead.
        for (int i = 1; i <= 6; ++i)
            if (is_alive(i)) gs().enemy_status[i] = "Calm";
        gs().enemy_action_parallel[1] = true;
    });
}

}  // namespace castle
