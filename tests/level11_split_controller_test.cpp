// Level 11's two-group engine on wave 2: who walks by who lives, apart and
// joined; the conclusions that wait for their group's blow; one wipe per
// group with its door release; the crazed meeting answered once; the
// skip's end state; a fallen trap handed to a group that lives; a fight
// outlasting the join; two game overs close together.
#include <algorithm>

#include "levels/level_11/level_11_lines.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level11_split_controller_test {

using Who = std::vector<int>;

class Level11SplitTest : public Level11Test {
protected:
    SplitWaveConfig& config() { return controller()->split_wave(2); }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    static bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }
    // Wave 2 released by a skip, both groups held where the hand-over left
    // them.
    void release_wave_2() { release_held(2, 4); }
    void meet_in(int room) { pairs_meet_in(room); }
};

namespace apart_each_group_walks_as_its_living_members {

const Who cases[] = {{}, {1}, {2}, {3}, {4}, {1, 3}, {2, 4}, {1, 2}, {3, 4}};

class Level11SplitApartEachGroupWalksAsItsLivingMembers : public Level11SplitTest, public ::testing::WithParamInterface<Who> {};

TEST_P(Level11SplitApartEachGroupWalksAsItsLivingMembers, Case) {
    const Who& dead = GetParam();
    enter();
    start_wave(2);
    run_ms(1400);
    kill(dead);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    plat::step_frame();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(walking(i), !contains(dead, i)) << "reporter " << i;
    // Group 1 leaves room 3 to the left, group 2 to the right.
    for (int i = 1; i <= 4; ++i)
        if (!contains(dead, i)) {
            EXPECT_EQ(facing(i), i <= 2 ? -1 : +1) << "reporter " << i;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Level11SplitTest, Level11SplitApartEachGroupWalksAsItsLivingMembers, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(dead)));
    });

}  // namespace apart_each_group_walks_as_its_living_members

TEST_F(Level11SplitTest, JoinedTheGroupWalksAsManyAsItCountsOverTheLivingSlots) {
    release_wave_2();
    auto& s = gs();
    meet_in(7);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_id[3], 1);
    EXPECT_EQ(s.enemy_group_current_room[2], 0);
    kill({2});
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 20000));
    plat::step_frame();
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    for (int i : {1, 3, 4}) EXPECT_TRUE(walking(i)) << "reporter " << i;
    EXPECT_FALSE(walking(2));
    // Group 2's flag is read no more: only group 1 walks.
    EXPECT_FALSE(s.enemy_action_parallel[2]);
}

// Unlike the later two-and-two waves, group 1's first living member speaks
// the join even when crazed.
namespace a_crazed_member_still_speaks_the_join {

struct Case {
    Who dead, crazed;
    int speaker;
};
const Case cases[] = {{{}, {}, 1}, {{}, {1}, 1}, {{1}, {2}, 2}};

class Level11SplitACrazedMemberStillSpeaksTheJoin : public Level11SplitTest,
                                                    public ::testing::WithParamInterface<Case> {};

TEST_P(Level11SplitACrazedMemberStillSpeaksTheJoin, Case) {
    const Case& c = GetParam();
    release_wave_2();
    kill(c.dead);
    int speaker = 0;
    config().handlers.join = [&speaker](int who) {
        speaker = who;
        groups::walk_as_one();
    };
    auto& s = gs();
    meet_in(7);
    for (int i : c.crazed) s.enemy_status[i] = Status::Crazy;
    groups::may_join(true);
    plat::step_frame();
    EXPECT_EQ(speaker, c.speaker);
}

INSTANTIATE_TEST_SUITE_P(
    Level11SplitTest, Level11SplitACrazedMemberStillSpeaksTheJoin, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(c.dead) +
                                        " crazed: " + ::testing::PrintToString(c.crazed)));
    });

}  // namespace a_crazed_member_still_speaks_the_join

TEST_F(Level11SplitTest, AGroupsAmuletConclusionWaitsForItsOwnBlow) {
    release_wave_2();
    auto& s = gs();
    std::array<int, 3> calls{};
    for (int g = 1; g <= 2; ++g) config().handlers.by_side[static_cast<size_t>(g)].amulet_conclusion = [&calls, g] { ++calls[static_cast<size_t>(g)]; };
    tell(News::amulet_broken, 1);
    tell(News::amulet_broken, 2);
    groups::amulet_drew(2);
    plat::step_frames(3);
    EXPECT_EQ(calls[1], 0);
    EXPECT_EQ(calls[2], 1);
    EXPECT_TRUE(waiting(News::amulet_broken, 1));
    EXPECT_FALSE(waiting(News::amulet_broken, 2) || s.amulet_group_id[2]);
    groups::amulet_drew(1);
    plat::step_frame();
    EXPECT_EQ(calls[1], 1);
    EXPECT_FALSE(waiting(News::amulet_broken, 1) || s.amulet_group_id[1]);
}

