// Level 14's waves' own steps. The priest's wave: the one who quits keeps
// his bubble as he runs off, and a skip takes him away at once. The high
// priest's wave: a revival stops when its high priest falls, and one still
// under way when the wave ends stops with it.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_14 {

class QuitterWaveSteps final : public family::SplitWaveSteps {
public:
    void own_step() const override;
    void at_skip_black() const override;
};

const QuitterWaveSteps& quitter_wave_steps();

class RevivalWaveSteps final : public family::SplitWaveSteps {
public:
    void own_step() const override;
    void at_wave_end() const override;
};

const RevivalWaveSteps& revival_wave_steps();

}  // namespace castle::level_14
