// Level 1 under test: the real level scene with level 1's scenario and
// controller, entered as the level selection enters it, and a few moves of
// the player.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_state.h"
#include "levels/level_1/level_1_controller.h"
#include "levels/level_1/level_1_hookup.h"
#include "levels/level_1/level_1_scenario.h"
#include "platform/platform.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"
#include "support/castle_layout.h"

namespace castle::testing {

class Level1Test : public ::testing::Test {
protected:
    static constexpr double W = layout::W;
    static constexpr double H = layout::H;

    void SetUp() override {
        plat::reset();
        reset_game_state();
        plat::seed_random(7);
        for (const auto& [key, file] : gs().sfx) plat::preload_sound(key, file);
        register_level_select_scene();
        register_level_scenes();
        register_level_1();
    }
    void TearDown() override {
        for (int l : level_numbers()) clear_level_code(l);
        shared_module_loaders() = default_shared_module_loaders();
        plat::reset();
        reset_game_state();
    }

    // The level entered; its build phase skipped to the trap-and-summon state.
    void enter() {
        enter_level(1);
        plat::step_frame();
        gs().game_state = "trap_and_summon_placement";
        plat::step_frame();
    }
    std::shared_ptr<BuildMenuCreator> menu() { return plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule); }
    std::shared_ptr<Level1Controller> controller() {
        return plat::load_module<Level1Controller>(Level1Controller::kModule);
    }
    std::shared_ptr<Level1Scenario> scenario() { return plat::load_module<Level1Scenario>(Level1Scenario::kModule); }

    // The start button pressed: the wave starts in the next frame.
    void press_start() {
        menu()->create_start_game_button();
        plat::inject_tap(W / 1.12, H / 1.13);
        plat::step_frame();
        ASSERT_EQ(gs().game_state, "level_running");
    }
    // The skip button tapped once it takes taps (1300 ms after the start).
    void tap_skip() {
        ASSERT_TRUE(gs().skip_button) << "no skip button";
        plat::inject_tap(W / 1.12, H / 1.13);
        plat::step_frame();
    }
    void run_ms(double ms) { plat::run_for_ms(ms); }
    // Steps until the condition holds; false after `limit_ms`.
    template <class F>
    bool run_until(F done, double limit_ms = 60000) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            plat::step_frame();
        }
        return true;
    }
    // Wave k started and its intro skipped: the group stands in room 3 and
    // takes its first step in the next frame.
    void release_by_skip(int wave) {
        enter();
        gs().wave_number = wave - 1;
        press_start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    }
    bool released() const { return gs().enemy_group_current_room[1] == 3 && gs().blood_harvest_start && !gs().skip_button; }
};

}  // namespace castle::testing
