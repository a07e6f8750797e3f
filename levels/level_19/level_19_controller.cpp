#include "levels/level_19/level_19_controller.h"

#include "levels/level_19/level_19_lines.h"
#include "support/castle_layout.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_19_lines;

}  // namespace

WaveConfig Level19Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level19Scenario::kModule;
    switch (wave) {
        case 2:
        case 3:
            // The pairs: every room and slot scanned, the latch cleared
            // whenever the window closes; the priests cast from the first frame.
            s.n = 2;
            s.last_words = wave == 2 ? last_words_of(lines::w2::kLastWords) : last_words_of(lines::w3::kLastWords);
            if (wave == 3) s.casters = {1, 2};
            s.skip = {SkipPlace{W / 2, -1}, SkipPlace{W / 2.2, -1}};
            s.scan_limit = 20;
            s.latch_clears = true;
            break;
        case 4:
            s.n = 4;
            s.last_words = last_words_of(lines::w4::kLastWords);
            s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
            s.movement = MovementRule::by_alive_count;
            break;
        default:
            // The lone soldier keeps to rooms and slots 1 to 15, and the
            // magic latch, once set, stays set.
            s.n = 1;
            s.last_words[0] = lines::w1::kLastWords;
            s.skip = {SkipPlace{W / 1.9, -1}};
            break;
    }
    return s;
}

}  // namespace castle
