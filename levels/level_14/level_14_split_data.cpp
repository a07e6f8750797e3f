// Waves 1 and 2, two groups of two: the split family's scenes with each
// wave's lines.
#include "levels/families/split_2_2.h"
#include "levels/level_14/level_14_handler_data.h"
#include "levels/level_14/level_14_lines.h"

namespace castle::level_14 {

const family::SplitWaveData& wave_1() {
    static const family::SplitWaveData w = family::split_2_2_wave(level_14_lines::w1::kSplit, false);
    return w;
}

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = family::split_2_2_wave(level_14_lines::w2::kSplit, true);
    return w;
}

}  // namespace castle::level_14
