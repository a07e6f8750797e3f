// Level 11's wave 3, the wardens in a group of three and one of two: the
// set-up and its split, group 1's three forms and group 2's pair at a trap,
// the rows of group 1's conclusions, the rally, group 2's mourner, the join
// and the crazed comrade; and the wave played headless and won.
#include <algorithm>
#include <set>

#include "levels/level_11/level_11_lines_3_4.h"
#include "tests/support/level11_play.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level11_wave3_test {

using Who = std::vector<int>;
namespace l = level_11_lines::w3;
constexpr int kDeathSpike = 6;
constexpr int kImp = 1;

// Where the wave stands, visitor by visitor, for a failure's message.
std::string wardens() {
    const auto& s = gs();
    std::string out = to_string(s.game_state) + (s.enemy_group_separated ? ", apart" : ", joined");
    for (int i = 1; i <= 5; ++i)
        out += "; " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " in " +
               std::to_string(s.enemy_room_pos[i].value_or(0));
    return out;
}

class Level11Wave3Test : public Level11Play {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // Wave 3 released by a skip, both groups held where the hand-over left
    // them.
    void release_wave_3() { release_held(3, 5); }
    // The five as one group, standing in `room`, as a join leaves them.
    void joined_in(int room) {
        groups::walk_as_one();
        groups::assign(4, 1);
        groups::assign(5, 1);
        groups::count_living(1, 5);
        groups::count_living(2, 0);
        put_in(room, {1, 2, 3, 4, 5}, 1);
        groups::place(2, 0);
        for (int i = 1; i <= 5; ++i) set_facing(i, -1);
    }
    const WaveHandlers& side(int k) { return controller()->split_wave(3).handlers.by_side[static_cast<size_t>(k)]; }
};

// ---------------------------------------------------------------- set-up

TEST_F(Level11Wave3Test, EveryWardenWearsASheetOfHisOwn) {
    std::set<std::vector<int>> orders;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        TearDown();
        SetUp();
        plat::seed_random(seed);
        enter();
        start_wave(3);
        auto& s = gs();
        std::vector<int> order;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(s.enemy_sprite_name[i], "warden");
            order.push_back(s.enemy_sprite_type[i].value_or(0));
        }
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
        orders.insert(order);
        EXPECT_EQ(s.enemy_number, 5);
        EXPECT_EQ(s.enemy_healthpointmax[1], 1900.0);
        EXPECT_EQ(s.enemy_ATK[5], 75.0);
        EXPECT_EQ(s.enemy_group_door_opener[1], 1);
        EXPECT_EQ(s.enemy_group_door_opener[2], 4);
        EXPECT_EQ(s.enemy_alive_in_group[1], 3);
        EXPECT_EQ(s.enemy_alive_in_group[2], 2);
        EXPECT_EQ(s.enemy_group_id[3], 1);
        EXPECT_EQ(s.enemy_group_id[4], 2);
    }
    EXPECT_GT(orders.size(), 4u);
}

TEST_F(Level11Wave3Test, TheSkipLeavesTheThirdBesideGroupTwoFacingHisOwnWay) {
    release_by_skip(3);
    auto& s = gs();
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2, W / 2.2};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i - 1)]) << "warden " << i;
        EXPECT_EQ(facing(i), i <= 3 ? -1 : +1) << "warden " << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3);
    }
    EXPECT_TRUE(s.enemy_group_separated);
    plat::step_frame();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(walking(i)) << "warden " << i;
}

// ---------------------------------------------------------------- trap reactions apart

// Who lives in the group at the trap, who starts the step, and the waits
// from the door to the trap's showing and from there to its working.
struct TrapForm {
    const char* name;
    Who alive;           // of the group's members
    int group;
    int starter;         // whose arrival starts it
    double reveal_ms;    // door -> create_trap
    double room_ms;      // create_trap -> create_trap_room
};

void PrintTo(const TrapForm& c, std::ostream* os) { *os << c.name; }

