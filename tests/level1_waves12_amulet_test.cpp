// Level 1 waves 1 and 2, the amulet family: the approach and its lines by
// form and by whether an amulet has fallen yet, and the conclusions' rows.
#include <algorithm>

#include "tests/support/level1_handler_bench.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"

namespace castle::testing {
namespace level1_waves12_amulet_test {

using Who = std::vector<int>;

constexpr int kRoom = 7;
// The two spots where the group stands to strike, one on each side of the amulet. The visitors
// start at 950 and beyond, so they come from the right and kB1 is the farther spot.
constexpr double kB1 = 815.5, kB2 = 884.5;

class AmuletFamilyTest : public HandlerBench {
protected:
    // Sets the scene and then calls the wave's own handler. The deaths and the flag come first
    // because the handler must find the group's form and the amulet history already in place when
    // it chooses lines and timing.
    void lure(int wave, const Who& dead, bool amulet_fallen) {
        const int n = wave == 1 ? 2 : 3;
        visitors(n, kRoom, {950, 970, 990});
        for (int i : dead) kill(i);
        gs().amulet_bounds_cleared[2] = amulet_fallen;
        if (wave == 1) handlers_of(*scenario(), 1).amulet(kB1, kB2);
        else handlers_of(*scenario(), 2).amulet(kB1, kB2);
    }
    int bubbles_shown = 0;
};

namespace the_lines_and_the_attack_by_form_and_by_whether_an_amulet_has_fallen {

struct Case {
    const char* name;
    int wave;
    Who dead;
    bool fallen;
    // In milliseconds. 0 means the strike begins at the moment of arrival, with no line spoken
    // before it.
    double attack;  // after the last walker's arrival
    Who stand_by = {};  // late for the strike: they stand by
};
// Delays here are multiples of 3500 ms, plus 400 where visitor 2 has to step in: the trio's first
// time is 4 * 3500 + 400 = 14400, its later time 3500 + 400 = 3900. In the row of 2+3 later,
// visitor 3 has 990 - 884.5 = 105.5 units to walk and visitor 2 has 970 - 815.5 = 154.5, so 3
// strikes alone and 2 comes too late.
const Case cases[] = {
    {"w1 pair, first", 1, {}, false, 10500},
    {"w1 pair, later", 1, {}, true, 3500},
    {"w1 husband, first", 1, {2}, false, 7000},
    {"w1 husband, later", 1, {2}, true, 3500},
    {"w1 wife, first", 1, {1}, false, 3500},
    {"w1 wife, later", 1, {1}, true, 3500},
    // The trio's attack waits for visitor 2's 20-unit step (400 ms).
    {"w2 trio, first", 2, {}, false, 14400},
    {"w2 trio, later", 2, {}, true, 3900},
    {"w2 pair 1+3, first", 2, {2}, false, 7000},
    {"w2 pair 2+3, later", 2, {1}, true, 0, {2}},
    {"w2 hunter 1, first", 2, {2, 3}, false, 3500},
    {"w2 hunter 1, later", 2, {2, 3}, true, 3500},
    {"w2 hunter 2, first", 2, {1, 3}, false, 3500},
    {"w2 hunter 2, later", 2, {1, 3}, true, 0},
    {"w2 hunter 3, first", 2, {1, 2}, false, 3500},
    {"w2 hunter 3, later", 2, {1, 2}, true, 0},
};

// TEST_P needs a fixture that carries a parameter. Keeping it apart from AmuletFamilyTest lets the
// TEST_F cases below use lure() without a row.
class AmuletFamilyTheLinesAndTheAttackByFormAndByWhetherAnAmuletHasFallen : public AmuletFamilyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AmuletFamilyTheLinesAndTheAttackByFormAndByWhetherAnAmuletHasFallen, Case) {
    const Case& c = GetParam();
    lure(c.wave, c.dead, c.fallen);
    // The assertion ends the test if no attack comes, so the subtraction below works only on a
    // call that took place.
    ASSERT_TRUE(run_until([&] { return when(CallName::Attack) >= 0; }, 40000));
    // Measured from the arrival, not from the call, so the length of the walk does not enter the
    // table's numbers.
    EXPECT_MS(when(CallName::Attack) - when(CallName::ApproachArrived), c.attack);
    EXPECT_EQ(count(CallQuery::of_module(TrapCreationAndCollision::kModule)), 0) << "no door, no trap";
    run_ms(4000);  // late walkers arrive and stand by
    for (int i = 1; i <= (c.wave == 1 ? 2 : 3); ++i) {
        const bool by = std::count(c.stand_by.begin(), c.stand_by.end(), i) > 0;
        // Three outcomes are possible: the dead stay dead, a latecomer named in the row stands by,
        // and the other living visitors strike.
        EXPECT_EQ(gs().enemy[i]->sequence(), is_dead(i) ? "dead" : by ? "standby" : "attack") << "visitor " << i;
        if (!is_dead(i)) {
            EXPECT_EQ(gs().enemy_status[i], Status::Attrctd);
            EXPECT_EQ(gs().enemy_stress[i], 0.0) << "no fright at an amulet";
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in a test name and wants each name
// unique, so the row texts with their spaces and commas go through case_name and row_name first.
INSTANTIATE_TEST_SUITE_P(
    AmuletFamilyTest, AmuletFamilyTheLinesAndTheAttackByFormAndByWhetherAnAmuletHasFallen, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace the_lines_and_the_attack_by_form_and_by_whether_an_amulet_has_fallen

TEST_F(AmuletFamilyTest, TheTrioStandsAtTheLureVisitorThreeSetsOffASecondLaterAndTwoStepsIn) {
    lure(2, {}, false);
    run_ms(1000 + kFrame);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(gs().enemy[i]->sequence(), i == 3 ? "standby" : "walk") << "visitor " << i;
    // Brings the clock to 2000 ms less one frame, the last point at which visitor 3 must still be
    // on its starting spot. The two frames after that cross the 2000 ms mark.
    run_ms(1000 - 2 * kFrame);
    EXPECT_EQ(gs().enemy[3]->x, 990) << "visitor 3 waits 2000 ms from the call";
    run_ms(2 * kFrame);
    EXPECT_LT(gs().enemy[3]->x, 990);
    ASSERT_TRUE(run_until([&] { return when(CallName::Attack) >= 0; }, 40000));
    EXPECT_NEAR(gs().enemy[1]->x, kB1, 0.01);
    EXPECT_NEAR(gs().enemy[2]->x, kB1, 0.01) << "stepped in from 20 beyond";
    EXPECT_NEAR(gs().enemy[3]->x, kB2, 0.01);
    // +1 faces right and -1 left: the two at the left spot and the one at the right spot all look
    // inward at the amulet.
    EXPECT_EQ(facing(1), +1);
    EXPECT_EQ(facing(2), +1);
    EXPECT_EQ(facing(3), -1);
}

TEST_F(AmuletFamilyTest, AFarWalkerLateForAnAttackAlreadyBegunStandsByTillTheStrikerFalls) {
    // After a fallen amulet the pair attacks as soon as the near walker is
    // there; the lead, still crossing, is shown striking as he walks, turns
    // and stands by on arrival, and strikes once the other has fallen.
    visitors(3, kRoom, {1150, 1100, 990});
    // Leaves 2 and 3. Visitor 3 has 105.5 units to its spot and visitor 2 has 284.5, a gap wide
    // enough for the strike to begin while 2 is well short of kB1.
    kill(1);
    gs().amulet_bounds_cleared[1] = true;
    handlers_of(*scenario(), 2).amulet(kB1, kB2);
    ASSERT_TRUE(run_until([&] { return when(CallName::Attack) >= 0; }, 40000));
    EXPECT_EQ(gs().enemy[3]->sequence(), "attack");
    EXPECT_GT(gs().enemy[2]->x, kB1 + 100) << "still crossing";
    EXPECT_EQ(gs().enemy[2]->sequence(), "attack");
    ASSERT_TRUE(run_until([&] { return std::abs(gs().enemy[2]->x - kB1) < 0.01; }, 40000));
    run_ms(1000);
    EXPECT_EQ(gs().enemy[2]->sequence(), "standby");
    EXPECT_EQ(facing(2), +1);
    EXPECT_EQ(gs().enemy[3]->sequence(), "attack");
    // The striker's death is what frees the one standing by; the next line allows a second for the
    // change.
    kill(3);
    EXPECT_TRUE(run_until([&] { return gs().enemy[2]->sequence() == "attack"; }, 1000));
}

// ---------------------------------------------------------------- conclusions

class AmuletConclusionTest : public HandlerBench {
protected:
    // Builds the state a conclusion starts from. Each pair is a visitor and the room where its
    // body lies, with 0 for a body that no longer has a room. The room is written after kill() so
    // that the row's value is the one that stands.
    void after_amulet(int n, const std::vector<std::pair<int, int>>& dead_rooms) {
        visitors(n, kRoom, {900, 940, 980});
        for (const auto& [i, room] : dead_rooms) {
            kill(i);
            if (room) gs().enemy_room_pos[i] = room;
            else gs().enemy_room_pos[i].reset();
        }
        for (int i = 1; i <= n; ++i)
            if (!is_dead(i)) {
                gs().enemy_status[i] = Status::Attrctd;
                // A middling stress lets the tests tell a group that was eased (below 50) from one
                // that was not (still exactly 50).
                gs().enemy_stress[i] = 50.0;
            }
    }
};

namespace the_couples_rows {

struct Case {
    const char* name;
    std::vector<std::pair<int, int>> dead;
    double resume;  // a walk to the body comes on top
    int mourner;
    bool eased;
};
// Only a body lying in the couple's present room makes the survivor stop and mourn. A body
// elsewhere, or one without a room, leads to the same result as no death at all.
const Case cases[] = {
    {"both alive: eased, no line", {}, 0, 0, true},
    {"the husband alone, the wife fell elsewhere", {{2, 4}}, 0, 0, true},
    {"the wife alone, the husband mourned before", {{1, 0}}, 0, 0, true},
    {"the husband beside the wife", {{2, kRoom}}, 6000, 1, false},
    {"the wife beside the husband", {{1, kRoom}}, 6000, 2, false},
};

class AmuletConclusionTheCouplesRows : public AmuletConclusionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AmuletConclusionTheCouplesRows, Case) {
    const Case& c = GetParam();
    after_amulet(2, c.dead);
    double walk = 0;
    if (c.mourner) {
        const int d = c.mourner == 1 ? 2 : 1;
        const Ref& body = gs().enemy[d];
        const Ref& m = gs().enemy[c.mourner];
        // The mourner stops at the near edge of the body: the right edge if the body lies to the
        // left, otherwise the left edge. It is worked out before the conclusion runs, while both
        // are still at their starting places.
        walk = horizontal_distance(m, body->x < m->x ? body->bounds().xMax : body->bounds().xMin) / kPartnerSpeed;
    }
    handlers_of(*scenario(), 1).amulet_conclusion();
    if (c.resume == 0) {
        // No time has run since the call, so release, calm and easing must all have happened
        // inside it.
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    } else {
        run_ms(walk + c.resume - 2 * kFrame);
        EXPECT_FALSE(gs().enemy_action_parallel[1]);
        EXPECT_MS(ms_until_released(), 2 * kFrame);
    }
    for (int i = 1; i <= 2; ++i) {
        if (is_dead(i)) continue;
        EXPECT_EQ(gs().enemy_status[i], Status::Calm);
        if (c.eased) EXPECT_LT(*gs().enemy_stress[i], 50.0) << "visitor " << i;
        else EXPECT_EQ(*gs().enemy_stress[i], 50.0) << "visitor " << i;
    }
    if (c.mourner) {
        // Emptying the room marks the body as mourned, so a later conclusion falls under the
        // "mourned before" kind of row.
        EXPECT_FALSE(gs().enemy_room_pos[c.mourner == 1 ? 2 : 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AmuletConclusionTest, AmuletConclusionTheCouplesRows, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace the_couples_rows

namespace the_hunters_thirteen_rows {

struct Case {
    const char* name;
    std::vector<std::pair<int, int>> dead;
    double resume;
    Who cleared;
    bool eased;
};
// One body in the present room is enough for the 7000 ms pause, and two take no longer (row 6).
// Row 5 also clears visitor 1, who fell in room 4, along with the body at hand. In the last row a
// single death in another room clears nothing.
const Case cases[] = {
    {"1", {{2, 4}, {3, 0}}, 0, {3}, true},
    {"2", {{1, 0}, {3, 5}}, 0, {1}, true},
    {"3", {{1, 4}, {2, 5}}, 0, {}, true},
    {"4", {{2, kRoom}, {3, 0}}, 7000, {2, 3}, false},
    {"5", {{1, 4}, {3, kRoom}}, 7000, {1, 3}, false},
    {"6", {{1, kRoom}, {2, kRoom}}, 7000, {1, 2}, false},
    {"7", {{3, kRoom}}, 7000, {3}, false},
    {"8", {{3, 0}}, 0, {3}, true},
    {"9", {{2, kRoom}}, 7000, {2}, false},
    {"10", {{2, 0}}, 0, {2}, true},
    {"11", {{1, kRoom}}, 7000, {1}, false},
    {"12", {{1, 0}}, 0, {1}, true},
    {"13", {}, 0, {}, true},
    {"no row: the comrade fell in another room", {{1, 8}}, 0, {}, true},
};

class AmuletConclusionTheHuntersThirteenRows : public AmuletConclusionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AmuletConclusionTheHuntersThirteenRows, Case) {
    const Case& c = GetParam();
    after_amulet(3, c.dead);
    handlers_of(*scenario(), 2).amulet_conclusion();
    if (c.resume == 0) {
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    } else {
        // Unlike the couple's rows, no walk is added: the hunters' 7000 ms count from the call
        // itself.
        run_ms(c.resume - 2 * kFrame);
        EXPECT_FALSE(gs().enemy_action_parallel[1]);
        EXPECT_MS(ms_until_released(), 2 * kFrame);
    }
    for (int i = 1; i <= 3; ++i) {
        if (is_dead(i)) continue;
        EXPECT_EQ(gs().enemy_status[i], Status::Calm) << "visitor " << i;
        if (c.eased) EXPECT_LT(*gs().enemy_stress[i], 50.0) << "visitor " << i;
        else EXPECT_EQ(*gs().enemy_stress[i], 50.0) << "visitor " << i;
    }
    for (int i : c.cleared) EXPECT_FALSE(gs().enemy_room_pos[i]) << "visitor " << i;
}

INSTANTIATE_TEST_SUITE_P(
    AmuletConclusionTest, AmuletConclusionTheHuntersThirteenRows, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string("row ") + c.name));
    });

}  // namespace the_hunters_thirteen_rows

}  // namespace
}  // namespace castle::testing
