#include "levels/families/split_2_2.h"

#include "levels/families/handlers_single_2.h"

namespace castle::family {

namespace {

constexpr double kWrap = 240;

// A line of the wave, or nothing where the wave has none.
Chain say(int who, const char* text, double ms = 3500, int slot = 0, double wrap = 0) {
    if (!text) return {};
    return {line(who, said(text), ms, slot, wrap)};
}
Chain wait(double ms) { return ms > 0 ? Chain{pause(ms)} : Chain{}; }

// A lone member says only the words the wave gives it: by default none at
// an ordinary trap, and only the follower's at a first harvest.
TrapReactionSpec group_trap_reaction(int f, int s, int g, const SplitLines& w) {
    TrapReactionSpec r;
    r.approach = pair_approach(f, s, g);
    const size_t gi = static_cast<size_t>(g);
    for (int i : {f, s}) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        const Chain blow = wait(w.lone_harvest_wait[static_cast<size_t>(i)]);
        const char* first_word = w.lone_first_trap[static_cast<size_t>(i)];
        lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstOrdinary] = first_word
                                   ? concat({{door()}, say(1, first_word), {reveal(), pause(), trap_room(), strike()}})
                                   : lone[kLaterOrdinary];
        const Chain first_sight = say(1, i == s ? w.lone_harvest[gi] : w.lone_lead_harvest[gi]);
        lone[kFirstHarvest] = i == f && g == 2 && w.g2_lone_lead_harvest_inside
                                  ? concat({{door()}, first_sight, blow, {strike(), harvest_seen()}})
                                  : concat({first_sight, {door()}, blow, {strike(), harvest_seen()}});
        lone[kLaterHarvest] = concat({{door()}, blow, {strike()}});
    }
    auto& pair = r.by_count[2];
    // Group 1's room works as the trap shows; group 2's a second later.
    // Without a line the trap shows a second after the door shuts.
    const Chain first_word = w.pair_first[gi] ? say(1, w.pair_first[gi]) : Chain{pause()};
    pair[kFirstOrdinary] = g == 1 ? concat({{door()}, first_word, {reveal(), trap_room(), strike()}})
                                  : concat({{door()}, first_word, {reveal(), pause(), trap_room(), strike()}});
    pair[kLaterOrdinary] =
        concat({{door(), pause()}, say(1, w.pair_later[gi]), {reveal(), pause(), trap_room(), strike()}});
    pair[kFirstHarvest] =
        concat({say(1, w.pair_harvest[gi], 3500, 0, w.pair_harvest_wrap[gi]), {door()}, wait(w.pair_first_harvest_wait[gi]), {strike(), harvest_seen()}});
    pair[kLaterHarvest] = {door(), strike()};
    return r;
}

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
    t.first_talk = two ? say(1, w.g2_first_talk, 3500, 0, w.g2_first_talk_wrap)
                       : say(2, w.g1_first_talk, 3500, 1, w.g1_first_talk_wrap);
    t.mourning[static_cast<size_t>(f)] = {.kneel = true,
                                          .stress_increase = true,
                                          .lines = {two ? line(1, said(w.g2_lead_mourns_alone))
                                                        : line(1, said(w.g1_lead_mourns), 3500, 0, w.trap_mourning_wrap)},
                                          .facing = Resume::partner_unless_turn_room};
    t.mourning[static_cast<size_t>(s)] = {.kneel = true,
                                          .stress_increase = true,
                                          .lines = {line(1, said(two ? w.g2_follower_mourns_alone : w.g1_follower_mourns),
                                                         w.follower_mourns_ms, 0,
                                                         two && w.g2_follower_alone_unwrapped ? 0 : w.trap_mourning_wrap)},
                                          .facing = Resume::room};
    // Group 2's mourners speak as if group 1 were there to find, or not.
    if (two) {
        t.mourning[3].lines_waiting = say(1, w.g2_lead_mourns_waiting, 3500, 0, w.g2_lead_mourns_waiting_wrap);
        t.mourning[4].lines_waiting = {
            line(1, said(w.g2_follower_mourns_waiting), w.follower_mourns_ms, 0, w.trap_mourning_wrap)};
    }

    AmuletReactionSpec& a = d.amulet;
    a.approach = pair_approach(f, s, g);
    a.lone[static_cast<size_t>(f)][kFirstAmulet] =
        concat({say(1, w.amulet_lead[gi], 3500, 0, w.amulet_lead_wrap[gi]), {attack()}});
    a.lone[static_cast<size_t>(s)][kFirstAmulet] =
        concat({say(1, w.amulet_follower[gi], 3500, 0, w.amulet_follower_wrap[gi]), {attack()}});
    a.lone[static_cast<size_t>(f)][kLaterAmulet] = {attack()};
    a.lone[static_cast<size_t>(s)][kLaterAmulet] = {attack()};
    a.by_count[2][kFirstAmulet] = {line(1, said(w.amulet_pair[gi]), 3500, 0, w.amulet_pair_wrap[gi]), attack()};
    a.by_count[2][kLaterAmulet] = {attack()};

    PairConclusionSpec& ac = d.amulet_conclusion;
    ac.pair = {f, s};
    ac.group = g;
    ac.waits_for_group1 = two;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    for (int i : {f, s}) {
        Mourning& m = ac.mourning[static_cast<size_t>(i)];
        m.kneel = true;
        m.facing = i == f ? Resume::partner_unless_turn_room : Resume::keep;
        m.lines = two ? Chain{line(1, said(w.g2_amulet_alone), w.amulet_mourns_ms, 0, w.g2_amulet_alone_wrap)}
                      : Chain{line(1, said(w.g1_amulet_mourns), w.amulet_mourns_ms, 0, kWrap)};
        if (two) m.lines_waiting = {line(1, said(w.g2_amulet_waiting), w.amulet_mourns_ms, 0, kWrap)};
    }

    MonsterAlarmSpec& m = d.monster_alarm;
    m.members = {f, s};
    m.group = g;
    m.guard_group = 3 - g;
    for (int i : {f, s}) {
        const char* own = w.group_monster_cries[static_cast<size_t>(i - 1)];
        m.cry[static_cast<size_t>(i)] = said(own ? own : w.monster_cries[static_cast<size_t>(i - 1)]);
        m.pose[static_cast<size_t>(i)] = Seq::Standby;
    }

    MonsterConclusionSpec& mc = d.monster_conclusion;
    mc.members = {f, s};
    mc.group = g;
    mc.waits_for_group1 = two;
    mc.calm_mourner = two && calm_mourner;
    mc.lone_stands = true;
    if (two) {
        mc.pair_talk = {line(1, said(w.g2_monster_talk), 3500, 0, w.g2_monster_talk_wrap)};
        mc.mourning[3] = {line(1, said(w.g2_lead_monster_mourns))};
        mc.mourning_waiting[3] = {line(1, said(w.g2_lead_monster_waiting), 3500, 0, w.g2_lead_monster_waiting_wrap)};
        mc.mourning[4] = {line(1, said(w.g2_follower_monster_mourns), w.g2_follower_monster_ms)};
        mc.mourning_waiting[4] = {line(1, said(w.g2_follower_monster_waiting), w.g2_follower_monster_ms, 0, kWrap)};
    } else {
        mc.pair_talk = {line(1, said(w.g1_monster_talk), 3500, 0, w.g1_monster_talk_wrap)};
        mc.mourning[1] = {line(1, said(w.g1_lead_monster_mourns), 3500, 0, kWrap)};
        mc.mourning[2] = {line(1, said(w.g1_follower_monster_mourns), w.g1_follower_monster_ms, 0, kWrap)};
    }

    GameOverSpec& go = d.game_over;
    go.members = {f, s};
    go.group = g;
    go.gold_background = false;
    go.dead_to_front = true;
    for (int i : {f, s}) go.shout[static_cast<size_t>(i)] = said(w.game_over[static_cast<size_t>(i - 1)]);
    return d;
}

}  // namespace

