// The two-and-one split wave, built from its words: group 1's pair and
// group 2's lone visitor while apart, the three once joined, the doors,
// the meeting's frame and the crazed visitor.
#include "levels/families/split_2_1_wave.h"

#include "rules/visitor_rules.h"

namespace castle::family {

namespace {

using script::Anim;

// One line of a chain whose cast is {a, b, the dead}, chosen by who lies
// dead: the words and the speaker differ with the one lost.
Beat by_the_dead(std::array<Beat, 4> lines) {
    return own([lines](const std::shared_ptr<Episode>& e) {
        const int dead = e->visitor(3);
        return script::seq(steps_of({lines[static_cast<size_t>(dead >= 1 && dead <= 3 ? dead : 3)]}, e));
    });
}
// The two survivors' line by the dead: the first's for visitor 1 lost,
// the second's for the others, each in `slot`.
Beat survivors_by_dead(const std::array<Told, 4>& words, int slot) {
    return by_the_dead({Beat{}, tell(1, words[1], slot), tell(2, words[2], slot), tell(2, words[3], slot)});
}

// Group 1 or the three: an ordinary trap shows after `wait` and works a
// second later; the timers in role `slot`'s slot.
Chain ordinary(double wait = 1000, int slot = 0) {
    return {door(), pause(wait, slot), reveal(), pause(1000, slot), trap_room(), strike()};
}
Chain harvest(bool first, int slot = 0) {
    Chain c = {door(), pause(1000, slot), strike()};
    if (first) c.push_back(harvest_seen());
    return c;
}
// A visitor alone at a trap says nothing.
TrapChains silent_alone(double later_wait = 1000) {
    return {ordinary(), ordinary(later_wait), harvest(true), harvest(false)};
}

// The game over of these members of a group: their shouts, every sprite
// to the front; the gold behind the destroyed room only for the three.
GameOverSpec lost_by(std::vector<int> members, int group, bool gold_background, const Split21Lines& words) {
    GameOverSpec g;
    for (int i : members) g.shout[static_cast<size_t>(i)] = words.game_over[static_cast<size_t>(i)];
    g.members = std::move(members);
    g.group = group;
    g.gold_background = gold_background;
    g.dead_to_front = true;
    return g;
}

// ---------------------------------------------------------------- group 1 apart: the pair

PairWaveData group1(const Split21Lines& words) {
    PairWaveData w;
    // Whoever died on the way to the object is out of the scene: a lone
    // survivor goes on alone.
    w.trap_reaction.approach = pair_approach();
    w.trap_reaction.approach.recount_at_lure = true;
    w.amulet.approach = w.trap_reaction.approach;

    auto& r = w.trap_reaction;
    // Alone, the follower takes its time over a trap it has seen before.
    r.lone[1] = silent_alone();
    r.lone[2] = silent_alone(3500);
    auto& pair = r.by_count[2];
    const auto& ft = words.pair_first_trap;
    const auto& fh = words.pair_first_harvest;
    pair[kFirstOrdinary] = {door(),  tell(1, ft[0], 0), tell(2, ft[1], 0), reveal(),
                            pause(), tell(1, ft[2], 0), trap_room(),       strike()};
    pair[kLaterOrdinary] = ordinary();
    pair[kFirstHarvest] = {tell(1, fh[0], 0), tell(2, fh[1], 0), door(), tell(1, fh[2], 0), strike(), harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(), pause(), strike()};

    auto& t = w.trap_conclusion;
    // Both alive: no word, on at once (the first such end marks the wave's).
    t.both_talk = true;
    t.mourning[1] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {tell(1, words.trap_mourning[1], 0)},
                     .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {tell(1, words.trap_mourning[2], 0)},
                     .facing = Resume::room};

    auto& a = w.amulet;
    for (int s : {1, 2}) a.lone[static_cast<size_t>(s)] = {Chain{attack()}, Chain{attack()}};
    a.by_count[2] = {Chain{tell(1, words.pair_amulet[0], 0), tell(2, words.pair_amulet[1], 0), attack()},
                     Chain{attack()}};

    auto& ac = w.amulet_conclusion;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    ac.mourning[1] = {.kneel = true, .lines = {tell(1, words.amulet_mourning[1], 0)},
                      .facing = Resume::partner_unless_turn_room};
    ac.mourning[2] = {.kneel = true, .lines = {tell(1, words.amulet_mourning[2], 0)}, .facing = Resume::keep};

    auto& m = w.monster_alarm;
    m.members = {1, 2};
    m.cry[1] = words.monster_cries[1];
    m.cry[2] = words.monster_cries[2];
    m.pose[1] = Seq::Standby;
    m.pose[2] = Seq::Standby;
    // The monster busy with group 2 is not sent at them.
    m.guard_group = 2;

    auto& mc = w.monster_conclusion;
    mc.n = 2;
    mc.lone_stands = true;
    mc.pair_talk = {tell(1, words.pair_monster_talk[0], 1), tell(2, words.pair_monster_talk[1], 1)};
    mc.mourning[1] = {tell(1, words.monster_mourning[1], 0)};
    mc.mourning[2] = {tell(1, words.monster_mourning[2], 0)};

