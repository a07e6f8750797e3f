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

namespace castle::family {

CountingWaveData counting_four_wave(const CountingFourWords& l) {
    constexpr double kWrap = 240;
    CountingWaveData w;

    // The close-in before the strike is by who still lives when it comes:
    // a death on the way leaves nobody waiting for the dead, and the rest
    // set the trap's room working and strike.
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    const Chain strike_heart = {close_in_of_the_living(), trap_room(), strike()};
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        chains[kFirstOrdinary] = concat({{door(), line(1, said(l.first_trap)), reveal(), pause()}, strike_heart});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, strike_heart});
        chains[kFirstHarvest] = concat({{line(1, said(l.first_harvest)), door()}, strike_heart, {harvest_seen()}});
        chains[kLaterHarvest] = concat({{door()}, strike_heart});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kLaterOrdinary] = lone[kFirstOrdinary];
        // Alone at a harvest he strikes at the heart its shut doors raise.
        lone[kFirstHarvest] = {line(1, said(l.lone_harvest)), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    // Role 1 the first speaker, role 2 the second; each in its own slot.
    CountingTrapSpec& t = w.trap_conclusion;
    t.pair_first = {line(2, said(l.trap_pair_first), 3500, 2)};
    t.pair_later = {line(1, said(l.trap_pair_later), 3500, 1)};
    t.lone_first = {line(1, said(l.trap_lone_first))};
    t.lone_later = {line(1, said(l.trap_lone_later))};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    const Chain close_and_attack = {close_in_of_the_living(), attack()};
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{line(1, said(l.first_amulet))}, close_and_attack});
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_and_attack});
    }
    for (int i = 1; i <= 4; ++i) {
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = {line(1, said(l.lone_amulet)), attack()};
        a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.pair_first = {line(2, said(l.amulet_pair_first), 3500, 2)};
    ac.pair_later = {line(1, said(l.amulet_pair_later), 3500, 1)};
    ac.lone = {line(1, said(l.amulet_lone), 3500, 0, kWrap)};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) m.cry[static_cast<size_t>(i)] = said(l.monster_cries[static_cast<size_t>(i - 1)]);
    // The first keeps whatever he was doing; the others stand.
    m.pose = {std::nullopt, std::nullopt, Seq::Standby, Seq::Standby, Seq::Standby};

    CountingMonsterSpec& mc = w.monster_conclusion;
    mc.died_pair = {line(2, said(l.monster_died_pair), 3500, 2, kWrap)};
    mc.died_lone = {line(1, said(l.monster_died_lone))};
    mc.none_pair = {line(2, said(l.monster_none_pair), 3500, 2)};
    mc.none_lone = {line(1, said(l.monster_none_lone))};

    GameOverSpec& g = w.game_over;
    g.members = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) g.shout[static_cast<size_t>(i)] = said(l.game_over[static_cast<size_t>(i - 1)]);
    g.dead_to_front = true;
    return w;
}

}  // namespace castle::family
