// The end of a split wave's intro, shared by the intro that runs out and the
// controller's skip: the groups stand apart in room 3 and are handed over
// once, each facing its own way out.
#pragma once

#include <array>
#include <vector>

#include "levels/common/intro_end.h"
#include "levels/common/wave_form.h"

namespace castle {

struct SplitIntroEnd {
    Form form = Form::split_2_2;  // its groups
    std::array<int, 3> facing = {0, -1, +1};   // each group's way out of room 3
    // Apart from the last climb's end on, or only from the hand-over.
    bool apart_from_climb = true;
};

// When the last climb ends: the visitors' taps open their statistics, and
// the groups are apart from now on where the wave says so (they do not walk
// yet).
void split_intro_climbed(const SplitIntroEnd& end);
// The hand-over, when the last line ends or a skip has faded back: the
// skip button goes, the groups are apart, both stand in room 3 facing their
// ways and take their first steps. It comes once, as intro_hand_over says.
void split_intro_hand_over(const SplitIntroEnd& end, HandOverBy by);

}  // namespace castle
