// Where the player's magic panel stands: in the strip under the ground
// floor, below every room, so it never hides a visitor the spells can reach.
#pragma once

#include "rules/castle_screen.h"

namespace castle::magic_panel {

constexpr double kWidth = 930, kHeight = 40;
constexpr double kX = screen::W / 2;
constexpr double kY = screen::H - 1 - kHeight / 2;
constexpr double kLeft = kX - kWidth / 2;
static_assert(kY - kHeight / 2 >= screen::room_bottom(1), "the panel lies under the rooms");

// Three spell buttons from the left, then the panel's line of help.
constexpr double kButtonW = 170, kButtonH = 32, kButtonGap = 10;
constexpr double button_x(int k) { return kLeft + kButtonGap + kButtonW / 2 + (k - 1) * (kButtonW + kButtonGap); }
constexpr double kStatusX = (button_x(3) + kButtonW / 2 + kLeft + kWidth) / 2;
constexpr double kStatusWidth = kLeft + kWidth - (button_x(3) + kButtonW / 2) - 2 * kButtonGap;

}  // namespace castle::magic_panel
