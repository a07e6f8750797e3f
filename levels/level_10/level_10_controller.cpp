#include "levels/level_10/level_10_controller.h"

#include "levels/level_10/level_10_lines.h"

namespace castle {

namespace {

namespace lines = level_10_lines;

}  // namespace

template <>
WaveConfig LevelWaves<10>::wave_config(int wave) {
    const std::string module = Level10Scenario::kModule;
    if (wave == 1 || wave == 2) {
        WaveConfig s =
            controller_single_2(wave, last_words_of(wave == 1 ? lines::w1::kLastWords : lines::w2::kLastWords), module);
        if (wave == 1) {
            s.casters = {1, 2};
            s.skip_fx = SkipFx::removed;
        }
        return s;
    }
    if (wave == 3) return controller_single_4(wave, last_words_of(lines::w3::kLastWords), module);
    return controller_single_1(wave, lines::w4::kLastWords[0], module);
}

}  // namespace castle
