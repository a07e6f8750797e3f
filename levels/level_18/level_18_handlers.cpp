// Level 18's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/level_18/level_18_handler_data.h"
#include "levels/level_18/level_18_scenario.h"
#include "levels/level_18/level_18_wave_3.h"

namespace castle {

using namespace family;

// Only wave 1 walks as a single group, so the split waves 2 to 4 get an empty set here.
WaveHandlers Level18Scenario::handlers(int wave) {
    if (wave == 1) return handlers_single_4(level_18::wave_1(), game_over_screen);
    return {};
}

// The other half of the pair with `handlers`: wave 1, or a number outside 2 to 4, gets an empty
// set.
SplitWaveHandlers Level18Scenario::split_handlers(int wave) {
    if (wave == 2) return split_wave_handlers(level_18::wave_2(), game_over_screen);
    if (wave == 3) return split_wave_handlers(level_18::wave_3(), game_over_screen);
    if (wave == 4) return split_wave_handlers(level_18::wave_4(), game_over_screen);
    return {};
}

// Wave 1 answers for group 0 alone; the split waves pass `group` on unchecked. An unlisted wave
// does nothing.
void Level18Scenario::monster_battle(int wave, int group) {
    if (wave == 1 && group == 0) monster_alarm(level_18::wave_1().monster_alarm);
    if (wave == 2) split_monster_battle(level_18::wave_2(), group);
    if (wave == 3) split_monster_battle(level_18::wave_3(), group);
    if (wave == 4) split_monster_battle(level_18::wave_4(), group);
}

}  // namespace castle
