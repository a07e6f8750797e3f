// Level 17's waves' own steps: the three soldiers' trap episodes keep the
// living count their end counts the dead by; the captain's four meet the
// monster with its alarm alone.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_17 {

class CountingTrapsSteps final : public family::SingleWaveSteps {
public:
    void answers(WaveHandlers& h, const std::shared_ptr<family::GameOverScreen>& screen) const override;
};

const CountingTrapsSteps& counting_traps_steps();

class AlarmOnlySteps final : public family::SingleWaveSteps {
public:
    void answers(WaveHandlers& h, const std::shared_ptr<family::GameOverScreen>& screen) const override;
};

const AlarmOnlySteps& alarm_only_steps();

}  // namespace castle::level_17
