// Level 17 played headless as a player plays it: amulets placed, traps
// built and a monster summoned, the intro skipped, wrath cast while the
// visitors attack; each wave won to its result (the healers' apart with a
// group wiped and after the join), and the level whole (each wave left alone
// to reach the lord is a row of left_alone_reach_the_lord_test). Each checks what the wave leaves:
// statuses, the count, gold, blood, the state, and that nothing runs after.
#include <functional>

#include "tests/support/level17_fixture.h"
#include "tests/support/playthrough.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level17_playthrough_test {

constexpr int kDeathSpike = 6, kCrazyGas = 7, kHeatOfDemon = 8, kDemonicHair = 9;
constexpr int kHeadless = 6;

class Level17PlaythroughTest : public Playthrough<Level17Test> {
protected:
    struct Seen {
        bool won = false, joined = false, amulet_broken = false;
        int joined_with = 0;  // how many of group 2 lived at the join
        int trap_kills = 0;
        int wiped_apart = 0;  // a group wiped while the groups were apart
    };
    // The wave started, its intro skipped, the magic panel opened; then one
    // frame after another until it ends, wrath cast twice a second while
    // the magic window is open once `cast_from` holds.
    // Wrath cast from the open magic panel on the weakest living of `who`.
    double cast_wrath_at(const std::vector<int>& who) {
        auto& s = gs();
        int weakest = 0;
        for (int i : who)
            if (is_alive(i) && s.enemy[i] &&
                (!weakest || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[weakest].value_or(0)))
                weakest = i;
        const Ref& button = lib()->player_magic().spell_button(1);
        if (!weakest || !button || s.magic_blood < s.magic_blood_cost[1]) return 0;
        const double before = s.magic_blood;
        tap(button);
        // The frame of that tap may have seen the visitor fall and go.
        if (const Ref& v = s.enemy[weakest]) {
            plat::inject_tap(v->x, v->y - 24);
            plat::step_frame();
        }
        return std::max(0.0, before - s.magic_blood);
    }
    // Whom the spell goes at: everyone, or group 2 while it lives apart and
    // then everyone.
    static std::vector<int> everyone(int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) v.push_back(i);
        return v;
    }
    static std::vector<int> group_2_first() {
        for (int i : {4, 5, 6})
            if (is_alive(i) && gs().enemy_group_separated) return {4, 5, 6};
        return {1, 2, 3, 4, 5, 6};
    }
    template <class F>
    Seen play_wave(int n, F cast_from, double limit_ms = 900000,
                   std::function<std::vector<int>()> aim = {}) {
        Seen seen;
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        press_start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0, spent = 0;
        const double end = plat::now_ms() + limit_ms;
        int group2_alive = 0;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            if (!seen.joined && !s.enemy_group_separated && s.enemy_group_current_room[1] >= 1) {
                seen.joined = true;
                seen.joined_with = group2_alive;
            }
            if (s.enemy_group_separated) {
                group2_alive = s.enemy_alive_in_group[2].value_or(0);
                for (int g = 1; g <= 2 && !seen.wiped_apart; ++g)
                    if (controller()->split_engine().group_wiped(g)) seen.wiped_apart = g;
            }
            for (int k = 1; k <= 3; ++k) seen.amulet_broken = seen.amulet_broken || s.amulet_bounds_cleared[k];
            seen.trap_kills = trap_kills(n);
            if (cast_from(seen) && lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                spent += cast_wrath_at(aim ? aim() : everyone(n));
            }
        }
        seen.trap_kills = trap_kills(n);
        if (s.game_state != Phase::WaveResult) return seen;
        seen.won = true;
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GT(s.gold, gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        // Nothing of the wave runs on after its result.
        const auto status = s.enemy_status;
        run_ms(20000);
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_EQ(s.enemy_status, status);
        return seen;
    }
    static int trap_kills(int n) {
        int k = 0;
        for (int i = 1; i <= n; ++i) k += gs().enemy_killed_by[i].has_value();
        return k;
    }
    static double weakest_hp(int n) {
        double hp = 1e9;
        for (int i = 1; i <= n; ++i)
            if (is_alive(i)) hp = std::min(hp, gs().enemy_currentHP[i].value_or(1e9));
        return hp;
    }
    static void well_off() {
        gs().gold = 20000;
        gs().magic_blood = 999;
        gs().skull = 999;
    }
};

