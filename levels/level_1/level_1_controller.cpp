#include "levels/level_1/level_1_controller.h"

#include "levels/level_1/level_1_lines.h"

namespace castle {

namespace {

namespace lines = level_1_lines;

}  // namespace

template <>
WaveConfig LevelWaves<1>::wave_config(int wave) {
    if (wave == 1) return controller_single_2(wave, last_words_of(lines::kW1LastWords), Level1Scenario::kModule);
    return controller_single_3(
        wave, last_words_of(wave == 2 ? lines::kW2LastWords : wave == 3 ? lines::kW3LastWords : lines::kW4LastWords),
        Level1Scenario::kModule);
}

}  // namespace castle
