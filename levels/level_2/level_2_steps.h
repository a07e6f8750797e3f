// Level 2's wave's own steps: the family trip's reunion waits for both
// fights to end, so neither group's end of its fight is lost to the joined
// group.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_2 {

class FamilyTripSteps final : public family::SplitWaveSteps {
public:
    // No join while the monster fights either group, where the two and one
    // waits for group 1's fight only.
    void shape(SplitWaveConfig& config) const override;
};

const FamilyTripSteps& family_trip_steps();

}  // namespace castle::level_2
