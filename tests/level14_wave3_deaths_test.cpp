// Level 14's wave 3 where deaths fall between a scene's steps: a visitor
// who dies mid-chain takes no later step, and two survivors whose comrade
// fell in another room, matching no row of a conclusion, still walk on.
#include "levels/level_14/level_14_lines.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level14_wave3_deaths_test {

class Level14Wave3DeathsTest : public Level14Test {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    void release_wave_3() { release_held(3, 3); }
};

// The trio meets a trap; one of the three dies on the way in: its sprite
// stays down, the other two still spring the trap and attack.
namespace a_visitor_who_dies_mid_chain_takes_no_later_step {

class Level14Wave3DeathsAVisitorWhoDiesMidChainTakesNoLaterStep : public Level14Wave3DeathsTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level14Wave3DeathsAVisitorWhoDiesMidChainTakesNoLaterStep, Case) {
    int victim = GetParam();
    release_wave_3();
    auto& s = gs();
    put_group_in(12, 3);
    record_calls();
    build_trap(1, 12, "death_spike");
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd); }, 1000));
    run_ms(300);
    kill({victim});
    plat::step_frame();
    const double x = s.enemy[victim]->x;
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 15000));
    std::vector<int> others;
    for (int i = 1; i <= 3; ++i)
        if (i != victim) others.push_back(i);
    ASSERT_TRUE(run_until([&] {
        for (int i : others)
            if (s.enemy[i]->sequence() != "attack") return false;
        return true;
    }, 8000));
    EXPECT_TRUE(is_dead(victim));
    EXPECT_NE(s.enemy[victim]->sequence(), "attack");
    EXPECT_NE(s.enemy[victim]->sequence(), "walk");
    EXPECT_DOUBLE_EQ(s.enemy[victim]->x, x) << "the body is not walked";
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave3DeathsTest, Level14Wave3DeathsAVisitorWhoDiesMidChainTakesNoLaterStep, ::testing::Values(1, 2, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int victim = info.param;
        return row_name(info, case_name("visitor " + std::to_string(victim) + " dies"));
    });

}  // namespace a_visitor_who_dies_mid_chain_takes_no_later_step

// Two survivors, the fallen comrade recorded in another room: no row of
// the trap, monster or amulet conclusion fits; the pair still stands up
// "Calm" and walks on.
namespace two_survivors_whose_comrade_fell_elsewhere_still_walk_on {

enum Kind { trap, monster, amulet };

class Level14Wave3DeathsTwoSurvivorsWhoseComradeFellElsewhereStillWalkOn : public Level14Wave3DeathsTest, public ::testing::WithParamInterface<std::tuple<Kind, int>> {};

TEST_P(Level14Wave3DeathsTwoSurvivorsWhoseComradeFellElsewhereStillWalkOn, Case) {
    Kind k = std::get<0>(GetParam());
    int fallen = std::get<1>(GetParam());
    release_wave_3();
    auto& s = gs();
    put_group_in(12, 3);
    groups::remember_count(1, 3);
    kill({fallen});
    plat::step_frame();
    run_ms(2500);  // its last words
    hold_group(3);
    s.enemy_room_pos[fallen] = 11;
    std::vector<int> living;
    for (int i = 1; i <= 3; ++i)
        if (i != fallen) {
            living.push_back(i);
            s.enemy_status[i] = k == monster ? Status::Panic : Status::Attrctd;
        }
    if (k == trap) tell(News::trap_fallen, 1);
    if (k == monster) tell(News::battle_ended, 1);
    if (k == amulet) {
        tell(News::amulet_broken, 1);
        groups::amulet_drew(1);
    }
    ASSERT_TRUE(run_until([&] {
        for (int i : living)
            if (!has_status(i, Status::Calm)) return false;
        return walking(living[0]) || s.enemy_action_parallel[1];
    }, 15000)) << to_string(s.enemy_status[living[0]], "") << " " << to_string(s.enemy_status[living[1]], "");
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave3DeathsTest, Level14Wave3DeathsTwoSurvivorsWhoseComradeFellElsewhereStillWalkOn, ::testing::Combine(::testing::Values(trap, monster, amulet), ::testing::Values(1, 2, 3)),
    [](const ::testing::TestParamInfo<std::tuple<Kind, int>>& info) {
        Kind k = std::get<0>(info.param); int fallen = std::get<1>(info.param);
        return row_name(info, case_name(std::string(k == trap ? "trap" : k == monster ? "monster" : "amulet") + ", visitor " +
                     std::to_string(fallen) + " fell elsewhere"));
    });

}  // namespace two_survivors_whose_comrade_fell_elsewhere_still_walk_on

}  // namespace
}  // namespace castle::testing
