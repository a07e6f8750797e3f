// The handlers of a split wave of one and one (handlers_split_1_1): while
// apart each group of one meets its traps, amulets, the monster and the
// lord alone (the one-visitor family with its group); once joined the pair
// is the two-visitor family; and the split wave's own locked doors, join
// and crazed visitor. A wave gives them as data.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "levels/common/two_group_controller.h"
#include "levels/families/handlers_single_2.h"
#include "levels/families/handlers_single_4.h"
#include "levels/families/single_handlers.h"
#include "levels/families/split_handlers.h"

namespace castle::family {

struct OneOneWaveData {
    PairWaveData joined;
    // Joined, a group that others join as well (up to four) meets what it
    // meets by how many of it live, in place of the pair's forms.
    std::optional<CountingWaveData> joined_by_count;
    std::array<SingleHandlersSpec, 3> groups;  // [1], [2]: each group's visitor alone
    std::array<LockedDoorSpec, 3> locked_door;
    JoinSpec join;
    CrazyBattleSpec crazy_battle;
};

SplitWaveHandlers split_1_1_handlers(const OneOneWaveData& w, const std::shared_ptr<GameOverScreen>& screen);
// The monster-battle handler: group 0 the joined pair's, 1 and 2 a group's
// while apart.
void split_1_1_monster_battle(const OneOneWaveData& w, int group);

}  // namespace castle::family
