// Where the player's magic panel stands: in the strip under the ground
// floor, below every room, so it never hides a visitor the spells can reach,
// and below the bars under the ground floor's visitors' feet, so that none
// of them hides a spell's words or the line of help.
#pragma once

#include "rules/castle_screen.h"

namespace castle::magic_panel {

// The lowest a visitor's bars reach: those of one on the ground floor.
constexpr double kBarsFoot = screen::floor_y(1) + screen::kVisitorMagicBarBelow + screen::kBarHeight / 2;

constexpr double kWidth = 930, kHeight = 24;
constexpr double kX = screen::W / 2;
constexpr double kY = screen::H - kHeight / 2;
constexpr double kLeft = kX - kWidth / 2;
static_assert(kY - kHeight / 2 >= screen::room_bottom(1), "the panel lies under the rooms");

// Three spell buttons from the left, then the panel's line of help.
constexpr double kButtonW = 170, kButtonH = 22, kButtonGap = 10;
static_assert(kY - kButtonH / 2 >= kBarsFoot, "the spells lie under the visitors' bars");
constexpr double button_x(int k) { return kLeft + kButtonGap + kButtonW / 2 + (k - 1) * (kButtonW + kButtonGap); }
constexpr double kStatusX = (button_x(3) + kButtonW / 2 + kLeft + kWidth) / 2;
constexpr double kStatusWidth = kLeft + kWidth - (button_x(3) + kButtonW / 2) - 2 * kButtonGap;

}  // namespace castle::magic_panel
