// Trap kill animations: a visitor a trap has killed is replaced by a body
// showing its kind, in its look, dying in that trap. Loaded as module
// "fatality_functions"; it stays loaded for the life of the application.
#pragma once

#include <memory>
#include <vector>

#include "state/game_state.h"
#include "combat/kill_sheet_table.h"
#include "combat/sequence_data.h"

namespace castle {

class FatalityFunctions {
public:
    static constexpr const char* kModule = "fatality_functions";
    static constexpr const char* kBloodSheet = "assets/graphics/gameplay/blood_fx.png";

    FatalityFunctions();

    // Called once by the death step for visitor i, killed by the trap in
    // enemy_killed_by[i]: leaves its body in enemy_fatality_body[i].
    void enemy_fatality(int i);

    // Leaving a level: the bodies and any running blood splatters stand
    // outside the scene's view, so they go here.
    void memory_cleanup();

    // The sequence table of that name, among those this module loaded.
    const SequenceTable* table(const std::string& name) const;

    // blood_fx_grid and explode_grid.
    struct Grid {
        int frame_width, frame_height, frame_count, sheet_width, sheet_height;
    };
    static constexpr Grid blood_fx_grid{100, 100, 20, 500, 400};
    static constexpr Grid explode_grid{100, 102, 20, 1000, 204};

    size_t running_splatters();

private:
    void place_fatality_body(int i);
    void blood_splatter(const Ref& body);

    std::vector<NamedSequenceTable> tables_;
    std::vector<Ref> splatters_;
};

}  // namespace castle
