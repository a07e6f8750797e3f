// Level 16's wave 3, the troubled brother, on the two-group engine in two
// and one: the intro holds the castle off until its hand-over, the skip at
// any phase, who walks apart under which id, the join's gate and the
// frame's order, the elder brother's last words, the group forms' deaths
// and fallbacks, and a survivor going on alone at a trap.
#include "levels/level_16/level_16_wave_3_lines.h"
#include "tests/support/level16_wave3_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level16_wave3_test {

using Who = std::vector<int>;
namespace lines = level_16_lines::w3;

bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }

// Left over from a wave before: the groups apart and free to walk. Until
// the hand-over nothing of this may move them or show them to a room.
TEST_F(Level16Wave3Test, TheIntroHandsOverFortyTwoSecondsAfterTheElderBrotherArrivesAndNotBefore) {
    enter();
    build(6, 3);
    auto& s = gs();
    groups::split_apart();
    groups::walk_on(1);
    groups::walk_on(2);
    record_calls();
    start_wave(3);
    ASSERT_TRUE(run_until([] { return !said(3).empty(); }, 20000));
    const double arrived = plat::now_ms();
    EXPECT_FALSE(said(3).find(s.enemy_name[2].value_or("?")) == std::string::npos) << said(3);
    while (s.enemy_group_current_room[1] == 0 && plat::now_ms() - arrived < 50000) {
        ASSERT_FALSE(s.enemy_group_separated) << "apart at " << plat::now_ms() - arrived;
        ASSERT_EQ(s.enemy_group_current_room[2], 0);
        for (int i = 1; i <= 3; ++i) ASSERT_FALSE(walking(i)) << "visitor " << i;
        plat::step_frame();
    }
    EXPECT_NEAR(plat::now_ms() - arrived, 42400, 70);
    EXPECT_EQ(call_count(CallName::CloseDoor), 0);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    const std::array<double, 3> x = {W / 1.9, W / 2.05, W / 2.2};
    const std::array<int, 3> faces = {-1, -1, +1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(s.enemy[i]->x, x[static_cast<size_t>(i - 1)], 1) << "visitor " << i;
        EXPECT_NEAR(s.enemy[i]->y, H / 1.11, 1) << "visitor " << i;
        EXPECT_EQ(facing(i), faces[static_cast<size_t>(i - 1)]) << "visitor " << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3);
    }
    EXPECT_EQ(s.enemy_group_id[3], 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_EQ(s.enemy_alive_in_group[2], 1);
    // Handed over, they are in room 3 for its trap.
    EXPECT_TRUE(run_until([this] { return call_count(CallName::CloseDoor) > 0; }, 5000));
}

// Whenever the skip comes (walk-in, either dialogue, the climbs), the
// three stand where the intro would end, no line left up, and no line of
// the intro comes after it.
namespace the_skip_at_any_phase_leaves_the_intros_end {

class Level16Wave3TheSkipAtAnyPhaseLeavesTheIntrosEnd : public Level16Wave3Test, public ::testing::WithParamInterface<double> {};

TEST_P(Level16Wave3TheSkipAtAnyPhaseLeavesTheIntrosEnd, Case) {
    double at = GetParam();
    enter();
    start_wave(3);
    run_ms(at);
    tap_skip();
    auto& s = gs();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    const std::array<double, 3> x = {W / 1.9, W / 2.05, W / 2.2};
    const std::array<int, 3> faces = {-1, -1, +1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(said(i).empty()) << "visitor " << i << ": " << said(i);
        EXPECT_NEAR(s.enemy[i]->x, x[static_cast<size_t>(i - 1)], 1) << "visitor " << i;
        EXPECT_EQ(facing(i), faces[static_cast<size_t>(i - 1)]) << "visitor " << i;
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1.0) << "visitor " << i;
    }
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    hold({1, 2}, 1);
    hold({3}, 2);
    for (int k = 0; k < 150; ++k) {
        plat::step_frame();
        for (int i = 1; i <= 3; ++i) ASSERT_TRUE(said(i).empty()) << "visitor " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave3Test, Level16Wave3TheSkipAtAnyPhaseLeavesTheIntrosEnd, ::testing::Values(1400.0, 9000.0, 13000.0, 30000.0, 40000.0, 46000.0),
    [](const ::testing::TestParamInfo<double>& info) {
        double at = info.param;
        return row_name(info, case_name("skip at " + std::to_string(at)));
    });

}  // namespace the_skip_at_any_phase_leaves_the_intros_end

