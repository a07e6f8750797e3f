// The room-tap placer of the build phase and the placed amulets. Loaded as
// module "roomselector_check". Only what the combat code reads, until the
// level shell's placer lands.
#pragma once

#include "app/game_state.h"

namespace castle {

class RoomselectorCheck {
public:
    static constexpr const char* kModule = "roomselector_check";

    // The placed amulets, standing in their rooms: 1 destruction,
    // 2 prosperity, 3 madness. Empty until placed.
    Arr<Ref, 3> amulet;
};

}  // namespace castle
