// What level 17's waves do where a careless script would lock or misdeal:
// an amulet credited to the group that broke it, a crazed soldier's fight
// that lets group 2's own lines run on, a step ending inside a lure, every
// conclusion handing the survivors back whoever lives and wherever the dead
// lie, a mourner of group 2 let go once group 1 is gone, a death inside an
// episode, the monster's kills counted afresh at each fight.
#include <algorithm>

#include "levels/common/script.h"
#include "tests/support/level17_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level17_faults_test {

using Who = std::vector<int>;
namespace l3 = level_17_lines::w3;

class Level17FaultsTest : public Level17Test {};

// Group 2 breaks the amulet in its first room while a stale credit for
// group 1 lies from before the wave: the wave's start clears it, and group
// 2's own conclusion hands it on.
TEST_F(Level17FaultsTest, AnAmuletIsCreditedToTheGroupThatBrokeIt) {
    auto& s = gs();
    enter_and_place_amulets(4, 12, 14);
    groups::amulet_drew(1);
    groups::amulet_drew(2);
    s.wave_number = 2;
    press_start();
    EXPECT_FALSE(s.amulet_group_id[1]);
    EXPECT_FALSE(s.amulet_group_id[2]);
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([&] { return has_status(3, Status::Attrctd); }, 60000));
    EXPECT_TRUE(has_status(1, Status::Calm)) << "group 1 walks the other way";
    ASSERT_TRUE(run_until([&] { return s.amulet_bounds_cleared[1]; }, 120000));
    ASSERT_TRUE(run_until([&] { return handed_back({3, 4}, 2); }, 15000)) << wave_stand();
    EXPECT_FALSE(s.amulet_group_id[1]);
    EXPECT_FALSE(s.amulet_group_id[2]);
    EXPECT_FALSE(waiting(News::amulet_broken, 1));
    EXPECT_FALSE(waiting(News::amulet_broken, 2));
}

// Group 1 meets its crazed comrade from group 2: group 1's lines are cut,
// group 2's own line runs to its end.
TEST_F(Level17FaultsTest, TheCrazyBattleLeavesGroupTwosOwnLinesRunning) {
    release_by_skip(3);
    plat::step_frame();
    hold_both(4);
    auto& s = gs();
    put_in(7, {1, 2}, 1);
    put_in(7, {4}, 2);
    put_in(9, {3}, 2);
    script::run({script::line(1, script::says("Group one talks."), {.ms = 3500, .slot = 1, .wrap = 0})});
    script::run({script::line(3, script::says("Group two talks."), {.ms = 3500, .slot = 3, .wrap = 0})});
    s.enemy_status[4] = Status::Crazy;
    s.crazy_enemy_group_current_room = 7;
    plat::step_frame();
    EXPECT_EQ(s.crazy_enemy_group_current_room, 99) << "the battle ran";
    EXPECT_TRUE(has_status(1, Status::Panic));
    EXPECT_NE(said(1), "Group one talks.");
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(said(3), "Group two talks.");
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[3]));
    run_ms(3600);
    EXPECT_EQ(said(3), "") << "its own timer ended it";
}

// A lure that begins just before a step ends: the step's end raises no flag,
// so no new step (a stair climb) starts under the lure.
namespace a_step_ending_inside_the_lure_starts_no_other {

class Level17FaultsAStepEndingInsideTheLureStartsNoOther : public Level17FaultsTest, public ::testing::WithParamInterface<double> {};

TEST_P(Level17FaultsAStepEndingInsideTheLureStartsNoOther, Case) {
    auto& s = gs();
    // The first run finds when the group's first step ends: its leader's
    // walk is over and a new one begins.
    release_by_skip(2);
    plat::step_frame();
    const plat::TweenId first = s.enemy_transition[1];
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return !(s.enemy_transition[1] == first); }, 20000));
    const double step_ms = plat::now_ms() - t0;
    double before = GetParam();
    TearDown();
    SetUp();
    release_by_skip(2);
    plat::step_frame();
    run_ms(step_ms - before);
    const int room = s.enemy_group_current_room[1];
    build_trap(15, room, "death_spike");
    plat::step_frame();
    ASSERT_TRUE(has_status(1, Status::Attrctd));
    // The step's walks end; nobody sets off again before the lure's end.
    run_ms(before + 400);
    std::array<double, 4> x{};
    for (int i = 1; i <= 3; ++i) x[static_cast<size_t>(i)] = s.enemy[i]->x;
    run_ms(1000 - before - 400 - 100);
    ASSERT_TRUE(has_status(1, Status::Attrctd));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.enemy[i]->x, x[static_cast<size_t>(i)]) << i << " walks on under the lure";
        EXPECT_NE(s.enemy[i]->sequence(), "up") << i;
    }
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    EXPECT_EQ(s.enemy_group_current_room[1], room);
}

