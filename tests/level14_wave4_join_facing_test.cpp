// Level 14's wave 4: the high priest meets the priest, both alive. Whichever
// side he comes from and whichever way he faces when the groups meet, and
// whether or not the priest is still saying his line after a trap, the
// priest turns to him, he runs up and ends facing the priest: the two talk
// face to face, and walk on the same way.
#include "levels/level_14/level_14_wave_4_lines.h"
#include "tests/support/case_name.h"
#include "tests/support/level14_fixture.h"

namespace castle::testing {
namespace level14_wave4_join_facing_test {

namespace l = level_14_lines::w4;

constexpr int kTrapRoom = 12, kMeetingRoom = 7;

struct Case {
    bool after_a_trap;  // the priest's line after his trap still up
    int side;           // where the high priest stands: -1 left of the priest, +1 right
    bool his_back;      // the high priest with his back to the priest
};

std::string name_of(const Case& c) {
    return std::string(c.after_a_trap ? "after a trap" : "standing") + (c.side < 0 ? " from the left" : " from the right") +
           (c.his_back ? " his back turned" : " facing him");
}

void PrintTo(const Case& c, std::ostream* os) { *os << name_of(c); }

const Case kCases[] = {
    {true, -1, true}, {true, -1, false}, {true, +1, true}, {true, +1, false},
    {false, -1, true}, {false, -1, false}, {false, +1, true}, {false, +1, false},
};

class Level14Wave4JoinFacing : public Level14Test, public ::testing::WithParamInterface<Case> {
protected:
    // Visitor i's facing towards visitor j: +1 when j stands to its right.
    static int towards(int i, int j) { return gs().enemy[j]->x > gs().enemy[i]->x ? +1 : -1; }
};

TEST_P(Level14Wave4JoinFacing, FaceToFace) {
    const Case& c = GetParam();
    auto& s = gs();
    enter();
    s.gold = 20000;
    build(1, kTrapRoom);
    start_wave(4);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }));
    plat::step_frame();
    hold({1}, 1);
    put_in(16, {1}, 1);
    const int room = c.after_a_trap ? kTrapRoom : kMeetingRoom;
    put_in(room, {2}, 2);
    if (c.after_a_trap) {
        // The priest takes on the trap, beats it and, shaken, says so.
        s.enemy_currentHP[2] = 1e6;
        ASSERT_TRUE(run_until([] { return gs().enemy[2]->sequence() == "attack"; }, 20000)) << wave_stand();
        ASSERT_TRUE(run_until([] { return said(2) == l::kFearForLife; }, 240000)) << wave_stand();
        run_ms(1000);
        ASSERT_EQ(said(2), l::kFearForLife);
        ASSERT_EQ(s.enemy_status[2], Status::Relieved);
    }
    // The high priest in the priest's room: the game sees them meet.
    put_in(room, {1}, 1);
    s.enemy[1]->x = s.enemy[2]->x + 70 * c.side;
    set_facing(1, c.his_back ? c.side : -c.side);
    ASSERT_TRUE(run_until([] { return !gs().enemy_group_separated; }, 1000)) << "never joined";
    EXPECT_EQ(facing(2), towards(2, 1)) << "the priest turns to him at once";
    EXPECT_EQ(s.enemy_status[2], Status::Regrouped);

    ASSERT_TRUE(run_until([] { return said(1) == l::kStayTogether; }, 8000));
    EXPECT_EQ(said(2), "");
    EXPECT_EQ(facing(1), towards(1, 2)) << "the high priest ends facing the priest";
    EXPECT_EQ(facing(2), towards(2, 1)) << "the priest still faces him";
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 5000));
    EXPECT_EQ(facing(2), facing(1)) << "on the same way";
}

INSTANTIATE_TEST_SUITE_P(Level14Wave4, Level14Wave4JoinFacing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name(name_of(info.param)));
                         });

}  // namespace
}  // namespace castle::testing
