// The room-tap placer of the build phase and the placed amulets. Loaded as
// module "roomselector_check".
#pragma once

#include <memory>

#include "combat/placed_amulets.h"
#include "state/game_state.h"

namespace castle {

class BuildMenuCreator;

// The placed amulets (PlacedAmulets::amulet) stand in their rooms: 1
// destruction, 2 prosperity, 3 madness. Empty until placed.
class RoomselectorCheck : public PlacedAmulets {
public:
    static constexpr const char* kModule = "roomselector_check";
    RoomselectorCheck();

    // A tap on a room; acts by game_state (amulet, trap or monster
    // placement). True when the tap placed or moved something.
    bool room_tapped(int room);

    // Which rooms can take what.
    bool room_takes_amulet(int room) const;
    bool room_takes_trap(int room) const;
    bool room_takes_monster(int room) const;

    void memory_cleanup();

private:
    bool place_amulet(int kind, int room);
    bool place_trap_preview(TrapKind trap_name, int room);
    bool place_monster_preview(MonsterKind kind, int room);
    std::shared_ptr<BuildMenuCreator> menu();

    std::shared_ptr<BuildMenuCreator> menu_;  // taken at the first tap
    bool amulet_next_button_made_ = false;
};

}  // namespace castle
