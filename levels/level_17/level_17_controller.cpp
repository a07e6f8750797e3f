#include "levels/level_17/level_17_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"
#include "levels/level_17/level_17_steps.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_17_lines;

// The four soldiers' two and two: the wave's end keeps the wipe latch as it
// stands, where the two and two clears it.
auto wave_3_config() {
    auto s = controller_split_2_2(last_words_of(lines::w3::kLastWords));
    s.wipe_latch = WipeLatch::kept_for_level;
    return s;
}

}  // namespace

// The six priests' three and three, every one a healer, the wave's end
// letting each group be wiped again in wave 3; the three soldiers, whose
// trap episodes count the living (the wave's own answers, level_17_steps.h);
// the four soldiers' two and two, its end keeping the wipe latch; the
// captain's four, meeting the monster with its alarm alone.
template <>
WaveTable<Level17Scenario> level_waves(Level17Scenario& s) {
    using S = Level17Scenario;
    return {
        family::wave(&S::wave_1,
                     controller_split_3_3(last_words_of(lines::w1::kLastWords), {1, 2, 3, 4, 5, 6},
                                          WipeLatch::resets_each_wave),
                     level_17::wave_1(), s),
        family::wave(&S::wave_2, controller_single_3(last_words_of(lines::w2::kLastWords)), level_17::wave_2().trio, s,
                     level_17::counting_traps_steps()),
        family::wave(&S::wave_3, wave_3_config(), level_17::wave_3(), s),
        family::wave(&S::wave_4, controller_single_4(last_words_of(lines::w4::kLastWords)), level_17::wave_4(), s,
                     level_17::alarm_only_steps()),
    };
}

}  // namespace castle
