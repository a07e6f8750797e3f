// The end of a wave's intro, shared by the intro that runs out and the
// controller's skip, so both leave the same positions, rooms and flags.
#pragma once

namespace castle {

// First stage, when the last climb ends: the group stands in room 3 and the
// visitors' taps open their statistics.
void intro_end_stage_1(int n);
// Second stage, when the final line is over: the skip button goes and the
// group may take its first step.
void intro_end_stage_2(int n);

}  // namespace castle
