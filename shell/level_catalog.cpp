#include "shell/level_catalog.h"

#include "state/game_state.h"
#include "platform/platform.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_shared_library.h"

namespace castle {

// The level table's, in its order: the shell cannot see the table, and
// tests/level_lists_test.cpp holds the two alike.
const std::vector<int>& level_numbers() {
    static const std::vector<int> levels = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    return levels;
}

std::string level_scene_name(int level) { return "level_" + std::to_string(level); }

bool level_playable(int level) {
    for (int k = 1; k <= 4; ++k)
        if (!wave_code_ready(level, k)) return false;
    return true;
}

void enter_level(int level) {
    const std::string name = level_scene_name(level);
    // A level being played is left first, so that its clean-up cannot reach
    // the new level's objects.
    const std::string current = plat::current_scene();
    if (auto* playing = dynamic_cast<LevelScene*>(plat::find_scene(current))) {
        playing->exit();
        plat::remove_scene(current);
    }
    // A level starts in the amulet phase before its first wave, with
    // nothing of an earlier level left in the game state.
    gs().game_state = Phase::AmuletPlacement;
    gs().wave_number = 0;
    clear_level_fields();
    // A scene left earlier is dead (its listeners are gone): load it afresh.
    if (plat::find_scene(name)) plat::remove_scene(name);
    plat::goto_scene(name);
}

}  // namespace castle
