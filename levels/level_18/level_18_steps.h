// Level 18's waves' own steps: the riflemen meet the monster with its
// alarm alone; the bomb squad's skip also ends the helicopter's bombing,
// replaying its outcome if the bomb has not landed.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_18 {

class RiflemenSteps final : public family::SingleWaveSteps {
public:
    void answers(WaveHandlers& h, const std::shared_ptr<family::GameOverScreen>& screen) const override;
};

const RiflemenSteps& riflemen_steps();

class BombSquadSteps final : public family::SplitWaveSteps {
public:
    void at_skip_black() const override;
};

const BombSquadSteps& bomb_squad_steps();

}  // namespace castle::level_18
