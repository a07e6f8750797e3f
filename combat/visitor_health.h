// A visitor's health changes here alone: a blow lands with its cause, and a
// blow that leaves nothing writes the killer the cause has (a trap's kind,
// whose fatality the fall shows; the monster, which the wave's count of its
// kills reads); a heal goes up to the visitor's maximum. The fall itself is
// found by the next frame's deaths step, as before.
#pragma once

#include <variant>

#include "state/game_state.h"

namespace castle {

// What lands a blow that leaves no trap's body.
enum class Striker { Monster, Spell, Crazed, Companion, Level };
// What lands a blow: a trap of its kind, or one of the others.
using BlowBy = std::variant<TrapKind, Striker>;

// The health visitor i has left (none counts as none left).
inline double health_of(int i) { return gs().enemy_currentHP[i].value_or(0); }

// A blow of `amount` on visitor i: its health falls by that much, below 0
// too (a spell's or the monster's blow is counted whole); at 0 or below,
// the killer. A blow of health_of(i) leaves exactly nothing.
void hurt(int i, double amount, BlowBy by);
// Visitor i healed by `amount`, up to its maximum.
void heal(int i, double amount);

}  // namespace castle
