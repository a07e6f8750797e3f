// Level 14's split waves 1 and 2 with their own data: the locked doors, the
// crazed visitor's battle, the join's meeting points, talk and fights, and
// the monster's start with its gathering.
#include "levels/level_14/level_14_lines.h"
#include "movement/enemy_movement.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level14_doors_join_test {

using Who = std::vector<int>;

const family::SplitLines& lines_of(int wave) {
    return wave == 1 ? level_14_lines::w1::kSplit : level_14_lines::w2::kSplit;
}

class Level14DoorsJoinTest : public Level14Test {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    static std::shared_ptr<TrapCreationAndCollision> traps() {
        return plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    }
    void release_wave(int wave) {
        release_by_skip(wave);
        plat::step_frame();
        hold_group(4);
    }
};

// A group stopped at a locked door: the walks are paused with "standby",
// the lowest living member says the wave's line, kept in its own timer slot
// and ending with the box only; the same walks go on, walking, when the door
// opens: at the trap room's end, or as the other group's trap rooms are put
// back.
namespace a_locked_door_pauses_the_walks_the_lowest_living_speaks_and_the_walks_go_on {

struct Case {
    int wave, g;
    bool lowest_dead;
    bool put_back = false;  // the other group's trap rooms put back, not the room ended
};
const Case cases[] = {{1, 1, false}, {1, 2, false}, {1, 1, true}, {1, 2, true},
                      {2, 1, false}, {2, 2, false}, {2, 2, true},
                      {1, 1, false, true}, {1, 2, false, true}, {2, 2, true, true}};

class Level14DoorsJoinALockedDoorPausesTheWalksTheLowestLivingSpeaksAndTheWalksGoOn : public Level14DoorsJoinTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14DoorsJoinALockedDoorPausesTheWalksTheLowestLivingSpeaksAndTheWalksGoOn, Case) {
    const Case& c = GetParam();
    release_wave(c.wave);
    auto& s = gs();
    const int other = 3 - c.g;
    const Who who = c.g == 1 ? Who{1, 2} : Who{3, 4};
    const Who others = other == 1 ? Who{1, 2} : Who{3, 4};
    if (c.lowest_dead) {
        kill({who[0]});
        plat::step_frame();
    }
    // The other group is shut in room 2 by its trap; this one walks
    // left from room 3 toward that room's door.
    put_in(2, others, other);
    traps()->close_door(other);
    put_in(3, who, c.g);
    for (int k = 0; k < 2; ++k) {
        s.enemy[who[k]]->x = layout::room_left(3) + 60 + 20 * k;
        set_facing(who[k], -1);
    }
    groups::walk_on(c.g);
    const int speaker = c.lowest_dead ? who[1] : who[0];
    const std::string words = c.g == 1 ? lines_of(c.wave).g1_locked.say.text : lines_of(c.wave).g2_locked.say.text;
    ASSERT_TRUE(run_until([&] { return said(speaker) == words; }, 10000));
    const double shown = plat::now_ms();
    EXPECT_TRUE(s.enemy_timer[speaker]) << "the line's timer in the speaker's slot";
    if (!c.lowest_dead) {
        EXPECT_NE(said(who[1]), words);
    }
    const double x = s.enemy[speaker]->x;
    run_ms(1000);
    EXPECT_DOUBLE_EQ(s.enemy[speaker]->x, x) << "paused";
    EXPECT_TRUE(walking(speaker)) << "not cancelled";
    EXPECT_EQ(s.enemy[speaker]->sequence(), "standby");
    ASSERT_TRUE(run_until([&] { return said(speaker).empty(); }, 4000));
    EXPECT_NEAR(plat::now_ms() - shown, 3500, 70);
    // The line's end removes the box and nothing else.
    run_ms(300);
    EXPECT_EQ(s.enemy_status[speaker], Status::Calm);
    EXPECT_DOUBLE_EQ(s.enemy[speaker]->x, x);
    EXPECT_TRUE(walking(speaker));
    if (c.put_back)
        traps()->transform_trap_to_normal_not_wave_end(other, others);
    else
        traps()->end_trap_room(2);
    // Each frame of the next 200 ms: once he moves, he walks.
    for (int f = 1; f <= 6; ++f) {
        plat::step_frame();
        SCOPED_TRACE("frame " + std::to_string(f) + " after the door opened");
        if (s.enemy[speaker]->x != x) {
            EXPECT_EQ(s.enemy[speaker]->sequence(), "walk") << "moving";
        }
    }
    EXPECT_EQ(s.enemy[speaker]->sequence(), "walk");
    EXPECT_NE(s.enemy[speaker]->x, x);
}

