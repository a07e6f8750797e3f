// Group 2 of every three-and-two wave, both alive at a trap: the first man
// crosses to the trap's far edge and his arrival starts the pair; when the
// strike comes both strike, the second too while still on his way, and he
// strikes on as he arrives. At a transformed blood harvest the strike comes
// at the first man's arrival itself; at any other trap once it works.
// The doors their own trap shuts are no locked way to one still in the room
// before (the pair's second, group 1's last): he walks in with no line, and
// if the pair's second falls there the first strikes on alone until the
// trap is down and their trap episode ends.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "rules/castle_layout.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"

namespace castle::testing {
namespace three_and_two_pair_at_a_trap_test {

struct Row {
    int level, wave;
    const char* trap;
};

void PrintTo(const Row& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave << ", " << r.trap; }

const Row kRows[] = {
    {11, 3, "death_spike"}, {11, 3, "blood_harvest_transformed"},
    {15, 2, "death_spike"}, {15, 2, "blood_harvest_transformed"},
    {18, 4, "death_spike"}, {18, 4, "blood_harvest_transformed"},
};

constexpr int kRoom = 12, kOtherRoom = 7;

class ThreeAndTwoPairAtATrap : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    ThreeAndTwoPairAtATrap() : LevelTest(GetParam().level, 7, level_registrar(GetParam().level), 90000) {}
};

TEST_P(ThreeAndTwoPairAtATrap, TheSecondStrikesOnHisWayAndStrikesOnAsHeArrives) {
    const Row& r = GetParam();
    auto& s = gs();
    release_by_skip(r.wave);
    if (HasFatalFailure()) return;
    plat::step_frame();
    put_in(kOtherRoom, {1, 2, 3}, 1);
    put_in(kRoom, {4, 5}, 2);
    build_trap(1, kRoom, r.trap);
    const plat::Bounds b = s.trap[1].image->bounds();
    for (int i : {4, 5}) set_facing(i, +1);
    // The second far behind: still walking when the strike comes.
    s.enemy[4]->x = b.xMin - 20;
    s.enemy[5]->x = b.xMin - 260;
    const double unafraid = s.enemy_stress[5].value_or(0);
    record_calls();
    ASSERT_TRUE(run_until([&] { return s.enemy[4]->sequence() == "attack"; }, 12000));
    EXPECT_GE(call_time({CallName::ApproachArrived, {4}}), 0) << "started by the first man";
    EXPECT_NEAR(s.enemy[4]->x, b.xMax, 1) << "at the far edge";
    ASSERT_LT(s.enemy[5]->x, b.xMin - 1) << "the second still on his way";
    EXPECT_EQ(s.enemy[5]->sequence(), "attack") << "in the strike's frame";
    EXPECT_GT(s.enemy_stress[5].value_or(0), unafraid) << "frightened with him";

    // From the strike to his arrival and after it the blow goes on: the
    // sequence is never left nor begun afresh (its frames only wrap).
    int last = s.enemy[5]->frame();
    const auto strikes_on = [&](const char* when) {
        EXPECT_EQ(s.enemy[5]->sequence(), "attack") << when;
        const int now = s.enemy[5]->frame();
        const int length = s.enemy[5]->current_sequence()->length();
        EXPECT_TRUE(now == last || now == last + 1 || (now == 1 && last == length))
            << when << ": frame " << last << " then " << now;
        last = now;
    };
    const double limit = plat::now_ms() + 20000;
    while (std::abs(s.enemy[5]->x - b.xMin) >= 0.5 && !HasFailure()) {
        ASSERT_LT(plat::now_ms(), limit) << "the second never arrives";
        plat::step_frame();
        strikes_on(std::abs(s.enemy[5]->x - b.xMin) < 0.5 ? "in his arrival's frame" : "on his way");
    }
    for (int k = 0; k < 6 && !HasFailure(); ++k) {
        plat::step_frame();
        strikes_on("arrived");
    }
    EXPECT_EQ(s.enemy[4]->sequence(), "attack");
}

// The second's fall is told at traps whose rooms leave the first standing
// a while (a spike's room impales one of them every few seconds).
const Row kWalkInRows[] = {
    {11, 3, "gas_room"}, {11, 3, "blood_harvest_transformed"},
    {15, 2, "gas_room"}, {15, 2, "blood_harvest_transformed"},
    {18, 4, "gas_room"}, {18, 4, "blood_harvest_transformed"},
};

class ThreeAndTwoAtTheirOwnDoor : public ThreeAndTwoPairAtATrap {};

TEST_P(ThreeAndTwoAtTheirOwnDoor, ThePairsSecondWalksInAndFallingLeavesTheFirstStriking) {
    const Row& r = GetParam();
    auto& s = gs();
    release_by_skip(r.wave);
    if (HasFatalFailure()) return;
    plat::step_frame();
    put_in(kOtherRoom, {1, 2, 3}, 1);
    put_in(kRoom, {4, 5}, 2);
    build_trap(1, kRoom, r.trap);
    const plat::Bounds b = s.trap[1].image->bounds();
    for (int i : {4, 5}) set_facing(i, +1);
    // The second is still in the room before, his step's walk cut off,
    // when the first shuts the trap room's doors: he reaches them later.
    const int before = kRoom - 1;
    s.enemy[4]->x = b.xMin - 20;
    s.enemy[5]->x = layout::room_right(before) - 150;
    s.enemy_room_pos[5] = before;
    s.enemy_transition_started[5] = true;
    ASSERT_TRUE(run_until([&] { return s.enemy[4]->sequence() == "attack"; }, 12000));

    // He walks in, nobody calls out at a locked door, and both strike on.
    const double limit = plat::now_ms() + 20000;
    while (std::abs(s.enemy[5]->x - b.xMin) >= 0.5 && !HasFailure()) {
        ASSERT_LT(plat::now_ms(), limit) << "the second never arrives";
        plat::step_frame();
        EXPECT_EQ(s.enemy[4]->sequence(), "attack") << "the first, as the second comes in";
        EXPECT_EQ(said(4) + said(5), "") << "a line at their own trap's door";
    }
    run_ms(1000);
    EXPECT_EQ(s.enemy[5]->sequence(), "attack");
    ASSERT_EQ(s.enemy[4]->sequence(), "attack");

    // The second falls: the first strikes on alone, the trap goes down and
    // the episode ends with him (he mourns the body and stands "Calm").
    kill({5});
    run_ms(2000);
    EXPECT_EQ(s.enemy_status[5], Status::Dead);
    EXPECT_EQ(s.enemy[4]->sequence(), "attack") << "the first stopped striking";
    s.trap_currentHP[1] = 1.0;
    EXPECT_TRUE(run_until([&] { return s.enemy_status[4] == Status::Calm; }, 30000))
        << "the trap episode never ended: visitor 4 " << to_string(s.enemy_status[4], "-") << " "
        << s.enemy[4]->sequence();
}

// Group 1's three alike: the last of them, still in the room before as the
// doors shut, walks in with no line and all three strike.
TEST_P(ThreeAndTwoAtTheirOwnDoor, GroupOnesLastWalksInAndAllThreeStrike) {
    const Row& r = GetParam();
    auto& s = gs();
    release_by_skip(r.wave);
    if (HasFatalFailure()) return;
    plat::step_frame();
    put_in(kOtherRoom, {4, 5}, 2);
    put_in(kRoom, {1, 2, 3}, 1);
    build_trap(1, kRoom, r.trap);
    const plat::Bounds b = s.trap[1].image->bounds();
    for (int i : {1, 2, 3}) set_facing(i, +1);
    const int before = kRoom - 1;
    s.enemy[1]->x = b.xMin - 20;
    s.enemy[2]->x = b.xMin - 30;
    s.enemy[3]->x = layout::room_right(before) - 150;
    s.enemy_room_pos[3] = before;
    s.enemy_transition_started[3] = true;
    const auto all_strike = [&] {
        for (int i : {1, 2, 3})
            if (s.enemy[i]->sequence() != "attack") return false;
        return true;
    };
    const double limit = plat::now_ms() + 30000;
    while (!all_strike() && !HasFailure()) {
        ASSERT_LT(plat::now_ms(), limit) << "they never all strike";
        plat::step_frame();
        EXPECT_EQ(said(1) + said(2) + said(3), "") << "a line at their own trap's door";
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, ThreeAndTwoPairAtATrap, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return case_name_of("l" + std::to_string(r.level) + "_w" + std::to_string(r.wave) + " " +
                                                 r.trap);
                         });

INSTANTIATE_TEST_SUITE_P(Waves, ThreeAndTwoAtTheirOwnDoor, ::testing::ValuesIn(kWalkInRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return case_name_of("l" + std::to_string(r.level) + "_w" + std::to_string(r.wave) + " " +
                                                 r.trap);
                         });

}  // namespace
}  // namespace castle::testing
