// The high priest's wave's own step: a revival still under way when the
// wave ends stops with it.
#pragma once

#include "levels/common/two_group_controller.h"

namespace castle::level_14 {

class RevivalWaveSteps final : public SplitSteps {
public:
    void at_wave_end() const override;
};

const RevivalWaveSteps& revival_wave_steps();

}  // namespace castle::level_14
