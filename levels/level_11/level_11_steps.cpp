/*
 * Supplies one shared steps object, made on first call, that changes only the join's speaker.
 */
#include "levels/level_11/level_11_steps.h"

namespace castle::level_11 {

void CrazedSpeakerSteps::shape(SplitWaveConfig& config) const { config.join_speaker = JoinSpeaker::anyone; }

const CrazedSpeakerSteps& crazed_speaker_steps() {
    static const CrazedSpeakerSteps steps;
    return steps;
}

}  // namespace castle::level_11
