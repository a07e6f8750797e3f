// Waves 1 and 2: the four as one group of the two-and-two family (its joined
// scenes), and the two-and-two split itself, each with the wave's lines.
// Where these soldiers' lines go on one line, or last longer, than the
// family's, the scene is written here with the wave's own.
#include "levels/families/split_2_2.h"
#include "levels/level_18/level_18_handler_data.h"
#include "levels/level_18/level_18_lines.h"

namespace castle::level_18 {

namespace {

using namespace family;
constexpr double kWrap = 240;

// The joined four's words after a trap, at an amulet, after it and after
// the monster, on one line where the wave says so.
void joined_lines(CountingWaveData& w, const SplitLines& l, double pair_later_wrap) {
    w.trap_conclusion.pair_first = {tell(2, l.joined_pair_first_2, 2)};
    w.trap_conclusion.pair_later = {line(1, said(l.joined_pair_later_1), {.ms = 3500, .slot = 1, .wrap = pair_later_wrap})};
    w.trap_conclusion.lone_first = {tell(1, l.joined_lone_first, 1)};
    w.trap_conclusion.lone_later = {line(1, said(l.joined_lone_later), {.ms = 3500, .slot = 1, .wrap = 0})};
    for (int k = 2; k <= 4; ++k)
        w.amulet.by_count[static_cast<size_t>(k)][kFirstAmulet] =
            concat({{line(1, said(l.joined_amulet), {.ms = 3500, .slot = 0, .wrap = 0})}, close_in(k), {attack()}});
    w.amulet_conclusion.pair_first = {tell(2, l.joined_amulet_pair_2, 2)};
    w.amulet_conclusion.pair_later = {line(1, said(l.joined_amulet_later), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.amulet_conclusion.lone = {tell(1, l.joined_amulet_lone, 1)};
    w.monster_conclusion.died_pair = {tell(2, l.joined_monster_fallen_2, 2)};
    w.monster_conclusion.died_lone = {line(1, said(l.joined_monster_lone), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.monster_conclusion.none_pair = {line(2, said(l.joined_monster_relief), {.ms = 3500, .slot = 2, .wrap = 0})};
    w.monster_conclusion.none_lone = {line(1, said(l.joined_monster_relief_lone), {.ms = 3500, .slot = 1, .wrap = 0})};
}

family::CountingWaveData make_wave_1() {
    const SplitLines& l = level_18_lines::w1::kLines;
    family::CountingWaveData w = four_as_one_wave(l);
    // A group that was four from the start tells its losses to the monster
    // by its living count.
    w.monster_conclusion.by_monster_kill = false;
    joined_lines(w, l, 0);
    return w;
}

family::SplitWaveData make_wave_2() {
    const SplitLines& l = level_18_lines::w2::kLines;
    family::SplitWaveData w = split_2_2_wave(l, false);
    joined_lines(w.joined, l, kWrap);
    for (int g : {1, 2}) {
        PairWaveData& d = w.groups[static_cast<size_t>(g)];
        // The pair's lead calls out on one line.
        d.amulet.by_count[2][kFirstAmulet] = {line(1, said(l.amulet_pair[static_cast<size_t>(g)]), {.ms = 3500, .slot = 0, .wrap = 0}),
                                              attack()};
    }
    // Mourners kneel by the body with their words on one line.
    PairWaveData& g1 = w.groups[1];
    for (int i : {1, 2}) g1.amulet_conclusion.mourning[static_cast<size_t>(i)].lines = {
        line(1, said(l.g1_amulet_mourns), {.ms = 2000, .slot = 0, .wrap = 0})};
    g1.monster_conclusion.mourning[1] = {line(1, said(l.g1_lead_monster_mourns), {.ms = 3500, .slot = 0, .wrap = 0})};
    g1.monster_conclusion.mourning[2] = {line(1, said(l.g1_follower_monster_mourns), {.ms = l.g1_follower_monster_mourns.ms, .slot = 0, .wrap = 0})};
    PairWaveData& g2 = w.groups[2];
    for (int i : {3, 4}) {
        Mourning& m = g2.amulet_conclusion.mourning[static_cast<size_t>(i)];
        m.lines = {tell(1, l.g2_amulet_alone, 0)};
        m.lines_waiting = {line(1, said(l.g2_amulet_waiting), {.ms = 2000, .slot = 0, .wrap = 0})};
    }
    g2.monster_conclusion.mourning[3] = {tell(1, l.g2_lead_monster_mourns, 0)};
    g2.monster_conclusion.mourning_waiting[3] = {line(1, said(l.g2_lead_monster_waiting), {.ms = 3500, .slot = 0, .wrap = 0})};
    g2.monster_conclusion.mourning[4] = {tell(1, l.g2_follower_monster_mourns, 0)};
    g2.monster_conclusion.mourning_waiting[4] = {
        line(1, said(l.g2_follower_monster_waiting), {.ms = l.g2_follower_monster_waiting.ms, .slot = 0, .wrap = 0})};
    w.join.none_alive = {line(1, said(l.join_none), {.ms = 3500, .slot = 1, .wrap = 0})};
    return w;
}

}  // namespace

const family::CountingWaveData& wave_1() {
    static const family::CountingWaveData w = make_wave_1();
    return w;
}

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_18
