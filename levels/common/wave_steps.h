// Steps every wave controller takes alike, whatever its groups: the
// player's magic window and the wave's end.
#pragma once

#include <array>
#include <string>

namespace castle {

// The magic window: open while any of visitors 1..n attacks (the first
// attack of the level clears the tap blockers and sets the latch), closed
// once none does and the magic bar is hidden; `latch_clears` lets the latch
// go with it.
void magic_window_step(int n, bool latch_clears, bool& latch);

// The wave's end once no visitor is left: the monster back to its post, the
// bars, doors and traps back to idle, "wave_result", visitors 1..n and their
// bodies removed, and no event flag of this wave left for the next one.
// False while visitors are left.
bool wave_end_step(int n);

}  // namespace castle
