// The group's step takes over a walk of a visitor's that nothing waits for
// the end of, and moves him alone. A wave played by the runner's own
// commands, its visitors watched frame by frame.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace one_walk_at_a_time_test {

// Level 15 wave 2: the monster's fight with the group as it comes up the
// stairs into room 13 is over in the frame it begins. The fight's start
// gathers the four behind the leader toward the door opener; its end walks
// the group on, the four in their step's delays. They wait them out where
// the climb left them, standing, rather than slid on together in "standby"
// to one spot past their leader by the gathering going on under the step.
TEST(OneWalkAtATime, TheGroupsNextStepTakesAGatheringOver) {
    RunnerGame g({15, 2, 3, "gathering_taken_over", "assets/progress/default.json"});
    const std::string script =
        "frames 1;tap amulet_button[1];frames 1;tap room[2];frames 1;tap amulet_button[2];frames 1;tap room[6];"
        "frames 1;tap amulet_button[3];frames 1;tap room[11];frames 1;tap amulet_next_button;frames 1;"
        "tap build_button;frames 1;tap trap_card[2];frames 1;tap place_button;frames 1;tap room[8];frames 1;"
        "tap confirm_button;frames 1;tap build_button;frames 1;tap trap_card[1];frames 1;tap place_button;frames 1;"
        "tap room[13];frames 1;tap confirm_button;frames 1;tap summon_button;frames 1;tap summon_card[1];frames 1;"
        "tap place_button;frames 1;tap room[16];frames 1;tap confirm_button;frames 1;tap start_button;wait 1500;"
        "tap skip_button;wait 8000;tap magic_button;frames 1;frames 1;tap enemy[1];frames 1;tap magic_button;"
        "frames 1;frames 1;tap enemy[2];frames 1;wait 30000;tap magic_button;frames 1;tap spell_button[1];frames 1;"
        "tap enemy[1];frames 1;tap enemy[2];frames 1;tap magic_button;frames 1";
    std::istringstream in(script);
    for (std::string line; std::getline(in, line, ';');) g.command(line);
    const auto& s = gs();
    const auto panics = [&] { return has_status(1, Status::Panic); };
    for (int f = 0; f < 120 * 30 && !panics(); ++f) g.frame();
    ASSERT_TRUE(panics()) << "the monster never met the group";
    for (int f = 0; f < 30 && panics(); ++f) g.frame();
    ASSERT_EQ(s.enemy_status[2], Status::Calm) << "the fight did not end at once";

    std::array<double, 7> x{};
    for (int i = 1; i <= 5; ++i) x[static_cast<size_t>(i)] = s.enemy[i]->x;
    int stood = 0;
    for (int f = 0; f < 60; ++f) {
        g.frame();
        for (int i = 2; i <= 5; ++i) {
            const Ref& o = s.enemy[i];
            if (o->sequence() == spelling(Seq::Standby)) {
                EXPECT_EQ(o->x, x[static_cast<size_t>(i)]) << "visitor " << i << " slides in \"standby\"";
                ++stood;
            }
            x[static_cast<size_t>(i)] = o->x;
        }
    }
    EXPECT_GT(stood, 0) << "nobody waited to set off";
}

}  // namespace one_walk_at_a_time_test
}  // namespace castle::testing