INSTANTIATE_TEST_SUITE_P(
    Level17FaultsTest, Level17FaultsAStepEndingInsideTheLureStartsNoOther, ::testing::Values(200.0, 300.0),
    [](const ::testing::TestParamInfo<double>& info) {
        double before = info.param;
        return row_name(info, case_name("the lure " + std::to_string(before) + " ms before the step's end"));
    });

}  // namespace a_step_ending_inside_the_lure_starts_no_other

// A soldier falls while his group walks (on the way to a stair, or as the
// last of a step to arrive): the living go on from where they stand.
namespace a_fall_on_the_way_leaves_the_living_walking_on {

class Level17FaultsAFallOnTheWayLeavesTheLivingWalkingOn
    : public Level17FaultsTest,
      public ::testing::WithParamInterface<std::tuple<Who, int>> {};

TEST_P(Level17FaultsAFallOnTheWayLeavesTheLivingWalkingOn, Case) {
    const Who& dead = std::get<0>(GetParam());
    const double at_s = std::get<1>(GetParam());
    release_by_skip(2);
    run_ms(at_s * 1000 - plat::now_ms());
    auto& s = gs();
    kill(dead);
    plat::step_frame();
    const int room = s.enemy_group_current_room[1];
    ASSERT_TRUE(run_until([&] { return s.enemy_group_current_room[1] != room; }, 20000))
        << "stuck in room " << room << ": " << wave_stand();
}

INSTANTIATE_TEST_SUITE_P(Level17FaultsTest, Level17FaultsAFallOnTheWayLeavesTheLivingWalkingOn,
                         ::testing::Combine(::testing::Values(Who{3}, Who{2, 3}, Who{1}), ::testing::Range(45, 53)),
                         [](const ::testing::TestParamInfo<std::tuple<Who, int>>& info) {
                             return row_name(info, case_name("dead " + ::testing::PrintToString(std::get<0>(info.param)) +
                                                             " at " + std::to_string(std::get<1>(info.param)) + " s"));
                         });

}  // namespace a_fall_on_the_way_leaves_the_living_walking_on

// Every conclusion of the three soldiers hands the survivors back, whoever
// lives and whether the dead lie in their room or elsewhere.
namespace the_threes_conclusions_hand_back_every_living_set {

const Who deads[] = {{}, {1}, {2}, {3}, {1, 2}, {1, 3}, {2, 3}};

class Level17FaultsTheThreesConclusionsHandBackEveryLivingSet : public Level17FaultsTest, public ::testing::WithParamInterface<std::tuple<const char*, Who, bool>> {};

TEST_P(Level17FaultsTheThreesConclusionsHandBackEveryLivingSet, Case) {
    const char* kind = std::get<0>(GetParam());
    const Who& dead = std::get<1>(GetParam());
    bool same_room = std::get<2>(GetParam());
    release_by_skip(2);
    plat::step_frame();
    hold_group(3);
    auto& s = gs();
    put_group_in(8, 3);
    groups::remember_count(1, 3);
    kill(dead);
    plat::step_frame();
    for (int i : dead) s.enemy_room_pos[i] = same_room ? 8 : 7;
    for (int i = 1; i <= 3; ++i)
        if (is_alive(i)) s.enemy_status[i] = Status::Attrctd;
    const WaveHandlers h = handlers(2);
    if (std::string(kind) == "trap") h.trap_conclusion();
    if (std::string(kind) == "amulet") h.amulet_conclusion();
    if (std::string(kind) == "monster") h.monster_battle_conclusion();
    ASSERT_TRUE(run_until([] { return handed_back({1, 2, 3}, 1); }, 20000)) << wave_stand();
    for (int i : dead) EXPECT_EQ(s.enemy_status[i], Status::Dead);
}

INSTANTIATE_TEST_SUITE_P(
    Level17FaultsTest, Level17FaultsTheThreesConclusionsHandBackEveryLivingSet, ::testing::Combine(::testing::Values("trap", "amulet", "monster"), ::testing::ValuesIn(deads), ::testing::Values(true, false)),
    [](const ::testing::TestParamInfo<std::tuple<const char*, Who, bool>>& info) {
        const char* kind = std::get<0>(info.param); const Who& dead = std::get<1>(info.param); bool same_room = std::get<2>(info.param);
        return row_name(info, case_name(std::string(kind) + " dead " + ::testing::PrintToString(dead) +
                         (same_room ? " here" : " elsewhere")));
    });

}  // namespace the_threes_conclusions_hand_back_every_living_set

