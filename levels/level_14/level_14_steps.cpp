#include "levels/level_14/level_14_steps.h"

#include "levels/level_14/level_14_revival.h"

namespace castle::level_14 {

void RevivalWaveSteps::own_step() const { watch_revival(); }

void RevivalWaveSteps::at_wave_end() const { abort_revival(); }

const RevivalWaveSteps& revival_wave_steps() {
    static const RevivalWaveSteps steps;
    return steps;
}

}  // namespace castle::level_14
