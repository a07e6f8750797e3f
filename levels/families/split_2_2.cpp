/*
 * Turns one table of a wave's lines into the step chains and settings that drive two pairs of
 * visitors, first apart and then as one group of four. split_2_2_wave fills the joined group's
 * data from four_as_one_wave, calls group_wave once for each pair, then adds the locked doors, the
 * join and the crazed visitor's battle. Nothing is played here: the functions only build and
 * return data, and share no state beyond the table they read. Chains are picked by visitor number
 * for one survivor and by the number living for more, so both sets must be filled for a scene to
 * be complete.
 */
#include "levels/families/split_2_2.h"

#include "levels/families/handlers_single_2.h"

namespace castle::family {

namespace {

// A line of the wave, or nothing where the wave has none.
Chain say(int who, const Told& t, int slot) {
    // An empty chain adds nothing when concatenated, so the scene closes up around a line not
    // given. Lines handed straight to tell skip this check.
    if (!t.given()) return {};
    return {tell(who, t, slot)};
}
// Zero or less gives no beat at all rather than a pause of no length, so a wave that leaves its
// wait table at the default 0 goes straight on to the blow.
Chain wait(double ms) { return ms > 0 ? Chain{pause(ms)} : Chain{}; }

// A lone member says only the words the wave gives it: by default none at
// an ordinary trap, and only the follower's at a first harvest.
TrapReactionSpec group_trap_reaction(int f, int s, int g, const SplitLines& w) {
    TrapReactionSpec r;
    r.approach = pair_approach(f, s, g);
    const size_t gi = static_cast<size_t>(g);
    for (int i : {f, s}) {
        // Indexed by visitor number, not by place in the pair: group 2 fills [3] and [4].
        auto& lone = r.lone[static_cast<size_t>(i)];
        const Chain blow = wait(w.lone_harvest_wait[static_cast<size_t>(i)]);
        const Told& first_word = w.lone_first_trap[static_cast<size_t>(i)];
        // Must be set before the first-trap chain, which copies it when this visitor has no word
        // of its own.
        lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        // The word takes the place of the pause between the door and the reveal, so a visitor with
        // a word does not also wait there.
        lone[kFirstOrdinary] = first_word.given() ? concat({{door()}, say(1, first_word, 0),
                                                            {reveal(), pause(), trap_room(), strike()}})
                                                  : lone[kLaterOrdinary];
        // The word is looked up by group and by place in the pair: visitor 4 takes
        // lone_harvest[2], visitor 3 takes lone_lead_harvest[2].
        const Chain first_sight = say(1, i == s ? w.lone_harvest[gi] : w.lone_lead_harvest[gi], 0);
        // With the flag set only visitor 3 shuts the door before speaking; visitors 1, 2 and 4
        // still speak first. In both orders the wait comes right before the strike, and the
        // harvest is marked as seen after it.
        lone[kFirstHarvest] = i == f && g == 2 && w.g2_lone_lead_harvest_inside
                                  ? concat({{door()}, first_sight, blow, {strike(), harvest_seen()}})
                                  : concat({first_sight, {door()}, blow, {strike(), harvest_seen()}});
        // The same wait as at a first harvest, but no word and no mark, since the harvest has been
        // met already.
        lone[kLaterHarvest] = concat({{door()}, blow, {strike()}});
    }
    auto& pair = r.by_count[2];
    // Group 1's room works as the trap shows; group 2's a second later.
    // Without a line the trap shows a second after the door shuts.
    const Chain first_word = w.pair_first[gi].given() ? say(1, w.pair_first[gi], 0) : Chain{pause()};
    pair[kFirstOrdinary] = g == 1 ? concat({{door()}, first_word, {reveal(), trap_room(), strike()}})
                                  : concat({{door()}, first_word, {reveal(), pause(), trap_room(), strike()}});
    // Both pauses stay whether or not the line is given, so a silent pair still waits on each side
    // of the reveal.
    pair[kLaterOrdinary] =
        concat({{door(), pause()}, say(1, w.pair_later[gi], 0), {reveal(), pause(), trap_room(), strike()}});
    pair[kFirstHarvest] =
        concat({say(1, w.pair_harvest[gi], 0), {door()}, wait(w.pair_first_harvest_wait[gi]), {strike(), harvest_seen()}});
    pair[kLaterHarvest] = {door(), strike()};
    return r;
}

// Builds every scene of one pair while apart. Group 1 is visitors 1 and 2, group 2 is 3 and 4;
// calm_mourner has an effect for group 2 only, so passing it for group 1 changes nothing.
PairWaveData group_wave(int g, const SplitLines& w, bool calm_mourner) {
    PairWaveData d;
    const int f = g == 1 ? 1 : 3, s = f + 1;
    const bool two = g == 2;
    const size_t gi = static_cast<size_t>(g);
    d.trap_reaction = group_trap_reaction(f, s, g, w);

    PairConclusionSpec& t = d.trap_conclusion;
    t.pair = {f, s};
    t.group = g;
    t.waits_for_group1 = two;
    // Group 2's talk is spoken by role 1 in slot 0, group 1's by role 2 in slot 1.
    t.first_talk = two ? say(1, w.g2_first_talk, 0) : say(2, w.g1_first_talk, 1);
    t.mourning[static_cast<size_t>(f)] = {.kneel = true,
                                          .stress_increase = true,
                                          .lines = {tell(1, two ? w.g2_lead_mourns_alone : w.g1_lead_mourns, 0)},
                                          .facing = Resume::partner_unless_turn_room};
    t.mourning[static_cast<size_t>(s)] = {.kneel = true,
                                          .stress_increase = true,
                                          .lines = {tell(1, two ? w.g2_follower_mourns_alone : w.g1_follower_mourns, 0)},
                                          .facing = Resume::room};
    // Group 2's mourners speak as if group 1 were there to find, or not.
    if (two) {
        // The fixed 3 and 4 are f and s for group 2, so these add to the entries filled just
        // above. The lead's waiting line may be left out; the follower's is told without that
        // check.
        t.mourning[3].lines_waiting = say(1, w.g2_lead_mourns_waiting, 0);
        t.mourning[4].lines_waiting = {tell(1, w.g2_follower_mourns_waiting, 0)};
    }

    AmuletReactionSpec& a = d.amulet;
    a.approach = pair_approach(f, s, g);
    // Only the first amulet has a word for a lone member, and without one the chain is just the
    // attack, the same as at a later amulet.
    a.lone[static_cast<size_t>(f)][kFirstAmulet] =
        concat({say(1, w.amulet_lead[gi], 0), {attack()}});
    a.lone[static_cast<size_t>(s)][kFirstAmulet] =
        concat({say(1, w.amulet_follower[gi], 0), {attack()}});
    a.lone[static_cast<size_t>(f)][kLaterAmulet] = {attack()};
    a.lone[static_cast<size_t>(s)][kLaterAmulet] = {attack()};
    a.by_count[2][kFirstAmulet] = {tell(1, w.amulet_pair[gi], 0), attack()};
    a.by_count[2][kLaterAmulet] = {attack()};

    PairConclusionSpec& ac = d.amulet_conclusion;
    ac.pair = {f, s};
    ac.group = g;
    ac.waits_for_group1 = two;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    // Lead and follower share their group's one line here, unlike at a trap, and differ only in
    // how they turn afterwards. No stress increase is set for this mourning.
    for (int i : {f, s}) {
        Mourning& m = ac.mourning[static_cast<size_t>(i)];
        m.kneel = true;
        m.facing = i == f ? Resume::partner_unless_turn_room : Resume::keep;
        m.lines = {tell(1, two ? w.g2_amulet_alone : w.g1_amulet_mourns, 0)};
        if (two) m.lines_waiting = {tell(1, w.g2_amulet_waiting, 0)};
    }

    MonsterAlarmSpec& m = d.monster_alarm;
    m.members = {f, s};
    m.group = g;
    // The other group's number: 3 - 1 = 2 and 3 - 2 = 1.
    m.guard_group = 3 - g;
    for (int i : {f, s}) {
        // The tables of words count visitors from 0 and the specs from 1, so visitor 3's cry is
        // read from [2] and stored at [3].
        const Told& own = w.group_monster_cries[static_cast<size_t>(i - 1)];
        m.cry[static_cast<size_t>(i)] = own.given() ? own : w.monster_cries[static_cast<size_t>(i - 1)];
        m.pose[static_cast<size_t>(i)] = Seq::Standby;
    }

    MonsterConclusionSpec& mc = d.monster_conclusion;
    mc.members = {f, s};
    mc.group = g;
    mc.waits_for_group1 = two;
    mc.calm_mourner = two && calm_mourner;
    mc.lone_stands = true;
    // Only group 2 gets waiting words, to match waits_for_group1, which is set for it alone.
    if (two) {
        mc.pair_talk = {tell(1, w.g2_monster_talk, 0)};
        mc.mourning[3] = {tell(1, w.g2_lead_monster_mourns, 0)};
        mc.mourning_waiting[3] = {tell(1, w.g2_lead_monster_waiting, 0)};
        mc.mourning[4] = {tell(1, w.g2_follower_monster_mourns, 0)};
        mc.mourning_waiting[4] = {tell(1, w.g2_follower_monster_waiting, 0)};
    } else {
        mc.pair_talk = {tell(1, w.g1_monster_talk, 0)};
        mc.mourning[1] = {tell(1, w.g1_lead_monster_mourns, 0)};
        mc.mourning[2] = {tell(1, w.g1_follower_monster_mourns, 0)};
    }

    GameOverSpec& go = d.game_over;
    go.members = {f, s};
    go.group = g;
    go.gold_background = false;
    go.dead_to_front = true;
    for (int i : {f, s}) go.shout[static_cast<size_t>(i)] = told(w.game_over[static_cast<size_t>(i - 1)], w.game_over_shown);
    return d;
}

}  // namespace

// Builds the scenes of all four as one group. It depends on the table alone, so it serves the
// joined group and also a wave that is never split.
CountingWaveData four_as_one_wave(const SplitLines& w) {
    CountingWaveData d;
    TrapReactionSpec& r = d.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    // Counts start at 2 because a single survivor takes its chain from lone, by visitor number.
    // Each count gets its own close-in, built for k members.
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        // The close-in walks the approach's members, whoever of them has
        // died since: the trap still works if one of them lives.
        const Chain spring = concat({close_in(k), {trap_room(), strike()}});
        // The word stands where the later trap has its first pause. At a first harvest, by
        // contrast, the lead speaks before the door shuts.
        chains[kFirstOrdinary] = concat({{door(), tell(1, w.joined_trap, 0), reveal(), pause()}, spring});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, spring});
        chains[kFirstHarvest] = concat({{tell(1, w.joined_harvest, 0), door()}, spring, {harvest_seen()}});
        chains[kLaterHarvest] = concat({{door()}, spring});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        // The silent case copies the later chain, so that one has to be filled first.
        lone[kFirstOrdinary] = w.joined_lone_trap_speaks
                                   ? Chain{door(), tell(1, w.joined_trap, 0), reveal(), pause(), trap_room(),
                                           strike()}
                                   : lone[kLaterOrdinary];
        lone[kFirstHarvest] = {tell(1, w.joined_harvest_lone, 0), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    CountingTrapSpec& t = d.trap_conclusion;
    // Role 2 opens after a first trap and role 1 answers; after a later one role 1 opens. Each
    // role speaks in the slot of its own number.
    t.pair_first = concat({say(2, w.joined_pair_first_2, 2), say(1, w.joined_pair_first_1, 1)});
    t.pair_later = concat({say(1, w.joined_pair_later_1, 1), say(2, w.joined_pair_later_2, 2)});
    t.lone_first = {tell(1, w.joined_lone_first, 1)};
    t.lone_later = {tell(1, w.joined_lone_later, 1)};
    t.none_pair_first = say(1, w.joined_none_pair, 1);
    t.none_lone_first = say(1, w.joined_none_lone, 1);

    AmuletReactionSpec& a = d.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{tell(1, w.joined_amulet, 0)}, close_in(k), {attack()}});
        // A fixed wait of 1000 stands where the first amulet has the lead's call, so the group
        // still holds before closing in.
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_in(k), {attack()}});
    }
    for (int i = 1; i <= 4; ++i) {
        a.lone[static_cast<size_t>(i)][kFirstAmulet] =
            w.joined_lone_amulet_silent
                ? Chain{attack()}
                : Chain{tell(1, w.joined_amulet_alone, 0), attack()};
        a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = d.amulet_conclusion;
    ac.pair_first = concat({say(2, w.joined_amulet_pair_2, 2), say(1, w.joined_amulet_pair_1, 1)});
    ac.pair_later = {tell(1, w.joined_amulet_later, 1)};
    ac.lone = {tell(1, w.joined_amulet_lone, 1)};

    MonsterAlarmSpec& m = d.monster_alarm;
    m.members = {1, 2, 3, 4};
    m.store_count = true;
    for (int i = 1; i <= 4; ++i) {
        m.cry[static_cast<size_t>(i)] = w.monster_cries[static_cast<size_t>(i - 1)];
        // Visitor 1 is given no pose, while the other three are put in standby. Apart, both
        // members of a pair are.
        m.pose[static_cast<size_t>(i)] = i == 1 ? Opt<Seq>() : Seq::Standby;
    }

    // Told by whether the monster killed.
    CountingMonsterSpec& mc = d.monster_conclusion;
    mc.by_monster_kill = true;
    mc.died_pair = concat({say(2, w.joined_monster_fallen_2, 2), say(1, w.joined_monster_fallen_1, 1)});
    mc.died_lone = {tell(1, w.joined_monster_lone, 1)};
    // Role 2 alone speaks the relief when two are left; role 1 has no line in this case.
    mc.none_pair = {tell(2, w.joined_monster_relief, 2)};
    mc.none_lone = {tell(1, w.joined_monster_relief_lone, 1)};

    // The plain game over brings all four to the front, the fallen too.
    GameOverSpec& go = d.game_over;
    go.members = {1, 2, 3, 4};
    go.dead_to_front = true;
    for (int i = 1; i <= 4; ++i) go.shout[static_cast<size_t>(i)] = told(w.game_over[static_cast<size_t>(i - 1)], w.game_over_shown);
    return d;
}

