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

// The high priest and his priest, one and one; while apart each loses the
// level alone.
auto wave_4_config() {
    auto s = controller_split_1_1(last_words_of(lines::w4::kLastWords));
    // A revival whose high priest falls, or whose wave ends, stops.
    s.steps = &level_14::revival_wave_steps();
    return s;
}

// Wave 1's priest casts; the one who quits is the wave's own.
auto wave_1_config() {
    auto s = controller_split_2_2(last_words_of(lines::w1::kSplit.last_words), {1});
    s.steps = &level_14::quitter_wave_steps();
    return s;
}

// The deserter and his hunters, all three casting.
auto wave_3_config() {
    auto s = controller_single_3(last_words_of(lines::w3::kLastWords));
    s.casters = {1, 2, 3};
    return s;
}

}  // namespace

// Two and two twice (in wave 2 all four cast), the deserter's three, and the
// high priest's one and one.
template <>
WaveTable<Level14Scenario> level_waves(Level14Scenario& s) {
    using S = Level14Scenario;
    return {
        family::wave(&S::wave_1, wave_1_config(), level_14::wave_1(), s),
        family::wave(&S::wave_2, controller_split_2_2(last_words_of(lines::w2::kSplit.last_words), {1, 2, 3, 4}),
                     level_14::wave_2(), s),
        family::wave(&S::wave_3, wave_3_config(), level_14::wave_3(), s),
        family::wave(&S::wave_4, wave_4_config(), level_14::wave_4(), s),
    };
}

}  // namespace castle
