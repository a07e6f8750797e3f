// Level 1's set-ups and intros: the walk-in, the talk, the climbs and the
// hand-over, and the same end state whether the intro runs or is skipped.
#include "tests/support/level1_fixture.h"

#include <iostream>

#include "support/visitor_rules.h"

namespace castle::testing {
namespace {

TEST_F(Level1Test, WaveOneIntroRunsToTheHandOver) {
    enter();
    press_start();
    auto& s = gs();
    EXPECT_EQ(s.scenario, "wave_1");
    EXPECT_EQ(s.enemy_number, 2);
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return released(); }));
    std::cout << "released after " << plat::now_ms() - t0 << " at x " << s.enemy[1]->x << "," << s.enemy[2]->x << "\n";
    EXPECT_EQ(s.enemy_room_pos[1], 3);
    run_ms(3000);
    std::cout << "group room " << s.enemy_group_current_room[1] << " x " << s.enemy[1]->x << " seq " << s.enemy[1]->sequence() << "\n";
}

}  // namespace
}  // namespace castle::testing
