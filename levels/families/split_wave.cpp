/*
 * Binds one split wave's data to the callbacks for the joined group and for each group while
 * apart. The callbacks hold pointers into that data, not copies, so it must outlive them and stay
 * in place.
 */
#include "levels/families/split_wave.h"

namespace castle::family {

namespace {

// Overloads let bind_group serve pairs and trios alike: the conclusion's type picks the call at
// compile time.
void conclude(const PairConclusionSpec& spec) { pair_conclusion(spec); }
void conclude(const TrioConclusionSpec& spec) { trio_conclusion(spec); }

// A group's handlers while apart, bound to its data.
template <class Conclusion>
void bind_group(WaveHandlers& side, const WaveData<Conclusion>* p, const std::shared_ptr<GameOverScreen>& screen) {
    side.trap_triggered = [p](int slot, int room) { trap_reaction(p->trap_reaction, slot, room); };
    side.trap_conclusion = [p] { conclude(p->trap_conclusion); };
    side.amulet = [p](double left, double right) { amulet_reaction(p->amulet, left, right); };
    side.amulet_conclusion = [p] { conclude(p->amulet_conclusion); };
    side.monster_battle = [p] { monster_alarm(p->monster_alarm); };
    side.monster_battle_conclusion = [p] { monster_conclusion(p->monster_conclusion); };
    side.game_over = [p, screen] { game_over(p->game_over, screen); };
}

}  // namespace

SplitWaveHandlers split_wave_handlers(const SplitWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    SplitWaveHandlers h;
    const SplitWaveData* d = &w;
    // This fills the whole entry, so the alarm below must be set after it or be lost.
    h.by_side[kJoined] = handlers_single_4(w.joined, screen);
    // The joined group's alarm keeps no count of the living.
    h.by_side[kJoined].monster_battle = [d] { monster_alarm(d->joined.monster_alarm); };
    for (int g = 1; g <= 2; ++g) {
        bind_group(h.by_side[static_cast<size_t>(g)], &w.groups[static_cast<size_t>(g)], screen);
        h.locked_door[static_cast<size_t>(g)] = [d, g] { locked_door(d->locked_door[static_cast<size_t>(g)]); };
    }
    // Must follow the loop: a trio's callbacks overwrite the pair's bound there, while the locked
    // door stays. With trio_group1 empty, groups[1] remains in force.
    if (w.trio_group1) bind_group(h.by_side[kGroup1], &*w.trio_group1, screen);
    if (w.trio_group2) bind_group(h.by_side[kGroup2], &*w.trio_group2, screen);
    h.join = [d](int speaker) { join(d->join, speaker); };
    h.crazy_battle = [d] { crazy_battle(d->crazy_battle); };
    return h;
}

}  // namespace castle::family
