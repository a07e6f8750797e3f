// Level 19 played headless as a player plays it: amulets placed, traps
// built and a monster summoned, the intro skipped, wrath cast while the
// visitors attack. Each wave won its own way (a trap's kill, an amulet
// broken, a fight with the monster), the whole level to its end and the
// level selection, and the waves lost when the visitors reach the lord.
// Each checks what the player sees of the wave's end, and that nothing
// runs on after it.
#include <set>

#include "levels/level_19/level_19_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level19_fixture.h"

namespace castle::testing {
namespace {

constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level19PlaythroughTest : public Level19Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }

    // What a wave showed while it ran.
    struct Seen {
        std::set<std::string> killed_by;  // the traps that killed
        bool amulet_fell = false;
        int monster_battles = 0;
        bool won = false;
    };

    // The wave started, its intro skipped, the magic panel opened; then one
    // frame after another until it ends, wrath cast twice a second while
    // the magic window is open.
    Seen play_wave(int n, bool with_magic, double limit_ms = 900000) {
        Seen seen;
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        const int wave = s.wave_number + 1;
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0, spent = 0;
        bool fighting = false;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == "level_running" && plat::now_ms() < end) {
            plat::step_frame();
            if (s.monster_battle_parallel[1] && !fighting) ++seen.monster_battles;
            fighting = s.monster_battle_parallel[1];
            for (int i = 1; i <= n; ++i)
                if (s.enemy_killed_by[i]) seen.killed_by.insert(*s.enemy_killed_by[i]);
            for (int k = 1; k <= 3; ++k) seen.amulet_fell = seen.amulet_fell || s.amulet_bounds_cleared[k];
            if (with_magic && lib()->magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                spent += cast_wrath(n);
            }
        }
        seen.won = s.game_state == "wave_result";
        if (!seen.won) return seen;
        EXPECT_EQ(s.wave_number, wave);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], "Dead") << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_DOUBLE_EQ(s.gold, gold + n * 0.1 * s.base_gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        nothing_runs_on();
        return seen;
    }
    // After the result nothing of the wave goes on: no handler, no line, no
    // walk, no reward.
    void nothing_runs_on() {
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        record_calls();
        for (int f = 0; f < 30 * 8; ++f) {
            plat::step_frame();
            for (int i = 1; i <= 6; ++i) ASSERT_FALSE(s.enemy_text[i]) << "a line after the result, visitor " << i;
        }
        EXPECT_EQ(wave_calls(), "");
        EXPECT_EQ(s.game_state, "wave_result");
        EXPECT_EQ(s.enemy_number, 0);
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        set_call_probe({});
    }
    // The calls recorded but the level scene's own clock and state checks,
    // which run in every frame of the level.
    std::string wave_calls() const {
        std::string out;
        for (const Call& c : calls)
            if (c.name.rfind("level_shared_library.dynamic_time_system", 0) != 0 &&
                c.name.rfind("level_shared_library.game_state_checker", 0) != 0)
                out += c.name + " ";
        return out;
    }
    static void well_off() {
        gs().gold = 5000;
        gs().magic_blood = 999;
        gs().skull = 500;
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
};

// One wave from the build phase of a fresh level, each won its own way.
TEST_F(Level19PlaythroughTest, EachWaveWon) {
    struct Case {
        int wave;
        bool spikes, monster, magic;
        const char* by;  // the trap that must have killed, if any
        bool amulet;     // an amulet must fall
        bool fight;      // the monster must have met them
    };
    const Case cases[] = {
        {1, true, false, false, "death_spike", false, false},
        {2, false, true, true, nullptr, true, false},
        {3, true, true, false, nullptr, false, true},
        {4, true, true, true, "death_spike", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave));
        TearDown();
        SetUp();
        enter_and_place_amulets(4, 7, 12);
        well_off();
        if (c.spikes) {
            build(kDeathSpike, 8);
            build(kDeathSpike, 11);
        }
        if (c.monster) summon(kHeadless, 6);
        gs().wave_number = c.wave - 1;
        const Seen seen = play_wave(n_of(c.wave), c.magic);
        ASSERT_TRUE(seen.won) << stand(n_of(c.wave));
        if (c.by) {
            EXPECT_TRUE(seen.killed_by.count(c.by));
        }
        if (c.amulet) {
            EXPECT_TRUE(seen.amulet_fell);
        }
        if (c.fight) {
            EXPECT_GE(seen.monster_battles, 1);
        }
    }
}

// The four waves one after another, as the player meets them; the last
// result pays the level's bonus and leads to the level selection.
TEST_F(Level19PlaythroughTest, TheWholeLevelToTheLevelSelection) {
    auto& s = gs();
    armed();
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        if (wave > 1) {
            run_ms(500);
            next_wave();
            gs().gold = 5000;
            gs().magic_blood = 999;
            if (!s.monster.sprite) summon(kHeadless, 6);
        }
        const double skulls = s.skull;
        ASSERT_TRUE(play_wave(n_of(wave), true).won) << stand(n_of(wave));
        EXPECT_EQ(s.skull, wave == 4 ? skulls + 12 : skulls);
    }
    run_ms(500);
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// Left alone, each wave's visitors reach the lord: the game over, no
// reward, nobody dead, and the picture leads to the level selection.
TEST_F(Level19PlaythroughTest, EachWaveLeftAloneReachesTheLord) {
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        TearDown();
        SetUp();
        auto& s = gs();
        enter_and_place_amulets(4, 7, 12);
        const double gold = s.gold, blood = s.magic_blood;
        s.wave_number = wave - 1;
        start();
        run_ms(1500);
        tap_skip();
        ASSERT_TRUE(run_until([&] { return s.game_state != "level_running"; }, 900000)) << stand(n_of(wave));
        EXPECT_EQ(s.game_state, "game_over");
        EXPECT_EQ(s.enemy_number, n_of(wave));
        for (int i = 1; i <= n_of(wave); ++i) EXPECT_NE(s.enemy_status[i], "Dead") << i;
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        ASSERT_TRUE(run_until([&] { return bool(scenario()->game_over_screen->gameover_image); }, 10000));
        const Ref picture = scenario()->game_over_screen->gameover_image;
        ASSERT_TRUE(run_until([&] { return picture->alpha >= 1; }, 4000));
        // Nothing of the wave runs on behind the picture.
        record_calls();
        run_ms(3000);
        EXPECT_EQ(wave_calls(), "");
        EXPECT_EQ(s.game_state, "game_over");
        set_call_probe({});
        plat::inject_tap(W / 2, H / 2);
        plat::step_frames(2);
        EXPECT_EQ(plat::current_scene(), "level_select");
        EXPECT_FALSE(scenario()->game_over_screen->gameover_image);
    }
}

}  // namespace
}  // namespace castle::testing
