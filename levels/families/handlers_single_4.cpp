/*
 * Binds and fills the wave of four whose reactions depend on how many still live. The trap, amulet
 * and monster handlers each store the living count before they start their reaction, and the
 * matching conclusion later measures the losses against it. counting_four_wave turns a set of
 * words into the chains and lines these handlers read. The handlers keep a pointer to that data,
 * so it must stay in place as long as they do.
 */
#include "levels/families/handlers_single_4.h"

namespace castle::family {

WaveHandlers handlers_single_4(const CountingWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    WaveHandlers h;
    const CountingWaveData* d = &w;
    h.trap_triggered = [d](int slot, int room) {
        // The count must be taken before the trap can kill. With four stored and three alive at
        // the end, one has fallen; stored any later, that death could be missed.
        store_living_count();
        trap_reaction(d->trap_reaction, slot, room);
    };
    h.trap_conclusion = [d] { counting_trap_conclusion(d->trap_conclusion); };
    h.amulet = [d](double left, double right) {
        store_living_count();
        amulet_reaction(d->amulet, left, right);
    };
    h.amulet_conclusion = [d] { counting_amulet_conclusion(d->amulet_conclusion); };
    h.monster_battle = [d] { single_4_monster_battle(*d); };
    h.monster_battle_conclusion = [d] { counting_monster_conclusion(d->monster_conclusion); };
    h.game_over = [d, screen] { game_over(d->game_over, screen); };
    return h;
}

void single_4_monster_battle(const CountingWaveData& w) {
    // Stored ahead of the alarm, for the same reason as at a trap.
    store_living_count();
    monster_alarm(w.monster_alarm);
}

}  // namespace castle::family

namespace castle::family {

CountingWaveData counting_four_wave(const CountingFourWords& l) {
    CountingWaveData w;

    // The close-in before the strike is by who still lives when it comes:
    // a death on the way leaves nobody waiting for the dead, and the rest
    // set the trap's room working and strike.
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    const Chain strike_heart = {close_in_of_the_living(), trap_room(), strike()};
    // Counts 2 to 4 get a group chain; a single survivor is served by the lone entries below,
    // indexed by visitor and not by count.
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        // The full order is door, word, reveal, pause, close in, trap room, strike. A later trap
        // has a pause where the word was.
        chains[kFirstOrdinary] = concat({{door(), tell(1, l.first_trap, 0), reveal(), pause()}, strike_heart});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, strike_heart});
        // At a harvest there is no reveal and the word comes before the door. harvest_seen ends
        // the first one only.
        chains[kFirstHarvest] = concat({{tell(1, l.first_harvest, 0), door()}, strike_heart, {harvest_seen()}});
        chains[kLaterHarvest] = concat({{door()}, strike_heart});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        // One alone has nobody to close in with, so that beat is left out; the trap room still
        // comes before the strike.
        lone[kLaterOrdinary] = lone[kFirstOrdinary];
        // Alone at a harvest he strikes at the heart its shut doors raise.
        lone[kFirstHarvest] = {tell(1, l.lone_harvest, 0), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    // Role 1 the first speaker, role 2 the second; each in its own slot.
    CountingTrapSpec& t = w.trap_conclusion;
    t.pair_first = {tell(2, l.trap_pair_first, 2)};
    t.pair_later = {tell(1, l.trap_pair_later, 1)};
    t.lone_first = {tell(1, l.trap_lone_first, 0)};
    t.lone_later = {tell(1, l.trap_lone_later, 0)};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    const Chain close_and_attack = {close_in_of_the_living(), attack()};
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{tell(1, l.first_amulet, 0)}, close_and_attack});
        // The pause stands where the first amulet has its word.
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_and_attack});
    }
    for (int i = 1; i <= 4; ++i) {
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = {tell(1, l.lone_amulet, 0), attack()};
        a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.pair_first = {tell(2, l.amulet_pair_first, 2)};
    ac.pair_later = {tell(1, l.amulet_pair_later, 1)};
    ac.lone = {tell(1, l.amulet_lone, 0)};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    // The words are counted from 0 and the visitors from 1: visitor 1 takes entry 0 and visitor 4
    // entry 3. The game over shouts below shift the same way.
    for (int i = 1; i <= 4; ++i) m.cry[static_cast<size_t>(i)] = l.monster_cries[static_cast<size_t>(i - 1)];
    // The first keeps whatever he was doing; the others stand.
    m.pose = {std::nullopt, std::nullopt, Seq::Standby, Seq::Standby, Seq::Standby};

    CountingMonsterSpec& mc = w.monster_conclusion;
    // As at a trap, the second survivor speaks for a pair and a lone one speaks as role 1.
    mc.died_pair = {tell(2, l.monster_died_pair, 2)};
    mc.died_lone = {tell(1, l.monster_died_lone, 0)};
    mc.none_pair = {tell(2, l.monster_none_pair, 2)};
    mc.none_lone = {tell(1, l.monster_none_lone, 0)};

    GameOverSpec& g = w.game_over;
    g.members = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) g.shout[static_cast<size_t>(i)] = l.game_over[static_cast<size_t>(i - 1)];
    g.dead_to_front = true;
    return w;
}

}  // namespace castle::family
