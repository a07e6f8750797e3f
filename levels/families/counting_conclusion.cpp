/*
 * Ends an encounter of group 1 by having its survivors speak and then walk on. Each conclusion
 * picks up to two living speakers, returns at once if there are none, and chooses a chain by
 * whether the group lost members. The chain runs on a fresh talk episode, and the hand-back is
 * passed to play as its last step, so it is skipped if the episode is cut short. counted_losses
 * compares against the count kept by store_living_count, which therefore has to run first.
 */
#include "levels/families/counting_conclusion.h"

#include "movement/groups.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::family {

namespace {

std::shared_ptr<ScenarioSharedLibrary> visitors() {
    return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
}

// Every living visitor of the wave stands.
void all_stand() {
    for (int i = 1; i <= 6; ++i)
        if (is_alive(i)) poses().show(i, Seq::Standby);
}

void release_all() {
    visitors()->set_enemy_xscale();
    groups::walk_on(1);
}

// Order sets the roles: p.first speaks as role 1. With a lone speaker, role 2 resolves to visitor
// 0.
std::shared_ptr<Episode> speakers(const SpeakerPair& p) {
    return p.second ? talk_episode({p.first, p.second}) : talk_episode({p.first});
}

}  // namespace

// Zero marks a free place, which works because visitors count from 1. With n = 4 and visitors 1
// and 3 dead it gives {2, 4}; with only 3 alive, {3, 0}.
SpeakerPair speaker_pair_picker(int n) {
    SpeakerPair p;
    for (int i = 1; i <= n; ++i) {
        if (!is_alive(i)) continue;
        if (!p.first) p.first = i;
        else if (!p.second) p.second = i;
    }
    return p;
}

void store_living_count() { groups::remember_count(1); }

bool counted_losses() { return groups::count_changed(1); }

void counting_trap_conclusion(const CountingTrapSpec& spec) {
    const SpeakerPair p = speaker_pair_picker(spec.n);
    // Nobody left to speak or to walk on: the wave is ending.
    if (!p.first) return;
    all_stand();
    auto end = [] {
        groups::mark_first_trap_talk(1);
        release_all();
    };
    // Read before either path sets the mark, or the first exchange would pass for a later one.
    const bool first = !groups::had_first_trap_talk(1);
    if (!counted_losses()) {
        const Chain& lines = p.second ? spec.none_pair_first : spec.none_lone_first;
        if (!first || lines.empty()) {
            end();
            return;
        }
        // Marked before the lines start, so the mark holds even if they are cut short; release_all
        // alone then suffices as the ending.
        groups::mark_first_trap_talk(1);
        play(lines, speakers(p), release_all);
        return;
    }
    const Chain& lines = p.second ? (first ? spec.pair_first : spec.pair_later)
                                  : (first ? spec.lone_first : spec.lone_later);
    play(lines, speakers(p), end);
}

void counting_amulet_conclusion(const CountingAmuletSpec& spec) {
    const SpeakerPair p = speaker_pair_picker(spec.n);
    if (!p.first) return;
    if (!counted_losses()) {
        for (int i = 1; i <= 6; ++i)
            if (is_alive(i)) visitors()->stress_meter_event_set(i, StressChange::Decrease);
        visitors()->set_enemy_xscale();
        return;
    }
    all_stand();
    if (!p.second) {
        play(spec.lone, speakers(p), release_all);
    } else if (!gs().killed_in_amulet) {
        // killed_in_amulet is set only once the chain has run out: cut short, this exchange
        // remains due for the next loss.
        play(spec.pair_first, speakers(p), [] {
            auto& s = gs();
            groups::mark_first_trap_talk(1);
            visitors()->set_enemy_xscale();
            s.killed_in_amulet = true;
            groups::walk_on(1);
        });
    } else {
        play(spec.pair_later, speakers(p), release_all);
    }
}

void counting_monster_conclusion(const CountingMonsterSpec& spec) {
    const SpeakerPair p = speaker_pair_picker(spec.n);
    if (!p.first) return;
    all_stand();
    const bool died = spec.by_monster_kill ? gs().enemy_killed_by_monster : counted_losses();
    const Chain& lines = died ? (p.second ? spec.died_pair : spec.died_lone)
                              : (p.second ? spec.none_pair : spec.none_lone);
    play(lines, speakers(p), [] {
        // Whoever died while the lines were said stays dead. They keep the
        // facing the fight left them, unless the room goes the other way.
        std::vector<int> living;
        for (int i = 1; i <= 6; ++i)
            if (is_alive(i)) living.push_back(i);
        groups::hand_back(living, 1);
    });
}

}  // namespace castle::family
