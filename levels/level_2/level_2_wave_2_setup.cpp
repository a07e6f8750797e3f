// Wave 2's set-up and intro: still to come.
#include "levels/level_2/level_2_scenario.h"

namespace castle {

void Level2Scenario::wave_2() {}

}  // namespace castle
