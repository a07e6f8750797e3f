// Level 10's wave's own steps: a skip in the magic lesson takes the
// teacher's demonstration effect away with it, so a cast cut short never
// reaches its end and the lesson stops there.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_10 {

class MagicLessonSteps final : public family::SingleWaveSteps {
public:
    // The skip removes visitor 1's skill effect, where the pair's keeps it.
    void shape(WaveConfig& config) const override;
};

const MagicLessonSteps& magic_lesson_steps();

}  // namespace castle::level_10
