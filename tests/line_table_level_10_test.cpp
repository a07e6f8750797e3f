// Level 10's lines, branch by branch: every row is one branch of one handler,
// reached by playing the wave, and states what is said there: speaker,
// time, wrap, how many lines the player reads, the timer's slot, and the
// statuses the speakers take while they talk and after.
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_play.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;
using Lines = std::vector<Spoken>;

struct Row {
    const char* name;
    int wave;
    Meet meet;
    bool later = false;  // an amulet fell earlier in the wave
    Who dead_before;     // dead before the episode, elsewhere
    Lines said;
    std::optional<Status> during;  // the speakers', while they speak
    std::optional<Status> after;   // the living's, once the reaction is done
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

constexpr auto Attrctd = Status::Attrctd;
constexpr auto amulet = Meet::amulet;

// A line: speaker, time, wrap (0: none), the slot that keeps its timer.
Spoken L(int who, double ms, double wrap, int slot) { return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, nullptr, slot}; }

const Row rows[] = {
    // ------------------------------------------------------------ wave 3, the four wardens: the amulet approach
    {"w3 amulet four first", 3, amulet, false, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 amulet four later", 3, amulet, true, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet three first", 3, amulet, false, {1}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 amulet two first", 3, amulet, false, {1, 2}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 amulet two later", 3, amulet, true, {1, 2}, {}, std::nullopt, Attrctd},
    {"w3 amulet warden 4 alone first", 3, amulet, false, {1, 2, 3}, {L(4, 3500, 0, 4)}, Attrctd, Attrctd},
    {"w3 amulet warden 2 alone first", 3, amulet, false, {1, 3, 4}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 amulet warden 4 alone later", 3, amulet, true, {1, 2, 3}, {}, std::nullopt, Attrctd},
};

class LineTableLevel10 : public LineTablePlay<Level10Test>, public ::testing::WithParamInterface<Row> {
protected:
    void reach(const Row& r) {
        const int n = n_of(r.wave);
        open_level();
        start_skipped(r.wave);
        if (r.later) play_episode(r.meet, kPriorAmuletRoom, n);
        kill_now(r.dead_before);
        ear.clear();
        put_living_in(kAmuletRoom, n);
        ASSERT_TRUE(play_until([&] { return all_attracted(n); }, 5000)) << wave_stand();
        play_for(1100);  // the lure: then they walk up
        ASSERT_TRUE(play_until([&] { return all_attack(n); })) << wave_stand();
        play_for(100);
    }
};

TEST_P(LineTableLevel10, SaysWhatTheBranchSays) {
    const Row& r = GetParam();
    reach(r);
    if (HasFatalFailure()) return;
    SCOPED_TRACE(ear.transcript());
    // The dead's last words are theirs, not the branch's.
    expect_said(ear, r.said, living(n_of(r.wave)));
    expect_statuses(ear, r.during);
    if (r.after) {
        for (int i : living(n_of(r.wave))) EXPECT_EQ(gs().enemy_status[i], r.after) << "visitor " << i << " after";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LineTableLevel10, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(info.param.name); });

}  // namespace
}  // namespace castle::testing
