#include "levels/families/trio_wave.h"

#include "levels/families/episode.h"

namespace castle::family {

namespace {

using script::Anim;

// A line in an old form shows `old_ms`, with the wrap it gives or none.
Beat say(int who, const Told& t, double old_ms, int slot) { return tell(who, settled(t, old_ms, 0), slot); }

ApproachSpec trio_approach() {
    ApproachSpec a;
    a.members = {1, 2, 3};
    a.group_anim = Anim::walk;
    return a;
}

TrapReactionSpec trap_reaction(const TrioLines& l) {
    const auto& t = l.trap;
    TrapReactionSpec r;
    r.approach = trio_approach();

    // One left. The third has no second word at a first harvest; the first
    // waits after the door when the trap is nothing new.
    auto& two = r.lone[2];
    two[kFirstOrdinary] = {door(), say(1, t[1], 3500, 0), reveal(), pause(), trap_room(), strike()};
    two[kLaterOrdinary] = {door(), say(1, t[2], 3500, 0), reveal(), pause(), trap_room(), strike()};
    two[kFirstHarvest] = {say(1, t[3], 3500, 0), door(), say(1, t[4], 3500, 0), strike(), harvest_seen()};
    two[kLaterHarvest] = {door(), say(1, t[5], 3500, 0), strike()};
    auto& three = r.lone[3];
    three[kFirstOrdinary] = {door(), say(1, t[6], 3500, 0), reveal(), pause(), trap_room(), strike()};
    three[kLaterOrdinary] = {door(), say(1, t[7], 3500, 0), reveal(), pause(), trap_room(), strike()};
    three[kFirstHarvest] = {say(1, t[8], 3500, 0), door(), pause(), strike(), harvest_seen()};
    three[kLaterHarvest] = {door(), say(1, t[9], 3500, 0), strike()};
    auto& one = r.lone[1];
    one[kFirstOrdinary] = {door(), say(1, t[10], 3500, 0), reveal(), pause(), trap_room(), strike()};
    one[kLaterOrdinary] = {door(), pause(), say(1, t[11], 3500, 0), reveal(), pause(), trap_room(), strike()};
    one[kFirstHarvest] = {say(1, t[12], 3500, 0), door(), say(1, t[13], 3500, 0), strike(), harvest_seen()};
    one[kLaterHarvest] = {door(), pause(), say(1, t[14], 3500, 0), strike()};

    // Two left: the door opener speaks, its partner answers at a harvest.
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = {door(), say(1, t[15], 3500, 1), reveal(), pause(1000, 2), trap_room(), strike()};
    pair[kLaterOrdinary] = {door(), pause(1000, 1), say(1, t[16], 3500, 1), reveal(), pause(1000, 1), trap_room(),
                            strike()};
    pair[kFirstHarvest] = {say(1, t[17], 3500, 1), door(), say(2, t[18], 3500, 2), strike()};
    if (l.pair_harvest_seen) pair[kFirstHarvest].push_back(harvest_seen());
    pair[kLaterHarvest] = {door(), pause(1000, 1), say(1, t[19], 3500, 1), strike()};

    // All three: the second steps up from beyond the far side, and its
    // arrival sets the room working, harvests too.
    auto& trio = r.by_count[3];
    trio[kFirstOrdinary] = {door(), say(1, t[20], 3500, 1), reveal(), pause(1000, 1), step_in(2), trap_room(),
                            strike()};
    trio[kLaterOrdinary] = {door(), pause(1000, 1), say(1, t[21], 3500, 1), reveal(), pause(1000, 1), step_in(2),
                            trap_room(), strike()};
    trio[kFirstHarvest] = {say(1, t[22], 3500, 1), door(), say(2, t[23], 3500, 3), harvest_seen(),
                           step_in(2, Anim::keep), trap_room(), strike()};
    trio[kLaterHarvest] = {door(), pause(1000, 1), say(1, t[24], 3500, 1), pause(1000, 1), step_in(2, Anim::keep),
                           trap_room(), strike()};
    return r;
}

TrioConclusionSpec trap_conclusion(const TrioLines& l) {
    TrioConclusionSpec c;
    for (size_t s = 1; s <= 3; ++s) {
        if (l.keep_going.given()) c.exclamation[s] = {say(1, l.keep_going, 2000, 0)};
        c.lone_mourning[s] = {say(1, l.lament_1, 3500, 0), say(1, l.lament_2, 3500, 0)};
    }
    // Both lines' timers in the second speaker's slot.
    c.pair_mourning = {say(1, l.mourn_1, 3500, 2), say(2, l.mourn_2, 3500, 2)};
    c.trio_first = {say(1, l.relief_1, 3500, 1), say(2, l.relief_2, 3500, 2)};
    c.trio_later = {say(1, l.relief_later, 3500, 1)};
    return c;
}

AmuletReactionSpec amulet_reaction(const TrioLines& l) {
    AmuletReactionSpec r;
    r.approach = trio_approach();
    // The trio stands when the lure ends; the third sets off 1000 ms later.
    r.approach.standby_at_lure[3] = true;
    r.approach.trigger_delay[3] = 1000;
    const Beat words = say(1, l.amulet, l.amulet_ms.v, 1);
    // A lone survivor never speaks at an amulet.
    for (size_t s = 1; s <= 3; ++s) r.lone[s] = {Chain{attack()}, Chain{attack()}};
    r.by_count[2] = {Chain{words, attack()}, Chain{attack()}};
    r.by_count[3] = {Chain{words, step_in(2), attack()}, Chain{step_in(2), attack()}};
    return r;
}

TrioConclusionSpec amulet_conclusion(const TrioLines& l) {
    TrioConclusionSpec c;
    c.ease = true;
    Chain lament;
    for (const Told& t : l.amulet_lament) lament.push_back(say(1, t, 3500, 0));
    for (size_t s = 1; s <= 3; ++s) c.lone_mourning[s] = lament;
    // The pair's exchange keeps every timer in the second speaker's slot.
    for (size_t k = 0; k < l.amulet_mourning.size(); ++k)
        c.pair_mourning.push_back(say(k % 2 == 0 ? 1 : 2, l.amulet_mourning[k], 3500, 2));
    return c;
}

MonsterAlarmSpec monster_alarm(const TrioLines& l) {
    MonsterAlarmSpec a;
    a.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) a.cry[i] = l.cries[i - 1];
    // The leader keeps what it was doing; the others stand.
    a.pose[2] = Seq::Standby;
    a.pose[3] = Seq::Standby;
    return a;
}

MonsterConclusionSpec monster_conclusion(const TrioLines& l) {
    MonsterConclusionSpec c;
    c.n = 3;
    c.trio_talk = {say(1, l.won_1, 2000, 1)};
    if (l.won_2.given()) c.trio_talk.push_back(say(2, l.won_2, 2000, 1));
    c.pair_talk = {say(1, l.pair_walker, 3500, 1)};
    if (l.pair_reply.given()) c.pair_talk.push_back(say(2, l.pair_reply, 3500, 2));
    for (size_t s = 1; s <= 3; ++s) c.lone_talk[s] = {say(1, l.lone, 2000, 0)};
    return c;
}

}  // namespace

