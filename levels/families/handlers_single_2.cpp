/*
 * Builds the data of a pair's wave and binds it to the controller's handlers. silent_pair uses
 * pair_approach for both the trap and the amulet, and handlers_single_2 wraps each part of the
 * finished data in a lambda that passes it to the shared reaction or conclusion. The lambdas read
 * the data through a pointer when an event comes, so the data must outlive them.
 */
#include "levels/families/handlers_single_2.h"

namespace castle::family {

ApproachSpec pair_approach(int first, int second, int group) {
    ApproachSpec a;
    a.members = {first, second};
    a.group = group;
    a.pair_rule_at_lure = true;
    a.copy_opener_facing = false;
    // With the default arguments the pair is lured in slot 1; the next flag gives visitor 2, left
    // alone, slot 2 instead.
    a.lure_slot = first;
    a.lone_lure_in_own_slot = true;
    a.lone_anim = script::Anim::walk_if_not;
    a.group_anim = script::Anim::walk_if_not;
    return a;
}

PairWaveData silent_pair(const SilentPairWords& words) {
    PairWaveData w;
    auto& r = w.trap_reaction;
    r.approach = pair_approach();
    r.lone[1] = words.traps;
    r.lone[2] = words.traps;
    r.by_count[2] = words.traps;

    auto& t = w.trap_conclusion;
    t.lone_keeps_sequence = true;  // a survivor alone walks on still striking
    // The index is the survivor: entry 1 serves visitor 1 when 2 is dead.
    t.mourning[1] = {.kneel = false, .stress_increase = true, .lines = {}, .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {.kneel = false, .stress_increase = true, .lines = {}, .facing = Resume::room};

    auto& a = w.amulet;
    a.approach = pair_approach();
    for (int i : {1, 2}) a.lone[static_cast<size_t>(i)] = {Chain{attack()}, Chain{attack()}};
    a.by_count[2] = {Chain{attack()}, Chain{attack()}};

    auto& ac = w.amulet_conclusion;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    ac.mourning[1] = {.kneel = true,
                      .stress_increase = false,
                      .lines = {tell(1, words.mourning[1], 0)},
                      .facing = Resume::partner_unless_turn_room};
    ac.mourning[2] = {.kneel = true,
                      .stress_increase = false,
                      .lines = {tell(1, words.mourning[2], 0)},
                      .facing = Resume::keep};

    auto& m = w.monster_alarm;
    m.members = {1, 2};
    m.pose[1] = Seq::Standby;
    m.pose[2] = Seq::Standby;
    m.guard_group = 2;
    m.cry[1] = words.cries[1];
    m.cry[2] = words.cries[2];
    // A GameOverSpec starts with no members, and game_over halts and shouts only for those listed,
    // so the wave has to name them.
    return w;
}

WaveHandlers handlers_single_2(const PairWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    const PairWaveData* d = &w;
    WaveHandlers h;
    h.trap_triggered = [d](int slot, int room) { trap_reaction(d->trap_reaction, slot, room); };
    h.trap_conclusion = [d] { pair_conclusion(d->trap_conclusion); };
    h.amulet = [d](double left, double right) { amulet_reaction(d->amulet, left, right); };
    h.amulet_conclusion = [d] { pair_conclusion(d->amulet_conclusion); };
    h.monster_battle = [d] { single_2_monster_battle(*d); };
    h.monster_battle_conclusion = [d] { monster_conclusion(d->monster_conclusion); };
    // This shared hold keeps the screen alive for game_over's timer and listeners, which hold it
    // weakly.
    h.game_over = [d, screen] { game_over(d->game_over, screen); };
    return h;
}

void single_2_monster_battle(const PairWaveData& w) { monster_alarm(w.monster_alarm); }

}  // namespace castle::family
