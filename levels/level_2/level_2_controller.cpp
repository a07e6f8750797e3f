#include "levels/level_2/level_2_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_2/level_2_handler_data.h"
#include "levels/level_2/level_2_lines.h"
#include "levels/level_2/level_2_steps.h"
#include "levels/level_2/level_2_wave_2.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_2_lines;

}  // namespace

// Three walking as one, as level 1's trios; the family trip's two and one,
// its reunion waiting for both fights (level_2_steps.h); then pairs, as
// level 1's honeymooners.
template <>
WaveTable<Level2Scenario> level_waves(Level2Scenario& s) {
    using S = Level2Scenario;
    return {
        family::wave(&S::wave_1, controller_single_3(last_words_of(lines::w1::kLastWords)), level_2::wave_1_data(), s),
        family::wave(&S::wave_2, level_2::wave_2_config(), level_2::wave_2(), s, level_2::family_trip_steps()),
        family::wave(&S::wave_3, controller_single_2(last_words_of(lines::w3::kLastWords)), level_2::wave_3_data(), s),
        family::wave(&S::wave_4, controller_single_2(last_words_of(lines::w4::kLastWords)), level_2::wave_4_data(), s),
    };
}

}  // namespace castle
