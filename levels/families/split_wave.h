// The data one split wave gives the handler families: the joined group's
// scenes (a group walking as one, counting its dead), each group's own
// while apart, the locked doors, the join and the crazed visitor; and the
// wave's handlers for its controller, bound to that data.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "levels/common/two_group_controller.h"
#include "levels/families/counting_conclusion.h"
#include "levels/families/handlers_single_4.h"
#include "levels/families/split_handlers.h"
#include "levels/families/wave_data.h"

namespace castle::family {

struct SplitWaveData {
    CountingWaveData joined;
    std::array<PairWaveData, 3> groups;  // [1], [2]
    // Group 1 of three (visitors 1 to 3), in place of groups[1].
    std::optional<TrioWaveData> trio_group1;
    // Group 2 of three (visitors 4 to 6), in place of groups[2].
    std::optional<TrioWaveData> trio_group2;
    std::array<LockedDoorSpec, 3> locked_door;
    JoinSpec join;
    CrazyBattleSpec crazy_battle;
};

// The wave's handlers: the joined group's episodes keep the living count
// their conclusions count the dead by.
SplitWaveHandlers split_wave_handlers(const SplitWaveData& w, const std::shared_ptr<GameOverScreen>& screen);

}  // namespace castle::family