class Level11Wave3TrapForm : public Level11Wave3Test, public ::testing::WithParamInterface<TrapForm> {};

TEST_P(Level11Wave3TrapForm, StartsWithTheRightArrivalAndSpringsOnTime) {
    const TrapForm c = GetParam();
    release_wave_3();
    auto& s = gs();
    const Who members = c.group == 1 ? Who{1, 2, 3} : Who{4, 5};
    Who dead;
    for (int i : members)
        if (std::find(c.alive.begin(), c.alive.end(), i) == c.alive.end()) dead.push_back(i);
    kill(dead);
    plat::step_frame();
    put_in(c.group == 1 ? 9 : 12, c.group == 1 ? Who{1, 2, 3} : Who{4, 5}, c.group == 1 ? 2 : 1);
    put_in(7, members, c.group);
    for (int i : members) set_facing(i, -1);
    record_calls();
    build_trap(1, 7, "death_spike");
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 12000))
        << wardens();
    EXPECT_EQ(call_count(CallName::ApproachArrived), 1);
    EXPECT_GE(call_time({CallName::ApproachArrived, {double(c.starter)}}), 0) << "started by " << c.starter;
    const double door = call_time({CallName::CloseDoor, {double(c.group)}});
    const double reveal = call_time({CallName::CreateTrap, {1, 7, double(c.group)}});
    ASSERT_GE(door, 0);
    EXPECT_NEAR(door, call_time(CallName::ApproachArrived), 40);
    EXPECT_NEAR(reveal - door, c.reveal_ms, 70);
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) - reveal, c.room_ms, 100);
    run_ms(300);
    for (int i : c.alive) EXPECT_EQ(s.enemy[i]->sequence(), "attack") << "warden " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Level11Wave3TrapForm,
    ::testing::Values(TrapForm{"three", {1, 2, 3}, 1, 2, 1000, 2000 + 400},
                      TrapForm{"pair_led_by_1", {1, 3}, 1, 3, 1000, 1000},
                      TrapForm{"pair_led_by_2", {2, 3}, 1, 3, 1000, 1000},
                      TrapForm{"lone_3", {3}, 1, 3, 1000, 1000},
                      TrapForm{"group_2_pair", {4, 5}, 2, 4, 1000, 1000},
                      TrapForm{"group_2_lone", {5}, 2, 5, 1000, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Group 2's pair is started by the leader at the far edge; a follower who
// arrives after the strike has begun keeps attacking.
TEST_F(Level11Wave3Test, GroupTwosLateFollowerKeepsAttacking) {
    release_wave_3();
    auto& s = gs();
    put_in(9, {1, 2, 3}, 1);
    put_in(7, {4, 5}, 2);
    build_trap(1, 7, "death_spike");
    const plat::Bounds b = s.trap[1].image->bounds();
    for (int i : {4, 5}) set_facing(i, +1);
    s.enemy[4]->x = b.xMin - 20;
    s.enemy[5]->x = b.xMin - 260;
    record_calls();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 12000));
    EXPECT_LT(s.enemy[5]->x, b.xMin - 1) << "still on his way";
    run_ms(6000);
    EXPECT_NEAR(s.enemy[5]->x, b.xMin, 1) << wardens();
    EXPECT_EQ(s.enemy[5]->sequence(), "attack");
}

TEST_F(Level11Wave3Test, APairThatLosesAMemberInItsWaitSpringsTheTrapAlone) {
    release_wave_3();
    auto& s = gs();
    kill({3});
    plat::step_frame();
    put_in(12, {4, 5}, 2);
    put_in(7, {1, 2, 3}, 1);
    set_facing(1, -1);
    set_facing(2, -1);
    record_calls();
    build_trap(1, 7, "death_spike");
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd); }, 500));
    run_ms(500);
    kill({2});  // the follower, whose arrival would have started the step
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 8000))
        << wardens();
    EXPECT_GE(call_time({CallName::ApproachArrived, {1}}), 0);
    run_ms(300);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
}

