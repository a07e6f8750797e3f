// Level 2's set-ups and intros of waves 1, 3 and 4: still to come.
#include "levels/level_2/level_2_scenario.h"

namespace castle {

void Level2Scenario::wave_1() {}
void Level2Scenario::wave_3() {}
void Level2Scenario::wave_4() {}

void Level2Scenario::memory_cleanup() {
    modules_.release();
}

}  // namespace castle
