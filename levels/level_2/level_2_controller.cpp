#include "levels/level_2/level_2_controller.h"

#include "levels/level_2/level_2_lines.h"
#include "levels/level_2/level_2_wave_2.h"
#include "support/castle_layout.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_2_lines;

}  // namespace

WaveConfig Level2Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level2Scenario::kModule;
    if (wave == 1) {
        // Three walking as one, as level 1's trios.
        s.n = 3;
        s.last_words = last_words_of(lines::w1::kLastWords);
        s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}};
        s.scan_limit = 15;
        s.latch_clears = false;
    } else if (wave == 3 || wave == 4) {
        // A pair, as level 1's honeymooners.
        s.n = 2;
        s.last_words = wave == 3 ? last_words_of(lines::w3::kLastWords) : last_words_of(lines::w4::kLastWords);
        s.skip = {SkipPlace{W / 2, -1}, SkipPlace{W / 2.2, -1}};
        s.scan_limit = 20;
        s.latch_clears = true;
    }
    return s;
}

std::optional<SplitWaveConfig> Level2Controller::split_config(int wave) {
    if (wave == 2) return level_2::wave_2_config();
    return std::nullopt;
}

}  // namespace castle
