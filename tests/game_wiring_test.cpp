// The application's own wiring: a level entered as the game starts loads
// the other areas' modules, and leaving drops them.
#include <gtest/gtest.h>

#include "app/boot.h"
#include "state/game_state.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"

namespace {

TEST(GameWiring, ALevelLoadsTheCombatModulesAndUnloadsThemWhenLeft) {
    castle::boot({});
    castle::shared_module_loaders() = castle::default_shared_module_loaders();
    castle::enter_level(1);
    plat::step_frames(2);
    for (const char* m : {"create_health_bar", "amulet_collision", "build_menu_creator", "level_shared_library"})
        EXPECT_TRUE(plat::module_loaded(m)) << m;
    plat::goto_scene("level_select");
    for (const char* m : {"create_health_bar", "amulet_collision", "build_menu_creator", "level_shared_library"})
        EXPECT_FALSE(plat::module_loaded(m)) << m;
    plat::reset();
}

}  // namespace
