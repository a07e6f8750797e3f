#include "levels/level_16/level_16_controller.h"

#include "levels/level_16/level_16_lines.h"
#include "levels/level_16/level_16_wave_3.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_16_lines;

}  // namespace

template <>
WaveConfig LevelWaves<16>::wave_config(int wave) {
    if (wave == 4) {
        // Two soldiers and two healing priests.
        WaveConfig s = controller_single_4(wave, last_words_of(lines::w4::kLastWords), Level16Scenario::kModule);
        s.casters = {3, 4};
        return s;
    }
    // The three pistol soldiers.
    return controller_single_3(wave, last_words_of(lines::w1::kLastWords), Level16Scenario::kModule);
}

template <>
std::optional<SplitWaveConfig> LevelWaves<16>::split_config(int wave) {
    if (wave == 3) return level_16::wave_3_config();
    if (wave != 2) return std::nullopt;
    // The priests and demon hunters, two and two, all four casting; the
    // groups do not join while either fights the monster.
    SplitWaveConfig s =
        controller_split_2_2(2, last_words_of(lines::w2::kSplit.last_words), Level16Scenario::kModule, {1, 2, 3, 4});
    s.join_gate = JoinGate::not_while_either_fights;
    return s;
}

}  // namespace castle
