// Level 15's six soldiers on their handlers: group 2's words and waits
// after a trap and after the monster by whether group 1 lives, the join's
// talk by who of group 2 lives and its books during a fight, the crazed
// comrade's battle, the joined six at a trap, and the wave played headless,
// won through its join.
#include "levels/level_15/level_15_lines.h"
#include "movement/enemy_movement.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/split_wave_test.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level15_wave4_test {

using Who = std::vector<int>;
namespace l = level_15_lines::w4;
constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level15Wave4Test : public SplitWaveTest<Level15Test> {
protected:
    void group2_halted_in(int room, const Who& dead) { SplitWaveTest::group2_halted_in(4, room, dead); }
    // A room whose way on leaves in one direction only, and that direction.
    static std::pair<int, int> one_way_room() {
        for (int r = 4; r <= 14; ++r) {
            if (r == 10) continue;
            const int right = EnemyMovement::way_on(r, +1);
            if (right != 0 && right == EnemyMovement::way_on(r, -1)) return {r, right};
        }
        return {0, 0};
    }
    // The wave played from its start to its end: won, and whether the
    // groups met on the way.
    struct Seen {
        bool won = false;
        bool joined = false;
    };
    Seen play_wave_4() {
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        double spent = 0;
        Seen seen;
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        double next_cast = 0;
        play_skipped(900000, [&] {
            if (s.blood_harvest_start && !s.enemy_group_separated && s.enemy_number > 0) seen.joined = true;
            if (seen.joined && lib->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                spent += cast_wrath(6);
            }
        });
        seen.won = s.game_state == Phase::WaveResult;
        if (!seen.won) return seen;
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GT(s.gold, gold);
        EXPECT_GT(spent, 0);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        return seen;
    }
};

// ---------------------------------------------------------------- group 2 at a trap

// Group 2's three at a trap, the form group 1's over visitors 4 to 6: 5
// steps back in from beyond the far edge and all three strike. A pair that
// loses a member while it is lured has its survivor spring the trap alone.
namespace group_two_at_a_trap_as_group_one_and_a_last_survivor_strikes {

class Level15Wave4GroupTwoAtATrapAsGroupOneAndALastSurvivorStrikes : public Level15Wave4Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level15Wave4GroupTwoAtATrapAsGroupOneAndALastSurvivorStrikes, Case) {
    int lost = GetParam();
    release_by_skip(4);
    auto& s = gs();
    if (lost) kill({4});
    plat::step_frame();
    put_in(12, {1, 2, 3}, 1);
    put_in(7, {4, 5, 6}, 2);
    for (int i : {4, 5, 6}) set_facing(i, +1);
    record_calls();
    build_trap(1, 7, "death_spike");
    ASSERT_TRUE(run_until([&] { return has_status(6, Status::Attrctd); }, 500));
    if (lost) {
        run_ms(500);
        kill({lost});
    }
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 8000))
        << six();
    run_ms(500);
    for (int i : {4, 5, 6}) {
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
        }
    }
    for (int i : {1, 2, 3}) EXPECT_TRUE(has_status(i, Status::Calm)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave4Test, Level15Wave4GroupTwoAtATrapAsGroupOneAndALastSurvivorStrikes, ::testing::Values(0, 6, 5),
    [](const ::testing::TestParamInfo<int>& info) {
        int lost = info.param;
        return row_name(info, case_name("lost in the lure: " + std::to_string(lost)));
    });

}  // namespace group_two_at_a_trap_as_group_one_and_a_last_survivor_strikes

// ---------------------------------------------------------------- group 2 after a trap

