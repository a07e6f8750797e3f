// Level 11's third wave on the two-group engine: the wardens' three and two.
#include "levels/level_11/level_11_controller.h"
#include "levels/level_11/level_11_lines_3_4.h"
#include "rules/visitor_rules.h"

namespace castle {

SplitWaveConfig level_11::wave_3_config() {
    constexpr double W = layout::W;
    SplitWaveConfig s;
    s.wave = 3;
    s.n = 5;
    s.members = {{{}, {1, 2, 3}, {4, 5}}};
    s.last_words = last_words_of(level_11_lines::w3::kLastWords);
    s.crazy_polled = {4, 5};
    // The third stands beside group 2 but faces the way of its own.
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, -1}, SkipPlace{W / 2.2, +1},
              SkipPlace{W / 2.2, +1}};
    s.scenario_module = Level11Scenario::kModule;
    return s;
}

}  // namespace castle