// ---------------------------------------------------------------- group 1's conclusions

// Group 1's conclusions by who lives and where they and the dead lie: the
// rows in order (a comrade mourned here lets the next row follow), and the
// cases no row names, which hand the group back all the same.
enum class Kind { trap, amulet, monster };
struct Row {
    const char* name;
    Who dead;
    std::array<int, 3> rooms;  // visitors 1 to 3; 0: cleared
    Who cleared;               // the dead whose rooms the conclusion clears
    bool monster_clears = true;  // the fight's end clears them too (a lone survivor's does not)
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }
const char* name_of(Kind kind) { return kind == Kind::trap ? "trap" : kind == Kind::amulet ? "amulet" : "monster"; }

const Row kRows[] = {Row{"all_three", {}, {7, 7, 7}, {}},
                     Row{"comrade_fell_here", {3}, {7, 7, 7}, {3}},
                     Row{"comrade_mourned_before", {3}, {7, 7, 0}, {}},
                     Row{"comrade_fell_elsewhere", {3}, {7, 7, 5}, {}},
                     Row{"survivors_apart", {3}, {7, 8, 0}, {}},
                     Row{"lone_beside_a_comrade", {1, 3}, {7, 7, 5}, {1, 3}, false},
                     Row{"lone_with_nobody_here", {1, 3}, {5, 7, 6}, {}}};

class Level11Wave3Rows : public Level11Wave3Test, public ::testing::WithParamInterface<std::tuple<Row, Kind>> {};

TEST_P(Level11Wave3Rows, EveryRowHandsGroupOneBack) {
    const Row c = std::get<0>(GetParam());
    const Kind kind = std::get<1>(GetParam());
    release_wave_3();
    auto& s = gs();
    put_in(12, {4, 5}, 2);
    kill(c.dead);
    plat::step_frame();
    // The living stand in their rooms (the rooms follow where they are).
    for (int i = 1; i <= 3; ++i)
        if (!std::count(c.dead.begin(), c.dead.end(), i) && c.rooms[static_cast<size_t>(i - 1)])
            put_in(c.rooms[static_cast<size_t>(i - 1)], {i}, 1);
    groups::place(1, 7);
    for (int i : c.dead) {
        const int r = c.rooms[static_cast<size_t>(i - 1)];
        if (r) s.enemy_room_pos[i] = r;
        else s.enemy_room_pos[i].reset();
    }
    Who living;
    for (int i = 1; i <= 3; ++i)
        if (!is_dead(i)) {
            living.push_back(i);
            s.enemy_status[i] = kind == Kind::monster ? Status::Panic : Status::Attrctd;
        }
    if (kind == Kind::trap) tell(News::trap_fallen, 1);
    if (kind == Kind::amulet) {
        tell(News::amulet_broken, 1);
        groups::amulet_drew(1);
    }
    if (kind == Kind::monster) tell(News::battle_ended, 1);
    plat::step_frame();
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(living.front()); }, 1000))
        << wardens();
    for (int i : living) EXPECT_TRUE(has_status(i, Status::Calm)) << "warden " << i;
    for (int i : c.dead) {
        const bool cleared = std::count(c.cleared.begin(), c.cleared.end(), i) > 0 &&
                             (kind != Kind::monster || c.monster_clears);
        EXPECT_EQ(!s.enemy_room_pos[i], cleared || !c.rooms[static_cast<size_t>(i - 1)]) << "warden " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Conclusions, Level11Wave3Rows,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Kind::trap, Kind::amulet, Kind::monster)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + name_of(std::get<1>(info.param));
                         });

// Group 1's three, striking a trap as it falls: in that frame they stand,
// "Calm", and no longer strike where it was while their first steps wait.
TEST_F(Level11Wave3Test, GroupOneStandsWhenItsTrapFalls) {
    release_wave_3();
    auto& s = gs();
    put_in(12, {4, 5}, 2);
    put_in(7, {1, 2, 3}, 1);
    for (int i = 1; i <= 3; ++i) {
        s.enemy_status[i] = Status::Attrctd;
        poses().show(i, Seq::Attack);
    }
    tell(News::trap_fallen, 1);
    plat::step_frame();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.enemy[i]->sequence(), "standby") << "warden " << i;
        EXPECT_TRUE(has_status(i, Status::Calm)) << "warden " << i;
    }
    EXPECT_TRUE(s.enemy_action_parallel[1]);
}

