// Level 14's split waves played headless as a player plays it: amulets placed,
// traps built, the intro skipped, wrath cast on the attackers; won by the
// traps and the spells once the groups have met, the whole level in one
// visit with wave 4's revival.
#include <algorithm>

#include "support/level_controller_shared_library.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level14_playthrough_test {

constexpr int kDeathSpike = 6, kCrazyGas = 7;

class Level14PlayTest : public Level14Test {
protected:
    struct Seen {
        bool won = false, joined = false, crazy_battle = false, healed = false;
        int trap_kills = 0;
        // Wave 4: the groups met at the priest's body, and the cross raised him.
        bool joined_at_body = false, revived = false;
        double spent = 0;  // the blood the spells cost
    };
    // Wave 4: no wrath until the cross has raised the priest (the weakest
    // left would be the high priest, and the cross would never be used).
    bool wrath_after_revival = false;
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // The wave from its start to its end; wrath on the weakest visitor
    // every half second while the window is open once the groups have met (or from the start).
    Seen play_wave(bool cast, double limit_ms, bool cast_from_start = false) {
        Seen seen;
        auto& s = gs();
        double next_cast = 0;
        // Apart in the frame before; the wave starts with its groups apart.
        bool apart = true;
        play_skipped(limit_ms, [&] {
            if (apart && !s.enemy_group_separated && is_dead(2) && !is_dead(1)) seen.joined_at_body = true;
            apart = s.enemy_group_separated;
            seen.revived = seen.revived || scenario()->resurrection_latch;
            if (!s.enemy_group_separated && s.enemy_group_current_room[1] >= 1) seen.joined = true;
            if (s.crazy_enemy_group_current_room == 99) seen.crazy_battle = true;
            if (s.enemy_skill_fx[1]) seen.healed = true;
            const bool may = wrath_after_revival ? seen.revived && !scenario()->revival_running
                                                 : seen.joined || cast_from_start;
            if (cast && may && lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                const double blood = s.magic_blood;
                cast_wrath(4);
                seen.spent += std::max(0.0, blood - s.magic_blood);
            }
        });
        for (int i = 1; i <= 4; ++i) seen.trap_kills += s.enemy_killed_by[i].has_value();
        seen.won = s.game_state == Phase::WaveResult && s.enemy_number == 0;
        return seen;
    }
};

namespace split_waves_won_gas_for_each_group_the_join_spikes_and_wrath {

class Level14PlaySplitWavesWonGasForEachGroupTheJoinSpikesAndWrath : public Level14PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level14PlaySplitWavesWonGasForEachGroupTheJoinSpikesAndWrath, Case) {
    int wave = GetParam();
    auto& s = gs();
    armed_for_both_ways();
    s.wave_number = wave - 1;
    const double gold = s.gold;
    const double blood = s.magic_blood;
    const Seen w = play_wave(true, 600000);
    ASSERT_TRUE(w.won) << s.game_state;
    EXPECT_TRUE(w.joined);
    EXPECT_GE(w.trap_kills, 1);
    EXPECT_TRUE(w.healed) << "the priests heal in the fights";
    EXPECT_TRUE(s.trap_triggered[7]) << "group 1's gas";
    EXPECT_TRUE(s.trap_triggered_group2[7]) << "group 2's gas";
    expect_won(4, gold, blood);
    EXPECT_FALSE(s.enemy[5]);
}

INSTANTIATE_TEST_SUITE_P(
    Level14PlayTest, Level14PlaySplitWavesWonGasForEachGroupTheJoinSpikesAndWrath, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace split_waves_won_gas_for_each_group_the_join_spikes_and_wrath

TEST_F(Level14PlayTest, WaveThreeWonByACrazyGasRoomSpikesAndWrath) {
    auto& s = gs();
    enter_and_place_amulets(6, 8, 14);
    s.gold = 20000;
    build(kCrazyGas, 2);
    build(kDeathSpike, 4);
    build(kDeathSpike, 12);
    build(kDeathSpike, 13);
    s.gold = 1000;
    s.wave_number = 2;
    const double gold = s.gold;
    const double blood = s.magic_blood;
    const Seen w = play_wave(true, 600000, true);
    ASSERT_TRUE(w.won) << s.game_state;
    EXPECT_TRUE(s.trap_triggered[7]) << "the gas room";
    EXPECT_GE(w.trap_kills, 1);
    expect_won(3, gold, blood);
}

// The whole level in one visit: spikes on the ways, wrath once the groups
// meet; in wave 4 the priest falls apart from the high priest, who finds
// his body on his way, raises him with the cross, and both then fall.
TEST_F(Level14PlayTest, AllFourWavesWonWithTheCrossRaisingThePriestOnce) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(6, 8, 14);
    const std::array<int, 5> visitors = {0, 4, 4, 3, 2};
    int trap_kills = 0;
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
        // Spikes where a fallen one is not.
        for (int room : {4, 12, 16, 17})
            if (!s.room_container[room]) build(kDeathSpike, room);
        const double gold = s.gold;
        wrath_after_revival = wave == 4;
        const Seen w = play_wave(true, 600000, wave == 3);
        ASSERT_TRUE(w.won) << wave_stand();
        const int n = visitors[static_cast<size_t>(wave)];
        for (int i = 1; i <= n; ++i) EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
        EXPECT_EQ(s.enemy_number, 0);
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_GT(s.gold, gold);
        EXPECT_GT(w.spent, 0);
        trap_kills += w.trap_kills;
        if (wave == 4) {
            // The wiped group kept its room: that is where the high priest found him.
            EXPECT_TRUE(w.joined_at_body);
            EXPECT_TRUE(w.revived);
            EXPECT_FALSE(scenario()->revive_effect);
            EXPECT_FALSE(s.screen_fader);
        }
        run_ms(500);
        // The result's button: the next wave's build phase, or after the
        // last the level selection.
        plat::inject_tap(W / 2, H / 2 + 140);
        plat::step_frames(3);
    }
    EXPECT_GE(trap_kills, 1);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

}  // namespace
}  // namespace castle::testing
