#include "levels/level_16/level_16_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_lines.h"
#include "levels/level_16/level_16_wave_3.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_16_lines;

// The priests and demon hunters, two and two, all four casting; groups
// that meet during a fight join at once (the join only merges them then).
auto wave_2_config() { return controller_split_2_2(last_words_of(lines::w2::kSplit.last_words), {1, 2, 3, 4}); }

// Two soldiers and two healing priests.
auto wave_4_config() {
    auto s = controller_single_4(last_words_of(lines::w4::kLastWords));
    s.casters = {3, 4};
    return s;
}

}  // namespace

// The three pistol soldiers, the priests and demon hunters, the troubled
// brother's two and one, and the four.
template <>
WaveTable<Level16Scenario> level_waves(Level16Scenario& s) {
    using S = Level16Scenario;
    return {
        family::wave(&S::wave_1, controller_single_3(last_words_of(lines::w1::kLastWords)), level_16::wave_1(), s),
        family::wave(&S::wave_2, wave_2_config(), level_16::wave_2(), s),
        family::wave(&S::wave_3, level_16::wave_3_config(), level_16::wave_3(), s),
        family::wave(&S::wave_4, wave_4_config(), level_16::wave_4(), s),
    };
}

}  // namespace castle
