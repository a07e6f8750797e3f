#include "shell/level_catalog.h"

#include "app/game_state.h"
#include "platform/platform.h"

namespace castle {

const std::vector<int>& level_numbers() {
    static const std::vector<int> levels = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    return levels;
}

std::string level_scene_name(int level) { return "level_" + std::to_string(level); }

bool level_playable(int) { return false; }

void enter_level(int level) {
    const std::string name = level_scene_name(level);
    gs().game_state = "amulet_placement";
    gs().wave_number = 0;
    if (plat::find_scene(name)) plat::remove_scene(name);
    plat::goto_scene(name);
}

}  // namespace castle
