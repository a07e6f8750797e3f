// The levels that play: each one entry of the table start-up reads, its
// number, its waves, its scenario and its controller.
#pragma once

#include <span>

#include "shell/level_hooks.h"

namespace castle {

struct LevelEntry {
    int number = 0;
    int waves = 4;  // waves 1..waves have code
    // Loads the level's scenario and controller modules.
    LevelCodeLoader load;
};

std::span<const LevelEntry> level_table();

// Hooks one level's code up to the level scene, or every level's.
void register_level(int number);
void register_levels();

// One level's hook-up as a plain function, for tables of levels.
template <int N>
void register_level() {
    register_level(N);
}

}  // namespace castle
