// How a wave's news is answered, the same in both engines: by the side
// that meets it. Apart, each group answers its own with its handlers; as
// one group (joined, or a one-group wave) the group's handlers answer
// group 1's news, and a fight's end of either group.
#pragma once

#include <array>
#include <optional>

#include "levels/common/single_group_controller.h"
#include "support/group_news.h"

namespace castle {

// Who meets an event of a split wave.
enum Side { kJoined = 0, kGroup1 = 1, kGroup2 = 2 };

// The handlers that answer, by side: the group as one ([kJoined]) and,
// apart, each group's own.
struct AnsweringSides {
    std::array<const WaveHandlers*, 3> by_side{};
    bool apart = false;
};

namespace news_detail {
void answer_battle_ends(GroupNews& news, const AnsweringSides& sides);
void answer_broken_amulets(GroupNews& news, const AnsweringSides& sides);
void answer_fallen_traps(GroupNews& news, const AnsweringSides& sides);
}  // namespace news_detail

// Most frames bring no news: those cost a test each.

// A fight's end: apart, each group's in group order; as one, once for
// either group's (a fight group 2 began apart may end after the join).
inline void answer_battle_ends(GroupNews& news, const AnsweringSides& sides) {
    if (news.any()) news_detail::answer_battle_ends(news, sides);
}
// A broken amulet: apart, a group's once an amulet has drawn it (the draw
// is then spent), until then it waits; as one, group 1's.
inline void answer_broken_amulets(GroupNews& news, const AnsweringSides& sides) {
    if (news.any()) news_detail::answer_broken_amulets(news, sides);
}
// A fallen trap: apart, each group's in group order; as one, group 1's.
inline void answer_fallen_traps(GroupNews& news, const AnsweringSides& sides) {
    if (news.any()) news_detail::answer_fallen_traps(news, sides);
}
// The lord's room reached: each group's news is spent in group order; the
// first whose side loses the level (`side_of(g)`, an optional Side; none:
// nobody's loss) starts the one game over (`start_game_over(side)`).
template <class SideOf, class Start>
void answer_lords_room(GroupNews& news, bool& game_over_started, SideOf side_of, Start start_game_over) {
    if (!news.any()) return;
    for (int g = 1; g <= 2; ++g) {
        if (!news[g]) continue;
        news.lower(g);
        const std::optional<Side> side = side_of(g);
        if (!side || game_over_started) continue;
        game_over_started = true;
        start_game_over(*side);
    }
}

}  // namespace castle
