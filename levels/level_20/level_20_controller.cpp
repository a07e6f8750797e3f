#include "levels/level_20/level_20_controller.h"

#include "levels/level_20/level_20_lines.h"
#include "support/castle_layout.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_20_lines;

}  // namespace

WaveConfig Level20Controller::wave_config(int wave) {
    // The big wave: four walking as many as they count alive, rooms and
    // slots 1 to 15, the magic latch kept once set. (The other waves are
    // split; the king's is not playable yet and is never started.)
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level20Scenario::kModule;
    s.n = 4;
    s.last_words = last_words_of(lines::w2::kLastWords);
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
    s.movement = MovementRule::by_alive_count;
    return s;
}

std::optional<SplitWaveConfig> Level20Controller::split_config(int wave) {
    // Three and three; in wave 3 the two priests cast. Each wave's end lets
    // each group be wiped again.
    if (wave == 1) return controller_split_3_3(1, last_words_of(lines::w1::kLastWords), Level20Scenario::kModule, {}, true);
    if (wave == 3)
        return controller_split_3_3(3, last_words_of(lines::w3::kLastWords), Level20Scenario::kModule, {3, 6}, true);
    return std::nullopt;
}

}  // namespace castle
