#include "levels/level_19/level_19_controller.h"

#include "levels/level_19/level_19_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_19_lines;

}  // namespace

template <>
WaveConfig LevelWaves<19>::wave_config(int wave) {
    const std::string module = Level19Scenario::kModule;
    if (wave == 2 || wave == 3) {
        // The pairs; the priests cast from the first frame.
        WaveConfig s =
            controller_single_2(wave, last_words_of(wave == 2 ? lines::w2::kLastWords : lines::w3::kLastWords), module);
        if (wave == 3) s.casters = {1, 2};
        return s;
    }
    if (wave == 4) return controller_single_4(wave, last_words_of(lines::w4::kLastWords), module);
    // The lone soldier.
    return controller_single_1(wave, lines::w1::kLastWords, module);
}

}  // namespace castle
