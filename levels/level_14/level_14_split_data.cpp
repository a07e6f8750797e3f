// Waves 1 and 2, two groups of two: the split family's scenes with each
// wave's lines, their times and wraps as the lines give them.
#include "levels/families/split_2_2.h"
#include "levels/level_14/level_14_handler_data.h"
#include "levels/level_14/level_14_lines.h"

namespace castle::level_14 {

namespace {

family::SplitWaveData make(const family::SplitLines& lines, bool calm_mourner) {
    return family::split_2_2_wave(lines, calm_mourner);
}

}  // namespace

const family::SplitWaveData& wave_1() {
    static const family::SplitWaveData w = make(level_14_lines::w1::kSplit, false);
    return w;
}

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = make(level_14_lines::w2::kSplit, true);
    return w;
}

}  // namespace castle::level_14
