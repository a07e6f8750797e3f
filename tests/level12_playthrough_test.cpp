// Level 12 played through as a player plays it: amulets placed, traps
// built and a monster summoned between the waves, the player's wrath cast
// on visitors while they attack, the intros skipped; and lost, one hunter
// finding the lord while the other fights.
#include "levels/level_12/level_12_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level12_fixture.h"

namespace castle::testing {
namespace level12_playthrough_test {

constexpr int kDeathSpike = 6;
constexpr int kImp = 1;
constexpr int kBloodHarvest = 10;
namespace lines = level_12_lines::w3;

class Level12PlaythroughTest : public Level12Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // What a wave showed while it ran.
    struct Seen {
        bool won = false;
        bool apart = false, joined = false;  // the split wave's two modes
        bool cast = false;                   // a caster's spell
        int deaths = 0;
    };
    // The wave started, its intro skipped, the magic panel opened; then
    // frames until it ends, wrath cast on the weakest twice a second while
    // the magic window is open.
    Seen play_wave(int n, double limit_ms = 600000) {
        Seen seen;
        auto& s = gs();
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
            if (s.scenario == ScenarioName::Wave3) {
                seen.apart = seen.apart || s.enemy_group_separated;
                seen.joined = seen.joined || (seen.apart && !s.enemy_group_separated);
            }
            for (int i = 1; i <= n; ++i)
                if (s.enemy_skill_fx[i]) seen.cast = true;
            if (lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                cast_wrath(n);
            }
        }
        for (int i = 1; i <= n; ++i) seen.deaths += s.enemy_status[i] == Status::Dead;
        seen.won = s.game_state == Phase::WaveResult && s.enemy_number == 0;
        return seen;
    }
    void next_wave() {
        run_ms(500);
        plat::inject_tap(W / 2, H / 2 + 140);
        plat::step_frames(3);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }
};

TEST_F(Level12PlaythroughTest, AllFourWavesWonToTheLevelSelection) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(4, 7, 12);
    build(kDeathSpike, 8);
    summon(kImp, 6);
    double gold = s.gold;
    const Seen w1 = play_wave(2);
    ASSERT_TRUE(w1.won) << wave_stand();
    EXPECT_EQ(w1.deaths, 2);
    EXPECT_GT(s.gold, gold);
    next_wave();

    if (!s.monster.sprite) summon(kImp, 6);
    const Seen w2 = play_wave(2);
    ASSERT_TRUE(w2.won) << wave_stand();
    next_wave();

    // The hunters race apart and meet again.
    build(kDeathSpike, 4);
    build(kDeathSpike, 11);
    if (!s.monster.sprite) summon(kImp, 6);
    const Seen w3 = play_wave(2);
    ASSERT_TRUE(w3.won) << wave_stand();
    EXPECT_TRUE(w3.apart);
    EXPECT_TRUE(w3.joined);
    next_wave();

    // The leader alone.
    gold = s.gold;
    const double blood = s.magic_blood;
    const Seen w4 = play_wave(1);
    ASSERT_TRUE(w4.won) << wave_stand();
    EXPECT_GT(s.gold, gold);
    EXPECT_GT(s.magic_blood, blood);
    run_ms(500);
    // The level's end: its result leads back to the level selection.
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// The hunters apart: the western one held a while at a blood harvest at
// the start of his way, the eastern one reaches the lord first, and only he
// stops; the other walks on until the level is lost.
TEST_F(Level12PlaythroughTest, OneHunterFindsTheLordWhileTheOtherFights) {
    auto& s = gs();
    enter_and_place_amulets(17, 18, 19);
    build(kBloodHarvest, 1);
    s.wave_number = 2;
    start();
    run_ms(1500);
    tap_skip();
    int finder = 0;
    bool apart = false;
    ASSERT_TRUE(run_until([&] {
        // His shout at the lord's coffin tells who found it.
        const char* const shout[] = {"", lines::kDidIt, lines::kBestOfEast};
        for (int g : {1, 2})
            if (said(g) == shout[g] && !finder) {
                finder = g;
                apart = s.enemy_group_separated;
            }
        return finder != 0;
    }, 600000));
    ASSERT_TRUE(apart) << "they joined before the lord";
    const int other = 3 - finder;
    EXPECT_EQ(s.enemy_status[other], Status::Calm);
    const double x = s.enemy[other]->x;
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 3000));
    EXPECT_NE(s.enemy[other]->x, x) << "the other hunter walked on";
    EXPECT_EQ(s.enemy_number, 2);
}

}  // namespace
}  // namespace castle::testing
