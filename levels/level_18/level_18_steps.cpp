#include "levels/level_18/level_18_steps.h"

#include "levels/level_18/level_18_bombing.h"

namespace castle::level_18 {

void BombSquadSteps::at_skip_black() const { stop_bombing_at_skip(); }

const BombSquadSteps& bomb_squad_steps() {
    static const BombSquadSteps steps;
    return steps;
}

}  // namespace castle::level_18
