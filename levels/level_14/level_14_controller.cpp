#include "levels/level_14/level_14_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_14/level_14_handler_data.h"
#include "levels/level_14/level_14_lines.h"
#include "levels/level_14/level_14_steps.h"
#include "levels/level_14/level_14_wave_4_lines.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_14_lines;

// The deserter and his hunters, all three casting.
auto wave_3_config() {
    auto s = controller_single_3(last_words_of(lines::w3::kLastWords));
    s.casters = {1, 2, 3};
    return s;
}

}  // namespace

// Two and two twice (in wave 1 the priest casts and the one who quits walks
// by the wave's own steps; in wave 2 all four cast), the deserter's three, and
// the high priest's one and one, where a revival whose high priest falls, or
// whose wave ends, stops (the wave's own steps; level_14_steps.h). While
// apart, each of the one and one loses the level alone.
template <>
WaveTable<Level14Scenario> level_waves(Level14Scenario& s) {
    using S = Level14Scenario;
    return {
        family::wave(&S::wave_1, controller_split_2_2(last_words_of(lines::w1::kSplit.last_words), {1}),
                     level_14::wave_1(), s, level_14::quitter_wave_steps()),
        family::wave(&S::wave_2, controller_split_2_2(last_words_of(lines::w2::kSplit.last_words), {1, 2, 3, 4}),
                     level_14::wave_2(), s),
        family::wave(&S::wave_3, wave_3_config(), level_14::wave_3(), s),
        family::wave(&S::wave_4, controller_split_1_1(last_words_of(lines::w4::kLastWords)), level_14::wave_4(), s,
                     level_14::revival_wave_steps()),
    };
}

}  // namespace castle
