// Level 19's answers to its waves' events: traps, amulets, the monster and
// the game over, each wave's handlers its form's family with the wave's
// data: the lone soldier, the pairs, and the decoy (each episode keeping the
// living count its conclusion counts the dead by).
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_scenario.h"

namespace castle {

using namespace family;

WaveHandlers Level19Scenario::handlers(int wave) {
    if (wave == 1) return handlers_single_1(level_19::wave_1(), game_over_screen);
    if (wave == 2) return handlers_single_2(level_19::wave_2(), game_over_screen);
    if (wave == 3) return handlers_single_2(level_19::wave_3(), game_over_screen);
    if (wave == 4) return handlers_single_4(level_19::wave_4(), game_over_screen);
    return {};
}

void Level19Scenario::monster_battle(int wave, int group) {
    if (group != 0) return;
    if (wave == 1) single_monster_alarm(level_19::wave_1());
    if (wave == 2) single_2_monster_battle(level_19::wave_2());
    if (wave == 3) single_2_monster_battle(level_19::wave_3());
    if (wave == 4) single_4_monster_battle(level_19::wave_4());
}

}  // namespace castle
