/*
 * Turns the split family's hooks into calls on this level's own functions. Each accessor gives out
 * one shared const step object, built on the first call, so a wave may keep the reference.
 */
#include "levels/level_14/level_14_steps.h"

#include "levels/level_14/level_14_revival.h"
#include "levels/level_14/level_14_scenario.h"

namespace castle::level_14 {

void QuitterWaveSteps::own_step() const { keep_quitter_bubble(); }

void QuitterWaveSteps::at_skip_black() const { remove_quitter(); }

const QuitterWaveSteps& quitter_wave_steps() {
    static const QuitterWaveSteps steps;
    return steps;
}

void RevivalWaveSteps::own_step() const { watch_revival(); }

void RevivalWaveSteps::at_wave_end() const { abort_revival(); }

const RevivalWaveSteps& revival_wave_steps() {
    static const RevivalWaveSteps steps;
    return steps;
}

}  // namespace castle::level_14
