// Wave 2: a priest and a demon hunter in each of two groups, every one a
// caster; the two-and-two family's scenes with this wave's lines.
#include "levels/families/split_2_2.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_lines.h"

namespace castle::level_16 {

namespace {

using namespace family;

SplitWaveData make_wave_2() {
    // Group 2's mourner of the monster waits for the join "Calm".
    SplitWaveData w = split_2_2_wave(level_16_lines::w2::kSplit, true);
    // Group 1's hunter left alone says nothing at a first harvest.
    w.groups[1].trap_reaction.lone[2][kFirstHarvest] = {door(), strike(), harvest_seen()};
    return w;
}

}  // namespace

const SplitWaveData& wave_2() {
    static const SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_16
