#include "levels/level_19/level_19_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_19_lines;

// The priests cast from the first frame.
auto wave_3_config() {
    auto s = controller_single_2(last_words_of(lines::w3::kLastWords));
    s.casters = {1, 2};
    return s;
}

}  // namespace

// The lone soldier, the pistols, the priests, and the four of the decoy.
template <>
WaveTable<Level19Scenario> level_waves(Level19Scenario& s) {
    using S = Level19Scenario;
    return {
        family::wave(&S::wave_1, controller_single_1(lines::w1::kLastWords), level_19::wave_1(), s),
        family::wave(&S::wave_2, controller_single_2(last_words_of(lines::w2::kLastWords)), level_19::wave_2(), s),
        family::wave(&S::wave_3, wave_3_config(), level_19::wave_3(), s),
        family::wave(&S::wave_4, controller_single_4(last_words_of(lines::w4::kLastWords)), level_19::wave_4(), s),
    };
}

}  // namespace castle