    w.game_over = lost_by({1, 2}, 1, false, words);
    return w;
}

// ---------------------------------------------------------------- group 2 apart: visitor 3 alone

SingleHandlersSpec group2(const Split21Lines& words) {
    SingleHandlersSpec w;
    w.who = 3;
    w.group = 2;
    w.monster_end_stands = true;
    TrapReactionSpec& r = w.trap;
    r.approach.members = {3};
    r.approach.group = 2;
    r.approach.lone_lure_in_own_slot = true;
    r.lone[3] = silent_alone();

    w.amulet.approach.members = {3};
    w.amulet.approach.group = 2;
    w.amulet.lone[3] = {Chain{attack()}, Chain{attack()}};

    w.alarm.members = {3};
    w.alarm.group = 2;
    w.alarm.cry[3] = words.lone_cry;
    w.alarm.pose[3] = Seq::Standby;

    w.monster_end = {tell(1, words.lone_monster_end, 0)};

    w.game_over = lost_by({3}, 2, false, words);
    return w;
}

// ---------------------------------------------------------------- the three, joined

// Laments: the lone survivor (cast {s, d1, d2}); two survivors (cast {a,
// b, the dead}), the line by the one lost, in b's slot.
void laments(TrioConclusionSpec& c, const TrioLaments& l) {
    for (size_t s = 1; s <= 3; ++s) c.lone_mourning[s] = {tell(1, l.alone[s], 0)};
    c.pair_mourning = {survivors_by_dead(l.by_dead, 2)};
}

TrioWaveData joined(const Split21Lines& words) {
    TrioWaveData w;
    ApproachSpec three;
    three.members = {1, 2, 3};
    three.group_anim = Anim::walk;
    three.recount_at_lure = true;

    auto& r = w.trap_reaction;
    r.approach = three;
    for (size_t s = 1; s <= 3; ++s) r.lone[s] = silent_alone();
    // Two: a first trap's timers in the partner's slot, a later one's in
    // the lead's; a harvest leaves the group's record alone.
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = ordinary(1000, 2);
    pair[kLaterOrdinary] = ordinary();
    pair[kFirstHarvest] = {door(), pause(1000, 2), strike()};
    pair[kLaterHarvest] = {door(), pause(), strike()};
    // Three: the second steps back in from beyond the far side.
    auto& trio = r.by_count[3];
    trio[kFirstOrdinary] = {door(), tell(1, words.joined_alarm, 0), reveal(), pause(), step_in(2), trap_room(),
                            strike()};
    trio[kLaterOrdinary] = {door(), pause(), reveal(), pause(), step_in(2), trap_room(), strike()};
    trio[kFirstHarvest] = {door(), pause(), harvest_seen(), step_in(2, Anim::keep), trap_room(), strike()};
    trio[kLaterHarvest] = {door(), pause(), step_in(2, Anim::keep), trap_room(), strike()};

    auto& t = w.trap_conclusion;
    laments(t, words.trap_laments);
    // The three's first trap end: they stand a while, wordless.
    t.trio_first = {pause(3500, 1)};

    auto& a = w.amulet;
    a.approach = three;
    a.approach.standby_at_lure[3] = true;
    a.approach.trigger_delay[3] = 1000;
    for (int s = 1; s <= 3; ++s) a.lone[static_cast<size_t>(s)] = {Chain{attack()}, Chain{attack()}};
    a.by_count[2] = {Chain{attack()}, Chain{attack()}};
    a.by_count[3] = {Chain{tell(1, words.joined_amulet, 1), step_in(2), attack()},
                     Chain{step_in(2), attack()}};

    auto& ac = w.amulet_conclusion;
    ac.ease = true;
    laments(ac, words.amulet_laments);

    auto& m = w.monster_alarm;
    m.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) m.cry[i] = words.monster_cries[i];
    m.pose[2] = Seq::Standby;
    m.pose[3] = Seq::Standby;

    auto& mc = w.monster_conclusion;
    mc.n = 3;
    mc.lone_stands = true;
    mc.trio_talk = {tell(1, words.joined_taunt, 1)};
    // The walker's slot holds the line, whoever says it.
    mc.pair_talk = {survivors_by_dead(words.monster_by_dead, 1)};

    w.game_over = lost_by({1, 2, 3}, 1, true, words);
    return w;
}

}  // namespace

TwoOneWaveData split_2_1_wave(const Split21Lines& words) {
    TwoOneWaveData w;
    w.joined = joined(words);
    w.group1 = group1(words);
    w.group2 = group2(words);
    w.locked_door[1] = {.members = {1, 2}, .line = words.locked[1]};
    w.locked_door[2] = {.members = {3}, .line = words.locked[2]};
    JoinSpec& j = w.join;
    j.group1 = {1, 2};
    j.group2 = {3};
    j.runner_faces_meeting = true;
    // The follower drops to its knees by visitor 3.
    j.kneels_on_arrival[2] = true;
    CrazyBattleSpec& c = w.crazy_battle;
    c.group1 = {1, 2};
    c.cry[1] = words.crazy_cries[1];
    c.cry[2] = words.crazy_cries[2];
    c.gather = {2};
    return w;
}

SplitWaveHandlers split_2_1_handlers(const TwoOneWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    const TwoOneWaveData* d = &w;
    SplitWaveHandlers h;
    h.by_side[kJoined] = trio_wave_handlers(d->joined, screen);
    h.by_side[kGroup1] = handlers_single_2(d->group1, screen);
    h.by_side[kGroup2] = handlers_single_1(d->group2, screen);
    for (size_t g = 1; g <= 2; ++g) h.locked_door[g] = [d, g] { locked_door(d->locked_door[g]); };
    h.join = [d](int speaker) { join(d->join, speaker); };
    h.crazy_battle = [d] { crazy_battle(d->crazy_battle); };
    return h;
}

}  // namespace castle::family