// The one-group waves with an amulet on the way and spikes after it: an
// amulet broken, a visitor killed by a trap, the rest by wrath.
namespace one_group_waves_won_with_an_amulet_broken_and_a_trap_kill {

class Level17PlaythroughOneGroupWavesWonWithAnAmuletBrokenAndATrapKill : public Level17PlaythroughTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level17PlaythroughOneGroupWavesWonWithAnAmuletBrokenAndATrapKill, Case) {
    int wave = GetParam();
    enter_and_place_amulets(4, 7, 12);
    well_off();
    for (int room : {8, 11, 13, 17}) build(kCrazyGas, room);
    build(kDeathSpike, 9);
    summon(kHeadless, 6);
    gs().gold = 1000;
    gs().wave_number = wave - 1;
    // Wrath wears them down, then leaves the traps the first kill.
    const int n = n_of(wave);
    const Seen w = play_wave(n, [n](const Seen& seen) { return seen.trap_kills >= 1 || weakest_hp(n) > 700; });
    ASSERT_TRUE(w.won) << wave_stand();
    EXPECT_TRUE(w.amulet_broken);
    EXPECT_GE(w.trap_kills, 1);
    EXPECT_EQ(gs().wave_number, wave);
}

INSTANTIATE_TEST_SUITE_P(
    Level17PlaythroughTest, Level17PlaythroughOneGroupWavesWonWithAnAmuletBrokenAndATrapKill, ::testing::Values(2, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace one_group_waves_won_with_an_amulet_broken_and_a_trap_kill

TEST_F(Level17PlaythroughTest, TheSplitWaveWonAfterTheJoin) {
    enter_and_place_amulets(6, 8, 14);
    well_off();
    build(kCrazyGas, 2);
    for (int room : {16, 17, 18}) build(kCrazyGas, room);
    gs().gold = 1000;
    gs().wave_number = 2;
    // Group 2 meets nothing before the join; the spell waits for it, then
    // wears them down and leaves the traps the first kill.
    const Seen w =
        play_wave(4, [](const Seen& seen) { return seen.joined && (seen.trap_kills >= 1 || weakest_hp(4) > 700); });
    ASSERT_TRUE(w.won) << wave_stand();
    EXPECT_TRUE(w.joined);
    EXPECT_GE(w.joined_with, 1) << "group 2 met group 1 alive";
    EXPECT_GE(w.trap_kills, 1);
}

// The six healers against a player whose traps are eight times as strong
// as the default's: group 2 worn down at the traps it meets first and wiped
// while the groups are apart, then group 1; and, another time, the six
// joined before a spell is cast. The wave's end leaves neither group
// counted wiped for the next split wave.
namespace the_healers_won_with_a_group_wiped_apart_and_after_the_join {

class Level17PlaythroughTheHealersWonWithAGroupWipedApartAndAfterTheJoin : public Level17PlaythroughTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Level17PlaythroughTheHealersWonWithAGroupWipedApartAndAfterTheJoin, Case) {
    bool apart = GetParam();
    enter_and_place_amulets(4, 7, 12);
    well_off();
    for (int k = 1; k <= 10; ++k) gs().trap_damage[k] *= 8;
    // Apart, group 2 meets traps of its own before group 1 comes; else
    // the traps wait beyond where the groups meet.
    for (int room : apart ? std::vector<int>{5, 11, 13} : std::vector<int>{11, 13, 16}) build(kHeatOfDemon, room);
    for (int room : apart ? std::vector<int>{6, 10} : std::vector<int>{17}) build(kDemonicHair, room);
    build(kDeathSpike, apart ? 8 : 18);
    summon(kHeadless, 14);
    gs().gold = 1000;
    gs().wave_number = 0;
    const Seen w = apart ? play_wave(6, [](const Seen&) { return true; }, 900000, &group_2_first)
                         : play_wave(6, [](const Seen& seen) { return seen.joined; });
    ASSERT_TRUE(w.won) << wave_stand();
    if (apart) {
        EXPECT_EQ(w.wiped_apart, 2);
    } else {
        EXPECT_TRUE(w.joined);
        EXPECT_GE(w.joined_with, 1) << "group 2 met group 1 alive";
    }
    EXPECT_GE(w.trap_kills, 1);
    EXPECT_EQ(gs().wave_number, 1);
    EXPECT_FALSE(controller()->split_engine().group_wiped(1));
    EXPECT_FALSE(controller()->split_engine().group_wiped(2));
}

INSTANTIATE_TEST_SUITE_P(
    Level17PlaythroughTest, Level17PlaythroughTheHealersWonWithAGroupWipedApartAndAfterTheJoin, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool apart = info.param;
        return row_name(info, case_name(apart ? "a group wiped apart" : "joined"));
    });

}  // namespace the_healers_won_with_a_group_wiped_apart_and_after_the_join