CountingWaveData four_as_one_wave(const SplitLines& w) {
    CountingWaveData d;
    TrapReactionSpec& r = d.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        // The close-in walks the approach's members, whoever of them has
        // died since: the trap still works if one of them lives.
        const Chain spring = concat({close_in(k), {trap_room(), strike()}});
        chains[kFirstOrdinary] = concat({{door(), line(1, said(w.joined_trap)), reveal(), pause()}, spring});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, spring});
        chains[kFirstHarvest] = concat({{line(1, said(w.joined_harvest), 3500, 0, kWrap), door()}, spring, {harvest_seen()}});
        chains[kLaterHarvest] = concat({{door()}, spring});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstOrdinary] = w.joined_lone_trap_speaks
                                   ? Chain{door(), line(1, said(w.joined_trap)), reveal(), pause(), trap_room(),
                                           strike()}
                                   : lone[kLaterOrdinary];
        lone[kFirstHarvest] = {line(1, said(w.joined_harvest_lone)), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    CountingTrapSpec& t = d.trap_conclusion;
    t.pair_first = concat(
        {say(2, w.joined_pair_first_2, 3500, 2),
         say(1, w.joined_pair_first_1, 3500, 1, w.joined_trap_answer_wrap.value_or(w.joined_answer_wrap))});
    t.pair_later = w.joined_pair_later_2
                       ? Chain{line(1, said(w.joined_pair_later_1), 3500, 1),
                               line(2, said(w.joined_pair_later_2), 3500, 2, w.joined_pair_later_2_wrap)}
                       : Chain{line(1, said(w.joined_pair_later_1), 3500, 1, kWrap)};
    t.lone_first = {line(1, said(w.joined_lone_first), 3500, 1)};
    t.lone_later = {line(1, said(w.joined_lone_later), 3500, 1, w.joined_lone_later_wrap)};
    if (w.joined_none_pair) t.none_pair_first = {line(1, said(w.joined_none_pair), 3500, 1, w.joined_none_pair_wrap)};
    if (w.joined_none_lone) t.none_lone_first = {line(1, said(w.joined_none_lone), 3500, 1)};

    AmuletReactionSpec& a = d.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{line(1, said(w.joined_amulet), 3500, 0, kWrap)}, close_in(k), {attack()}});
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_in(k), {attack()}});
    }
    for (int i = 1; i <= 4; ++i) {
        a.lone[static_cast<size_t>(i)][kFirstAmulet] =
            w.joined_lone_amulet_silent
                ? Chain{attack()}
                : Chain{line(1, said(w.joined_amulet_alone ? w.joined_amulet_alone : w.joined_amulet), 3500, 0,
                             w.joined_amulet_lone_wrap),
                        attack()};
        a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = d.amulet_conclusion;
    ac.pair_first = concat({say(2, w.joined_amulet_pair_2, 3500, 2),
                            say(1, w.joined_amulet_pair_1, 3500, 1, w.joined_amulet_answer_wrap)});
    ac.pair_later = {line(1, said(w.joined_amulet_later), 3500, 1, w.joined_amulet_later_wrap)};
    ac.lone = {line(1, said(w.joined_amulet_lone), 3500, 1, w.joined_amulet_survivor_wrap)};

    MonsterAlarmSpec& m = d.monster_alarm;
    m.members = {1, 2, 3, 4};
    m.store_count = true;
    for (int i = 1; i <= 4; ++i) {
        m.cry[static_cast<size_t>(i)] = said(w.monster_cries[static_cast<size_t>(i - 1)]);
        m.pose[static_cast<size_t>(i)] = i == 1 ? Opt<Seq>() : Seq::Standby;
    }

    // Told by whether the monster killed.
    CountingMonsterSpec& mc = d.monster_conclusion;
    mc.by_monster_kill = true;
    mc.died_pair = concat(
        {say(2, w.joined_monster_fallen_2, 3500, 2), say(1, w.joined_monster_fallen_1, 3500, 1, w.joined_answer_wrap)});
    mc.died_lone = {line(1, said(w.joined_monster_lone), 3500, 1, w.joined_monster_lone_wrap)};
    mc.none_pair = {line(2, said(w.joined_monster_relief), 3500, 2, w.joined_monster_relief_wrap)};
    const char* relief_lone = w.joined_monster_relief_lone ? w.joined_monster_relief_lone : w.joined_monster_relief;
    mc.none_lone = {line(1, said(relief_lone), 3500, 1, w.joined_monster_relief_wrap)};

    // The plain game over brings all four to the front, the fallen too.
    GameOverSpec& go = d.game_over;
    go.members = {1, 2, 3, 4};
    go.dead_to_front = true;
    for (int i = 1; i <= 4; ++i) go.shout[static_cast<size_t>(i)] = said(w.game_over[static_cast<size_t>(i - 1)]);
    return d;
}