INSTANTIATE_TEST_SUITE_P(
    Level14DoorsJoinTest, Level14DoorsJoinALockedDoorPausesTheWalksTheLowestLivingSpeaksAndTheWalksGoOn, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " group " + std::to_string(c.g) +
                 (c.lowest_dead ? ", lowest dead" : "") + (c.put_back ? ", rooms put back" : "")));
    });

}  // namespace a_locked_door_pauses_the_walks_the_lowest_living_speaks_and_the_walks_go_on

namespace a_locked_door_with_nobody_living_does_nothing {

class Level14DoorsJoinALockedDoorWithNobodyLivingDoesNothing : public Level14DoorsJoinTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Level14DoorsJoinALockedDoorWithNobodyLivingDoesNothing, Case) {
    int wave = std::get<0>(GetParam());
    int g = std::get<1>(GetParam());
    release_wave(wave);
    const Who who = g == 1 ? Who{1, 2} : Who{3, 4};
    kill(who);
    plat::step_frame();
    tell(News::shut_door, g);
    plat::step_frame();
    const std::string words = g == 1 ? lines_of(wave).g1_locked.say.text : lines_of(wave).g2_locked.say.text;
    for (int i = 1; i <= 4; ++i) EXPECT_NE(said(i), words) << i;
    EXPECT_FALSE(waiting(News::shut_door, g));
}

INSTANTIATE_TEST_SUITE_P(
    Level14DoorsJoinTest, Level14DoorsJoinALockedDoorWithNobodyLivingDoesNothing, ::testing::Combine(::testing::Values(1, 2), ::testing::Values(1, 2)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        int wave = std::get<0>(info.param); int g = std::get<1>(info.param);
        return row_name(info, case_name("wave " + std::to_string(wave) + " group " + std::to_string(g)));
    });

}  // namespace a_locked_door_with_nobody_living_does_nothing

