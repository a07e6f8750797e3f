/*
 * Hands out one shared steps object that makes a skip remove the spell effect.
 */
#include "levels/level_12/level_12_steps.h"

namespace castle::level_12 {

void CastingPairSteps::shape(WaveConfig& config) const { config.skip_fx = SkipFx::removed; }

const CastingPairSteps& casting_pair_steps() {
    static const CastingPairSteps steps;
    return steps;
}

}  // namespace castle::level_12
