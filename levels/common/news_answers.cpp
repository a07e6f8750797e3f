/*
 * Turns waiting news into calls on a side's WaveHandlers, with the handler picked by member
 * pointer. Apart, a filter may leave a group's news raised for a later call.
 */
#include "levels/common/news_answers.h"

#include "movement/groups.h"
#include "state/game_state.h"

namespace castle {

namespace {

using Handler = std::function<void()> WaveHandlers::*;

void call(const WaveHandlers* side, Handler h) {
    // A null side or an empty handler is passed over, yet the callers still lower the news, so it
    // is not retried.
    if (side && side->*h) (side->*h)();
}

// Apart, each group's news its own side's, where `may` lets it; as one,
// group 1's the group's.
template <class May, class Spent>
void answer_own(GroupNews& news, const AnsweringSides& sides, Handler h, May may, Spent spent) {
    if (sides.apart) {
        for (int g = 1; g <= 2; ++g) {
            if (!news[g] || !may(g)) continue;
            call(sides.by_side[static_cast<size_t>(g)], h);
            spent(g);
            news.lower(g);
        }
    } else if (news[1]) {
        call(sides.by_side[kJoined], h);
        news.lower(1);
    }
}

}  // namespace

namespace news_detail {

void answer_battle_ends(GroupNews& news, const AnsweringSides& sides) {
    if (sides.apart) {
        answer_own(news, sides, &WaveHandlers::monster_battle_conclusion, [](int) { return true; }, [](int) {});
    } else if (news.any()) {
        // Both groups' news is cleared before the single call, so two ends together give one
        // conclusion and news raised inside the handler survives.
        news = {};
        call(sides.by_side[kJoined], &WaveHandlers::monster_battle_conclusion);
    }
}

void answer_broken_amulets(GroupNews& news, const AnsweringSides& sides) {
    // These two groups calls apply only while apart; the joined path skips both.
    answer_own(news, sides, &WaveHandlers::amulet_conclusion, [](int g) { return groups::drawn_by_amulet(g); },
               [](int g) { groups::amulet_let_go(g); });
}

void answer_fallen_traps(GroupNews& news, const AnsweringSides& sides) {
    answer_own(news, sides, &WaveHandlers::trap_conclusion, [](int) { return true; }, [](int) {});
}

}  // namespace news_detail

}  // namespace castle
