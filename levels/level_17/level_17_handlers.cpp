// Level 17's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/families/trio_wave.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_scenario.h"

namespace castle {

using namespace family;

WaveHandlers Level17Scenario::handlers(int wave) {
    if (wave == 2) {
        // The three soldiers' trap episodes keep the living count their end
        // counts the dead by.
        const level_17::TrioCountingWave* w = &level_17::wave_2();
        WaveHandlers h = trio_wave_handlers(w->trio, game_over_screen);
        h.trap_triggered = [w](int slot, int room) {
            store_living_count();
            trap_reaction(w->trio.trap_reaction, slot, room);
        };
        h.trap_conclusion = [w] { counting_trap_conclusion(w->trap_conclusion); };
        return h;
    }
    if (wave == 4) return handlers_single_4(level_17::wave_4(), game_over_screen);
    return {};
}

SplitWaveHandlers Level17Scenario::split_handlers(int wave) {
    if (wave == 1) return split_wave_handlers(level_17::wave_1(), game_over_screen);
    if (wave == 3) return split_wave_handlers(level_17::wave_3(), game_over_screen);
    return {};
}

void Level17Scenario::monster_battle(int wave, int group) {
    if (wave == 1) split_monster_battle(level_17::wave_1(), group);
    if (wave == 2 && group == 0) trio_monster_battle(level_17::wave_2().trio);
    if (wave == 3) split_monster_battle(level_17::wave_3(), group);
    if (wave == 4 && group == 0) monster_alarm(level_17::wave_4().monster_alarm);
}

}  // namespace castle
