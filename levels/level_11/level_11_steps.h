// Level 11's wave's own steps: in the two and two a crazed member still
// speaks for its group at the join.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_11 {

class CrazedSpeakerSteps final : public family::SplitWaveSteps {
public:
    // Any living member of group 1 speaks the join, where the two and two
    // passes over a crazed one.
    void shape(SplitWaveConfig& config) const override;
};

const CrazedSpeakerSteps& crazed_speaker_steps();

}  // namespace castle::level_11
