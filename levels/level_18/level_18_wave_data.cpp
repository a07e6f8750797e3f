// Waves 1 and 2: the four as one group of the two-and-two family (its joined
// scenes), and the two-and-two split itself, each with the wave's lines,
// spoken as the lines give them.
#include "levels/families/split_2_2.h"
#include "levels/level_18/level_18_handler_data.h"
#include "levels/level_18/level_18_lines.h"

namespace castle::level_18 {

namespace {

using namespace family;

family::CountingWaveData make_wave_1() {
    const SplitLines& l = level_18_lines::w1::kLines;
    family::CountingWaveData w = four_as_one_wave(l);
    // A group that was four from the start tells its losses to the monster
    // by its living count.
    w.monster_conclusion.by_monster_kill = false;
    return w;
}

family::SplitWaveData make_wave_2() { return split_2_2_wave(level_18_lines::w2::kLines, false); }

}  // namespace

const family::CountingWaveData& wave_1() {
    static const family::CountingWaveData w = make_wave_1();
    return w;
}

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_18
