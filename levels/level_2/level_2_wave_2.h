// Level 2's wave 2, "The Family Trip": father and mother as group 1, their
// son wandering off alone as group 2, one family again at the reunion.
#pragma once

#include <memory>

#include "levels/common/two_group_controller.h"
#include "levels/families/game_over.h"

namespace castle::level_2 {

SplitWaveConfig wave_2_config();
SplitWaveHandlers wave_2_handlers(const std::shared_ptr<family::GameOverScreen>& screen);
void wave_2_monster_battle(int group);

}  // namespace castle::level_2