namespace apart_each_group_walks_as_its_living_under_its_own_id {

class Level16Wave3ApartEachGroupWalksAsItsLivingUnderItsOwnId : public Level16Wave3Test, public ::testing::WithParamInterface<Who> {};

TEST_P(Level16Wave3ApartEachGroupWalksAsItsLivingUnderItsOwnId, Case) {
    const Who& dead = GetParam();
    enter();
    start_wave(3);
    run_ms(1400);
    kill(dead);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    plat::step_frame();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(walking(i), !contains(dead, i)) << "visitor " << i;
    EXPECT_EQ(gs().enemy_group_id[3], 2);
    EXPECT_TRUE(gs().enemy_group_separated);
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave3Test, Level16Wave3ApartEachGroupWalksAsItsLivingUnderItsOwnId, ::testing::Values(Who{}, Who{1}, Who{2}, Who{3}, Who{1, 3}, Who{2, 3}),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(dead)));
    });

}  // namespace apart_each_group_walks_as_its_living_under_its_own_id

// No join while group 1 fights the monster; once its fight is over it
// comes, and a fight's end of group 1 still pending is dropped (the
// meeting hands the group back). Group 2's fight does not hold the join
// (join_during_a_fight_test).
TEST_F(Level16Wave3Test, NoJoinWhileGroupOneFightsAndItsPendingEndIsDropped) {
    apart_in(7);
    auto& s = gs();
    int ends = 0;
    for (int side : {kJoined, kGroup1, kGroup2})
        config().handlers.by_side[static_cast<size_t>(side)].monster_battle_conclusion = [&ends] { ++ends; };
    groups::fight_begins(1);
    groups::may_join(true);
    plat::step_frames(10);
    EXPECT_TRUE(s.enemy_group_separated);
    groups::fight_ends(1);
    tell(News::battle_ended, 1);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_FALSE(waiting(News::battle_ended, 1));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(s.enemy_group_id[3], 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
}

// The monster meets group 1 in the frame the groups meet: the meeting is
// tested after the fight has started, so the fight holds it.
TEST_F(Level16Wave3Test, AFightStartingAsTheyMeetHoldsTheJoin) {
    enter();
    summon(1, 7);
    start_wave(3);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    auto& s = gs();
    put_in(7, {1, 2}, 1);
    put_in(7, {3}, 2);
    groups::may_join(true);
    plat::step_frame();
    EXPECT_TRUE(s.monster_battle_parallel[1]);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(said(1), lines::kCries[0]);
    EXPECT_TRUE(has_status(2, Status::Panic));
}

// The elder brother begs his little brother's pardon by the name he has
// when he falls.
TEST_F(Level16Wave3Test, TheElderBrothersLastWordsNameTheLittleBrotherAsHeIsNamedNow) {
    apart_in(7, 12);
    auto& s = gs();
    s.enemy_name[2] = "Pip";
    kill({3});
    plat::step_frame();
    EXPECT_EQ(s.enemy_status[3], Status::Dead);
    EXPECT_EQ(said(3), "Forgive me, Pip...");
}

// Group 2's ends of a trap, an amulet and a fight meet a dead elder
// brother: he stays dead and his group does not walk.
TEST_F(Level16Wave3Test, GroupTwosEndsLeaveADeadElderBrotherDead) {
    apart_in(7, 12);
    auto& s = gs();
    kill({3});
    plat::step_frame();
    const WaveHandlers g2 = side(kGroup2);
    for (const auto& end : {g2.trap_conclusion, g2.amulet_conclusion, g2.monster_battle_conclusion}) {
        end();
        run_ms(5000);
        EXPECT_EQ(s.enemy_status[3], Status::Dead);
        EXPECT_FALSE(s.enemy_action_parallel[2]);
    }
}

// Two of the three left standing together while their dead comrade lies
// in another room: no row of the ends is theirs, and they are handed back
// all the same.
namespace the_joined_ends_hand_back_survivors_no_row_covers {

const char* kinds[] = {"trap", "amulet", "monster"};
struct Case {
    Who alive;
    int dead;
};

class Level16Wave3TheJoinedEndsHandBackSurvivorsNoRowCovers : public Level16Wave3Test, public ::testing::WithParamInterface<std::tuple<Case, int>> {};

TEST_P(Level16Wave3TheJoinedEndsHandBackSurvivorsNoRowCovers, Case) {
    const Case& c = std::get<0>(GetParam());
    const int k = std::get<1>(GetParam());
    release_by_skip(3);
    auto& s = gs();
    kill({c.dead});
    plat::step_frame();
    joined_in(7);
    s.enemy_room_pos[c.dead] = 9;
    for (int i : c.alive) s.enemy_status[i] = Status::Attrctd;
    const WaveHandlers j = side(kJoined);
    (k == 0 ? j.trap_conclusion : k == 1 ? j.amulet_conclusion : j.monster_battle_conclusion)();
    run_ms(6000);
    // Calm, and on their way (a step under way has taken the flag).
    for (int i : c.alive) EXPECT_EQ(s.enemy_status[i], Status::Calm) << "visitor " << i;
    EXPECT_TRUE(s.enemy_action_parallel[1] || walking(c.alive[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave3Test, Level16Wave3TheJoinedEndsHandBackSurvivorsNoRowCovers, ::testing::Combine(::testing::Values(Case{{1, 3}, 2}, Case{{2, 3}, 1}, Case{{1, 2}, 3}), ::testing::Range<int>(0, 3)),
    [](const ::testing::TestParamInfo<std::tuple<Case, int>>& info) {
        const Case& c = std::get<0>(info.param); const int k = std::get<1>(info.param);
        return row_name(info, case_name(std::string(kinds[k]) + ", dead " + std::to_string(c.dead)));
    });

}  // namespace the_joined_ends_hand_back_survivors_no_row_covers

// Group 1 lured to a trap, the little brother dies on the way: the leader
// goes on alone and strikes the trap's heart.
TEST_F(Level16Wave3Test, ALeaderLeftAloneOnTheWayToATrapStillStrikesIt) {
    enter();
    build(6, 7);
    start_wave(3);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    put_in(7, {1, 2}, 1);
    put_in(12, {3}, 2);
    record_calls();
    plat::step_frame();
    ASSERT_EQ(gs().enemy_status[1], Status::Attrctd);
    run_ms(500);
    kill({2});
    ASSERT_TRUE(run_until([] { return gs().enemy[1]->sequence() == "attack"; }, 15000));
    EXPECT_EQ(call_count(CallName::CreateTrapRoom), 1);
    EXPECT_EQ(gs().enemy_status[2], Status::Dead);
}

// Group 1 at a death spike, by who lives and whether the group has met a
// trap before: when the trap shows after the door shuts, and when it works
// after the last walker's arrival.
namespace group_ones_trap_times_by_who_lives_and_its_record {

struct Case {
    Who dead;
    bool later;
    double reveal_after_door, working_after_arrival;
};
const Case cases[] = {
    {{1}, false, 1000, 2000}, {{1}, true, 3500, 4500}, {{2}, false, 1000, 2000},
    {{2}, true, 1000, 2000},  {{}, false, 7000, 11500}, {{}, true, 1000, 2000},
};

class Level16Wave3GroupOnesTrapTimesByWhoLivesAndItsRecord : public Level16Wave3Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave3GroupOnesTrapTimesByWhoLivesAndItsRecord, Case) {
    const Case& c = GetParam();
    apart_in(9, 12);
    kill(c.dead);
    plat::step_frame();
    auto& s = gs();
    s.trap_triggered[2] = c.later;
    build_trap(1, 7, "death_spike");
    put_in(7, {1, 2}, 1);
    record_calls();
    ASSERT_TRUE(run_until([this] { return call_count(CallName::CreateTrapRoom) > 0; }, 20000));
    const double door = call_time(CallName::CloseDoor);
    EXPECT_NEAR(call_time(CallName::CreateTrap) - door, c.reveal_after_door, 70);
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) - call_time(CallName::ApproachArrived),
                c.working_after_arrival, 70);
    for (int i : {1, 2}) {
        if (contains(c.dead, i)) continue;
        EXPECT_EQ(s.enemy[i]->sequence(), "attack") << "visitor " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave3Test, Level16Wave3GroupOnesTrapTimesByWhoLivesAndItsRecord, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + (c.later ? ", later" : ", first")));
    });

}  // namespace group_ones_trap_times_by_who_lives_and_its_record

