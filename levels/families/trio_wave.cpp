/*
 * Builds, from one table of lines, the data for a wave of three visitors who walk as one group,
 * then binds that data to the callbacks its controller runs. The builders at the top are pure:
 * each takes the lines and returns a filled spec by value, and trio_wave gathers the specs into
 * one object. trio_wave_handlers then wraps that object in closures that hold a pointer to it, so
 * the data must be built first, stored, and outlive the handlers. Nothing plays while the specs
 * are built; the chains are only read once a handler fires.
 */
#include "levels/families/trio_wave.h"

#include "levels/families/episode.h"

namespace castle::family {

namespace {

using script::Anim;

// Shared by the trap and amulet reactions. Each gets its own copy, so the amulet's changes to
// standby and delay never reach the trap.
ApproachSpec trio_approach() {
    ApproachSpec a;
    a.members = {1, 2, 3};
    a.group_anim = Anim::walk;
    return a;
}

// Chains are filed by visitor number for a lone survivor and by head count otherwise. The table is
// read in runs from index 1: 1 to 5 for visitor 2 alone, 6 to 9 for visitor 3, 10 to 14 for
// visitor 1, 15 to 19 for a pair, 20 to 24 for the trio. Moving a line means moving its index here
// too. The gas-room cases stay empty, which holds only while gas_room_apart keeps its default of
// false.
TrapReactionSpec trap_reaction(const TrioLines& l) {
    const auto& t = l.trap;
    TrapReactionSpec r;
    r.approach = trio_approach();

    // One left. The third has no second word at a first harvest; the first
    // waits after the door when the trap is nothing new.
    auto& two = r.lone[2];
    two[kFirstOrdinary] = {door(), tell(1, t[1], 0), reveal(), pause(), trap_room(), strike()};
    two[kLaterOrdinary] = {door(), tell(1, t[2], 0), reveal(), pause(), trap_room(), strike()};
    // A first harvest has one line before the door and one after it, and no reveal or trap_room
    // beat. The harvest is marked as seen only after the strike.
    two[kFirstHarvest] = {tell(1, t[3], 0), door(), tell(1, t[4], 0), strike(), harvest_seen()};
    two[kLaterHarvest] = {door(), tell(1, t[5], 0), strike()};
    auto& three = r.lone[3];
    three[kFirstOrdinary] = {door(), tell(1, t[6], 0), reveal(), pause(), trap_room(), strike()};
    three[kLaterOrdinary] = {door(), tell(1, t[7], 0), reveal(), pause(), trap_room(), strike()};
    three[kFirstHarvest] = {tell(1, t[8], 0), door(), pause(), strike(), harvest_seen()};
    three[kLaterHarvest] = {door(), tell(1, t[9], 0), strike()};
    auto& one = r.lone[1];
    one[kFirstOrdinary] = {door(), tell(1, t[10], 0), reveal(), pause(), trap_room(), strike()};
    one[kLaterOrdinary] = {door(), pause(), tell(1, t[11], 0), reveal(), pause(), trap_room(), strike()};
    one[kFirstHarvest] = {tell(1, t[12], 0), door(), tell(1, t[13], 0), strike(), harvest_seen()};
    one[kLaterHarvest] = {door(), pause(), tell(1, t[14], 0), strike()};

    // Two left: the door opener speaks, its partner answers at a harvest.
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = {door(), tell(1, t[15], 1), reveal(), pause(1000, 2), trap_room(), strike()};
    pair[kLaterOrdinary] = {door(), pause(1000, 1), tell(1, t[16], 1), reveal(), pause(1000, 1), trap_room(),
                            strike()};
    pair[kFirstHarvest] = {tell(1, t[17], 1), door(), tell(2, t[18], 2), strike()};
    // Appended last, so the mark falls after the strike, as in the lone chains.
    if (l.pair_harvest_seen) pair[kFirstHarvest].push_back(harvest_seen());
    pair[kLaterHarvest] = {door(), pause(1000, 1), tell(1, t[19], 1), strike()};

    // All three: the second steps up from beyond the far side, and its
    // arrival sets the room working, harvests too.
    auto& trio = r.by_count[3];
    trio[kFirstOrdinary] = {door(), tell(1, t[20], 1), reveal(), pause(1000, 1), step_in(2), trap_room(),
                            strike()};
    trio[kLaterOrdinary] = {door(), pause(1000, 1), tell(1, t[21], 1), reveal(), pause(1000, 1), step_in(2),
                            trap_room(), strike()};
    // Unlike the lone and pair chains, the harvest is marked here before the second steps in and
    // the room starts.
    trio[kFirstHarvest] = {tell(1, t[22], 1), door(), tell(2, t[23], 3), harvest_seen(),
                           step_in(2, Anim::keep), trap_room(), strike()};
    trio[kLaterHarvest] = {door(), pause(1000, 1), tell(1, t[24], 1), pause(1000, 1), step_in(2, Anim::keep),
                           trap_room(), strike()};
    return r;
}

// The group, its members and the ease flag keep their defaults, so nobody is eased after a trap,
// unlike after an amulet.
TrioConclusionSpec trap_conclusion(const TrioLines& l) {
    TrioConclusionSpec c;
    for (size_t s = 1; s <= 3; ++s) {
        // Without the line the chain must stay empty, since an empty chain is what makes the
        // survivor walk on silent.
        if (l.keep_going.given()) c.exclamation[s] = {tell(1, l.keep_going, 0)};
        c.lone_mourning[s] = {tell(1, l.lament_1, 0), tell(1, l.lament_2, 0)};
    }
    // Both lines' timers in the second speaker's slot.
    c.pair_mourning = {tell(1, l.mourn_1, 2), tell(2, l.mourn_2, 2)};
    c.trio_first = {tell(1, l.relief_1, 1), tell(2, l.relief_2, 2)};
    c.trio_later = {tell(1, l.relief_later, 1)};
    return c;
}

AmuletReactionSpec amulet_reaction(const TrioLines& l) {
    AmuletReactionSpec r;
    r.approach = trio_approach();
    // The trio stands when the lure ends; the third sets off 1000 ms later.
    r.approach.standby_at_lure[3] = true;
    r.approach.trigger_delay[3] = 1000;
    const Beat words = tell(1, l.amulet, 1);
    // A lone survivor never speaks at an amulet.
    for (size_t s = 1; s <= 3; ++s) r.lone[s] = {Chain{attack()}, Chain{attack()}};
    // Only the first chain of each row carries the words; the second is the same action without
    // them.
    r.by_count[2] = {Chain{words, attack()}, Chain{attack()}};
    r.by_count[3] = {Chain{words, step_in(2), attack()}, Chain{step_in(2), attack()}};
    return r;
}

// Both trio talks are left empty, so three survivors are handed back at once.
TrioConclusionSpec amulet_conclusion(const TrioLines& l) {
    TrioConclusionSpec c;
    c.ease = true;
    Chain lament;
    for (const Told& t : l.amulet_lament) lament.push_back(tell(1, t, 0));
    for (size_t s = 1; s <= 3; ++s) c.lone_mourning[s] = lament;
    // The pair's exchange keeps every timer in the second speaker's slot.
    for (size_t k = 0; k < l.amulet_mourning.size(); ++k)
        c.pair_mourning.push_back(tell(k % 2 == 0 ? 1 : 2, l.amulet_mourning[k], 2));
    return c;
}

MonsterAlarmSpec monster_alarm(const TrioLines& l) {
    MonsterAlarmSpec a;
    a.members = {1, 2, 3};
    // Specs count visitors from 1 and the lines from 0, so visitor 3 takes cries[2].
    for (size_t i = 1; i <= 3; ++i) a.cry[i] = l.cries[i - 1];
    // The leader keeps what it was doing; the others stand.
    a.pose[2] = Seq::Standby;
    a.pose[3] = Seq::Standby;
    return a;
}

MonsterConclusionSpec monster_conclusion(const TrioLines& l) {
    MonsterConclusionSpec c;
    c.n = 3;
    c.trio_talk = {tell(1, l.won_1, 1)};
    // An optional line adds no beat at all when it is not given, rather than an empty one.
    if (l.won_2.given()) c.trio_talk.push_back(tell(2, l.won_2, 1));
    c.pair_talk = {tell(1, l.pair_walker, 1)};
    if (l.pair_reply.given()) c.pair_talk.push_back(tell(2, l.pair_reply, 2));
    for (size_t s = 1; s <= 3; ++s) c.lone_talk[s] = {tell(1, l.lone, 0)};
    return c;
}

}  // namespace

// The designated initialisers must keep the order in which WaveData declares its fields, or this
// does not compile.
TrioWaveData trio_wave(const TrioLines& l) {
    return {.trap_reaction = trap_reaction(l),
            .trap_conclusion = trap_conclusion(l),
            .amulet = amulet_reaction(l),
            .amulet_conclusion = amulet_conclusion(l),
            .monster_alarm = monster_alarm(l),
            .monster_conclusion = monster_conclusion(l),
            .game_over = trio_game_over(l.shouts, true)};
}

GameOverSpec trio_game_over(const std::array<Told, 3>& shouts, bool dead_to_front) {
    GameOverSpec g;
    g.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) g.shout[i] = shouts[i - 1];
    g.dead_to_front = dead_to_front;
    return g;
}


// The closures keep the address of w, not a copy, so passing a temporary would leave them
// dangling. The screen is held by shared ownership instead.
WaveHandlers trio_wave_handlers(const TrioWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    WaveHandlers h;
    const TrioWaveData* d = &w;
    // Three arguments select the handler that plays the scene; the builder of the same name above
    // takes only the lines. The amulet call below is told apart the same way.
    h.trap_triggered = [d](int slot, int room) { trap_reaction(d->trap_reaction, slot, room); };
    h.trap_conclusion = [d] { trio_conclusion(d->trap_conclusion); };
    h.amulet = [d](double left, double right) { amulet_reaction(d->amulet, left, right); };
    h.amulet_conclusion = [d] { trio_conclusion(d->amulet_conclusion); };
    h.monster_battle = [d] { trio_monster_battle(*d); };
    h.monster_battle_conclusion = [d] { monster_conclusion(d->monster_conclusion); };
    h.game_over = [d, screen] { game_over(d->game_over, screen); };
    return h;
}

void trio_monster_battle(const TrioWaveData& w) { monster_alarm(w.monster_alarm); }

}  // namespace castle::family
