// Level 17's split wave meeting again (the reunion's talk by who lives in
// group 2, only the books while a fight goes on, a crazed soldier counted
// in), and the game over of every wave in both castle sizes, once, also
// when the last soldier dies while it runs.
#include <algorithm>

#include "tests/support/level17_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level17_join_game_over_test {

using Who = std::vector<int>;
const auto& kSplit = level_17_lines::w3::kSplit;

class Level17JoinTest : public Level17Test {
protected:
    // Wave 3 released, both groups held in room 7, `dead` to die: they
    // meet in the next frame.
    void groups_meet_in_7(const Who& dead) {
        release_by_skip(3);
        plat::step_frame();
        hold_both(4);
        put_in(7, {1, 2}, 1);
        put_in(7, {3, 4}, 2);
        kill(dead);
    }
};

namespace the_reunions_talk_by_who_lives_in_group_two {

struct Case {
    Who dead;
    const char* first;   // the speaker's line
    const char* answer;  // visitor 3's, or null
    double ms;           // until the group walks on
};
const Case cases[] = {
    {{}, kSplit.join_all[0].say.text, kSplit.join_all[1].say.text, 7000},
    {{4}, kSplit.join_some[0].say.text, kSplit.join_some[1].say.text, 7000},
    {{3, 4}, kSplit.join_none.say.text, nullptr, 3500},
    {{1}, kSplit.join_all[0].say.text, kSplit.join_all[1].say.text, 7000},
};

class Level17JoinTheReunionsTalkByWhoLivesInGroupTwo : public Level17JoinTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17JoinTheReunionsTalkByWhoLivesInGroupTwo, Case) {
    const Case& c = GetParam();
    groups_meet_in_7(c.dead);
    auto& s = gs();
    const auto dead = [&](int i) { return std::find(c.dead.begin(), c.dead.end(), i) != c.dead.end(); };
    const int speaker = dead(1) ? 2 : 1;
    const int answerer = dead(3) ? 4 : 3;
    script::run({script::line(answerer, script::says("Pending."), {.ms = 9000, .slot = answerer, .wrap = 0})});
    const double t0 = plat::now_ms();
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_group_id[i], 1) << i;
    EXPECT_EQ(s.enemy_alive_in_group[1], 4 - static_cast<int>(c.dead.size()));
    EXPECT_EQ(said(speaker), c.first);
    if (c.answer) {
        ASSERT_TRUE(run_until([&] { return said(answerer) == c.answer; }, 4000)) << "the pending line gave way";
    }
    ASSERT_TRUE(run_until([] { return handed_back({1, 2, 3, 4}, 1); }, 12000)) << wave_stand();
    EXPECT_NEAR(plat::now_ms() - t0, c.ms, 100);
    for (int i : c.dead)
        if (i >= 3) {
            EXPECT_FALSE(s.enemy_room_pos[i]) << "group 2's body's room is let go";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Level17JoinTest, Level17JoinTheReunionsTalkByWhoLivesInGroupTwo, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_reunions_talk_by_who_lives_in_group_two

// While the monster fights a group the join keeps only the books: no line,
// no run, the fighters stay as they are.
namespace during_a_fight_the_join_keeps_only_the_books {

class Level17JoinDuringAFightTheJoinKeepsOnlyTheBooks : public Level17JoinTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level17JoinDuringAFightTheJoinKeepsOnlyTheBooks, Case) {
    int fighting = GetParam();
    groups_meet_in_7({});
    auto& s = gs();
    groups::fight_begins(fighting);
    for (int i = 1; i <= 4; ++i) s.enemy_status[i] = Status::Panic;
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    EXPECT_EQ(s.enemy_group_id[3], 1);
    for (int f = 0; f < 30; ++f) {
        groups::fight_begins(fighting);  // the fight goes on
        plat::step_frame();
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
        EXPECT_EQ(said(i), "") << i;
        EXPECT_FALSE(walking(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level17JoinTest, Level17JoinDuringAFightTheJoinKeepsOnlyTheBooks, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int fighting = info.param;
        return row_name(info, case_name("group " + std::to_string(fighting) + " fights"));
    });

}  // namespace during_a_fight_the_join_keeps_only_the_books

// A crazed soldier of group 2 at the join walks with group 1 from then on:
// counted there, so its death later leaves the count right.
TEST_F(Level17JoinTest, ACrazedSoldierIsCountedIntoGroupOneAtTheJoin) {
    groups_meet_in_7({});
    auto& s = gs();
    s.enemy_status[4] = Status::Crazy;
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
    kill({4});
    plat::step_frame();
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_number, 3);
}

// A locked way stops the group where it walks: the lowest living member
// says the group's line for 3500 ms; a group with nobody alive does nothing.
namespace a_locked_door_stops_the_living_and_their_lowest_speaks {

struct Case {
    int group;
    Who dead;
    int speaker;  // 0: nothing happens
    const char* line;
};
const Case cases[] = {{1, {}, 1, kSplit.g1_locked.say.text}, {1, {1}, 2, kSplit.g1_locked.say.text},
                      {2, {3}, 4, kSplit.g2_locked.say.text}, {2, {3, 4}, 0, nullptr}};

class Level17JoinALockedDoorStopsTheLivingAndTheirLowestSpeaks : public Level17JoinTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17JoinALockedDoorStopsTheLivingAndTheirLowestSpeaks, Case) {
    const Case& c = GetParam();
    release_by_skip(3);
    kill(c.dead);
    run_ms(300);
    auto& s = gs();
    const Who members = c.group == 1 ? Who{1, 2} : Who{3, 4};
    split_handlers().locked_door[static_cast<size_t>(c.group)]();
    for (int i : members) {
        if (!is_alive(i)) continue;
        EXPECT_EQ(s.enemy[i]->sequence(), "standby") << i;
        const double x = s.enemy[i]->x;
        run_ms(500);
        EXPECT_EQ(s.enemy[i]->x, x) << i << " walks on through the lock";
    }
    if (!c.speaker) {
        for (int i : members) EXPECT_NE(said(i), std::string(kSplit.g2_locked.say.text)) << i;
        return;
    }
    EXPECT_EQ(said(c.speaker), c.line);
    run_ms(3100);
    EXPECT_EQ(said(c.speaker), "");
}

INSTANTIATE_TEST_SUITE_P(
    Level17JoinTest, Level17JoinALockedDoorStopsTheLivingAndTheirLowestSpeaks, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.group) + " dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace a_locked_door_stops_the_living_and_their_lowest_speaks

// The game over of each wave: the living cry, 2000 ms later the lord's room
// shows destroyed where the castle's size puts it, its door in front, the
// soldiers in front of both. A second call makes no second screen.
namespace each_waves_game_over_in_both_castle_sizes {

class Level17JoinEachWavesGameOverInBothCastleSizes : public Level17JoinTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(Level17JoinEachWavesGameOverInBothCastleSizes, Case) {
    bool upgraded = std::get<0>(GetParam());
    int wave = std::get<1>(GetParam());
    gs().castle_size_upgraded = upgraded;
    release_by_skip(wave);
    plat::step_frame();
    auto& s = gs();
    const int n = n_of(wave);
    hold_both(n);
    const bool split = wave == 1 || wave == 3;
    const auto game_over = [&] {
        if (split) split_handlers(wave).by_side[kGroup1].game_over();
        else handlers(wave).game_over();
    };
    game_over();
    EXPECT_NE(said(1), "");
    run_ms(2050);
    EXPECT_EQ(s.game_state, Phase::GameOver);
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    EXPECT_DOUBLE_EQ(room->x, screen::room_centre_x(screen::lord_room(upgraded)));
    EXPECT_DOUBLE_EQ(room->y, screen::room_middle_y(screen::lord_room(upgraded)));
    const auto& kids = room->parent()->children();
    auto at = [&](const Ref& r) { return std::find(kids.begin(), kids.end(), r.shared()) - kids.begin(); };
    const Ref& door = s.door_anim[upgraded ? 20 : 16];
    ASSERT_TRUE(door);
    EXPECT_GT(at(door), at(room));
    for (int i = 1; i <= (wave == 3 ? 2 : wave == 1 ? 3 : n); ++i) EXPECT_GT(at(s.enemy[i]), at(room)) << i;
    game_over();
    run_ms(2050);
    EXPECT_EQ(scenario()->game_over_screen->gameover_room_sprite, room) << "one screen";
}

INSTANTIATE_TEST_SUITE_P(
    Level17JoinTest, Level17JoinEachWavesGameOverInBothCastleSizes, ::testing::Combine(::testing::Values(false, true), ::testing::Values(1, 2, 3, 4)),
    [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
        bool upgraded = std::get<0>(info.param); int wave = std::get<1>(info.param);
        return row_name(info, case_name("wave " + std::to_string(wave) + (upgraded ? ", upgraded castle" : "")));
    });

}  // namespace each_waves_game_over_in_both_castle_sizes

// The last visitor dies while the game over runs (in the split waves both
// groups reaching the lord at once): the level is lost once, and no wave
// result comes after it.
namespace a_game_over_with_the_last_death_stays_a_game_over {

class Level17JoinAGameOverWithTheLastDeathStaysAGameOver : public Level17JoinTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level17JoinAGameOverWithTheLastDeathStaysAGameOver, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    plat::step_frame();
    auto& s = gs();
    tell(News::lords_room, 1);
    // In the split waves both groups reach the lord at once.
    if (wave == 1 || wave == 3) tell(News::lords_room, 2);
    plat::step_frame();
    for (int i = 1; i <= n_of(wave); ++i) kill({i});
    run_ms(2100);
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    run_ms(900);
    EXPECT_EQ(s.game_state, Phase::GameOver);
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_EQ(scenario()->game_over_screen->gameover_room_sprite, room) << "one screen";
}

INSTANTIATE_TEST_SUITE_P(
    Level17JoinTest, Level17JoinAGameOverWithTheLastDeathStaysAGameOver, ::testing::Values(1, 2, 3, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace a_game_over_with_the_last_death_stays_a_game_over

}  // namespace
}  // namespace castle::testing
