// How a level scene reaches the modules it loads but does not own: the
// level's own wave modules (level_N_scenario, level_N_controller) and the
// shared modules of other areas (create_health_bar, textbox_creator,
// amulet_collision). Each area fills its entry once at start-up; a level
// without wave code loads and plays its build phase, and offers no start
// button for a wave that has no code.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/platform.h"

#include "state/values.h"

namespace castle {

// The entries of a level's scenario and controller, bound to the instances
// loaded for one entry into the level.
struct LevelCode {
    Arr<std::function<void()>, 4> wave_setup;       // level_N_scenario.wave_1 .. wave_4
    Arr<std::function<void()>, 4> wave_controller;  // level_N_controller.wave_1 .. wave_4
    std::function<void()> remove_gameover_screen;   // level_N_scenario
    std::function<void()> scenario_memory_cleanup;  // level_N_scenario
    std::function<void()> controller_memory_cleanup;  // level_N_controller
};

// Loads level_N_scenario, then level_N_controller (plat::load_module), and
// returns their entries.
using LevelCodeLoader = std::function<LevelCode()>;

// Registers the wave code of a level: waves 1..waves_ready can be played.
void set_level_code(int level, int waves_ready, LevelCodeLoader load);
// Registers the wave code of a level whose waves are not all ready yet, by
// their numbers (a level built out of order).
void set_level_code(int level, std::initializer_list<int> waves, LevelCodeLoader load);
void clear_level_code(int level);
// The loader, or nullptr while the level has no wave code.
const LevelCodeLoader* level_code_loader(int level);
// True when wave k (1..4) of the level has code.
bool wave_code_ready(int level, int wave);

// Shared modules of other areas. Each loader loads its module and returns
// the entry the level scene calls, bound to that instance. An empty loader
// means the module is not there yet; its calls are skipped.
struct SharedModuleLoaders {
    std::function<std::function<void(int)>()> create_health_bar;  // -> create_health_bar(n)
    std::function<std::function<void()>()> textbox_creator;        // -> all_text_removal()
    std::function<void()> amulet_collision;
};
SharedModuleLoaders& shared_module_loaders();
// The game's own modules, as the application starts with them.
SharedModuleLoaders default_shared_module_loaders();

}  // namespace castle