// ---------------------------------------------------------------- the joined rally

// The joined group at an amulet: the first calls the others over, and when
// the line ends those off the edges close in by how many still live; the
// living attack, however few are left.
struct Rally {
    const char* name;
    Who killed_in_line;
};

void PrintTo(const Rally& r, std::ostream* os) { *os << r.name; }

class Level11Wave3Rally : public Level11Wave3Test, public ::testing::WithParamInterface<Rally> {};

TEST_P(Level11Wave3Rally, TheLivingAttackWhenTheLineEnds) {
    const Rally c = GetParam();
    release_wave_3();
    auto& s = gs();
    joined_in(7);
    const double mid = (layout::room_left(7) + layout::room_right(7)) / 2;
    side(kJoined).amulet(mid - 20, mid + 20);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(has_status(i, Status::Attrctd));
    ASSERT_TRUE(run_until([&] { return said(1) == l::kGiveAHand; }, 8000)) << wardens();
    kill(c.killed_in_line);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 6000)) << wardens();
    run_ms(600);
    for (int i = 1; i <= 5; ++i) {
        if (is_dead(i)) continue;
        EXPECT_EQ(s.enemy[i]->sequence(), "attack") << "warden " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Deaths, Level11Wave3Rally,
                         ::testing::Values(Rally{"none", {}}, Rally{"the_fifth", {5}}, Rally{"the_second", {2}},
                                           Rally{"all_but_the_first", {2, 3, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The joined group at a trap, one to five living: where each stands once
// all have arrived, having come facing left (near: the right edge; far: the left;
// out: 20 beyond the far edge; in: 20 short of the near one).
namespace the_joined_placements_by_how_many_live {

enum P { near, far, out, in };

class Level11Wave3TheJoinedPlacementsByHowManyLive : public Level11Wave3Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level11Wave3TheJoinedPlacementsByHowManyLive, Case) {
    const std::vector<std::vector<P>> posts = {
        {near}, {far, near}, {far, far, near}, {far, out, near, in}, {far, out, near, in, out}};
    const int n = GetParam();
    release_wave_3();
    auto& s = gs();
    joined_in(7);
    Who dead;
    for (int i = n + 1; i <= 5; ++i) dead.push_back(i);
    kill(dead);
    plat::step_frame();
    record_calls();
    build_trap(1, 7, "death_spike");
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CloseDoor) >= 0; }, 8000));
    // Before the close-in of a first trap (its line and a second).
    run_ms(3000);
    const plat::Bounds b = s.trap[1].image->bounds();
    for (int i = 1; i <= n; ++i) {
        const P p = posts[static_cast<size_t>(n - 1)][static_cast<size_t>(i - 1)];
        const double x = p == near ? b.xMax : p == far ? b.xMin : p == out ? b.xMin - 20 : b.xMax + 20;
        EXPECT_NEAR(s.enemy[i]->x, x, 1) << "warden " << i;
        EXPECT_EQ(facing(i), p == near || p == in ? -1 : +1) << "warden " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level11Wave3Test, Level11Wave3TheJoinedPlacementsByHowManyLive, ::testing::Range<int>(1, 6),
    [](const ::testing::TestParamInfo<int>& info) {
        const int n = info.param;
        return row_name(info, case_name(std::to_string(n) + " living"));
    });

}  // namespace the_joined_placements_by_how_many_live

