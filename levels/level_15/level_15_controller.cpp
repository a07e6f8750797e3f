#include "levels/level_15/level_15_controller.h"

#include "levels/level_15/level_15_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_15_lines;

}  // namespace

template <>
WaveConfig LevelWaves<15>::wave_config(int wave) {
    // The two soldiers, and the lone soldier.
    if (wave == 3)
        return controller_single_2(wave, {lines::w3::kLastWords[0], lines::w3::kLastWords[1]},
                                   Level15Scenario::kModule);
    return controller_single_1(wave, lines::w1::kLastWords, Level15Scenario::kModule);
}

template <>
std::optional<SplitWaveConfig> LevelWaves<15>::split_config(int wave) {
    // The six soldiers' three and three: no casters, and the wipe latch
    // left as the hunters' wave ended it.
    if (wave == 4)
        return controller_split_3_3(4, last_words_of(lines::w4::kLastWords), Level15Scenario::kModule, {},
                                    WipeLatch::kept_for_level);
    if (wave != 2) return std::nullopt;
    // The hunters' three and two, every one a caster; the wave's end lets
    // each group be wiped again in the next split wave.
    return controller_split_3_2(2, last_words_of(lines::w2::kLastWords), Level15Scenario::kModule, {1, 2, 3, 4, 5},
                                WipeLatch::resets_each_wave);
}

}  // namespace castle
