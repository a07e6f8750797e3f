// Wave 3, four soldiers in two groups of two: the split family's scenes
// with this wave's lines.
#include "levels/families/split_2_2.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"

namespace castle::level_17 {

const family::SplitWaveData& wave_3() {
    static const family::SplitWaveData w = family::split_2_2_wave(level_17_lines::w3::kSplit, false);
    return w;
}

}  // namespace castle::level_17
