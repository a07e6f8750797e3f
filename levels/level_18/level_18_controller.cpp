#include "levels/level_18/level_18_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_18/level_18_handler_data.h"
#include "levels/level_18/level_18_lines.h"
#include "levels/level_18/level_18_steps.h"
#include "levels/level_18/level_18_wave_3.h"
#include "levels/level_18/level_18_wave_3_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_18_lines;

// The captain's three and the bomb squad's two: no casters, the squad's
// crazed driven by the shared library, the wipe latch left as the pairs'
// wave ended it; the skip's own steps (level_18_steps.h).
auto bomb_squad_config() {
    return controller_split_3_2(last_words_of(lines::w4::kLastWords), {}, WipeLatch::kept_for_level);
}

}  // namespace

// The four riflemen, meeting the monster with its alarm alone (the wave's
// own steps); the two pairs; the soldiers and the healing priests
// (the priests cast every frame, and the wave's end lets each group be wiped
// again); the bomb squad.
template <>
WaveTable<Level18Scenario> level_waves(Level18Scenario& s) {
    using S = Level18Scenario;
    return {
        family::wave(&S::wave_1, controller_single_4(last_words_of(lines::w1::kLines.last_words)), level_18::wave_1(),
                     s, level_18::riflemen_steps()),
        family::wave(&S::wave_2, controller_split_2_2(last_words_of(lines::w2::kLines.last_words)), level_18::wave_2(),
                     s),
        family::wave(&S::wave_3,
                     controller_split_3_3(last_words_of(lines::w3::kLastWords), {4, 5, 6}, WipeLatch::resets_each_wave),
                     level_18::wave_3(), s),
        family::wave(&S::wave_4, bomb_squad_config(), level_18::wave_4(), s, level_18::bomb_squad_steps()),
    };
}

}  // namespace castle
