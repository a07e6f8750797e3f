// Level 10 played through as a player plays it: amulets placed, traps
// built and a monster summoned between the waves, the player's wrath cast
// on visitors while they attack, the intros skipped; every wave won and the
// level completed. Its waves left alone to reach the lord are rows of
// left_alone_reach_the_lord_test.
#include <set>

#include "levels/level_10/level_10_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level10_fixture.h"

namespace castle::testing {
namespace level10_playthrough_test {

constexpr int kDeathSpike = 6;
constexpr int kImp = 1, kHeadless = 6;

class Level10PlaythroughTest : public Level10Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }

    // What a wave showed while it ran.
    struct Seen {
        bool spell_at_monster = false;    // a caster's effect while the monster fought the group
        std::set<std::string> amulets_fallen;
        std::set<int> artist_poses;       // the photo shoot's held frames
        std::set<std::string> killed_by;  // the traps that killed
        int monster_battles = 0;
        bool won = false;
    };

    // The wave started, its intro skipped, the magic panel opened; then one
    // frame after another until it ends. While the magic window is open the
    // player casts wrath on the weakest visitor in reach, twice a second.
    Seen play_wave(int n, bool with_magic, double limit_ms = 600000) {
        Seen seen;
        auto& s = gs();
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        EXPECT_EQ(s.ui_bar[2]->alpha, 1);
        double next_cast = 0;
        bool fighting = false;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            if (s.monster_battle_parallel[1] && !fighting) ++seen.monster_battles;
            fighting = s.monster_battle_parallel[1];
            for (int i = 1; i <= n; ++i) {
                if (fighting && s.enemy_skill_fx[i]) seen.spell_at_monster = true;
                if (s.enemy_killed_by[i]) seen.killed_by.insert(to_string(*s.enemy_killed_by[i]));
            }
            if (s.scenario == ScenarioName::Wave2 && s.enemy[2] && s.enemy[2]->sequence() == "skill")
                seen.artist_poses.insert(s.enemy[2]->frame());
            for (int k = 1; k <= 3; ++k)
                if (s.amulet_bounds_cleared[k]) seen.amulets_fallen.insert(std::to_string(k));
            if (with_magic && lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                cast_wrath(n);
            }
        }
        seen.won = s.game_state == Phase::WaveResult && s.enemy_number == 0;
        return seen;
    }
    // The wave's result window, a moment after it is up.
    void next_wave() {
        run_ms(500);
        OneGroupLevelTest::next_wave();
    }
};

TEST_F(Level10PlaythroughTest, AllFourWavesWon) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(4, 7, 12);
    EXPECT_EQ(s.room_container[4], Amulet::Destruction);
    EXPECT_EQ(s.room_container[7], Amulet::Prosperity);
    EXPECT_EQ(s.room_container[12], Amulet::Madness);

    // The casters: an amulet on their way, the imp, a death spike.
    build(kDeathSpike, 8);
    summon(kImp, 6);
    const Seen w1 = play_wave(2, false);
    ASSERT_TRUE(w1.won);
    EXPECT_EQ(w1.monster_battles, 1);
    EXPECT_TRUE(w1.spell_at_monster);
    EXPECT_FALSE(w1.amulets_fallen.empty());
    next_wave();

    // The reporter and the artist meet the spike first: the photo shoot.
    if (!s.monster.sprite) summon(kImp, 6);
    const Seen w2 = play_wave(2, false);
    ASSERT_TRUE(w2.won);
    EXPECT_EQ(w2.artist_poses, (std::set<int>{1, 2, 3}));
    next_wave();

    // The wardens: more spikes, and the headless horseman.
    build(kDeathSpike, 4);
    build(kDeathSpike, 11);
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(s.trap[2] && s.trap[3] && s.monster.sprite);
    const Seen w3 = play_wave(4, true);
    ASSERT_TRUE(w3.won);
    EXPECT_TRUE(w3.killed_by.count("death_spike"));
    next_wave();

    // The head warden alone.
    const Seen w4 = play_wave(1, true);
    ASSERT_TRUE(w4.won);
    run_ms(500);
    // The level's end: its result leads back to the level selection.
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

}  // namespace
}  // namespace castle::testing
