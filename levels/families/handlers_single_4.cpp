#include "levels/families/handlers_single_4.h"

namespace castle::family {

WaveHandlers handlers_single_4(const CountingWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    WaveHandlers h;
    const CountingWaveData* d = &w;
    h.trap_triggered = [d](int slot, int room) {
        store_living_count();
        trap_reaction(d->trap_reaction, slot, room);
    };
    h.trap_conclusion = [d] { counting_trap_conclusion(d->trap_conclusion); };
    h.amulet = [d](double left, double right) {
        store_living_count();
        amulet_reaction(d->amulet, left, right);
    };
    h.amulet_conclusion = [d] { counting_amulet_conclusion(d->amulet_conclusion); };
    h.monster_battle_conclusion = [d] { counting_monster_conclusion(d->monster_conclusion); };
    h.game_over = [d, screen] { game_over(d->game_over, screen); };
    return h;
}

void single_4_monster_battle(const CountingWaveData& w) {
    store_living_count();
    monster_alarm(w.monster_alarm);
}

}  // namespace castle::family