// Group 1 meets a crazed member of group 2: both cry in their own slots,
// the crazed one is driven at them, group 2's own pending step is not cut;
// the fight's end hands group 1 back, along its way; there is one battle.
namespace the_crazy_battle_once_with_group_twos_chains_kept_and_group_one_handed_back {

class Level14DoorsJoinTheCrazyBattleOnceWithGroupTwosChainsKeptAndGroupOneHandedBack : public Level14DoorsJoinTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level14DoorsJoinTheCrazyBattleOnceWithGroupTwosChainsKeptAndGroupOneHandedBack, Case) {
    int wave = GetParam();
    release_wave(wave);
    auto& s = gs();
    put_in(8, {1, 2}, 1);
    put_in(9, {3, 4}, 2);
    // Visitor 4, crazed, stands in group 1's room, out of reach.
    s.enemy[4]->x = s.enemy[1]->x + 90;
    s.enemy_room_pos[4] = 8;
    s.enemy_status[4] = Status::Crazy;
    s.enemy_currentHP[4] = 400;  // the fight is short
    bool g2_step = false;
    s.enemy_timer[3] = plat::timer(800, [&g2_step] { g2_step = true; });
    int battles = 0;
    auto& handlers = controller()->split_wave(wave).handlers;
    auto inner = handlers.crazy_battle;
    handlers.crazy_battle = [&battles, inner] {
        ++battles;
        inner();
    };
    ASSERT_TRUE(run_until([&] { return battles > 0; }, 1000));
    EXPECT_EQ(s.crazy_enemy_group_current_room, 99);
    for (int i : {1, 2}) {
        EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
        EXPECT_EQ(said(i), lines_of(wave).crazy_cries[static_cast<size_t>(i - 1)].say.text) << i;
        EXPECT_TRUE(s.enemy_timer[i]) << "the cry in " << i << "'s own slot";
    }
    run_ms(1500);
    EXPECT_EQ(said(1), "");
    EXPECT_EQ(said(2), "");
    EXPECT_TRUE(g2_step) << "group 2's pending step goes on";
    ASSERT_TRUE(run_until([&] { return std::abs(s.enemy[4]->x - s.enemy[1]->x) < 60 || is_dead(4); }, 10000))
        << "the crazed one goes at group 1";
    ASSERT_TRUE(run_until([&] { return is_dead(4); }, 60000)) << "group 1 fights back";
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 1000))
        << to_string(s.enemy_status[1], "") << " " << to_string(s.enemy_status[2], "") << " "
        << s.enemy_currentHP[1].value_or(0) << " " << s.enemy_currentHP[2].value_or(0);
    EXPECT_EQ(s.enemy_status[2], Status::Calm);
    EXPECT_TRUE(s.enemy_action_parallel[1] || walking(1));
    EXPECT_EQ(facing(1), facing(2));
    // A second crazed member later finds the battle closed.
    s.enemy_status[3] = Status::Crazy;
    run_ms(2000);
    EXPECT_EQ(s.crazy_enemy_group_current_room, 99);
    EXPECT_EQ(battles, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level14DoorsJoinTest, Level14DoorsJoinTheCrazyBattleOnceWithGroupTwosChainsKeptAndGroupOneHandedBack, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_crazy_battle_once_with_group_twos_chains_kept_and_group_one_handed_back

// Group 1 runs to group 2's meeting points, each the side of a member that
// faces the speaker: to visitor 4's unless visitor 3's is strictly nearer;
// the second runner weighs the first one's choice against visitor 4's.
namespace the_joins_runners_go_to_the_meeting_points_ties_to_visitor_four_and_the_choice_sticks {

struct Case {
    const char* name;
    int wave;
    bool first_dead;
    double x1, x2, x3, x4;  // from room 7's middle
    int to1, to2;           // whose meeting point each runner reaches
    bool tie;               // visitor 4 placed so that its point ties with 3's for the speaker
};
const Case cases[] = {
    {"a tie goes to 4, and 2 follows though 3's is nearer to it", 1, false, 0, -90, -50, 50, 4, 4, true},
    {"3's nearer to 1; 2 nearer to 4", 1, false, 0, 90, -30, 70, 3, 4, false},
    {"3's nearer to both", 2, false, 0, -90, -30, 70, 3, 3, false},
    {"a tie in wave 2", 2, false, 0, -90, -50, 50, 4, 4, true},
    {"1 dead: 2 speaks and runs, ties to 4", 1, true, -90, 0, -50, 50, 0, 4, true},
};

class Level14DoorsJoinTheJoinsRunnersGoToTheMeetingPointsTiesToVisitorFourAndTheChoiceSticks : public Level14DoorsJoinTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14DoorsJoinTheJoinsRunnersGoToTheMeetingPointsTiesToVisitorFourAndTheChoiceSticks, Case) {
    const Case& c = GetParam();
    release_wave(c.wave);
    auto& s = gs();
    if (c.first_dead) {
        kill({1});
        plat::step_frame();
    }
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    const double mid = (layout::room_left(7) + layout::room_right(7)) / 2;
    const double xs[] = {0, c.x1, c.x2, c.x3, c.x4};
    for (int i = 1; i <= 4; ++i) s.enemy[i]->x = mid + xs[i];
    const int speaker = c.first_dead ? 2 : 1;
    const double sx = s.enemy[speaker]->x;
    auto point = [&](int k) {
        const auto b = s.enemy[k]->bounds();
        return s.enemy[k]->x > sx ? b.xMin : b.xMax;
    };
    if (c.tie) s.enemy[4]->x += (2 * sx - point(3)) - point(4);
    if (c.tie) {
        ASSERT_DOUBLE_EQ(std::abs(point(3) - sx), std::abs(point(4) - sx));
    }
    const double p3 = point(3), p4 = point(4);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    run_ms(3000);
    if (c.to1) {
        EXPECT_NEAR(s.enemy[1]->x, c.to1 == 3 ? p3 : p4, 1) << "visitor 1";
    }
    EXPECT_NEAR(s.enemy[2]->x, c.to2 == 3 ? p3 : p4, 1) << "visitor 2";
}

INSTANTIATE_TEST_SUITE_P(
    Level14DoorsJoinTest, Level14DoorsJoinTheJoinsRunnersGoToTheMeetingPointsTiesToVisitorFourAndTheChoiceSticks, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace the_joins_runners_go_to_the_meeting_points_ties_to_visitor_four_and_the_choice_sticks

// The join's talk: speaker, answerer, speaker in wave 1 (3500, 3500,
// 4500 ms), four lines of 3500 ms by turns in wave 2; then all are "Calm".
namespace the_joins_talk_lines_and_their_lengths_by_wave {

struct Case {
    int wave;
    std::vector<int> speakers;
    std::vector<double> ms;
};
const Case cases[] = {{1, {1, 3, 1}, {3500, 3500, 4500}}, {2, {1, 3, 1, 3}, {3500, 3500, 3500, 3500}}};

class Level14DoorsJoinTheJoinsTalkLinesAndTheirLengthsByWave : public Level14DoorsJoinTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14DoorsJoinTheJoinsTalkLinesAndTheirLengthsByWave, Case) {
    const Case& c = GetParam();
    release_wave(c.wave);
    auto& s = gs();
    forget_lines();
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([&] {
        listen();
        return has_status(1, Status::Calm);
    }, 20000));
    const double calm = plat::now_ms();
    ASSERT_EQ(heard.size(), c.speakers.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        EXPECT_EQ(heard[k].who, c.speakers[k]);
        EXPECT_EQ(heard[k].words, lines_of(c.wave).join_all[k].say.text);
        EXPECT_NEAR(heard[k].to - heard[k].from, c.ms[k], 40);
        if (k > 0) {
            EXPECT_NEAR(heard[k].from, heard[k - 1].to, 40) << "each line starts the next";
        }
    }
    EXPECT_NEAR(calm, heard.back().to, 40);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level14DoorsJoinTest, Level14DoorsJoinTheJoinsTalkLinesAndTheirLengthsByWave, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave)));
    });

}  // namespace the_joins_talk_lines_and_their_lengths_by_wave

