// The amulets standing in their rooms, as the bars and the amulet hits read
// them. The build phase's room placer above keeps them and registers how to
// reach it; until it does (a program without the placer) no amulet stands.
#pragma once

#include <functional>
#include <memory>

#include "state/game_state.h"

namespace castle {

struct PlacedAmulets {
    virtual ~PlacedAmulets() = default;
    // 1 destruction, 2 prosperity, 3 madness. Empty until placed.
    Arr<Ref, 3> amulet;
};

using PlacedAmuletsLoader = std::function<std::shared_ptr<PlacedAmulets>()>;
void set_placed_amulets_loader(PlacedAmuletsLoader load);
// The placer's module, loaded as it would be by its own name.
std::shared_ptr<PlacedAmulets> load_placed_amulets();

}  // namespace castle
