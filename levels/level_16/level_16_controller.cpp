#include "levels/level_16/level_16_controller.h"

#include "levels/level_16/level_16_wave_3.h"

namespace castle {

WaveConfig Level16Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level16Scenario::kModule;
    return s;
}

std::optional<SplitWaveConfig> Level16Controller::split_config(int wave) {
    if (wave == 3) return level_16::wave_3_config();
    return std::nullopt;
}

}  // namespace castle
