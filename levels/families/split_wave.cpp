#include "levels/families/split_wave.h"

namespace castle::family {

namespace {

void conclude(const PairConclusionSpec& spec) { pair_conclusion(spec); }
void conclude(const TrioConclusionSpec& spec) { trio_conclusion(spec); }

// A group's handlers while apart, bound to its data.
template <class Conclusion>
void bind_group(WaveHandlers& side, const WaveData<Conclusion>* p, const std::shared_ptr<GameOverScreen>& screen) {
    side.trap_triggered = [p](int slot, int room) { trap_reaction(p->trap_reaction, slot, room); };
    side.trap_conclusion = [p] { conclude(p->trap_conclusion); };
    side.amulet = [p](double left, double right) { amulet_reaction(p->amulet, left, right); };
    side.amulet_conclusion = [p] { conclude(p->amulet_conclusion); };
    side.monster_battle_conclusion = [p] { monster_conclusion(p->monster_conclusion); };
    side.game_over = [p, screen] { game_over(p->game_over, screen); };
}

}  // namespace

WaveHandlers counting_wave_handlers(const CountingWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    WaveHandlers j;
    const CountingWaveData* d = &w;
    j.trap_triggered = [d](int slot, int room) {
        store_living_count();
        trap_reaction(d->trap_reaction, slot, room);
    };
    j.trap_conclusion = [d] { counting_trap_conclusion(d->trap_conclusion); };
    j.amulet = [d](double left, double right) {
        store_living_count();
        amulet_reaction(d->amulet, left, right);
    };
    j.amulet_conclusion = [d] { counting_amulet_conclusion(d->amulet_conclusion); };
    j.monster_battle_conclusion = [d] { counting_monster_conclusion(d->monster_conclusion); };
    j.game_over = [d, screen] { game_over(d->game_over, screen); };
    return j;
}

SplitWaveHandlers split_wave_handlers(const SplitWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    SplitWaveHandlers h;
    const SplitWaveData* d = &w;
    h.by_side[kJoined] = counting_wave_handlers(w.joined, screen);
    for (int g = 1; g <= 2; ++g) {
        bind_group(h.by_side[static_cast<size_t>(g)], &w.groups[static_cast<size_t>(g)], screen);
        h.locked_door[static_cast<size_t>(g)] = [d, g] { locked_door(d->locked_door[static_cast<size_t>(g)]); };
    }
    if (w.trio_group1) bind_group(h.by_side[kGroup1], &*w.trio_group1, screen);
    h.join = [d](int speaker) { join(d->join, speaker); };
    h.crazy_battle = [d] { crazy_battle(d->crazy_battle); };
    return h;
}

void split_monster_battle(const SplitWaveData& w, int group) {
    if (group == 0) monster_alarm(w.joined.monster_alarm);
    else if (group == 1 && w.trio_group1) monster_alarm(w.trio_group1->monster_alarm);
    else if (group <= 2) monster_alarm(w.groups[static_cast<size_t>(group)].monster_alarm);
}

}  // namespace castle::family
