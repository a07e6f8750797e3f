#include "levels/common/shell_bridge.h"

#include "support/level_controller_shared_library.h"

namespace castle {

void return_monster_to_post() {
    plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)->walk_monster_home();
}

}  // namespace castle
