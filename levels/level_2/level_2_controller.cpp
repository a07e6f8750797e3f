#include "levels/level_2/level_2_controller.h"

#include "levels/level_2/level_2_lines.h"
#include "levels/level_2/level_2_wave_2.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_2_lines;

}  // namespace

template <>
WaveConfig LevelWaves<2>::wave_config(int wave) {
    // Three walking as one, as level 1's trios; then pairs, as level 1's
    // honeymooners.
    if (wave == 1) return controller_single_3(wave, last_words_of(lines::w1::kLastWords), Level2Scenario::kModule);
    return controller_single_2(
        wave, last_words_of(wave == 3 ? lines::w3::kLastWords : lines::w4::kLastWords), Level2Scenario::kModule);
}

template <>
std::optional<SplitWaveConfig> LevelWaves<2>::split_config(int wave) {
    if (wave == 2) return level_2::wave_2_config();
    return std::nullopt;
}

}  // namespace castle
