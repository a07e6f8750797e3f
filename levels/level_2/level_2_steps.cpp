/*
 * One stateless steps object, built on the first call and then shared, overrides just the config's
 * shape.
 */
#include "levels/level_2/level_2_steps.h"

namespace castle::level_2 {

void FamilyTripSteps::shape(SplitWaveConfig& config) const { config.join_gate = JoinGate::not_while_either_fights; }

const FamilyTripSteps& family_trip_steps() {
    static const FamilyTripSteps steps;
    return steps;
}

}  // namespace castle::level_2
