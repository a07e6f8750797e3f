// Level 12's wave's own steps: a skip in the casting pair's intro takes
// away visitor 1's spell effect if one still shows.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_12 {

class CastingPairSteps final : public family::SingleWaveSteps {
public:
    // The skip removes visitor 1's skill effect, where the pair's keeps it.
    void shape(WaveConfig& config) const override;
};

const CastingPairSteps& casting_pair_steps();

}  // namespace castle::level_12
