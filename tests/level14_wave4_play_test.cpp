// Level 14's wave 4 played as a player plays it: amulets placed, traps
// built, the intro skipped, wrath cast; won with the whole level to the
// level selection, and lost while the two search apart.
#include "levels/level_14/level_14_wave_4_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level14_fixture.h"

namespace castle::testing {
namespace level14_wave4_play_test {

constexpr int kDeathSpike = 6;

class Level14Wave4PlayTest : public Level14Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // The wave from its start to its end, wrath on the weakest every half
    // second while the window is open; whether the priest was revived.
    bool play_wave(double limit_ms) {
        auto& s = gs();
        bool revived = false;
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            revived = revived || scenario()->resurrection_latch;
            if (scenario()->revival_running) continue;  // let the cross work
            if (lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                // The priest first, until the cross has raised him; then the weaker.
                cast_wrath(2);
            }
        }
        return revived;
    }
};

TEST_F(Level14Wave4PlayTest, WonBySpikesAndWrathThenTheLevelEndsAtTheSelection) {
    auto& s = gs();
    enter_and_place_amulets(6, 8, 14);
    s.gold = 20000;
    for (int room : {2, 4, 12, 16, 17}) build(kDeathSpike, room);
    s.gold = 1000;
    s.wave_number = 3;
    const double gold = s.gold;
    const double blood = s.magic_blood;
    play_wave(15 * 60000);
    ASSERT_EQ(s.game_state, Phase::WaveResult) << wave_stand();
    for (int i : {1, 2}) EXPECT_EQ(s.enemy_status[i], Status::Dead);
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_GT(s.gold, gold);
    EXPECT_NE(s.magic_blood, blood);
    EXPECT_FALSE(s.screen_fader);
    EXPECT_FALSE(scenario()->revive_effect);
    // The last wave's result leaves for the level selection.
    ASSERT_TRUE(run_until([] { return bool(plat::find_named("continue_button")); }, 20000));
    tap(plat::find_named("continue_button"));
    ASSERT_TRUE(run_until([] { return plat::current_scene() == "level_select"; }, 5000));
}

// A spike on the high priest's way kills him while the two are apart; the
// priest, left alone in his group, walks on to the lord and the level is
// lost with the groups still apart.
TEST_F(Level14Wave4PlayTest, LostWhileApartTheHighPriestFallenThePriestReachesTheLord) {
    auto& s = gs();
    enter_and_place_amulets(6, 8, 14);
    s.gold = 20000;
    build(kDeathSpike, 2);
    s.gold = 1000;
    s.wave_number = 3;
    const double gold = s.gold;
    const double blood = s.magic_blood;
    start();
    run_ms(1500);
    tap_skip();
    bool shouted = false;
    const double end = plat::now_ms() + 15 * 60000;
    while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
        plat::step_frame();
        ASSERT_TRUE(s.enemy_group_separated || s.enemy_group_current_room[1] == 0) << "no join";
        shouted = shouted || said(2) == level_14_lines::w4::kOver;
    }
    ASSERT_EQ(s.game_state, Phase::GameOver) << wave_stand();
    EXPECT_TRUE(shouted);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_status[1], Status::Dead);
    EXPECT_NE(s.enemy_status[2], Status::Dead);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_killed_by[1], TrapKind::DeathSpike);
    EXPECT_GT(s.gold, gold) << "the high priest's reward";
    EXPECT_GT(s.magic_blood, blood);
    EXPECT_FALSE(scenario()->resurrection_latch);
    ASSERT_TRUE(run_until([&] { return bool(scenario()->game_over_screen->gameover_image); }, 10000));
    run_ms(3500);
    tap(scenario()->game_over_screen->gameover_image);
    ASSERT_TRUE(run_until([] { return plat::current_scene() == "level_select"; }, 2000));
}

}  // namespace
}  // namespace castle::testing
