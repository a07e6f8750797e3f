// Wave 3, four soldiers in two groups of two: the split family's scenes
// with this wave's lines, and where this wave speaks otherwise than the
// family: one line where the family has an answer, its own wraps, and a
// lone soldier silent at an amulet.
#include "levels/families/split_2_2.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"

namespace castle::level_17 {

namespace {

using namespace family;
constexpr double kW = 240;
const SplitLines& w = level_17_lines::w3::kSplit;

void group_lines(SplitWaveData& d, int g) {
    const int f = g == 1 ? 1 : 3, s = f + 1;
    const size_t gi = static_cast<size_t>(g);
    const size_t fi = static_cast<size_t>(f), si = static_cast<size_t>(s);
    PairWaveData& p = d.groups[gi];

    // The pair's first harvest: group 1's word wrapped, group 2's on one line.
    p.trap_reaction.by_count[2][kFirstHarvest] = {line(1, said(w.pair_harvest[gi]), {.ms = 3500, .slot = 0, .wrap = g == 1 ? kW : 0}),
                                                  door(),
                                                  strike(), harvest_seen()};
    // After a trap: both standing, the exchange speaker's line (group 1's
    // second soldier in the first's slot, group 2's first in his own).
    PairConclusionSpec& t = p.trap_conclusion;
    t.first_talk = g == 1 ? Chain{tell(2, w.g1_first_talk, 1)}
                          : Chain{line(1, said(w.g2_first_talk), {.ms = 3500, .slot = 0, .wrap = 0})};
    t.mourning[fi].lines = {tell(1, g == 1 ? w.g1_lead_mourns : w.g2_lead_mourns_alone, 0)};
    t.mourning[si].lines = {tell(1, g == 1 ? w.g1_follower_mourns : w.g2_follower_mourns_alone, 0)};
    if (g == 2) {
        t.mourning[fi].lines_waiting = {tell(1, w.g2_lead_mourns_waiting, 0)};
        t.mourning[si].lines_waiting = {tell(1, w.g2_follower_mourns_waiting, 0)};
    }

    // At an amulet a lone soldier strikes without a word; the pair's lead
    // speaks while every amulet stands.
    AmuletReactionSpec& a = p.amulet;
    a.lone[fi][kFirstAmulet] = {attack()};
    a.lone[si][kFirstAmulet] = {attack()};
    a.by_count[2][kFirstAmulet] = {line(1, said(w.amulet_pair[gi]), {.ms = 3500, .slot = 0, .wrap = g == 1 ? kW : 0}),
                                   attack()};
    // After it, a mourner kneels for 2000 ms; group 2's, while group 1 is
    // out there, says he will wait (wrapped).
    PairConclusionSpec& ac = p.amulet_conclusion;
    for (size_t i : {fi, si}) {
        ac.mourning[i].lines = {line(1, said(g == 1 ? w.g1_amulet_mourns : w.g2_amulet_alone), {.ms = 2000, .slot = 0, .wrap = 0})};
        if (g == 2) ac.mourning[i].lines_waiting = {tell(1, w.g2_amulet_waiting, 0)};
    }

    // After the monster: the first's turned line, unwrapped; a mourner's
    // 3500 ms (the first) or 4000 ms (the second); group 2's first, while
    // group 1 is out there, wrapped.
    MonsterConclusionSpec& mc = p.monster_conclusion;
    mc.pair_talk = {line(1, said(g == 1 ? w.g1_monster_talk : w.g2_monster_talk), {.ms = 3500, .slot = 0, .wrap = 0})};
    mc.mourning[fi] = {line(1, said(g == 1 ? w.g1_lead_monster_mourns : w.g2_lead_monster_mourns), {.ms = 3500, .slot = 0, .wrap = 0})};
    mc.mourning[si] = {
        line(1, said(g == 1 ? w.g1_follower_monster_mourns : w.g2_follower_monster_mourns), {.ms = 4000, .slot = 0, .wrap = 0})};
    if (g == 2) {
        mc.mourning_waiting[fi] = {tell(1, w.g2_lead_monster_waiting, 0)};
        mc.mourning_waiting[si] = {line(1, said(w.g2_follower_monster_waiting), {.ms = 4000, .slot = 0, .wrap = 0})};
    }
}

SplitWaveData make_wave_3() {
    SplitWaveData d = split_2_2_wave(w, false);
    // Whoever falls during a lure is out of the episode: a pair member dead
    // in the pause leaves its partner to act alone.
    for (auto* a : {&d.joined.trap_reaction.approach, &d.joined.amulet.approach, &d.groups[1].trap_reaction.approach,
                    &d.groups[1].amulet.approach, &d.groups[2].trap_reaction.approach, &d.groups[2].amulet.approach})
        a->recount_at_lure = true;
    group_lines(d, 1);
    group_lines(d, 2);

    // The four as one group: one line wherever the family has two, and
    // only the later trap exchange wrapped.
    CountingWaveData& j = d.joined;
    for (int k = 2; k <= 4; ++k) {
        auto& chains = j.trap_reaction.by_count[static_cast<size_t>(k)];
        chains[kFirstOrdinary] = concat({{door(), tell(1, w.joined_trap, 0), reveal(), pause()},
                                         close_in(k), {trap_room(), strike()}});
        chains[kFirstHarvest] =
            concat({{tell(1, w.joined_harvest, 0), door()}, close_in(k), {trap_room(), strike()},
                    {harvest_seen()}});
        j.amulet.by_count[static_cast<size_t>(k)][kFirstAmulet] =
            concat({{line(1, said(w.joined_amulet), {.ms = 3500, .slot = 0, .wrap = 0})}, close_in(k), {attack()}});
    }
    for (int i = 1; i <= 4; ++i)
        j.trap_reaction.lone[static_cast<size_t>(i)][kFirstHarvest] = {
            tell(1, w.joined_harvest_lone, 0), door(), strike(), harvest_seen()};
    j.trap_conclusion.pair_first = {tell(2, w.joined_pair_first_2, 2)};
    j.trap_conclusion.pair_later = {tell(1, w.joined_pair_later_1, 1)};
    j.trap_conclusion.lone_first = {tell(1, w.joined_lone_first, 1)};
    j.trap_conclusion.lone_later = {line(1, said(w.joined_lone_later), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.amulet_conclusion.pair_first = {tell(2, w.joined_amulet_pair_2, 2)};
    j.amulet_conclusion.pair_later = {line(1, said(w.joined_amulet_later), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.amulet_conclusion.lone = {line(1, said(w.joined_amulet_lone), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.monster_conclusion.died_pair = {tell(2, w.joined_monster_fallen_2, 2)};
    j.monster_conclusion.died_lone = {line(1, said(w.joined_monster_lone), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.monster_conclusion.none_pair = {line(2, said(w.joined_monster_relief), {.ms = 3500, .slot = 2, .wrap = 0})};
    j.monster_conclusion.none_lone = {line(1, said(w.joined_monster_relief_lone), {.ms = 3500, .slot = 1, .wrap = 0})};
    // The reunion: the call and group 2's answer; with nobody left to
    // answer, the speaker's one line.
    JoinSpec& join = d.join;
    join.all_alive = {tell(1, w.join_all[0], 1), tell(2, w.join_all[1], 2)};
    join.some_alive = {tell(1, w.join_some[0], 1), tell(2, w.join_some[1], 2)};
    join.none_alive = {line(1, said(w.join_none), {.ms = 3500, .slot = 1, .wrap = 0})};
    return d;
}

}  // namespace

const SplitWaveData& wave_3() {
    static const SplitWaveData d = make_wave_3();
    return d;
}

}  // namespace castle::level_17
