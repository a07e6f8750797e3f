#include "levels/level_11/level_11_controller.h"

#include "levels/level_11/level_11_lines.h"
#include "levels/level_11/level_11_lines_3_4.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_11_lines;

}  // namespace

template <>
WaveConfig LevelWaves<11>::wave_config(int wave) {
    // The lone caster, and the lone detective (waves 2 and 3 are split).
    const char* last_words = wave == 1 ? lines::w1::kLastWords[0] : wave == 4 ? lines::w4::kLastWords[0] : "";
    WaveConfig s = controller_single_1(wave, last_words, Level11Scenario::kModule);
    if (wave == 1) s.casters = {1};
    return s;
}

template <>
std::optional<SplitWaveConfig> LevelWaves<11>::split_config(int wave) {
    // The wardens' three and two.
    if (wave == 3)
        return controller_split_3_2(3, last_words_of(lines::w3::kLastWords), Level11Scenario::kModule, {},
                                    WipeLatch::resets_each_wave);
    if (wave != 2) return std::nullopt;
    SplitWaveConfig s = controller_split_2_2(2, last_words_of(lines::w2::kLastWords), Level11Scenario::kModule);
    // A crazed member still speaks for its group at the join.
    s.join_speaker = JoinSpeaker::anyone;
    return s;
}

}  // namespace castle