// The kid falls in the middle of a step of his group: the leader does not
// wait for the step's end that will never come, he walks on.
TEST_F(Level16Wave3Test, ALittleBrotherFallingMidStepLeavesTheLeaderWalkingOn) {
    release_by_skip(3);
    auto& s = gs();
    ASSERT_TRUE(run_until([] { return walking(1) && walking(2); }, 2000));
    run_ms(300);
    kill({2});
    plat::step_frame();
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] != 3; }, 20000)) << wave_stand();
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] == 1; }, 60000)) << wave_stand();
}

// The crazed elder brother reaches group 1: each of the living panics with
// his cry for 1400 ms, the kid runs to the leader while the leader lives
// (and stays put as the door opener when not).
namespace the_crazed_brother_meets_group_one {

class Level16Wave3TheCrazedBrotherMeetsGroupOne : public Level16Wave3Test, public ::testing::WithParamInterface<Who> {};

TEST_P(Level16Wave3TheCrazedBrotherMeetsGroupOne, Case) {
    const Who& dead = GetParam();
    apart_in(7, 12);
    auto& s = gs();
    kill(dead);
    plat::step_frame();
    s.enemy[2]->x = s.enemy[1]->x + 120;
    const double kid_x = s.enemy[2]->x;
    s.enemy_status[3] = Status::Crazy;
    config().handlers.crazy_battle();
    const char* cries[] = {"", lines::kCrazyChallenge, lines::kCrazyFright};
    for (int i : {1, 2}) {
        if (contains(dead, i)) continue;
        EXPECT_EQ(s.enemy_status[i], Status::Panic) << "visitor " << i;
        EXPECT_EQ(said(i), cries[i]) << "visitor " << i;
    }
    run_ms(1450);
    EXPECT_TRUE(said(2).empty());
    EXPECT_EQ(s.enemy[2]->x != kid_x, dead.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave3Test, Level16Wave3TheCrazedBrotherMeetsGroupOne, ::testing::Values(Who{}, Who{1}),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(dead)));
    });

}  // namespace the_crazed_brother_meets_group_one

// Both groups at the lord within the game over's 2000 ms: one game over,
// group 1's, and one screen.
TEST_F(Level16Wave3Test, BothGroupsAtTheLordMakeOneGameOver) {
    apart_in(7, 12);
    tell(News::lords_room, 1);
    plat::step_frame();
    EXPECT_EQ(said(1), lines::kGameOver[0]);
    run_ms(1000);
    tell(News::lords_room, 2);
    plat::step_frame();
    EXPECT_TRUE(said(3).empty());
    ASSERT_TRUE(run_until([] { return gs().game_state == Phase::GameOver; }, 3000));
    EXPECT_TRUE(scenario()->game_over_screen->gameover_room_sprite);
    run_ms(500);
    EXPECT_TRUE(said(3).empty());
}

}  // namespace
}  // namespace castle::testing
