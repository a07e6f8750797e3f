#include "levels/level_12/level_12_controller.h"

#include "levels/level_12/level_12_lines.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_12_lines;

}  // namespace

template <>
WaveConfig LevelWaves<12>::wave_config(int wave) {
    if (wave == 1 || wave == 2) {
        WaveConfig s = controller_single_2(
            wave, last_words_of(wave == 1 ? lines::w1::kLastWords : lines::w2::kLastWords), Level12Scenario::kModule);
        if (wave == 2) {
            s.casters = {1, 2};
            s.skip_fx = SkipFx::removed;
        }
        return s;
    }
    // The leader alone, casting.
    WaveConfig s = controller_single_1(wave, lines::w4::kLastWords, Level12Scenario::kModule);
    s.casters = {1};
    return s;
}

template <>
std::optional<SplitWaveConfig> LevelWaves<12>::split_config(int wave) {
    if (wave != 3) return std::nullopt;
    // One and one: only the eastern hunter turns crazy; no join while the
    // western hunter fights (his fight's end is dropped at the join).
    return controller_split_1_1(3, last_words_of(lines::w3::kLastWords), Level12Scenario::kModule);
}

}  // namespace castle
