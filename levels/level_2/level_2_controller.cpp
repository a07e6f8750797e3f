#include "levels/level_2/level_2_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_2/level_2_handler_data.h"
#include "levels/level_2/level_2_lines.h"
#include "levels/level_2/level_2_wave_2.h"
#include "levels/level_2/level_2_wave_2_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_2_lines;

// The family trip: no join while the monster fights either group, where
// the two and one waits for group 1's fight only, so neither group's end of
// its fight is lost to the joined group.
auto wave_2_config() {
    auto s = controller_split_2_1(last_words_of(lines::w2::kLastWords));
    s.join_gate = JoinGate::not_while_either_fights;
    return s;
}

}  // namespace

// Three walking as one, as level 1's trios; the family trip's two and one,
// its reunion waiting for both fights; then pairs, as level 1's
// honeymooners.
template <>
WaveTable<Level2Scenario> level_waves(Level2Scenario& s) {
    using S = Level2Scenario;
    return {
        family::wave(&S::wave_1, controller_single_3(last_words_of(lines::w1::kLastWords)), level_2::wave_1_data(), s),
        family::wave(&S::wave_2, wave_2_config(), level_2::wave_2(), s),
        family::wave(&S::wave_3, controller_single_2(last_words_of(lines::w3::kLastWords)), level_2::wave_3_data(), s),
        family::wave(&S::wave_4, controller_single_2(last_words_of(lines::w4::kLastWords)), level_2::wave_4_data(), s),
    };
}

}  // namespace castle
