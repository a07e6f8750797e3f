// The three-and-three split wave, built from its words: the joined form of
// six and one form of three for each group, group 2 waiting for group 1
// where the form says so.
#include "levels/families/handlers_split_3_3.h"

#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle::family {

namespace {

Chain spoken(const Told& s) { return {tell(1, s, 0)}; }

// The joined six at an amulet, once the rally is said: the living count
// then picks who closes in and who strikes, among those ranked when they
// were drawn. Of six ranked with five left, the sixth stays standing by,
// and strikes once none of the five lives.
Beat close_in_and_strike_as_they_stand() {
    return own([](const std::shared_ptr<Episode>& e) -> script::Step {
        return [e](const script::Next& next) {
            const int n = groups::living_count(1);
            if (n < 2) {
                play({attack()}, e, next);
                return;
            }
            const Beat strike_ranked = own([n](const std::shared_ptr<Episode>& ep) -> script::Step {
                return [ep, n](const script::Next& done) {
                    std::vector<int> who;
                    for (int r = 1; r <= n; ++r)
                        if (const int v = ep->visitor(r)) who.push_back(v);
                    strike_while_others_stand_by(ep, std::move(who), done);
                };
            });
            play(concat({close_in(n), {strike_ranked}}), e, next);
        };
    });
}

TrioWaveData group_of_three(const Split33Lines& words, int group) {
    const int first = group == 1 ? 1 : 4;
    const std::array<int, 3> trio = {first, first + 1, first + 2};
    const auto of = [first](const std::array<Told, 6>& by_visitor) {
        const size_t k = static_cast<size_t>(first - 1);
        return std::array<Told, 3>{by_visitor[k], by_visitor[k + 1], by_visitor[k + 2]};
    };
    TrioWaveData w = trio_split_group(trio, group, of(words.monster_cries), of(words.game_over),
                                      group == 2 ? words.group2_pair_wait : PairRoomWait::second_at_first_trap);
    // After an amulet, a pair that found its comrade's body is eased as well
    // (the next row follows its release).
    w.amulet_conclusion.rows_follow = true;
    if (group == 2) {
        // Group 2 speaks over its dead, by whether group 1 is still out
        // there, and walks on.
        for (int s : trio) {
            w.trap_conclusion.lone_mourning[static_cast<size_t>(s)] = spoken(words.lone_wiped);
            w.trap_conclusion.lone_mourning_waiting[static_cast<size_t>(s)] = spoken(words.lone_waiting);
        }
        w.trap_conclusion.pair_mourning = spoken(words.pair_wiped);
        w.trap_conclusion.pair_mourning_waiting = spoken(words.pair_waiting);
        // After a fight that cost it a man it waits for group 1.
        w.monster_conclusion.waits_for_group1 = true;
    }
    return w;
}

}  // namespace

SplitWaveData split_3_3_wave(const Split33Lines& words) {
    SplitWaveData w;
    w.joined = joined_split_wave(6, {.watch_out = words.watch_out,
                                     .harvest_disgust = words.harvest_horror,
                                     .amulet_rally = words.amulet_rally,
                                     .monster_cries = words.monster_cries,
                                     .game_over = words.game_over,
                                     .later_harvest_wait = words.later_harvest_wait});
    w.trio_group1 = group_of_three(words, 1);
    w.trio_group2 = group_of_three(words, 2);
    AmuletReactionSpec& a = w.joined.amulet;
    for (size_t k = 2; k <= 6; ++k)
        a.by_count[k][kFirstAmulet] = a.by_count[k][kLaterAmulet] = {tell(1, words.amulet_rally, 0),
                                                                      close_in_and_strike_as_they_stand()};
    meeting_forms(w, {4, 5, 6}, words.meeting);
    // The runners make for the nearer of the first two of group 2.
    w.join.meeting = {4, 5};
    return w;
}

}  // namespace castle::family