// Group 2's survivors beside their dead: the lone survivor's or the first
// of two's words, chosen as the conclusion begins by whether group 1 lives;
// 3500 ms later they walk on "Calm" either way, the dead's rooms cleared.
// Group 1 wiped during the words changes the words no more.
namespace group_twos_trap_rows_by_whether_group_one_lives {

enum class One { lives, wiped, wiped_during };
struct Case {
    Who dead;
    One group1;
    int speaker;
    const char* words;
};
const Case cases[] = {
    {{5, 6}, One::lives, 4, l::kAloneWait},      {{4, 6}, One::wiped, 5, l::kAloneNo},
    {{4, 5}, One::wiped_during, 6, l::kAloneWait}, {{5}, One::lives, 4, l::kTooFewWait},
    {{4}, One::wiped, 5, l::kDamn},                     {{6}, One::wiped_during, 4, l::kTooFewWait},
};

class Level15Wave4GroupTwosTrapRowsByWhetherGroupOneLives : public Level15Wave4Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level15Wave4GroupTwosTrapRowsByWhetherGroupOneLives, Case) {
    const Case& c = GetParam();
    group2_halted_in(12, c.dead);
    auto& s = gs();
    if (c.group1 == One::wiped) {
        kill({1, 2, 3});
        plat::step_frames(2);
    }
    tell(News::trap_fallen, 2);
    plat::step_frame();
    const double t0 = plat::now_ms();
    EXPECT_EQ(said(c.speaker), c.words);
    if (c.group1 == One::wiped_during) {
        run_ms(1000);
        kill({1, 2, 3});
        plat::step_frames(2);
        EXPECT_EQ(said(c.speaker), c.words);
    }
    ASSERT_TRUE(run_until([] { return group_walks(2); }, 6000)) << wave_stand();
    EXPECT_NEAR(plat::now_ms() - t0, 3500, 100);
    for (int i : {4, 5, 6}) {
        if (is_dead(i)) {
            EXPECT_FALSE(s.enemy_room_pos[i]) << i;
        } else {
            EXPECT_TRUE(has_status(i, Status::Calm)) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave4Test, Level15Wave4GroupTwosTrapRowsByWhetherGroupOneLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + ", group 1 " + std::to_string(int(c.group1))));
    });

}  // namespace group_twos_trap_rows_by_whether_group_one_lives

// A survivor whose dead lie elsewhere, or three alive, walk on at once,
// silent.
namespace group_two_with_nobody_to_mourn_walks_on_at_once {

class Level15Wave4GroupTwoWithNobodyToMournWalksOnAtOnce : public Level15Wave4Test, public ::testing::WithParamInterface<Who> {};

TEST_P(Level15Wave4GroupTwoWithNobodyToMournWalksOnAtOnce, Case) {
    const Who& dead = GetParam();
    group2_halted_in(12, dead);
    for (int i : dead) gs().enemy_room_pos[i] = 9;
    tell(News::trap_fallen, 2);
    ASSERT_TRUE(run_until([] { return group_walks(2); }, 100));
    for (int i : {4, 5, 6}) {
        if (is_dead(i)) continue;
        EXPECT_EQ(said(i), "") << i;
        EXPECT_TRUE(has_status(i, Status::Calm)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave4Test, Level15Wave4GroupTwoWithNobodyToMournWalksOnAtOnce, ::testing::Values(Who{}, Who{4, 5}),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(dead)));
    });

}  // namespace group_two_with_nobody_to_mourn_walks_on_at_once

// ---------------------------------------------------------------- group 2 after the monster

// A group 2 that lost a man waits, panicked, where the fight left it while
// group 1 lives, and is let go "Calm" when group 1 is wiped; with group 1
// gone already, or nobody lost, it walks on "Calm" at once, the way its room
// goes however the fight turned it.
namespace group_two_after_the_monster_waits_only_for_a_living_group_one {

struct Case {
    Who dead;
    bool group1_wiped_first;
    bool waits;
};
const Case cases[] = {{{6}, false, true}, {{4, 5}, false, true}, {{6}, true, false}, {{}, false, false}};

class Level15Wave4GroupTwoAfterTheMonsterWaitsOnlyForALivingGroupOne : public Level15Wave4Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level15Wave4GroupTwoAfterTheMonsterWaitsOnlyForALivingGroupOne, Case) {
    const Case& c = GetParam();
    // Turned about in the fight, in a room whose way on leaves the
    // other way.
    const auto [room, way] = one_way_room();
    ASSERT_NE(room, 0);
    group2_halted_in(room, c.dead);
    auto& s = gs();
    for (int i : {4, 5, 6}) {
        if (is_dead(i)) continue;
        s.enemy_status[i] = Status::Panic;
        set_facing(i, -way);
    }
    if (c.group1_wiped_first) {
        kill({1, 2, 3});
        plat::step_frames(2);
    }
    expect_let_go_after_the_monster(c.waits);
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave4Test, Level15Wave4GroupTwoAfterTheMonsterWaitsOnlyForALivingGroupOne, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + (c.group1_wiped_first ? ", group 1 wiped" : "")));
    });

}  // namespace group_two_after_the_monster_waits_only_for_a_living_group_one

// ---------------------------------------------------------------- the join

