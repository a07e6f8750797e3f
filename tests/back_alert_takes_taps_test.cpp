// The back key's alert takes every tap until it is answered: a tap under it
// reaches no button, room, visitor or magic panel, while the frames run on;
// the same tap once the alert is answered does what it does.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/castle_process.h"

namespace castle::testing {
namespace {

// The amulets in rooms 2, 18 and 19, then the next button: the build phase.
constexpr const char* kBuildPhase =
    "frames 1\n"
    "tap amulet_button[1]\nframes 1\ntap room[2]\nframes 1\n"
    "tap amulet_button[2]\nframes 1\ntap room[18]\nframes 1\n"
    "tap amulet_button[3]\nframes 1\ntap room[19]\nframes 1\n"
    "tap amulet_next_button\nframes 1\n";
// Wave 1 started; its intro under way, the skip button in.
constexpr const char* kIntro = "tap start_button\nwait 2500\n";
// The intro skipped and the visitors walking.
constexpr const char* kWave = "tap start_button\nwait 2500\ntap skip_button\nwait 3000\n";

struct TapCase {
    const char* name;
    std::string setup;  // after it, the alert is opened
    const char* tap;    // the name tapped under the alert, and again once it is answered
    bool with_the_key = false;  // tapped in the frame the key opens the alert
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapUnderTheAlert : public ::testing::TestWithParam<TapCase> {
protected:
    // The alert opened after the set-up, the tap given under it or not,
    // then the alert answered with Cancel and the tap given or not: what the
    // game shows 10 frames after each.
    static RunResult play(bool under_alert, bool answered) {
        const TapCase& c = GetParam();
        const std::string tap = std::string("tap ") + c.tap + "\n";
        const std::string look = "frames 10\ndump\ndisplay\nsounds\n";
        const std::string under = under_alert ? tap : "";
        const std::string opened =
            c.with_the_key ? "key back\n" + under + "frames 1\n" : "key back\nframes 1\n" + under;
        const RunResult r = run_castle("--level 1", c.setup + opened + look + "alert 2\nframes 1\n" +
                                                        (answered ? tap : "") + look);
        EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
        return r;
    }
};

TEST_P(TapUnderTheAlert, ReachesNothingAndActsOnceTheAlertIsAnswered) {
    const RunResult both = play(true, true), after = play(false, true), neither = play(false, false);
    const auto lines = json_lines(after.out);
    ASSERT_EQ(lines.size(), 6u);
    // The frames ran on under the alert.
    EXPECT_GT(lines[0]["frame"].get<int>(), 0);
    // Nothing of the tap under the alert, then or later.
    EXPECT_EQ(both.out, after.out);
    // Once answered, the same tap acts.
    const auto idle = json_lines(neither.out);
    ASSERT_EQ(idle.size(), 6u);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(lines[k], idle[k]);
    EXPECT_NE(after.out, neither.out) << "the tap changed nothing";
}

INSTANTIATE_TEST_SUITE_P(
    BuildPhaseAndWave, TapUnderTheAlert,
    ::testing::Values(TapCase{"amulet_into_a_room", "frames 1\ntap amulet_button[1]\nframes 1\n", "room[2]"},
                      TapCase{"amulet_button", "frames 1\n", "amulet_button[2]"},
                      TapCase{"build_button", kBuildPhase, "build_button"},
                      TapCase{"summon_button", kBuildPhase, "summon_button"},
                      TapCase{"start_button", kBuildPhase, "start_button"},
                      TapCase{"start_button_with_the_key", kBuildPhase, "start_button", true},
                      TapCase{"skip_button", std::string(kBuildPhase) + kIntro, "skip_button"},
                      TapCase{"visitor", std::string(kBuildPhase) + kWave, "enemy[1]"},
                      TapCase{"magic_button", std::string(kBuildPhase) + kWave, "magic_button"},
                      // The spells are offered while a visitor attacks (an amulet, here).
                      TapCase{"spell_on_the_magic_panel",
                              std::string(kBuildPhase) + kWave + "tap magic_button\nwait 108000\n", "spell_button[1]"},
                      TapCase{"ui_switch_button", std::string(kBuildPhase) + kWave, "ui_switch_button"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace castle::testing