TEST_F(Level11SplitTest, AnAmuletsEndStillWaitingGoesWithItsWave) {
    release_wave_2();
    auto& s = gs();
    int calls = 0;
    config().handlers.by_side[1].amulet_conclusion = [&calls] { ++calls; };
    tell(News::amulet_broken, 1);  // no amulet has drawn group 1
    plat::step_frame();
    ASSERT_TRUE(waiting(News::amulet_broken, 1));
    kill({1, 2, 3, 4});
    plat::step_frame();
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_FALSE(waiting(News::amulet_broken, 1));
    EXPECT_EQ(calls, 0);
}

TEST_F(Level11SplitTest, EachGroupIsWipedOnceGroupTwoWithItsDoorsReleasedByVisitorThree) {
    release_wave_2();
    record_calls();
    kill({3, 4});
    plat::step_frames(5);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {2, 3, 4, 0}}), 1);
    EXPECT_EQ(call_count({CallName::BloodHarvestDoorUnlockerSplitGroup, {3}}), 1);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1}}), 0);
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
    EXPECT_EQ(gs().game_state, Phase::LevelRunning);
    kill({1});
    plat::step_frames(3);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1}}), 0);
    kill({2});
    plat::step_frame();
    // The last death: the wipe and the wave's end in one frame.
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1, 1, 2, 0}}), 1);
    EXPECT_EQ(gs().game_state, Phase::WaveResult);
    EXPECT_FALSE(controller()->split_engine().group_wiped(1)) << "a new wave may wipe again";
}

TEST_F(Level11SplitTest, GroupOneMeetsTheCrazedOnceAndWalksOnWhenItFalls) {
    release_wave_2();
    // Visitor 4, crazed, comes upon group 1 in room 8; its partner is away.
    expect_pair_meets_the_crazed_once(config().handlers.crazy_battle, 1, level_11_lines::w2::kCrazyV1);
}

// Joined, the crazed battle is still group 1's own: with visitors 1 and 2
// fallen, the crazed among the joined group starts none (its handler makes
// only group 1's own face him), and the wave still comes to its end.
TEST_F(Level11SplitTest, JoinedWithGroupOnesOwnFallenTheCrazedStartsNoBattle) {
    release_wave_2();
    auto& s = gs();
    pairs_joined_in(7);
    kill({1, 2});
    plat::step_frames(60);
    int battles = 0;
    auto inner = config().handlers.crazy_battle;
    config().handlers.crazy_battle = [&battles, inner] {
        ++battles;
        inner();
    };
    s.enemy_status[4] = Status::Crazy;
    groups::walk_on(1);
    ASSERT_TRUE(run_until([&s] { return s.crazy_enemy_group_current_room == groups::room(1); }, 5000));
    EXPECT_TRUE(wave_ends_within(15 * 60 * 1000)) << wave_stand();
    EXPECT_EQ(battles, 0);
}

TEST_F(Level11SplitTest, TheSkipIsBlackAtASecondAndHandsBothGroupsOverAtTwo) {
    enter();
    start_wave(2);
    auto& s = gs();
    run_ms(9000);
    tap_skip();
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return s.screen_fader && s.screen_fader->alpha >= 1; }, 1500));
    EXPECT_NEAR(plat::now_ms() - t0, 1000, 70);
    const std::array<double, 4> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i - 1)]);
        EXPECT_DOUBLE_EQ(s.enemy[i]->y, kGroundY);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
    }
    EXPECT_FALSE(s.enemy_action_parallel[1] || s.enemy_action_parallel[2]);
    ASSERT_TRUE(run_until([&] { return !s.screen_fader; }, 1500));
    EXPECT_NEAR(plat::now_ms() - t0, 2000, 70);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    plat::step_frame();
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(walking(i)) << "reporter " << i;
    // Handed over in room 3 the groups leave apart: no join there.
    plat::step_frame();
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.group_joinnable);
}

TEST_F(Level11SplitTest, AFallenTrapGoesToTheGroupThatLivesInItsRoom) {
    release_wave_2();
    auto& s = gs();
    // Group 1 fell in room 7, where group 2 now fights a trap.
    put_in(7, {1, 2}, 1);
    kill({1, 2});
    plat::step_frame();
    put_in(7, {3, 4}, 2);
    groups::place(1, 7);  // the wiped group keeps its room
    build_trap(1, 7, "death_spike");
    for (int i : {3, 4}) s.enemy_status[i] = Status::Attrctd;
    int concluded = 0;
    config().handlers.by_side[2].trap_conclusion = [&concluded] { ++concluded; };
    s.trap_currentHP[1] = 0.0;
    plat::step_frame();
    EXPECT_EQ(concluded, 1);
    EXPECT_EQ(s.enemy_group_current_room[1], 7);
}