// A join while either group fights the monster only merges the groups: no
// talk, run or status change, a pending line kept. The fight's conclusion,
// told after the join, is the joined group's, and the four walk on as one.
namespace a_join_during_a_fight_only_regroups_and_the_fights_end_is_the_joined_groups {

class Level14DoorsJoinAJoinDuringAFightOnlyRegroupsAndTheFightsEndIsTheJoinedGroups : public Level14DoorsJoinTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Level14DoorsJoinAJoinDuringAFightOnlyRegroupsAndTheFightsEndIsTheJoinedGroups, Case) {
    int wave = std::get<0>(GetParam());
    int fighting = std::get<1>(GetParam());
    release_wave(wave);
    auto& s = gs();
    groups::fight_begins(fighting);
    const Who fighters = fighting == 1 ? Who{1, 2} : Who{3, 4};
    for (int i : fighters) s.enemy_status[i] = Status::Panic;
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    const double x1 = s.enemy[1]->x;
    s.enemy_text[3] = speech_text(3, "still talking");
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_group_id[i], 1) << i;
    EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
    run_ms(1000);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.enemy_status[i], fighting == (i <= 2 ? 1 : 2) ? Status::Panic : Status::Calm) << i;
    EXPECT_EQ(said(3), "still talking");
    EXPECT_EQ(said(1), "") << "no talk";
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, x1) << "no run";
    // The fight ends with nobody killed.
    plat::load_module<TextboxCreator>(TextboxCreator::kModule)->remove_textbox_enemy(3);
    groups::fight_ends(fighting);
    tell(News::battle_ended, fighting);
    plat::step_frame();
    const std::string relief = lines_of(wave).joined_monster_relief.say.text;
    ASSERT_TRUE(run_until([&] { return said(2) == relief; }, 1000)) << "the joined group's second voice";
    ASSERT_TRUE(run_until([&] { return walking(1); }, 6000));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
    run_ms(500);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(walking(i)) << i << " walks with the one group";
    EXPECT_FALSE(s.enemy_action_parallel[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Level14DoorsJoinTest, Level14DoorsJoinAJoinDuringAFightOnlyRegroupsAndTheFightsEndIsTheJoinedGroups, ::testing::Combine(::testing::Values(1, 2), ::testing::Values(1, 2)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        int wave = std::get<0>(info.param); int fighting = std::get<1>(info.param);
        return row_name(info, case_name("wave " + std::to_string(wave) + ", group " + std::to_string(fighting) + " fights"));
    });

}  // namespace a_join_during_a_fight_only_regroups_and_the_fights_end_is_the_joined_groups

