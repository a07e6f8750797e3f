// Level 15 played headless as a player plays it: amulets placed, traps
// built and a monster summoned, the intro skipped, wrath cast while the
// visitors attack; each playable wave won to its result, and lost when the
// visitors are left to reach the lord.
#include "levels/level_15/level_15_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level15_fixture.h"

namespace castle::testing {
namespace {

constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level15PlaythroughTest : public Level15Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // The wave started, its intro skipped, the magic panel opened; then one
    // frame after another until it ends, wrath cast twice a second while
    // the magic window is open. True when won.
    bool play_wave(int n, bool with_magic, double limit_ms = 900000) {
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0, spent = 0;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == "level_running" && plat::now_ms() < end) {
            plat::step_frame();
            if (with_magic && lib()->magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                spent += cast_wrath(n);
            }
        }
        if (s.game_state != "wave_result") return false;
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], "Dead") << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GT(s.gold, gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        return true;
    }
    static void well_off() {
        gs().gold = 5000;
        gs().magic_blood = 999;
        gs().skull = 999;
    }
    // The level entered, the amulets placed, two spikes on the way and the
    // horseman at his post.
    void armed() {
        enter_and_place_amulets(4, 7, 12);
        well_off();
        build(kDeathSpike, 8);
        build(kDeathSpike, 11);
        summon(kHeadless, 6);
    }
    // Left alone, the wave's visitors reach the lord: the game over, no
    // reward, and the picture leads to the level selection.
    void lost_at_the_lord(int wave) {
        auto& s = gs();
        enter_and_place_amulets(4, 7, 12);
        const double gold = s.gold;
        s.wave_number = wave - 1;
        start();
        run_ms(1500);
        tap_skip();
        ASSERT_TRUE(run_until([&] { return s.game_state != "level_running"; }, 900000)) << wave_stand();
        EXPECT_EQ(s.game_state, "game_over");
        EXPECT_GT(s.enemy_number, 0);
        EXPECT_EQ(s.gold, gold);
        ASSERT_TRUE(run_until([&] { return bool(scenario()->game_over_screen->gameover_image); }, 10000));
        const Ref picture = scenario()->game_over_screen->gameover_image;
        ASSERT_TRUE(run_until([&] { return picture->alpha >= 1; }, 4000));
        plat::step_frame();
        plat::inject_tap(W / 2, H / 2);
        plat::step_frames(2);
        EXPECT_EQ(plat::current_scene(), "level_select");
        EXPECT_FALSE(scenario()->game_over_screen->gameover_image);
    }
};

TEST_F(Level15PlaythroughTest, TheLoneSoldierKilledOnHisWay) {
    armed();
    ASSERT_TRUE(play_wave(1, true)) << wave_stand();
    EXPECT_EQ(gs().wave_number, 1);
}

TEST_F(Level15PlaythroughTest, TheLoneSoldierLeftAloneReachesTheLord) { lost_at_the_lord(1); }

}  // namespace
}  // namespace castle::testing

namespace castle::testing {
namespace {

TEST_F(Level15PlaythroughTest, TheTwoSoldiersKilledOnTheirWay) {
    armed();
    gs().wave_number = 2;
    ASSERT_TRUE(play_wave(2, true)) << wave_stand();
    EXPECT_EQ(gs().wave_number, 3);
}

TEST_F(Level15PlaythroughTest, TheTwoSoldiersLeftAloneReachTheLord) { lost_at_the_lord(3); }

}  // namespace
}  // namespace castle::testing

namespace castle::testing {
namespace {

TEST_F(Level15PlaythroughTest, TheHuntersKilledOnTheirWays) {
    enter_and_place_amulets(4, 7, 12);
    well_off();
    build(kDeathSpike, 2);
    build(kDeathSpike, 8);
    summon(kHeadless, 6);
    gs().wave_number = 1;
    ASSERT_TRUE(play_wave(5, true)) << wave_stand();
    EXPECT_EQ(gs().wave_number, 2);
}

TEST_F(Level15PlaythroughTest, TheHuntersLeftAloneReachTheLord) { lost_at_the_lord(2); }

TEST_F(Level15PlaythroughTest, TheSixLeftAloneReachTheLord) { lost_at_the_lord(4); }

}  // namespace
}  // namespace castle::testing

namespace castle::testing {
namespace {

// The four waves one after another as the player meets them: each won,
// the result's Continue leading to the next build phase, and the last
// result to the level selection.
TEST_F(Level15PlaythroughTest, AllFourWavesWonInARow) {
    auto& s = gs();
    armed();
    ASSERT_TRUE(play_wave(1, true)) << wave_stand();
    next_wave();
    well_off();
    build(kDeathSpike, 2);
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(play_wave(5, true)) << wave_stand();
    next_wave();
    well_off();
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(play_wave(2, true)) << wave_stand();
    next_wave();
    EXPECT_EQ(s.wave_number, 3);
    well_off();
    build(kDeathSpike, 13);
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(play_wave(6, true)) << wave_stand();
    EXPECT_EQ(s.wave_number, 4);
    run_ms(500);
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// Group 2 alone finds the lord while group 1 still walks: the level is
// lost all the same, 2000 ms after its members' shouts.
TEST_F(Level15PlaythroughTest, TheHuntersLostByGroupTwoAtTheLord) {
    release_by_skip(2);
    auto& s = gs();
    put_in(19, {4, 5}, 2);
    for (int i : {4, 5}) set_facing(i, +1);
    s.enemy_action_parallel[2] = true;
    ASSERT_TRUE(run_until([&] { return said(4) == level_15_lines::w2::kGameOver[3]; }, 30000)) << wave_stand();
    const double t0 = plat::now_ms();
    EXPECT_TRUE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([&] { return s.game_state == "game_over"; }, 2500));
    EXPECT_NEAR(plat::now_ms() - t0, 2000, 70);
    EXPECT_EQ(s.enemy_number, 5);
}

}  // namespace
}  // namespace castle::testing
