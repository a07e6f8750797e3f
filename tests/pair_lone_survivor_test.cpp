// A pair's survivor whose partner fell in another room, at the end of a trap:
// in the levels whose survivors walk on as they stand, it is handed back in
// the trap's frame still striking ("attack"), not stood up first.
#include <string>
#include <vector>

#include "tests/support/level12_fixture.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/line_table_play.h"

namespace castle::testing {
namespace pair_lone_survivor_test {

constexpr int kPendulum = 2;

template <class Level>
class LoneSurvivor : public LineTablePlay<Level> {
protected:
    static constexpr int kMeetingRoom = 9;

    // Wave k, `dead` killed where the group stands on entering, the other
    // at a trap in room 8 until the trap falls; how it stands when handed
    // back.
    void survivor_at_a_trap(int wave, int dead, bool join_first = false) {
        this->open_level();
        this->build(kPendulum, this->kTrapRoom);
        this->start_skipped(wave);
        if (this->HasFatalFailure()) return;
        if (join_first) {
            // The two walking apart meet, join and talk it out.
            this->put_in(kMeetingRoom, {1}, 1);
            this->put_in(kMeetingRoom, {2}, 2);
            ASSERT_TRUE(this->play_until([] { return !gs().enemy_group_separated; }, 5000)) << "no join";
            ASSERT_TRUE(this->play_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); },
                                         30000))
                << this->wave_stand();
        }
        this->kill_now({dead});
        const int s = 3 - dead;
        this->put_in(this->kTrapRoom, {s}, 1);
        ASSERT_TRUE(this->play_until([&] { return has_status(s, Status::Attrctd); }, 5000)) << this->wave_stand();
        ASSERT_TRUE(this->play_until([&] { return gs().enemy[s]->sequence() == "attack"; })) << this->wave_stand();
        this->ear.clear();
        this->end_trap(this->kTrapRoom);
        ASSERT_TRUE(this->play_until([&] { return has_status(s, Status::Calm); })) << this->wave_stand();
        SCOPED_TRACE("wave " + std::to_string(wave) + ", visitor " + std::to_string(s) + " alone");
        for (const Heard& h : this->ear.heard()) EXPECT_NE(h.speaker, s) << this->ear.transcript();
        expect_stands({{.visitor = s, .status = Status::Calm, .sequence = "attack"}});
        EXPECT_TRUE(gs().enemy_action_parallel[1]) << "the survivor is not let go";
    }
};

// The wave, which of the pair lies dead elsewhere, and whether the pair
// walked in apart and joined first.
struct Case {
    int wave;
    int dead;
    bool joined = false;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << "wave " << c.wave << (c.joined ? " joined" : "") << ", visitor " << c.dead << " dead";
}
std::string name_of(const ::testing::TestParamInfo<Case>& info) {
    return "wave_" + std::to_string(info.param.wave) + (info.param.joined ? "_joined" : "") + "_visitor_" +
           std::to_string(info.param.dead) + "_dead";
}

#define LONE_SURVIVOR_SUITE(Suite, Level, ...)                                                          \
    class Suite : public LoneSurvivor<Level>, public ::testing::WithParamInterface<Case> {};          \
    TEST_P(Suite, WalksOnStillStriking) {                                                            \
        survivor_at_a_trap(GetParam().wave, GetParam().dead, GetParam().joined);                     \
    }                                                                                                \
    INSTANTIATE_TEST_SUITE_P(Pairs, Suite, ::testing::ValuesIn(std::vector<Case>{__VA_ARGS__}), name_of)

LONE_SURVIVOR_SUITE(Level12LoneSurvivor, Level12Test, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1, true}, {3, 2, true});
LONE_SURVIVOR_SUITE(Level14LoneSurvivor, Level14Test, {4, 1, true}, {4, 2, true});
LONE_SURVIVOR_SUITE(Level15LoneSurvivor, Level15Test, {3, 1}, {3, 2});
LONE_SURVIVOR_SUITE(Level19LoneSurvivor, Level19Test, {2, 1}, {2, 2}, {3, 1}, {3, 2});

}  // namespace
}  // namespace castle::testing
