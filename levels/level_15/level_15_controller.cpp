#include "levels/level_15/level_15_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_15/level_15_handler_data.h"
#include "levels/level_15/level_15_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_15_lines;

}  // namespace

// The lone soldier; the hunters' three and two, every one a caster, the
// wave's end letting each group be wiped again in the next split wave; the
// two soldiers; the six soldiers' three and three, no casters, and the wipe
// latch left as the hunters' wave ended it.
template <>
WaveTable<Level15Scenario> level_waves(Level15Scenario& s) {
    using S = Level15Scenario;
    return {
        family::wave(&S::wave_1, controller_single_1(lines::w1::kLastWords), level_15::wave_1(), s),
        family::wave(&S::wave_2,
                     controller_split_3_2(last_words_of(lines::w2::kLastWords), {1, 2, 3, 4, 5},
                                          WipeLatch::resets_each_wave),
                     level_15::wave_2(), s),
        family::wave(&S::wave_3, controller_single_2({lines::w3::kLastWords[0], lines::w3::kLastWords[1]}),
                     level_15::wave_3(), s),
        family::wave(&S::wave_4,
                     controller_split_3_3(last_words_of(lines::w4::kLastWords), {}, WipeLatch::kept_for_level),
                     level_15::wave_4(), s),
    };
}

}  // namespace castle