// The joined spring: left with one member by the line's end, the trap still
// works and the survivor attacks it.
TEST_F(Level11Wave3Test, AJoinedSpringLeftWithOneMemberStillAttacks) {
    release_wave_3();
    auto& s = gs();
    joined_in(7);
    record_calls();
    build_trap(1, 7, "death_spike");
    ASSERT_TRUE(run_until([&] { return said(1) == l::kWatchOut; }, 8000)) << wardens();
    kill({2, 3, 4, 5});
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 8000))
        << wardens();
    run_ms(300);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
}

// Group 1 of three at an amulet: the third sets off a second after the
// others, and a second after he is there the second steps in on a wait kept
// in his slot (a join cancels it there); then the three attack.
TEST_F(Level11Wave3Test, GroupOnesThreeAtAnAmulet) {
    release_wave_3();
    auto& s = gs();
    put_in(12, {4, 5}, 2);
    put_in(7, {1, 2, 3}, 1);
    for (int i = 1; i <= 3; ++i) set_facing(i, -1);
    const double mid = (layout::room_left(7) + layout::room_right(7)) / 2;
    side(kGroup1).amulet(mid - 60, mid - 20);
    const double x1 = s.enemy[1]->x, x3 = s.enemy[3]->x;
    run_ms(1500);
    EXPECT_NE(s.enemy[1]->x, x1);
    EXPECT_DOUBLE_EQ(s.enemy[3]->x, x3);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 10000)) << wardens();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy[i]->sequence(), "attack") << "warden " << i;

    // Again, with the second's wait cut: nobody attacks.
    TearDown();
    SetUp();
    release_wave_3();
    put_in(12, {4, 5}, 2);
    put_in(7, {1, 2, 3}, 1);
    for (int i = 1; i <= 3; ++i) set_facing(i, -1);
    side(kGroup1).amulet(mid - 60, mid - 20);
    ASSERT_TRUE(run_until([&] { return gs().enemy[3]->x != x3 && plat::timer_pending(gs().enemy_timer[2]); }, 10000));
    plat::cancel(gs().enemy_timer[2]);
    run_ms(3000);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(gs().enemy[i]->sequence(), "attack") << "warden " << i;
}

// ---------------------------------------------------------------- group 2's mourner

// A warden of group 2 whose partner fell beside him mourns, and while group
// 1 lives he waits for it by the body; group 1's wipe sends him on.
struct Mourner {
    const char* name;
    Kind kind;
    int mourner;
    const char* words;
    double ms;
    Status waiting;  // his status while he waits
};

void PrintTo(const Mourner& m, std::ostream* os) { *os << m.name; }

class Level11Wave3Mourner : public Level11Wave3Test, public ::testing::WithParamInterface<Mourner> {};

TEST_P(Level11Wave3Mourner, WaitsForGroupOneUntilItIsWipedOut) {
    const Mourner c = GetParam();
    release_wave_3();
    auto& s = gs();
    const int dead = 9 - c.mourner;
    put_in(9, {1, 2, 3}, 1);
    put_in(12, {4, 5}, 2);
    kill({dead});
    plat::step_frame();
    s.enemy_room_pos[dead] = 12;
    s.enemy_status[c.mourner] = c.kind == Kind::monster ? Status::Panic : Status::Attrctd;
    const double x = s.enemy[c.mourner]->x;
    if (c.kind == Kind::trap) tell(News::trap_fallen, 2);
    else tell(News::battle_ended, 2);
    ASSERT_TRUE(run_until([&] { return said(c.mourner) == c.words; }, 8000)) << wardens();
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return said(c.mourner) != c.words; }, 8000));
    EXPECT_NEAR(plat::now_ms() - t0, c.ms, 70);
    // After a fight he kneels where he stood; after a trap he went to the body.
    if (c.kind == Kind::monster) {
        EXPECT_DOUBLE_EQ(s.enemy[c.mourner]->x, x);
    }
    run_ms(2000);
    EXPECT_TRUE(has_status(c.mourner, c.waiting));
    EXPECT_FALSE(walking(c.mourner));
    EXPECT_FALSE(s.enemy_room_pos[dead]);
    // Group 1 wiped out: nobody is coming, he walks on.
    kill({1, 2, 3});
    ASSERT_TRUE(run_until([&] { return walking(c.mourner); }, 3000)) << wardens();
    EXPECT_TRUE(has_status(c.mourner, Status::Calm));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, Level11Wave3Mourner,
    ::testing::Values(Mourner{"trap_4", Kind::trap, 4, l::kWaitForSquad, 3500, Status::Calm},
                      Mourner{"trap_5", Kind::trap, 5, l::kWaitForSquad, 3500, Status::Calm},
                      Mourner{"monster_4", Kind::monster, 4, l::kHelpWait, 3500, Status::Panic},
                      Mourner{"monster_5", Kind::monster, 5, l::kHelpWait, 4000, Status::Panic}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level11Wave3Test, WithGroupOneGoneTheMournerCursesAndWalksOn) {
    release_wave_3();
    auto& s = gs();
    put_in(12, {4, 5}, 2);
    kill({1, 2, 3, 5});
    plat::step_frame();
    s.enemy_room_pos[5] = 12;
    s.enemy_status[4] = Status::Panic;
    tell(News::battle_ended, 2);
    ASSERT_TRUE(run_until([&] { return said(4) == l::kCurse; }, 8000)) << wardens();
    ASSERT_TRUE(run_until([&] { return walking(4); }, 6000)) << wardens();
    EXPECT_TRUE(has_status(4, Status::Calm));
}