SplitWaveData split_2_2_wave(const SplitLines& w, bool calm_mourner) {
    SplitWaveData d;
    d.joined = four_as_one_wave(w);
    d.groups[1] = group_wave(1, w, calm_mourner);
    d.groups[2] = group_wave(2, w, calm_mourner);
    d.locked_door[1] = {.members = {1, 2}, .line = said(w.g1_locked), .wrap = kWrap};
    d.locked_door[2] = {.members = {3, 4}, .line = said(w.g2_locked), .wrap = w.g2_locked_wrap};
    JoinSpec& j = d.join;
    j.group1 = {1, 2};
    j.group2 = {3, 4};
    j.target_carries = w.join_target_carries;
    // The speaker and group 2's first living by turns.
    auto talk = [](const std::array<const char*, 4>& words, const std::array<double, 2>& wraps,
                   const std::optional<double>& third_wrap) {
        Chain c = {line(1, said(words[0]), 3500, 1, wraps[0]), line(2, said(words[1]), 3500, 2, wraps[1])};
        if (!words[2]) return c;
        if (!words[3]) return concat({c, {line(1, said(words[2]), 4500, 1, third_wrap.value_or(kWrap))}});
        return concat({c, {line(1, said(words[2]), 3500, 1, third_wrap.value_or(0)), line(2, said(words[3]), 3500, 2, kWrap)}});
    };
    j.all_alive = talk(w.join_all, w.join_all_wraps, w.join_all_third_wrap);
    j.some_alive = talk(w.join_some, w.join_some_wraps, w.join_some_third_wrap);
    j.none_alive = {line(1, said(w.join_none), 3500, 1, kWrap)};
    CrazyBattleSpec& c = d.crazy_battle;
    c.group1 = {1, 2};
    c.cry[1] = said(w.crazy_cries[0]);
    c.cry[2] = said(w.crazy_cries[1]);
    c.cry_wrap[1] = c.cry_wrap[2] = w.crazy_cry_wrap;
    c.gather = {2};
    return d;
}

}  // namespace castle::family
