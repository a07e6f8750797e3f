// Wave 2: a priest and a demon hunter in each of two groups, every one a
// caster; the two-and-two family's scenes with this wave's lines, and the
// lines this wave says otherwise: most stand on one line, the mourners
// take their time, and the meeting is three lines long.
#include "levels/families/split_2_2.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_lines.h"

namespace castle::level_16 {

namespace {

using namespace family;
namespace l = level_16_lines::w2;
constexpr double kWrap = 240;

SplitWaveData make_wave_2() {
    const SplitLines& w = l::kSplit;
    // Group 2's mourner of the monster waits for the join "Calm".
    SplitWaveData d = split_2_2_wave(w, true);

    for (int g = 1; g <= 2; ++g) {
        PairWaveData& group = d.groups[static_cast<size_t>(g)];
        const size_t gi = static_cast<size_t>(g);
        const int f = g == 1 ? 1 : 3, s = f + 1;
        // At a charm a lone member speaks on one line; group 1's pair too.
        group.amulet.lone[static_cast<size_t>(f)][kFirstAmulet] = {line(1, said(w.amulet_lead[gi]), {.ms = 3500, .slot = 0, .wrap = 0}),
                                                                  attack()};
        group.amulet.lone[static_cast<size_t>(s)][kFirstAmulet] = {
            line(1, said(w.amulet_follower[gi]), {.ms = 3500, .slot = 0, .wrap = 0}), attack()};
        group.amulet.by_count[2][kFirstAmulet] = {line(1, said(w.amulet_pair[gi]), {.ms = 3500, .slot = 0, .wrap = g == 1 ? 0 : kWrap}),
                                                  attack()};
        // A mourner at a charm grieves as long as anyone else speaks.
        for (int i : {f, s}) {
            Mourning& m = group.amulet_conclusion.mourning[static_cast<size_t>(i)];
            m.lines = g == 2 ? Chain{line(1, said(w.g2_amulet_alone), {.ms = 3500, .slot = 0, .wrap = 0})}
                             : Chain{line(1, said(w.g1_amulet_mourns), {.ms = 3500, .slot = 0, .wrap = kWrap})};
            if (g == 2) m.lines_waiting = {line(1, said(w.g2_amulet_waiting), {.ms = 3500, .slot = 0, .wrap = kWrap})};
        }
        // After the monster the pair's relief is one line.
        group.monster_conclusion.pair_talk = {
            line(1, said(g == 1 ? w.g1_monster_talk : w.g2_monster_talk), {.ms = 3500, .slot = 0, .wrap = 0})};
    }
    // Group 1's hunter left alone says nothing at a first harvest; the
    // pair's dismay there wraps.
    TrapReactionSpec& r1 = d.groups[1].trap_reaction;
    r1.lone[2][kFirstHarvest] = {door(), strike(), harvest_seen()};
    r1.by_count[2][kFirstHarvest] = {line(1, said(w.pair_harvest[1]), {.ms = 3500, .slot = 0, .wrap = kWrap}), door(),
                                     strike(),
                                     harvest_seen()};
    // Group 2's priest urges the other on in one line after its first trap.
    d.groups[2].trap_conclusion.first_talk = {line(1, said(w.g2_first_talk), {.ms = 3500, .slot = 0, .wrap = 0})};

    // The four as one: after a trap the answer and a lone curse stand on
    // one line.
    CountingWaveData& j = d.joined;
    j.trap_conclusion.pair_first = {tell(2, w.joined_pair_first_2, 2),
                                    line(1, said(w.joined_pair_first_1), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.trap_conclusion.lone_later = {line(1, said(w.joined_lone_later), {.ms = 3500, .slot = 1, .wrap = 0})};
    // A lone survivor at a charm breaks it in one line of its own.
    for (size_t i = 1; i <= 4; ++i)
        j.amulet.lone[i][kFirstAmulet] = {line(1, said(l::kLoneAmulet), {.ms = 3500, .slot = 0, .wrap = 0}), attack()};
    j.amulet_conclusion.pair_first = {tell(2, w.joined_amulet_pair_2, 2),
                                      line(1, said(w.joined_amulet_pair_1), {.ms = 3500, .slot = 1, .wrap = 260})};
    j.amulet_conclusion.pair_later = {line(1, said(w.joined_amulet_later), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.amulet_conclusion.lone = {line(1, said(w.joined_amulet_lone), {.ms = 3500, .slot = 1, .wrap = 0})};
    // After the monster only the warning of more to come wraps.
    j.monster_conclusion.died_lone = {line(1, said(w.joined_monster_lone), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.monster_conclusion.none_pair = {line(2, said(w.joined_monster_relief), {.ms = 3500, .slot = 2, .wrap = 0})};
    j.monster_conclusion.none_lone = {line(1, said(w.joined_monster_relief), {.ms = 3500, .slot = 1, .wrap = 0})};

    // The meeting: the speaker, group 2's first living, the speaker again.
    d.join.all_alive = {tell(1, w.join_all[0], 1), tell(2, w.join_all[1], 2),
                        line(1, said(w.join_all[2]), {.ms = 3500, .slot = 1, .wrap = kWrap})};
    d.join.some_alive = {tell(1, w.join_some[0], 1), tell(2, w.join_some[1], 2),
                         line(1, said(w.join_some[2]), {.ms = 3500, .slot = 1, .wrap = 0})};
    d.join.none_alive = {tell(1, w.join_none, 1)};
    return d;
}

}  // namespace

const SplitWaveData& wave_2() {
    static const SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_16
