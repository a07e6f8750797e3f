// The player's progress and prices, read from a JSON progress file before a
// level is entered. The file names fields by their game-state names and may
// give only some of them; the rest keep their current value.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace castle {

// A progress file that cannot be used; the message names the file and the
// field (with the element for arrays).
struct ProgressError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most a progress file may hold, and how deep its values may nest (its
// own fields go two deep: an object of arrays).
inline constexpr std::size_t kMaxProgressBytes = 4 << 20;
inline constexpr int kMaxProgressNesting = 8;

// Applies the fields of `j` (a JSON object) to `s`. On error nothing of `s`
// has changed.
void load_progress(const plat::json& j, GameState& s);
void load_progress_file(const std::string& path, GameState& s);

// The fields a progress file may give, in table order.
std::vector<std::string> progress_field_names();

// Where the default progress ships, relative to the resource root.
inline constexpr const char* kDefaultProgressFile = "assets/progress/default.json";
// Where the progress a player has on reaching `level` ships, relative to the
// resource root: a level entered without a progress file starts from it.
std::string level_progress_file(int level);

// Hands every sound of the `sfx` table to the platform's sound table.
void preload_sounds();

}  // namespace castle
