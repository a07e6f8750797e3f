// A level entered, left and entered again: the exit's clean-up, fresh
// modules on the next entry, and nothing of the old level left behind.
#include <gtest/gtest.h>

#include "shell/level_shared_library.h"
#include "widgets/resources_number_creator.h"
#include "tests/support/shell_harness.h"

namespace castle::testing {
namespace shell_lifecycle_test {

// Expected loaded while level 1 runs and gone after it is left. Three of them, create_health_bar,
// textbox_creator and amulet_collision, appear here through the loaders the fixture sets.
const char* const kLevelModules[] = {"roomselector_check",  "resources_number_creator",
                                     "build_menu_creator",  "create_health_bar",
                                     "monster_enemy_action_collision", "level_1_scenario",
                                     "level_1_controller",  "textbox_creator",
                                     "amulet_collision",    "level_shared_library"};

class Lifecycle : public ShellTest {
protected:
    // Releasing the back key brings up a question, and its button 1 confirms leaving. The frame in
    // between lets the key be handled before the answer comes.
    void leave_by_back_key() {
        plat::inject_key("up", "back");
        plat::step_frame();
        plat::click_alert(1);
    }
    // Puts empty modules under the names the level asks for, so their loading and unloading can be
    // checked. It must run before the level is entered, as that is when the loaders are used.
    void shared_modules_of_other_areas() {
        struct Dummy {};
        shared_module_loaders().create_health_bar = [] {
            plat::load_module<Dummy>("create_health_bar");
            return std::function<void(int)>([](int) {});
        };
        shared_module_loaders().textbox_creator = [this] {
            plat::load_module<Dummy>("textbox_creator");
            // Logs the text removal, so its place in the order of the clean-up can be checked. The
            // function holds on to the fixture and must not be called after the test.
            return std::function<void()>([this] { calls.push_back("textbox_creator.all_text_removal"); });
        };
        shared_module_loaders().amulet_collision = [] { plat::load_module<Dummy>("amulet_collision"); };
    }
};

TEST_F(Lifecycle, LeavingCleansUpInOrderAndUnloadsEveryModule) {
    shared_modules_of_other_areas();
    enter(1);
    for (const char* m : kLevelModules) EXPECT_TRUE(plat::module_loaded(m)) << m;
    press_start(1);
    plat::step_frame();
    // The wave's start is left out, so that the list holds nothing but the exit.
    const size_t mark = calls.size();
    leave_by_back_key();
    std::vector<std::string> cleanups;
    // Picks the clean-up calls by their wording; other calls made during the exit don't disturb
    // the comparison.
    for (const auto& c : calls_since(mark))
        if (c.find("memory_cleanup") != std::string::npos || c.find("remove_") != std::string::npos ||
            c.find("all_text_removal") != std::string::npos)
            cleanups.push_back(c);
    // The order is part of the check: the library goes first, the menus, texts and wave code
    // follow, and the counters are last.
    EXPECT_EQ(cleanups, (std::vector<std::string>{"level_shared_library.memory_cleanup",
                                                  "build_menu_creator.remove_all_menu",
                                                  "scenario.remove_gameover_screen",
                                                  "textbox_creator.all_text_removal", "controller.memory_cleanup",
                                                  "scenario.memory_cleanup", "roomselector_check.memory_cleanup",
                                                  "resources_number_creator.memory_cleanup"}));
    for (const char* m : kLevelModules) EXPECT_FALSE(plat::module_loaded(m)) << m;
}

TEST_F(Lifecycle, NothingOfTheLevelRunsOrStaysAfterItIsLeft) {
    enter(1);
    press_start(1);
    plat::step_frame();
    leave_by_back_key();
    const int controller_calls = script.controller_calls;
    const size_t mark = calls.size();
    // Checked before any more time runs, so a timer that would soon end by itself still counts as
    // left behind.
    EXPECT_EQ(plat::timer_count(), 0u);
    plat::run_for_ms(400);  // the level selection's own fade-in
    EXPECT_EQ(plat::tween_count(), 0u);
    // Long enough for a forgotten frame listener to show up in the controller's count or in the
    // log.
    plat::step_frames(400);
    EXPECT_EQ(script.controller_calls, controller_calls);
    EXPECT_TRUE(calls_named(CallName::DynamicTimeSystem, mark).empty());
    auto& s = gs();
    // Covers all twenty door places, whether this level used them or not; an unused one is empty
    // anyway.
    for (int d = 1; d <= 20; ++d) EXPECT_FALSE(s.door[d] || s.door_anim[d]);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(s.enemy[i]);
    EXPECT_FALSE(s.wave_counter || s.ui_bar[1] || s.ui_bar[2] || s.gold_background || s.eyes_of_evil_window ||
                 s.eyes_of_evil_text1 || s.eyes_of_evil_text2 || s.screenGroup || s.wave_title);
    // The level select's screen is all that is left on the stage.
    ASSERT_EQ(plat::stage()->children().size(), 1u);
    EXPECT_EQ(plat::stage()->children()[0], plat::find_scene("level_select")->view.shared());
}

TEST_F(Lifecycle, EnteredAgainItStartsFreshFromTheAmuletPhase) {
    gs().skull = 30;
    enter(1);
    // A weak pointer doesn't keep the library alive, so its expiry shows that nobody else still
    // holds the old one either.
    std::weak_ptr<LevelSharedLibrary> old_library = plat::load_module<LevelSharedLibrary>("level_shared_library");
    // Plants a monster, a filled room and a started wave, so that the second entry has something
    // to clear.
    gs().monster.sprite = plat::new_image(gs().screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
    gs().room_container[4] = TrapKind::GasRoom;
    press_start(2);
    plat::step_frame();
    // Neither value is one a new level would set. Gold must go back to the level's 1000, while the
    // skulls belong to the player and must come through as 22.
    gs().gold = 3;
    gs().skull = 22;
    plat::goto_scene("level_select");  // left mid-wave, without the back key's restore

    enter(1);
    EXPECT_TRUE(old_library.expired());
    EXPECT_EQ(scene(1).skull_at_load(), 22);
    EXPECT_EQ(gs().gold, 1000);
    EXPECT_EQ(gs().game_state, Phase::AmuletPlacement);
    EXPECT_EQ(gs().wave_number, 0);
    EXPECT_FALSE(gs().monster.sprite);
    EXPECT_FALSE(gs().room_container[4]);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(scene(1).wave_state(k), LevelScene::WaveState::NotStarted);
    const size_t mark = calls.size();
    plat::step_frames(5);
    // Wave 2 had been started before the level was left. A leftover request would start it again
    // in these five frames.
    EXPECT_TRUE(calls_named(CallName::ScenarioWave, mark).empty());
    // Its listeners work.
    EXPECT_EQ(calls_named(CallName::DynamicTimeSystem, mark).size(), 5u);
}

TEST_F(Lifecycle, ALevelLeftAndEnteredWithoutRemovalLoadsItselfAfresh) {
    gs().skull = 8;
    enter(17);
    press_start(1);
    plat::step_frame();
    plat::goto_scene("level_select");
    gs().skull = 5;
    gs().gold = 1;
    // Goes to the scene directly and not through enter(), so the level itself has to notice that
    // it must load again.
    plat::goto_scene("level_17");
    EXPECT_EQ(gs().game_state, Phase::AmuletPlacement);
    // The 1 set above is overwritten by the level's own gold, while the skulls changed between the
    // visits are taken as they are.
    EXPECT_EQ(gs().gold, 3000);
    EXPECT_EQ(scene(17).skull_at_load(), 5);
    EXPECT_EQ(gs().screenGroup, scene(17).view);
    EXPECT_TRUE(plat::module_loaded("level_shared_library"));
    EXPECT_EQ(scene(17).wave_state(1), LevelScene::WaveState::NotStarted);
    press_start(1);
    // Wave 1 was also started on the first visit. Counting from here shows that it can start
    // again, and does so once.
    const size_t mark = calls.size();
    plat::step_frame();
    EXPECT_EQ(calls_named(CallName::ScenarioWave, mark), (std::vector<std::string>{"scenario.wave(1)"}));
}

TEST_F(Lifecycle, OneLevelStraightAfterAnother) {
    enter(1);
    press_start(1);
    plat::step_frame();
    // No level selection in between: the second level's load has to meet the first one's remains
    // itself.
    enter(19);
    EXPECT_EQ(plat::current_scene(), "level_19");
    EXPECT_FALSE(plat::find_scene("level_1"));
    // The shared state must point at the new level's view, not at the one just removed.
    EXPECT_EQ(gs().screenGroup, scene(19).view);
    EXPECT_TRUE(gs().door[16]);
    EXPECT_TRUE(gs().eyes_of_evil_window);
    EXPECT_EQ(gs().eyes_of_evil_text1->text(), "Melee Army Lv.2");
}

}  // namespace
}  // namespace castle::testing
