// How a wave's news is answered, the same in both engines: by the side
// that meets it. Apart, each group answers its own with its handlers; as
// one group (joined, or a one-group wave) the group's handlers answer
// group 1's news, and a fight's end of either group.
#pragma once

#include <array>
#include <functional>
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

// A fight's end: apart, each group's in group order; as one, once for
// either group's (a fight group 2 began apart may end after the join).
void answer_battle_ends(GroupNews& news, const AnsweringSides& sides);
// A broken amulet: apart, a group's once an amulet has drawn it (the draw
// is then spent), until then it waits; as one, group 1's.
void answer_broken_amulets(GroupNews& news, const AnsweringSides& sides);
// A fallen trap: apart, each group's in group order; as one, group 1's.
void answer_fallen_traps(GroupNews& news, const AnsweringSides& sides);
// The lord's room reached: each group's news is spent in group order; the
// first whose side loses the level (`side_of`, none: nobody's loss) starts
// the one game over.
void answer_lords_room(GroupNews& news, bool& game_over_started, const std::function<std::optional<Side>(int g)>& side_of,
                       const std::function<void(Side)>& start_game_over);

}  // namespace castle
