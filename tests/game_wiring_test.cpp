// The application's own wiring: a level entered as the game starts loads
// the other areas' modules, and leaving drops them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot.h"
#include "state/game_state.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "levels/registry/level_table.h"

namespace game_wiring_test {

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

// Each level's wave modules go by its number, as the shell and the runner
// look them up.
class GameWiringLevelModules : public ::testing::TestWithParam<int> {};

TEST_P(GameWiringLevelModules, AreNamedByTheLevelsNumber) {
    const std::string n = std::to_string(GetParam());
    castle::boot({});
    castle::enter_level(GetParam());
    plat::step_frames(2);
    for (const std::string& m : {"level_" + n + "_scenario", "level_" + n + "_controller"})
        EXPECT_TRUE(plat::module_loaded(m.c_str())) << m;
    plat::goto_scene("level_select");
    for (const std::string& m : {"level_" + n + "_scenario", "level_" + n + "_controller"})
        EXPECT_FALSE(plat::module_loaded(m.c_str())) << m;
    plat::reset();
}

// The levels that play, as the level table gives them.
std::vector<int> level_numbers_played() {
    std::vector<int> out;
    for (const castle::LevelEntry& l : castle::level_table()) out.push_back(l.number);
    return out;
}

INSTANTIATE_TEST_SUITE_P(GameWiring, GameWiringLevelModules, ::testing::ValuesIn(level_numbers_played()));

}  // namespace