// The reunion's talk: 3500, 4500 and 3500 ms while any of group 2 lives,
// 3500 and 3500 when none does; everyone counted into group 1, a crazed
// one too, then "Calm" and walking on as one.
namespace the_joins_talk_by_who_of_group_two_lives {

struct Case {
    Who dead;
    Who crazed;
    int counted;
    double talk_ms;
    const char* first;
    const char* second;
};
const Case cases[] = {
    {{}, {}, 6, 11500, l::kInOnePiece, l::kNotAScratch},
    {{5}, {6}, 5, 11500, l::kFearTheWorst, l::kWeLostThem},
    {{4, 5, 6}, {}, 3, 7000, l::kAllOfThem, l::kDestroyTheEvil},
};

class Level15Wave4TheJoinsTalkByWhoOfGroupTwoLives : public Level15Wave4Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level15Wave4TheJoinsTalkByWhoOfGroupTwoLives, Case) {
    const Case& c = GetParam();
    groups_meet_in(4, 9, c.dead);
    for (int i : c.crazed) gs().enemy_status[i] = Status::Crazy;
    const int second = c.dead.size() == 3 ? 1 : 4;
    expect_the_joins_talk(c.counted, {{1, c.first}, {second, c.second}}, c.talk_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave4Test, Level15Wave4TheJoinsTalkByWhoOfGroupTwoLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_joins_talk_by_who_of_group_two_lives

// A crazed soldier of group 2 met with group 1's leader dead: group 1
// panics and cries, and the third gathers at the second, the door opener
// now, not at the leader's body.
TEST_F(Level15Wave4Test, TheCrazedBattleGathersAtTheLivingOpener) {
    release_by_skip(4);
    auto& s = gs();
    kill({1});
    plat::step_frame();
    ASSERT_EQ(s.enemy_group_door_opener[1], 2);
    put_in(9, {2, 3}, 1);
    s.enemy[3]->x = s.enemy[2]->x + 120;
    put_in(12, {4, 5, 6}, 2);
    s.enemy_status[5] = Status::Crazy;
    const double x2 = s.enemy[2]->x, x3 = s.enemy[3]->x;
    controller()->split_wave(4).handlers.crazy_battle();
    for (int i : {2, 3}) EXPECT_TRUE(has_status(i, Status::Panic)) << i;
    EXPECT_EQ(said(2), l::kHisFace);
    EXPECT_EQ(said(3), l::kStopItsUs);
    run_ms(500);
    EXPECT_DOUBLE_EQ(s.enemy[2]->x, x2);
    EXPECT_LT(std::abs(s.enemy[3]->x - x2), std::abs(x3 - x2));
}

// ---------------------------------------------------------------- joined at a trap

// The six joined at a trap by how many live: every living soldier ends at
// an edge of the trap attacking its heart, the door shut once and the room
// set working once.
namespace the_joined_at_a_trap_all_strike_by_how_many_live {

class Level15Wave4TheJoinedAtATrapAllStrikeByHowManyLive : public Level15Wave4Test, public ::testing::WithParamInterface<Who> {};

TEST_P(Level15Wave4TheJoinedAtATrapAllStrikeByHowManyLive, Case) {
    const Who& dead = GetParam();
    release_by_skip(4);
    auto& s = gs();
    kill(dead);
    plat::step_frame();
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5, 6}, 2);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(3) || walking(6); }, 15000));
    hold_group(6);
    record_calls();
    build_trap(1, 9, "gear_of_death");
    s.trap_triggered[kDeathSpike] = true;
    for (int i = 1; i <= 6; ++i)
        if (!is_dead(i)) s.enemy_room_pos[i] = 9;
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 6; ++i)
            if (!is_dead(i) && s.enemy[i]->sequence() != "attack") return false;
        return true;
    }, 15000)) << wave_stand();
    EXPECT_EQ(call_count(CallName::CloseDoor), 1);
    EXPECT_EQ(call_count(CallName::CreateTrapRoom), 1);
    // All closed up to the trap's edges, nobody left at a post off them.
    const plat::Bounds b = s.trap[1].image->bounds();
    for (int i = 1; i <= 6; ++i) {
        if (is_dead(i)) continue;
        const double x = s.enemy[i]->x;
        EXPECT_LT(std::min(std::abs(x - b.xMin), std::abs(x - b.xMax)), 1) << "soldier " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave4Test, Level15Wave4TheJoinedAtATrapAllStrikeByHowManyLive, ::testing::Values(Who{}, Who{3}, Who{2, 4}, Who{2, 3, 4, 5}, Who{1, 2, 4, 5, 6}),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(dead)));
    });

}  // namespace the_joined_at_a_trap_all_strike_by_how_many_live

// ---------------------------------------------------------------- played

TEST_F(Level15Wave4Test, WonThroughItsJoin) {
    enter_and_place_amulets(4, 7, 12);
    gs().gold = 5000;
    gs().magic_blood = 999;
    gs().skull = 999;
    build(kDeathSpike, 13);
    build(kDeathSpike, 14);
    summon(kHeadless, 15);
    gs().magic_blood = 999;
    gs().wave_number = 3;
    const Seen seen = play_wave_4();
    ASSERT_TRUE(seen.won) << six();
    EXPECT_TRUE(seen.joined);
}

}  // namespace
}  // namespace castle::testing
