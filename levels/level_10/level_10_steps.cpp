/*
 * Sets one field of the wave's configuration, through a single shared object built on first call.
 */
#include "levels/level_10/level_10_steps.h"

namespace castle::level_10 {

void MagicLessonSteps::shape(WaveConfig& config) const { config.skip_fx = SkipFx::removed; }

const MagicLessonSteps& magic_lesson_steps() {
    static const MagicLessonSteps steps;
    return steps;
}

}  // namespace castle::level_10