SplitWaveData split_2_2_wave(const SplitLines& w, bool calm_mourner) {
    SplitWaveData d;
    d.joined = four_as_one_wave(w);
    d.groups[1] = group_wave(1, w, calm_mourner);
    d.groups[2] = group_wave(2, w, calm_mourner);
    d.locked_door[1] = {.members = {1, 2}, .line = w.g1_locked};
    d.locked_door[2] = {.members = {3, 4}, .line = w.g2_locked};
    JoinSpec& j = d.join;
    j.group1 = {1, 2};
    j.group2 = {3, 4};
    j.target_carries = w.join_target_carries;
    // The speaker and group 2's first living by turns.
    auto talk = [](const std::array<Told, 4>& words) {
        // The first two lines are told unchecked and the last two drop out if not given. With
        // words[2] given and words[3] not, the talk runs role 1, role 2, role 1.
        return concat({{tell(1, words[0], 1), tell(2, words[1], 2)}, say(1, words[2], 1), say(2, words[3], 2)});
    };
    j.all_alive = talk(w.join_all);
    j.some_alive = talk(w.join_some);
    j.none_alive = {tell(1, w.join_none, 1)};
    CrazyBattleSpec& c = d.crazy_battle;
    c.group1 = {1, 2};
    // Only group 1's two visitors have cries in this battle, moved from places 0 and 1 in the
    // table to visitor numbers 1 and 2.
    c.cry[1] = w.crazy_cries[0];
    c.cry[2] = w.crazy_cries[1];
    c.gather = {2};
    return d;
}

}  // namespace castle::family
