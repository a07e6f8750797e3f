#include "levels/level_14/level_14_controller.h"

#include "levels/level_14/level_14_lines.h"
#include "levels/level_14/level_14_revival.h"
#include "levels/level_14/level_14_steps.h"
#include "levels/level_14/level_14_wave_4_lines.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_14_lines;

// The high priest and his priest, one and one; while apart each loses the
// level alone.
SplitWaveConfig wave_4_config() {
    SplitWaveConfig s = controller_split_1_1(4, last_words_of(lines::w4::kLastWords), Level14Scenario::kModule);
    // A revival whose high priest falls, or whose wave ends, stops.
    s.own_step = level_14::watch_revival;
    s.steps = &level_14::revival_wave_steps();
    return s;
}

}  // namespace

template <>
WaveConfig LevelWaves<14>::wave_config(int wave) {
    // The deserter and his hunters, all three casting.
    WaveConfig s = controller_single_3(wave, last_words_of(lines::w3::kLastWords), Level14Scenario::kModule);
    s.casters = {1, 2, 3};
    return s;
}

template <>
std::optional<SplitWaveConfig> LevelWaves<14>::split_config(int wave) {
    if (wave == 4) return wave_4_config();
    if (wave != 1 && wave != 2) return std::nullopt;
    // Wave 1's priest casts; in wave 2 all four do.
    const auto& last_words = wave == 1 ? lines::w1::kSplit.last_words : lines::w2::kSplit.last_words;
    SplitWaveConfig s = controller_split_2_2(wave, last_words_of(last_words), Level14Scenario::kModule,
                                             wave == 1 ? std::vector<int>{1} : std::vector<int>{1, 2, 3, 4});
    if (wave == 1) {
        s.own_step = keep_quitter_bubble;
        s.skip_at_black = remove_quitter;
    }
    return s;
}

}  // namespace castle