// Waves 2 to 4 one after another as the player meets them: each won, the
// result's Continue leading to the next build phase, and after the last the
// level selection.
TEST_F(Level17PlaythroughTest, WavesTwoToFourWonInARowToTheLevelSelection) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    well_off();
    for (int room : {8, 11, 13, 17}) build(kCrazyGas, room);
    summon(kHeadless, 6);
    s.wave_number = 1;
    for (int wave : {2, 3, 4}) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const int n = n_of(wave);
        s.gold = 1000;
        const Seen w = play_wave(n, [n](const Seen& seen) { return seen.trap_kills >= 1 || weakest_hp(n) > 700; });
        ASSERT_TRUE(w.won) << wave_stand();
        EXPECT_EQ(s.wave_number, wave);
        if (wave == 4) break;
        next_wave();
        well_off();
        // Fresh traps in rooms the last wave left empty.
        for (int room : wave == 2 ? std::array<int, 3>{2, 9, 16} : std::array<int, 3>{5, 10, 18})
            build(kCrazyGas, room);
    }
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// The whole level from the healers' wave to the captain's, with the level's
// own progress, whose traps are strong enough for the healers: each wave
// won, Continue leading to the next build phase, and after the last the
// level selection.
TEST_F(Level17PlaythroughTest, TheWholeLevelWonFromTheHealersToTheLevelSelection) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(4, 7, 12);
    for (int room : {11, 13, 16}) build(kHeatOfDemon, room);
    build(kDemonicHair, 17);
    summon(kHeadless, 14);
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const int n = n_of(wave);
        const Seen w = wave == 1 ? play_wave(6, [](const Seen& seen) { return seen.joined; })
                                 : play_wave(n, [n](const Seen& seen) {
                                       return seen.trap_kills >= 1 || weakest_hp(n) > 700;
                                   });
        ASSERT_TRUE(w.won) << wave_stand();
        EXPECT_EQ(s.wave_number, wave);
        if (wave == 4) break;
        next_wave();
        // Fresh traps in rooms the last wave left empty.
        for (int room : wave == 1 ? std::array<int, 3>{8, 9, 18} : wave == 2 ? std::array<int, 3>{2, 5, 19}
                                                                             : std::array<int, 3>{6, 10, 15})
            build(kCrazyGas, room);
    }
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// A trap beaten down to nothing as the last wave ended is still in its
// room when the next wave comes: the visitors pass it by (it is taken
// away) and walk on to the lord, for one group and for two.
namespace a_trap_spent_at_the_last_waves_end_is_passed_by {

class Level17PlaythroughATrapSpentAtTheLastWavesEndIsPassedBy : public Level17PlaythroughTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level17PlaythroughATrapSpentAtTheLastWavesEndIsPassedBy, Case) {
    int wave = GetParam();
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    build(kHeatOfDemon, 5);
    s.wave_number = wave - 1;
    press_start();
    run_ms(1500);
    tap_skip();
    int slot = 0;
    for (int i = 1; i <= 20; ++i)
        if (s.trap[i].image && s.trap[i].room_number == 5) slot = i;
    ASSERT_GT(slot, 0);
    s.trap_currentHP[slot] = 0.0;
    ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 900000)) << wave_stand();
    EXPECT_EQ(s.game_state, Phase::GameOver);
    EXPECT_FALSE(s.trap[slot].image);
}

INSTANTIATE_TEST_SUITE_P(
    Level17PlaythroughTest, Level17PlaythroughATrapSpentAtTheLastWavesEndIsPassedBy, ::testing::Values(1, 2, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace a_trap_spent_at_the_last_waves_end_is_passed_by

}  // namespace
}  // namespace castle::testing