// The same for the captain's four (counting their dead) and for group 1 of
// the split wave while apart (a pair): every living set is handed back.
namespace the_fours_and_the_pairs_conclusions_hand_back_every_living_set {

struct Case {
    int wave;
    Who dead;
};
const Case cases[] = {{4, {}},     {4, {1}},    {4, {2, 3}}, {4, {1, 2, 4}}, {4, {2, 3, 4}},
                      {3, {}},     {3, {1}},    {3, {2}}};

class Level17FaultsTheFoursAndThePairsConclusionsHandBackEveryLivingSet : public Level17FaultsTest, public ::testing::WithParamInterface<std::tuple<const char*, Case, bool>> {};

TEST_P(Level17FaultsTheFoursAndThePairsConclusionsHandBackEveryLivingSet, Case) {
    const char* kind = std::get<0>(GetParam());
    const Case& c = std::get<1>(GetParam());
    bool same_room = std::get<2>(GetParam());
    release_by_skip(c.wave);
    plat::step_frame();
    hold_both(4);
    auto& s = gs();
    const Who group = c.wave == 3 ? Who{1, 2} : Who{1, 2, 3, 4};
    put_in(8, group, 1);
    groups::remember_count(1, static_cast<int>(group.size()));
    kill(c.dead);
    plat::step_frame();
    for (int i : c.dead) s.enemy_room_pos[i] = same_room ? 8 : 7;
    for (int i : group)
        if (is_alive(i)) s.enemy_status[i] = Status::Attrctd;
    const WaveHandlers h = c.wave == 3 ? split_handlers().by_side[kGroup1] : handlers(4);
    if (std::string(kind) == "trap") h.trap_conclusion();
    if (std::string(kind) == "amulet") h.amulet_conclusion();
    if (std::string(kind) == "monster") h.monster_battle_conclusion();
    ASSERT_TRUE(run_until([&] { return handed_back(group, 1); }, 20000)) << wave_stand();
}

INSTANTIATE_TEST_SUITE_P(
    Level17FaultsTest, Level17FaultsTheFoursAndThePairsConclusionsHandBackEveryLivingSet, ::testing::Combine(::testing::Values("trap", "amulet", "monster"), ::testing::ValuesIn(cases), ::testing::Values(true, false)),
    [](const ::testing::TestParamInfo<std::tuple<const char*, Case, bool>>& info) {
        const char* kind = std::get<0>(info.param); const Case& c = std::get<1>(info.param); bool same_room = std::get<2>(info.param);
        return row_name(info, case_name(std::string(kind) + " wave " + std::to_string(c.wave) + " dead " +
                         ::testing::PrintToString(c.dead) + (same_room ? " here" : " elsewhere")));
    });

}  // namespace the_fours_and_the_pairs_conclusions_hand_back_every_living_set

// The three soldiers' first loss at a trap takes two lines, 7000 ms; a later
// one 3500 ms.
TEST_F(Level17FaultsTest, TheThreesFirstTrapLossTakesTwoLines) {
    release_by_skip(2);
    plat::step_frame();
    hold_group(3);
    auto& s = gs();
    put_group_in(8, 3);
    for (const double ms : {7000.0, 3500.0}) {
        SCOPED_TRACE(ms);
        groups::remember_count(1, s.enemy_alive_in_group[1].value_or(0) + 1);
        for (int i = 1; i <= 3; ++i)
            if (is_alive(i)) s.enemy_status[i] = Status::Attrctd;
        const double t0 = plat::now_ms();
        handlers(2).trap_conclusion();
        // The first loss: the second speaker, then the first; a later one:
        // the first speaker alone.
        if (ms > 5000) {
            EXPECT_EQ(said(2), level_17_lines::w2::kThisEvil);
        } else {
            EXPECT_EQ(said(1), level_17_lines::w2::kNotScared);
        }
        ASSERT_TRUE(run_until([] { return handed_back({1, 2, 3}, 1); }, 10000));
        EXPECT_NEAR(plat::now_ms() - t0, ms, 50);
        hold_group(3);
        put_group_in(8, 3);
    }
}

