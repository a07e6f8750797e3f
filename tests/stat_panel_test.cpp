// A visitor's statistics panel, opened by a tap in the last seconds of a
// wave, goes with the wave. It stayed up for the rest of its time into the
// build phase, a dead visitor's figures in the middle of the castle, and the
// first tap on a room under it only closed it: no trap was set there.
#include "levels/registry/level_table.h"
#include "support/scenario_shared_library.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace stat_panel_test {

class StatPanel : public LevelTest<void, void> {
protected:
    StatPanel() : LevelTest(1, 1, &register_level<1>, 15 * 60 * 1000) {}
};

TEST_F(StatPanel, OpenedAsTheWaveEndsItGoesWithTheWave) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(19, 8, 4);
    start_wave(1);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    plat::inject_tap(s.enemy[1]->x, s.enemy[1]->y - 20);
    plat::step_frame();
    ASSERT_EQ(visitors->stat_panel_visitor(), 1) << "the tap opened no panel";
    const Ref panel = visitors->stat_panel();
    const double opened = plat::now_ms();
    kill({1, 2, 3});
    ASSERT_TRUE(wave_ends_within(10000)) << "the wave never ended: " << wave_stand();
    // The result taken at once: the build phase, the panel's time not over.
    ASSERT_TRUE(run_until([] { return bool(plat::find_named("continue_button")); }, 4000));
    tap(plat::find_named("continue_button"));
    ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    ASSERT_LT(plat::now_ms() - opened, ScenarioSharedLibrary::kPanelMs) << "the case is not played";
    EXPECT_FALSE(visitors->stat_panel()) << "the panel is still up in the build phase";
    EXPECT_FALSE(panel) << "the panel is still drawn";
    EXPECT_EQ(visitors->stat_panel_visitor(), 0);
}

}  // namespace
}  // namespace castle::testing
