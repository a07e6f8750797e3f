// Level 19's wave controllers as they differ from wave to wave: how far
// each wave scans, the magic latch across the level, the priests' spells
// from the first frame, and the skip's places and bars.
#include <algorithm>

#include "levels/level_19/level_19_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/case_name.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level19_controller_test {

using Who = std::vector<int>;

class Level19ControllerTest : public Level19Test {
protected:
    WaveConfig& config(int wave) { return controller()->config(wave); }
    // Visitor 1 attacks for a frame, then the window closes: whether the
    // attack reset the tap blockers.
    static bool attack_then_close(int n) {
        auto& s = gs();
        hold_group(n);
        poses().show(1, Seq::Attack);
        s.enemy_tap_blocker.fill(true);
        plat::step_frame();
        const bool reset = !s.enemy_tap_blocker[1];
        poses().show(1, Seq::Standby);
        s.ui_bar[2]->alpha = 0;
        plat::step_frame();
        return reset;
    }
};

namespace only_the_pairs_scan_rooms_and_slots_sixteen_to_twenty {

struct Case {
    int wave, room;
    bool reached;
};

class Level19ControllerOnlyThePairsScanRoomsAndSlotsSixteenToTwenty : public Level19ControllerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19ControllerOnlyThePairsScanRoomsAndSlotsSixteenToTwenty, Case) {
    const Case c = GetParam();
    release_by_skip(c.wave);
    const Scan seen = scan_room(config(c.wave).handlers, c.room, n_of(c.wave), "blood_harvest");
    EXPECT_EQ(seen.amulet, c.reached);
    EXPECT_EQ(seen.trap, c.reached);
    // A harvest out of reach is never set working.
    EXPECT_EQ(gs().trap[c.room].trap_name, c.reached ? TrapKind::BloodHarvestTransformed : TrapKind::BloodHarvest);
}

INSTANTIATE_TEST_SUITE_P(
    Level19ControllerTest, Level19ControllerOnlyThePairsScanRoomsAndSlotsSixteenToTwenty, ::testing::Values(Case{1, 16, false}, Case{2, 16, true}, Case{3, 20, true}, Case{4, 17, false},
                         Case{1, 15, true}, Case{4, 12, true}, Case{2, 12, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " room " + std::to_string(c.room)));
    });

}  // namespace only_the_pairs_scan_rooms_and_slots_sixteen_to_twenty

// The latch that resets the visitors' tap blockers: cleared when the
// window closes in the pairs' waves only.
namespace only_the_pairs_clear_the_magic_latch {

class Level19ControllerOnlyThePairsClearTheMagicLatch : public Level19ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level19ControllerOnlyThePairsClearTheMagicLatch, Case) {
    const int wave = GetParam();
    release_by_skip(wave);
    EXPECT_TRUE(attack_then_close(n_of(wave)));
    EXPECT_EQ(controller()->engine().magic_attack_latch, wave == 1 || wave == 4);
    EXPECT_EQ(attack_then_close(n_of(wave)), wave == 2 || wave == 3);
}

INSTANTIATE_TEST_SUITE_P(
    Level19ControllerTest, Level19ControllerOnlyThePairsClearTheMagicLatch, ::testing::Range<int>(1, 5),
    [](const ::testing::TestParamInfo<int>& info) {
        const int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace only_the_pairs_clear_the_magic_latch

// One latch for the whole level: what wave 1 set, wave 4 of the same entry
// finds set, so its first attack resets nothing.
TEST_F(Level19ControllerTest, TheMagicLatchLastsFromWaveToWave) {
    release_by_skip(1);
    auto& s = gs();
    EXPECT_TRUE(attack_then_close(1));
    kill({1});
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::WaveResult; }, 5000));
    tap(plat::find_named("continue_button"));
    ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    start_wave(4);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    EXPECT_TRUE(controller()->engine().magic_attack_latch);
    EXPECT_FALSE(attack_then_close(4));
}

// The priests heal each other from the wave's first frames, long before
// the intro is over (the controller asks for their spells in every frame);
// the soldiers of wave 2, hurt alike, are not healed.
namespace only_the_priests_heal {

class Level19ControllerOnlyThePriestsHeal : public Level19ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level19ControllerOnlyThePriestsHeal, Case) {
    int wave = GetParam();
    enter();
    start_wave(wave);
    plat::step_frame();
    auto& s = gs();
    const double hurt = 0.3 * s.enemy_healthpointmax[2].value_or(0);
    s.enemy_currentHP[2] = hurt;
    const bool healed = run_until([&] { return s.enemy_currentHP[2].value_or(0) > hurt; }, 1000);
    EXPECT_EQ(healed, wave == 3);
    // Still in the intro: nobody is in a room yet.
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    if (wave == 2) {
        EXPECT_FALSE(run_until([&] { return s.enemy_currentHP[2].value_or(0) > hurt; }, 20000));
    }
    EXPECT_EQ(controller()->config(wave).casters, (wave == 3 ? Who{1, 2} : Who{}));
}

INSTANTIATE_TEST_SUITE_P(
    Level19ControllerTest, Level19ControllerOnlyThePriestsHeal, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace only_the_priests_heal

// Leaving the level during a skip's black screen takes the screen away
// with the level; leaving during a game over takes its room and picture.
TEST_F(Level19ControllerTest, LeavingTakesTheSkipsScreenAlong) {
    enter();
    start_wave(2);
    run_ms(1400);
    tap_skip();
    run_ms(500);
    ASSERT_TRUE(gs().screen_fader);
    leave_by_back_key();
    EXPECT_FALSE(gs().screen_fader);
}

TEST_F(Level19ControllerTest, LeavingTakesTheGameOverAlong) {
    release_by_skip(4);
    hold_group(4);
    handlers(4).game_over();
    run_ms(2500);
    ASSERT_TRUE(scenario()->game_over_screen->gameover_room_sprite);
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    leave_by_back_key();
    EXPECT_FALSE(room);
}

TEST_F(Level19ControllerTest, LevelNineteenCanBePlayedWhole) {
    EXPECT_TRUE(level_playable(19));
    for (int wave = 1; wave <= 4; ++wave) EXPECT_TRUE(wave_code_ready(19, wave));
}

}  // namespace
}  // namespace castle::testing