// ---------------------------------------------------------------- the join

struct Join {
    const char* name;
    Who dead;          // of group 2
    std::optional<Status> crazy; // a status for visitor 4, or none
    int counted;       // group 1's count after the join
    double talk_ms;    // the talk, until the group walks on
};

void PrintTo(const Join& j, std::ostream* os) { *os << j.name; }

class Level11Wave3Join : public Level11Wave3Test, public ::testing::WithParamInterface<Join> {
protected:
    void meet_in(int room) {
        put_in(room, {1, 2, 3}, 1);
        put_in(room, {4, 5}, 2);
        groups::may_join(true);
    }
};

TEST_P(Level11Wave3Join, CountsGroupTwoInAndTalksForItsTime) {
    const Join c = GetParam();
    release_wave_3();
    auto& s = gs();
    kill(c.dead);
    plat::step_frame();
    meet_in(9);
    if (c.crazy) s.enemy_status[4] = c.crazy;
    // Between two steps: the talk must hold the group all the same.
    groups::walk_on(1);
    plat::step_frame();
    const double t0 = plat::now_ms();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_id[4], 1);
    EXPECT_EQ(s.enemy_group_id[5], 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], c.counted);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
    // A crazed member walks with them from now on (what he does meanwhile
    // is his madness's).
    if (c.crazy) return;
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 15000)) << wardens();
    EXPECT_NEAR(plat::now_ms() - t0, c.talk_ms, 100);
    for (int i = 1; i <= 5; ++i) {
        if (is_dead(i)) {
            EXPECT_FALSE(s.enemy_room_pos[i]) << "warden " << i;
            continue;
        }
        EXPECT_TRUE(has_status(i, Status::Calm)) << "warden " << i;
        if (i < 4) continue;
        EXPECT_EQ(facing(i), facing(1)) << "warden " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, Level11Wave3Join,
                         ::testing::Values(Join{"whole", {}, std::nullopt, 5, 3500 + 4500 + 3500},
                                           Join{"one_left", {5}, std::nullopt, 4, 3500 + 4500 + 3500},
                                           Join{"none_left", {4, 5}, std::nullopt, 3, 3500 + 3500},
                                           Join{"a_crazed_member", {}, Status::Crazy, 5, 3500 + 4500 + 3500}),
                         [](const auto& info) { return std::string(info.param.name); });

