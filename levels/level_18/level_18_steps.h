// The bomb squad's wave's own steps: the skip also ends the helicopter's
// bombing, replaying its outcome if the bomb has not landed.
#pragma once

#include "levels/common/two_group_controller.h"

namespace castle::level_18 {

class BombSquadSteps final : public SplitSteps {
public:
    void at_skip_black() const override;
};

const BombSquadSteps& bomb_squad_steps();

}  // namespace castle::level_18
