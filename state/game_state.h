// The game-state table: one typed struct shared by every module for the
// life of the application. Fields are listed by family in state/fields/*.def
// with the names the game uses, so the headless runner can dump them by
// name. Add a field by adding a GS_FIELD line to its family's file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/state_types.h"
#include "state/values.h"

namespace castle {

// The most skulls a player holds: the counter shows three digits, a level's
// bonus pays up to it, and a progress file gives no more.
inline constexpr double kSkullCap = 999;

struct GameState {
#define GS_FIELD(type, name, ...) type name{__VA_ARGS__};
#define GS_PROGRESS(type, name, lo, hi, ...) type name{__VA_ARGS__};
#include "state/fields/all.def"
#undef GS_PROGRESS
#undef GS_FIELD
};

namespace detail {
// The table's place: made at compile time, so that the many reads of every
// frame find it at a fixed address without a first use's guard, and never
// destroyed, as what it holds goes after main returns (like the platform's
// objects).
union GameStateStorage {
    GameState state;
    constexpr GameStateStorage() : state() {}
    ~GameStateStorage() {}
};
inline constinit GameStateStorage g_game_state;
}  // namespace detail

// The one table of the application; inline, as nearly every step of every
// frame reads it.
inline GameState& gs() { return detail::g_game_state.state; }
// Back to the values of a fresh application (progress at its defaults).
void reset_game_state();
// Back to a fresh table's values, but for what carries from level to level:
// the player's progress (a level's end has paid its skulls into it) and the
// game's sound table.
void reset_level_state();

// The field's value as JSON (display objects as plat::describe gives them);
// throws std::invalid_argument for an unknown name.
plat::json dump_field(const GameState& s, const std::string& name);
plat::json dump_state(const GameState& s);
bool is_field(const std::string& name);
std::vector<std::string> field_names();

}  // namespace castle
