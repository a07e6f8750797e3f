// The levels that have a level scene, and how one is entered.
#pragma once

#include <string>
#include <vector>

namespace castle {

// 1, 2, 10 .. 20
const std::vector<int>& level_numbers();
std::string level_scene_name(int level);  // "level_N"
// True once the level's waves can be played.
bool level_playable(int level);
// Resets what a level relies on finding fresh, drops a previous scene of the
// level so its modules start afresh, and goes to "level_N".
void enter_level(int level);

}  // namespace castle