// The runners' target: visitor 4's near edge, switched to visitor 5's when
// that is not farther, and kept for the runners after.
TEST_F(Level11Wave3Test, OnceARunnerTakesTheFifthsEdgeTheOthersFollow) {
    release_wave_3();
    auto& s = gs();
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5}, 2);
    const double c = s.enemy[1]->x;
    s.enemy[4]->x = c - 100;
    s.enemy[5]->x = c + 100;
    s.enemy[2]->x = c - 80;  // nearer visitor 4's edge on its own
    s.enemy[3]->x = c - 90;
    const double t5 = s.enemy[5]->bounds().xMin;
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    run_ms(3000);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(s.enemy[i]->x, t5, 1) << "warden " << i;
}

TEST_F(Level11Wave3Test, AJoinDuringAFightKeepsItsBooksOnly) {
    release_wave_3();
    auto& s = gs();
    groups::fight_begins(2);
    for (int i = 1; i <= 5; ++i) s.enemy_status[i] = Status::Panic;
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5}, 2);
    groups::may_join(true);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], 5);
    run_ms(12000);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(has_status(i, Status::Panic)) << "warden " << i;
    EXPECT_FALSE(said(1).size());
    // The fight's end hands the five back.
    groups::fight_ends(2);
    tell(News::battle_ended, 2);
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 2000)) << wardens();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(has_status(i, Status::Calm)) << "warden " << i;
}

TEST_F(Level11Wave3Test, AFightBegunDuringTheJoinsTalkIsTheFightsToEnd) {
    release_wave_3();
    auto& s = gs();
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5}, 2);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_TRUE(run_until([&] { return said(1) == l::kAnyNews; }, 3000)) << wardens();
    run_ms(4000);
    groups::fight_begins(1);
    run_ms(9000);
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    EXPECT_FALSE(walking(1));
    EXPECT_FALSE(has_status(1, Status::Calm));
    groups::fight_ends(1);
    tell(News::battle_ended, 1);
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 2000)) << wardens();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(has_status(i, Status::Calm)) << "warden " << i;
}

// ---------------------------------------------------------------- the crazed comrade, doors, marks

TEST_F(Level11Wave3Test, WithTheirLeaderDeadTheThirdGathersAtTheSecond) {
    release_wave_3();
    auto& s = gs();
    kill({1});
    plat::step_frame();
    ASSERT_EQ(s.enemy_group_door_opener[1], 2);
    put_in(9, {2, 3}, 1);
    s.enemy[3]->x = s.enemy[2]->x + 120;
    put_in(12, {4, 5}, 2);
    s.enemy_status[4] = Status::Crazy;
    const double x2 = s.enemy[2]->x, x3 = s.enemy[3]->x;
    controller()->split_wave(3).handlers.crazy_battle();
    for (int i : {2, 3}) EXPECT_TRUE(has_status(i, Status::Panic)) << "warden " << i;
    EXPECT_EQ(said(2), l::kCrazyStop);
    EXPECT_EQ(said(3), l::kCrazyWorried);
    run_ms(500);
    EXPECT_DOUBLE_EQ(s.enemy[2]->x, x2);
    EXPECT_LT(std::abs(s.enemy[3]->x - x2), std::abs(x3 - x2));
}

TEST_F(Level11Wave3Test, ALockedDoorWithNobodyAliveBehindItIsNothing) {
    release_wave_3();
    kill({1, 2, 3});
    plat::step_frame();
    tell(News::shut_door, 1);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::shut_door, 1));
    // Their last words stay; nobody speaks of the door.
    for (int i = 1; i <= 3; ++i) EXPECT_NE(said(i), l::kG1Locked) << "warden " << i;
    // With its lowest living member the door stops the rest and he speaks.
    tell(News::shut_door, 2);
    plat::step_frame();
    EXPECT_EQ(said(4), l::kG2Locked);
}

TEST_F(Level11Wave3Test, ASecondFightStartingWithinTheCryRemovesTheFirstMark) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    summon(kImp, 6);
    s.wave_number = 2;
    start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    hold_group(5);
    ASSERT_TRUE(s.monster.sprite);
    monster_battle_of(*scenario(), 3, 1);
    const Ref first = s.monster_exclamation_mark;
    ASSERT_TRUE(first);
    run_ms(500);
    monster_battle_of(*scenario(), 3, 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(s.monster_exclamation_mark);
    run_ms(1500);
    EXPECT_FALSE(s.monster_exclamation_mark);
}