TEST_F(Level11SplitTest, AFightOutlastingTheJoinIsAnsweredByTheJoinedConclusion) {
    release_wave_2();
    auto& s = gs();
    int joined = 0, group2 = 0;
    config().handlers.by_side[kJoined].monster_battle_conclusion = [&joined] { ++joined; };
    config().handlers.by_side[2].monster_battle_conclusion = [&group2] { ++group2; };
    groups::fight_begins(2);
    meet_in(7);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    // The fight goes on: only the bookkeeping was done.
    EXPECT_EQ(s.enemy_status[3], Status::Calm);
    EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    groups::fight_ends(2);
    tell(News::battle_ended, 2);
    plat::step_frame();
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(group2, 0);
    EXPECT_FALSE(waiting(News::battle_ended, 2));
}

TEST_F(Level11SplitTest, TwoGameOversCloseTogetherTheFirstWins) {
    release_wave_2();
    auto& s = gs();
    tell(News::lords_room, 1);
    plat::step_frame();
    EXPECT_EQ(said(1), level_11_lines::w2::kGameOver[0]);
    run_ms(800);
    tell(News::lords_room, 2);
    plat::step_frame();
    // Group 2's game over starts nothing: no cry, no second sequence.
    EXPECT_EQ(said(3), "");
    EXPECT_FALSE(waiting(News::lords_room, 2));
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 3000));
    ASSERT_TRUE(scenario()->game_over_screen->gameover_room_sprite);
}

TEST_F(Level11SplitTest, ASkipInTheLastLinesEndHandsOverOnce) {
    enter();
    start_wave(2);
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return said(1) == level_11_lines::w2::kSplitUp; }, 60000));
    run_ms(5000);
    tap_skip();
    // The line ends before the screen is black: once the skip is under way
    // the intro's own hand-over stands back, and nobody sets off in the dark.
    const double t0 = plat::now_ms();
    while (plat::now_ms() - t0 < 1900) {
        ASSERT_FALSE(walking(1) || walking(3)) << "a group set off under the skip's black screen";
        ASSERT_EQ(s.enemy_group_current_room[1], 0);
        ASSERT_EQ(s.enemy_group_current_room[2], 0);
        plat::step_frame();
    }
    // The skip hands over once, at its places, and both groups walk apart.
    ASSERT_TRUE(run_until([&] { return !s.screen_fader; }, 500));
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(3); }, 1000));
}

// The options later split waves use: no join while group 1 fights (its
// fight's end is dropped at the join), and a joined group walking by its
// statuses.
TEST_F(Level11SplitTest, TheJoinCanWaitForGroupOnesFightAndTheJoinedCanWalkByStatus) {
    release_wave_2();
    auto& s = gs();
    config().join_gate = JoinGate::not_while_group1_fights;
    config().joined_movement = MovementRule::by_status;
    groups::fight_begins(1);
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    plat::step_frames(3);
    EXPECT_TRUE(s.enemy_group_separated);
    groups::fight_ends(1);
    tell(News::battle_ended, 1);
    int concluded = 0;
    config().handlers.by_side[kJoined].monster_battle_conclusion = [&concluded] { ++concluded; };
    config().handlers.by_side[1].monster_battle_conclusion = [&concluded] { ++concluded; };
    config().order = SplitOrder::monster_after_crazy_battle;
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(concluded, 0) << "dropped at the join";
    // By status: a count that disagrees does not matter.
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 15000));
    groups::count_living(1, 9);
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(4); }, 1000));
}

TEST_F(Level11SplitTest, TheWavesEndLeavesNoGroupEventForTheNext) {
    release_wave_2();
    auto& s = gs();
    groups::amulet_drew(2);
    groups::wait_for_join();
    kill({1, 2, 3, 4});
    plat::step_frame();
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_FALSE(s.amulet_group_id[g]);
        EXPECT_FALSE(waiting(News::amulet_broken, g));
        EXPECT_FALSE(waiting(News::trap_fallen, g));
        EXPECT_FALSE(waiting(News::battle_ended, g));
        EXPECT_FALSE(waiting(News::lords_room, g));
        EXPECT_FALSE(waiting(News::shut_door, g));
    }
    EXPECT_FALSE(s.group2_waits_for_join);
}

TEST_F(Level11SplitTest, LevelElevenStartsAllFourWavesAndOpensInTheSelection) {
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(wave_code_ready(11, k)) << "wave " << k;
    EXPECT_TRUE(level_playable(11));
}

}  // namespace
}  // namespace castle::testing
