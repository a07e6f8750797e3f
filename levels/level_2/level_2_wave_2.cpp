// Wave 2's data and handlers: still to come; until then the wave has no
// visitors and no handlers.
#include "levels/level_2/level_2_wave_2.h"

namespace castle::level_2 {

SplitWaveConfig wave_2_config() {
    SplitWaveConfig s;
    return s;
}

SplitWaveHandlers wave_2_handlers(const std::shared_ptr<family::GameOverScreen>&) { return {}; }

void wave_2_monster_battle(int) {}

}  // namespace castle::level_2
