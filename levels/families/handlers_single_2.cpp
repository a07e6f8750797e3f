#include "levels/families/handlers_single_2.h"

namespace castle::family {

ApproachSpec pair_approach(int first, int second, int group) {
    ApproachSpec a;
    a.members = {first, second};
    a.group = group;
    a.pair_rule_at_lure = true;
    a.copy_opener_facing = false;
    a.lure_slot = first;
    a.lone_lure_in_own_slot = true;
    a.lone_anim = script::Anim::walk_if_not;
    a.group_anim = script::Anim::walk_if_not;
    return a;
}

WaveHandlers handlers_single_2(const PairWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    const PairWaveData* d = &w;
    WaveHandlers h;
    h.trap_triggered = [d](int slot, int room) { trap_reaction(d->trap_reaction, slot, room); };
    h.trap_conclusion = [d] { pair_conclusion(d->trap_conclusion); };
    h.amulet = [d](double left, double right) { amulet_reaction(d->amulet, left, right); };
    h.amulet_conclusion = [d] { pair_conclusion(d->amulet_conclusion); };
    h.monster_battle_conclusion = [d] { monster_conclusion(d->monster_conclusion); };
    h.game_over = [d, screen] { game_over(d->game_over, screen); };
    return h;
}

void single_2_monster_battle(const PairWaveData& w) { monster_alarm(w.monster_alarm); }

}  // namespace castle::family
