// The level-selection screen: the least of it that lets a player pick a
// level. One button per level that has a level scene; a level whose waves
// are not built yet is shown with a note and cannot be entered.
#pragma once

#include <functional>

namespace castle {

// Registers the scene "level_select".
void register_level_select_scene();
// The same with another rule for which levels can be entered (tests, tools).
void register_level_select_scene(std::function<bool(int)> playable);
// The same, with a level's button entering it through `enter` (the game's
// own entry also picks the player's progress) in place of enter_level.
void register_level_select_scene(std::function<bool(int)> playable, std::function<void(int)> enter);

}  // namespace castle
