#include "levels/level_18/level_18_controller.h"

#include "levels/level_18/level_18_bombing.h"
#include "levels/level_18/level_18_lines.h"
#include "levels/level_18/level_18_wave_3_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_18_lines;

// The captain's three and the bomb squad's two: no casters, the squad's
// crazed driven by the shared library, the wipe latch left as the pairs'
// wave ended it. The skip also ends the helicopter's bombing, replaying its
// outcome if the bomb has not landed.
SplitWaveConfig bomb_squad_config() {
    SplitWaveConfig s = controller_split_3_2(4, last_words_of(lines::w4::kLastWords), Level18Scenario::kModule, {},
                                             WipeLatch::kept_for_level);
    s.skip_at_black = level_18::stop_bombing_at_skip;
    return s;
}

}  // namespace

template <>
WaveConfig LevelWaves<18>::wave_config(int wave) {
    // The four riflemen.
    return controller_single_4(wave, last_words_of(lines::w1::kLines.last_words), Level18Scenario::kModule);
}

template <>
std::optional<SplitWaveConfig> LevelWaves<18>::split_config(int wave) {
    // The soldiers and the healing priests: the priests cast every frame,
    // and the wave's end lets each group be wiped again.
    if (wave == 3)
        return controller_split_3_3(3, last_words_of(lines::w3::kLastWords), Level18Scenario::kModule, {4, 5, 6},
                                    WipeLatch::resets_each_wave);
    if (wave == 4) return bomb_squad_config();
    if (wave != 2) return std::nullopt;
    return controller_split_2_2(2, last_words_of(lines::w2::kLines.last_words), Level18Scenario::kModule);
}

}  // namespace castle
