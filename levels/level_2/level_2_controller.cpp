#include "levels/level_2/level_2_controller.h"

#include "levels/level_2/level_2_wave_2.h"
#include "support/castle_layout.h"

namespace castle {

WaveConfig Level2Controller::wave_config(int wave) {
    // Waves 1, 3 and 4: still to come.
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level2Scenario::kModule;
    return s;
}

std::optional<SplitWaveConfig> Level2Controller::split_config(int wave) {
    if (wave == 2) return level_2::wave_2_config();
    return std::nullopt;
}

}  // namespace castle