// Group 2's survivor mourns its comrade: while group 1 lives it waits; the
// moment group 1 is wiped it walks on. With group 1 gone first, it walks on
// after its line.
namespace group_twos_mourner_is_let_go_once_group_one_is_gone {

class Level17FaultsGroupTwosMournerIsLetGoOnceGroupOneIsGone : public Level17FaultsTest, public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(Level17FaultsGroupTwosMournerIsLetGoOnceGroupOneIsGone, Case) {
    const char* kind = std::get<0>(GetParam());
    bool group1_first = std::get<1>(GetParam());
    release_by_skip(3);
    plat::step_frame();
    hold_both(4);
    auto& s = gs();
    put_in(4, {1, 2}, 1);
    put_in(8, {3, 4}, 2);
    kill({4});
    if (group1_first) kill({1, 2});
    plat::step_frame();
    s.enemy_status[3] = Status::Attrctd;
    const SplitWaveHandlers h = split_handlers();
    const WaveHandlers& g2 = h.by_side[kGroup2];
    if (std::string(kind) == "trap") g2.trap_conclusion();
    if (std::string(kind) == "amulet") g2.amulet_conclusion();
    if (std::string(kind) == "monster") g2.monster_battle_conclusion();
    if (!group1_first) {
        run_ms(8000);
        EXPECT_FALSE(walking(3)) << "it waits for the others";
        EXPECT_FALSE(s.enemy_action_parallel[2]);
        kill({1, 2});
    }
    ASSERT_TRUE(run_until([] { return handed_back({3}, 2); }, 15000)) << wave_stand();
}

INSTANTIATE_TEST_SUITE_P(
    Level17FaultsTest, Level17FaultsGroupTwosMournerIsLetGoOnceGroupOneIsGone, ::testing::Combine(::testing::Values("trap", "amulet", "monster"), ::testing::Values(false, true)),
    [](const ::testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
        const char* kind = std::get<0>(info.param); bool group1_first = std::get<1>(info.param);
        return row_name(info, case_name(std::string(kind) + (group1_first ? ", group 1 gone first" : ", group 1 wiped later")));
    });

}  // namespace group_twos_mourner_is_let_go_once_group_one_is_gone

// A soldier dies inside the trap reaction's lure: the living take their
// posts and strike, the dead one gets no pose, line or status.
namespace a_death_inside_the_lure_leaves_the_living_striking {

struct Case {
    int wave;
    int dies;
};
const Case cases[] = {{2, 1}, {2, 3}, {4, 1}, {4, 2}, {4, 4}, {3, 1}, {3, 2}};

class Level17FaultsADeathInsideTheLureLeavesTheLivingStriking : public Level17FaultsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17FaultsADeathInsideTheLureLeavesTheLivingStriking, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    plat::step_frame();
    const int n = c.wave == 3 ? 2 : n_of(c.wave);
    hold_both(n_of(c.wave));
    auto& s = gs();
    if (c.wave == 3) {
        put_in(8, {1, 2}, 1);
    } else {
        put_group_in(8, n);
    }
    build_trap(8, 8, "death_spike");
    record_calls();
    plat::step_frame();
    ASSERT_TRUE(has_status(1, Status::Attrctd));
    run_ms(500);
    kill({c.dies});
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 15000));
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= n; ++i)
            if (i != c.dies && s.enemy[i]->sequence() != "attack") return false;
        return true;
    }, 5000)) << wave_stand();
    for (int i = 1; i <= n; ++i) {
        if (i == c.dies) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead);
            EXPECT_NE(s.enemy[i]->sequence(), "attack");
        } else {
            EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
            EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level17FaultsTest, Level17FaultsADeathInsideTheLureLeavesTheLivingStriking, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + ", soldier " + std::to_string(c.dies) + " dies"));
    });

}  // namespace a_death_inside_the_lure_leaves_the_living_striking

// Each fight starts with no kill of the monster's counted: the joined
// group's conclusion after a clean fight is relief, not mourning.
TEST_F(Level17FaultsTest, TheMonstersKillsAreCountedAfreshAtEachFight) {
    release_by_skip(3);
    plat::step_frame();
    hold_both(4);
    auto& s = gs();
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([] { return handed_back({1, 2, 3, 4}, 1); }, 20000));
    hold_group(4);
    s.enemy_killed_by_monster = true;  // an earlier fight's
    monster_beside(1);
    monster_battle_of(*scenario(), 3, 0);
    EXPECT_FALSE(s.enemy_killed_by_monster);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
    run_ms(2000);
    tell(News::battle_ended, 1);
    plat::step_frame();
    EXPECT_EQ(said(2), l3::kSplit.joined_monster_relief.say.text) << "not the losses' line";
    ASSERT_TRUE(run_until([] { return handed_back({1, 2, 3, 4}, 1); }, 10000));
}

}  // namespace
}  // namespace castle::testing
