#include "levels/level_17/level_17_controller.h"

#include "levels/level_17/level_17_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_17_lines;

}  // namespace

template <>
WaveConfig LevelWaves<17>::wave_config(int wave) {
    // The captain's four, and the three soldiers.
    if (wave == 4) return controller_single_4(wave, last_words_of(lines::w4::kLastWords), Level17Scenario::kModule);
    return controller_single_3(wave, last_words_of(lines::w2::kLastWords), Level17Scenario::kModule);
}

template <>
std::optional<SplitWaveConfig> LevelWaves<17>::split_config(int wave) {
    // The six priests' three and three, every one a healer; the wave's end
    // lets each group be wiped again in wave 3.
    if (wave == 1)
        return controller_split_3_3(1, last_words_of(lines::w1::kLastWords), Level17Scenario::kModule,
                                    {1, 2, 3, 4, 5, 6}, WipeLatch::resets_each_wave);
    if (wave != 3) return std::nullopt;
    SplitWaveConfig s = controller_split_2_2(3, last_words_of(lines::w3::kLastWords), Level17Scenario::kModule);
    // The wave's end keeps the wipe latch as it stands.
    s.wipe_latch = WipeLatch::kept_for_level;
    return s;
}

}  // namespace castle
