// Group 2 of every three-and-two wave, both alive at a trap: the first man
// crosses to the trap's far edge and his arrival starts the pair; when the
// strike comes both strike, the second too while still on his way, and he
// strikes on as he arrives. At a transformed blood harvest the strike comes
// at the first man's arrival itself; at any other trap once it works.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"

namespace castle::testing {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Waves, ThreeAndTwoPairAtATrap, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return case_name_of("l" + std::to_string(r.level) + "_w" + std::to_string(r.wave) + " " +
                                                 r.trap);
                         });

}  // namespace
}  // namespace castle::testing