TrioWaveData trio_wave(const TrioLines& l) {
    return {trap_reaction(l),   trap_conclusion(l),    amulet_reaction(l), amulet_conclusion(l),
            monster_alarm(l),   monster_conclusion(l), trio_game_over(l.shouts, true)};
}

GameOverSpec trio_game_over(const std::array<Told, 3>& shouts, bool dead_to_front) {
    GameOverSpec g;
    g.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) g.shout[i] = shouts[i - 1];
    g.dead_to_front = dead_to_front;
    return g;
}


WaveHandlers trio_wave_handlers(const TrioWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    WaveHandlers h;
    const TrioWaveData* d = &w;
    h.trap_triggered = [d](int slot, int room) { trap_reaction(d->trap_reaction, slot, room); };
    h.trap_conclusion = [d] { trio_conclusion(d->trap_conclusion); };
    h.amulet = [d](double left, double right) { amulet_reaction(d->amulet, left, right); };
    h.amulet_conclusion = [d] { trio_conclusion(d->amulet_conclusion); };
    h.monster_battle_conclusion = [d] { monster_conclusion(d->monster_conclusion); };
    h.game_over = [d, screen] { game_over(d->game_over, screen); };
    return h;
}

void trio_monster_battle(const TrioWaveData& w) { monster_alarm(w.monster_alarm); }

}  // namespace castle::family
