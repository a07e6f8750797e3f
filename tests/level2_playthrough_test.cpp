// Level 2's one-group waves played headless as a player plays them: the
// amulets placed, traps built and a monster summoned by taps, the intro
// skipped. Each wave is won with a trap kill that leaves its body, an
// amulet broken and a monster fight; and a wave left alone reaches the lord
// and loses the level.
#include <map>
#include <set>

#include "shell/level_shared_library.h"
#include "tests/support/level2_fixture.h"
#include "tests/support/playthrough.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level2_playthrough_test {

constexpr int kPendulum = 2, kWater = 4, kNeedles = 5;
constexpr int kImp = 1;

class Level2PlaythroughTest : public Level2Test {
protected:
    std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }

    // What a wave showed while it ran.
    struct Seen {
        std::map<int, std::string> killed_by;  // by visitor, the trap that killed it
        std::set<int> bodies;             // visitors who left a kill body
        std::set<int> died_before_end;    // visitors dead before the wave's last frame
        std::set<int> amulets_fallen;
        int monster_battles = 0;
        bool won = false;
    };

    // The level entered, the amulets placed on the way, the traps of `traps`
    // built and the imp at its post; gold and blood to spare.
    void armed(const std::vector<std::pair<int, int>>& traps) {
        enter_and_place_amulets(4, 7, 12);
        gs().gold = 5000;
        gs().magic_blood = 400;
        for (const auto& [kind, room] : traps) build(kind, room);
        summon(kImp, 6);
        ASSERT_TRUE(gs().monster.sprite);
    }

    // The wave started and its intro skipped; then one frame after another
    // until it ends. A won wave's end checked: every visitor dead and gone,
    // the rewards paid, gold and blood, and nothing else.
    Seen play_wave(int wave) {
        Seen seen;
        auto& s = gs();
        const int n = n_of(wave);
        s.wave_number = wave - 1;
        const double gold = s.gold, blood = s.magic_blood;
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        bool fighting = false;
        const double end = plat::now_ms() + 900000;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            if (s.monster_battle_parallel[1] && !fighting) ++seen.monster_battles;
            fighting = s.monster_battle_parallel[1];
            for (int i = 1; i <= n; ++i) {
                if (s.enemy_killed_by[i]) seen.killed_by[i] = to_string(*s.enemy_killed_by[i]);
                if (s.enemy_fatality_body[i]) seen.bodies.insert(i);
                if (s.game_state == Phase::LevelRunning && is_dead(i)) seen.died_before_end.insert(i);
            }
            for (int k = 1; k <= 3; ++k)
                if (s.amulet_bounds_cleared[k]) seen.amulets_fallen.insert(k);
        }
        seen.won = s.game_state == Phase::WaveResult;
        if (!seen.won) return seen;
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
            EXPECT_FALSE(s.enemy_fatality_body[i]) << i;
        }
        EXPECT_DOUBLE_EQ(s.gold, gold + 110 * n);
        EXPECT_DOUBLE_EQ(s.magic_blood, blood + 30 * n);
        EXPECT_EQ(s.wave_number, wave);
        return seen;
    }
};

// Each wave won: the amulet on the way broken, the imp fought, and the
// water, the pendulum and the needles on the way kill, each victim left as
// its kind's body.
namespace each_wave_is_won_with_a_trap_kill_an_amulet_and_a_fight {

class Level2PlaythroughEachWaveIsWonWithATrapKillAnAmuletAndAFight : public Level2PlaythroughTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level2PlaythroughEachWaveIsWonWithATrapKillAnAmuletAndAFight, Case) {
    int wave = GetParam();
    armed({{kWater, 5}, {kPendulum, 8}, {kNeedles, 9}});
    const Seen seen = play_wave(wave);
    ASSERT_TRUE(seen.won) << wave_stand();
    EXPECT_FALSE(seen.killed_by.empty());
    // A trap's victim lies where it fell until the wave's end (the wave
    // ends in the frame the last one dies, taking the body with it).
    for (int i : seen.died_before_end) {
        if (seen.killed_by.count(i)) {
            EXPECT_TRUE(seen.bodies.count(i)) << i;
        }
    }
    EXPECT_FALSE(seen.amulets_fallen.empty());
    EXPECT_GE(seen.monster_battles, 1);
    // The result's Continue opens the next build phase; after the
    // nobleman's wave, the level's last, the level selection.
    run_ms(500);
    tap(library()->result_button());
    EXPECT_EQ(plat::current_scene(), wave == 4 ? "level_select" : "level_2");
    if (wave < 4) {
        EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level2PlaythroughTest, Level2PlaythroughEachWaveIsWonWithATrapKillAnAmuletAndAFight, ::testing::Values(1, 3, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace each_wave_is_won_with_a_trap_kill_an_amulet_and_a_fight

// Nothing in their way: the nobleman and his lady reach the lord, the level
// is lost with no reward, and the game-over picture leads to the level
// selection.
TEST_F(Level2PlaythroughTest, TheNobleLeftAloneReachesTheLordAndTheLevelIsLost) {
    auto& s = gs();
    enter_and_place_amulets(17, 18, 19);
    const double gold = s.gold, blood = s.magic_blood;
    s.wave_number = 3;
    start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 900000)) << wave_stand();
    EXPECT_EQ(s.game_state, Phase::GameOver);
    EXPECT_EQ(s.enemy_number, 2);
    for (int i : {1, 2}) EXPECT_NE(s.enemy_status[i], Status::Dead) << i;
    EXPECT_EQ(s.gold, gold);
    EXPECT_EQ(s.magic_blood, blood);
    tap_through_game_over();
    EXPECT_NE(s.game_state, Phase::WaveResult);
}


// The whole level as the player meets it, from the amulet phase with the
// level's own progress: a spike on the way and the imp at his post, a
// second spike from the first wave's gold, wrath cast while the visitors
// attack with blood kept for the imp's next summon, each result's Continue
// leading to the next build phase. The level pays no bonus, and its last
// result leads to the level selection.
class Level2WholeLevelTest : public Playthrough<Level2Test> {};

TEST_F(Level2WholeLevelTest, EveryWaveWonToTheLevelSelection) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(4, 7, 12);
    build(6, 8);  // a death spike
    summon(1, 6);  // the imp
    blood_kept = s.imp_blood_cost[s.monster_current_level[1]];
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        if (wave > 1) {
            run_ms(500);
            next_wave();
            if (wave == 2) build(6, 11);  // the first wave's gold: a second spike
            if (!s.monster.sprite) summon(1, 6);
        }
        const double skulls = s.skull;
        ASSERT_TRUE(play_wave(n_of(wave)).won) << wave_stand();
        EXPECT_EQ(s.wave_number, wave);
        EXPECT_EQ(s.skull, skulls);
    }
    leave_by_the_last_result();
}

}  // namespace
}  // namespace castle::testing
