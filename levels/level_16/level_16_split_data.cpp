// Wave 2: a priest and a demon hunter in each of two groups, every one a
// caster: the two-and-two family's scenes with this wave's lines, each
// spoken for the time and at the wrap its line gives.
#include "levels/families/split_2_2.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_lines.h"

namespace castle::level_16 {

namespace {

using namespace family;
namespace l = level_16_lines::w2;

// Group 2's mourner of the monster waits for the join "Calm".
SplitWaveData make_wave_2() { return split_2_2_wave(l::kSplit, true); }

}  // namespace

const SplitWaveData& wave_2() {
    static const SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_16
