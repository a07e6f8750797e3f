/*
 * Supplies two shared, stateless step objects that write wave-specific lambdas into WaveHandlers,
 * drawing on the static data of wave_2 and wave_4.
 */
#include "levels/level_17/level_17_steps.h"

#include "levels/level_17/level_17_handler_data.h"

namespace castle::level_17 {

void CountingTrapsSteps::answers(WaveHandlers& h, const std::shared_ptr<family::GameOverScreen>&) const {
    const TrioCountingWave* w = &wave_2();
    h.trap_triggered = [w](int slot, int room) {
        // Stored before the reaction plays, because the trap conclusion measures the wave's losses
        // against this count.
        family::store_living_count();
        family::trap_reaction(w->trio.trap_reaction, slot, room);
    };
    h.trap_conclusion = [w] { family::counting_trap_conclusion(w->trap_conclusion); };
}

const CountingTrapsSteps& counting_traps_steps() {
    static const CountingTrapsSteps steps;
    return steps;
}

void AlarmOnlySteps::answers(WaveHandlers& h, const std::shared_ptr<family::GameOverScreen>&) const {
    h.monster_battle = [] { family::monster_alarm(wave_4().monster_alarm); };
}

const AlarmOnlySteps& alarm_only_steps() {
    static const AlarmOnlySteps steps;
    return steps;
}

}  // namespace castle::level_17
