// The high priest's wave's own steps: a revival stops when its high priest
// falls, and one still under way when the wave ends stops with it.
#pragma once

#include "levels/common/two_group_controller.h"

namespace castle::level_14 {

class RevivalWaveSteps final : public SplitSteps {
public:
    void own_step() const override;
    void at_wave_end() const override;
};

const RevivalWaveSteps& revival_wave_steps();

}  // namespace castle::level_14