// The monster's start: each cries, the others gather at the door opener,
// the monster is sent to the opener only while the other group is not
// fighting it, and the mark goes at 1400 ms.
namespace the_monsters_start_gathers_at_the_opener_and_sends_the_monster_unless_the_other_group_fights {

class Level14DoorsJoinTheMonstersStartGathersAtTheOpenerAndSendsTheMonsterUnlessTheOtherGroupFights : public Level14DoorsJoinTest, public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(Level14DoorsJoinTheMonstersStartGathersAtTheOpenerAndSendsTheMonsterUnlessTheOtherGroupFights, Case) {
    int wave = std::get<0>(GetParam());
    int g = std::get<1>(GetParam());
    bool other_fights = std::get<2>(GetParam());
    release_wave(wave);
    auto& s = gs();
    const Who who = g == 1 ? Who{1, 2} : Who{3, 4};
    put_in(12, who, g);
    const int opener = s.enemy_group_door_opener[g].value_or(0);
    ASSERT_EQ(opener, who[0]);
    const int other = who[1];
    s.enemy[other]->x = s.enemy[opener]->x + 100;
    s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
    s.monster.sprite->x = s.enemy[opener]->x - 120;
    s.monster.sprite->y = s.enemy[opener]->y;
    const double monster_x = s.monster.sprite->x;
    if (other_fights) groups::fight_begins(3 - g);
    else groups::fight_ends(3 - g);
    const double t0 = plat::now_ms();
    monster_battle_of(*scenario(), wave, g);
    ASSERT_TRUE(s.monster_exclamation_mark);
    for (int i : who) {
        EXPECT_EQ(said(i), lines_of(wave).monster_cries[static_cast<size_t>(i - 1)].say.text) << i;
        EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
    }
    EXPECT_EQ(s.enemy[other]->sequence(), "walk") << "it gathers";
    ASSERT_TRUE(run_until([&] { return !s.monster_exclamation_mark; }, 2000));
    EXPECT_NEAR(plat::now_ms() - t0, 1400, 40);
    run_ms(2000);
    EXPECT_NEAR(std::abs(s.enemy[other]->x - s.enemy[opener]->x), 28, 1) << "beside the opener";
    if (other_fights) {
        EXPECT_DOUBLE_EQ(s.monster.sprite->x, monster_x) << "the monster stays with the other fight";
    } else {
        EXPECT_GT(s.monster.sprite->x, monster_x) << "the monster goes at the opener";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level14DoorsJoinTest, Level14DoorsJoinTheMonstersStartGathersAtTheOpenerAndSendsTheMonsterUnlessTheOtherGroupFights, ::testing::Combine(::testing::Values(1, 2), ::testing::Values(1, 2), ::testing::Values(false, true)),
    [](const ::testing::TestParamInfo<std::tuple<int, int, bool>>& info) {
        int wave = std::get<0>(info.param); int g = std::get<1>(info.param); bool other_fights = std::get<2>(info.param);
        return row_name(info, case_name("wave " + std::to_string(wave) + " group " + std::to_string(g) +
                         (other_fights ? ", the other group fights" : "")));
    });

}  // namespace the_monsters_start_gathers_at_the_opener_and_sends_the_monster_unless_the_other_group_fights

}  // namespace
}  // namespace castle::testing