// A crazed warden with nobody of group 1 left to go for comes to his senses
// and walks on, or the wave would never end; with group 1 alive he stays mad.
TEST_F(Level11Wave3Test, TheMadnessPassesWhenNobodyIsLeftToGoFor) {
    release_wave_3();
    auto& s = gs();
    put_in(12, {4, 5}, 2);
    kill({5});
    plat::step_frame();
    s.enemy_status[4] = Status::Crazy;
    run_ms(1000);
    EXPECT_TRUE(has_status(4, Status::Crazy));
    kill({1, 2, 3});
    ASSERT_TRUE(run_until([&] { return walking(4); }, 3000)) << wardens();
    EXPECT_TRUE(has_status(4, Status::Calm));
}

// A crazed warden counted into the joined group is one of its members: the
// reaction takes every living one, and runs once.
TEST_F(Level11Wave3Test, AJoinedReactionWithACrazedMemberRunsOnce) {
    release_wave_3();
    auto& s = gs();
    joined_in(7);
    s.enemy_status[5] = Status::Crazy;
    record_calls();
    build_trap(1, 7, "death_spike");
    run_ms(8000);
    EXPECT_EQ(call_count(CallName::ApproachArrived), 1);
    EXPECT_EQ(call_count(CallName::CloseDoor), 1);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(has_status(i, Status::Calm)) << "warden " << i;
}

// ---------------------------------------------------------------- played

TEST_F(Level11Wave3Test, WonAfterAJoinWithSpikesAndAnImp) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    build(kDeathSpike, 2);
    build(kDeathSpike, 8);
    summon(kImp, 6);
    s.wave_number = 2;
    const double gold = s.gold;
    const double blood = s.magic_blood;
    const Seen seen = play_wave(5, true);
    ASSERT_TRUE(seen.won) << wardens();
    EXPECT_TRUE(seen.joined);
    EXPECT_NE(s.magic_blood, blood);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_TRUE(seen.killed_by.count("death_spike"));
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_GT(s.gold, gold);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.enemy_status[i], Status::Dead);
}

TEST_F(Level11Wave3Test, WonApartASpikeOnEachWay) {
    auto& s = gs();
    enter_and_place_amulets(7, 9, 12);
    build(kDeathSpike, 2);
    build(kDeathSpike, 4);
    summon(kImp, 6);
    s.wave_number = 2;
    const Seen seen = play_wave(5, true);
    ASSERT_TRUE(seen.won) << wardens();
    EXPECT_FALSE(seen.joined);
}

// The gold counter comes up over the destroyed room when group 1 (or the
// joined group) finds the lord, not when group 2 does.
namespace the_gold_comes_to_the_front_for_group_ones_loss_only {

class Level11Wave3TheGoldComesToTheFrontForGroupOnesLossOnly : public Level11Wave3Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level11Wave3TheGoldComesToTheFrontForGroupOnesLossOnly, Case) {
    int g = GetParam();
    release_wave_3();
    auto& s = gs();
    const Ref gold = s.gold_background;
    ASSERT_TRUE(gold);
    tell(News::lords_room, g);
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 2500));
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    ASSERT_EQ(gold->parent().get(), room->parent().get());
    const auto& kids = gold->parent()->children();
    auto at = [&](const Ref& o) {
        return std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == o.get(); }) -
               kids.begin();
    };
    EXPECT_EQ(at(gold) > at(room), g == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level11Wave3Test, Level11Wave3TheGoldComesToTheFrontForGroupOnesLossOnly, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int g = info.param;
        return row_name(info, case_name("group " + std::to_string(g)));
    });

}  // namespace the_gold_comes_to_the_front_for_group_ones_loss_only

}  // namespace
}  // namespace castle::testing
