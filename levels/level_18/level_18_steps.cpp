/*
 * Plugs two overrides into the shared wave forms, each through one stateless object made on first
 * call and kept until the program ends, so the returned references stay valid.
 */
#include "levels/level_18/level_18_steps.h"

#include "levels/level_18/level_18_bombing.h"
#include "levels/level_18/level_18_handler_data.h"

namespace castle::level_18 {

void RiflemenSteps::answers(WaveHandlers& h, const std::shared_ptr<family::GameOverScreen>&) const {
    // Replaces whatever handler `h` held; the alarm data is looked up at each battle.
    h.monster_battle = [] { family::monster_alarm(wave_1().monster_alarm); };
}

const RiflemenSteps& riflemen_steps() {
    static const RiflemenSteps steps;
    return steps;
}

void BombSquadSteps::at_skip_black() const { stop_bombing_at_skip(); }

const BombSquadSteps& bomb_squad_steps() {
    static const BombSquadSteps steps;
    return steps;
}

}  // namespace castle::level_18
