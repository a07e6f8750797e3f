// The room-tap placer of the build phase and the placed amulets. Loaded as
// module "roomselector_check".
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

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

    // Which rooms can take what. A room holds one thing: an amulet, a trap
    // or the monster.
    bool room_takes_amulet(int room) const;
    bool room_takes_trap(int room) const;
    bool room_takes_monster(int room) const;

    // Why the last room tapped could not take the amulet, or the pending
    // trap or monster, in the help strip's words; empty once another tap
    // has come, or the placement has ended. Asked every frame by the help
    // strip, and most frames none stands: told at the cost of a look at the
    // phase.
    std::string_view refusal() const {
        const bool stands =
            !refusal_.empty() && gs().game_state == refused_in_ && refused_tap_ == plat::taps_delivered();
        return stands ? refusal_ : std::string_view{};
    }

    void memory_cleanup();

private:
    bool place_amulet(int kind, int room);
    bool place_trap_preview(TrapKind trap_name, int room);
    bool place_monster_preview(MonsterKind kind, int room);
    bool refuse(std::string_view why);
    std::shared_ptr<BuildMenuCreator> menu();

    std::shared_ptr<BuildMenuCreator> menu_;  // taken at the first tap
    bool amulet_next_button_made_ = false;
    // The last refusal: its words, the tap that met it and the placement.
    std::string_view refusal_;
    int64_t refused_tap_ = -1;
    Phase refused_in_{};
};

}  // namespace castle
