// The wave's banner at its start: a ribbon whose folds hang at either end
// of a body framed by two gold rules. The art is drawn to these sizes.
#pragma once

#include "rules/castle_layout.h"

namespace castle::banner {

constexpr double kWidth = 840, kHeight = 204;
constexpr double kX = layout::W / 3.05;
constexpr double kY = layout::H / 4.5;
// The body's inside, between the folds and between the rules, from the
// image's top left.
constexpr double kBodyLeft = 70, kBodyRight = kWidth - 70;
constexpr double kUpperRule = 52, kLowerRule = 152;
constexpr double kTitleSize = 50;

}  // namespace castle::banner
