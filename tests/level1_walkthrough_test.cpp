// A wave left alone: the couple walks the whole castle to the lord's room.
#include "tests/support/level1_fixture.h"

namespace castle::testing {
namespace level1_walkthrough_test {

TEST_F(Level1Test, AGroupLeftAloneWalksToTheLordsRoomAndLosesTheLevel) {
    release_by_skip(1);
    int game_overs = 0;
    controller()->config(1).handlers.game_over = [&] { ++game_overs; };
    std::vector<int> rooms;
    ASSERT_TRUE(run_until(
        [&] {
            const int r = gs().enemy_group_current_room[1];
            if (r > 0 && (rooms.empty() || rooms.back() != r)) rooms.push_back(r);
            return game_overs > 0;
        },
        240000))
        << ::testing::PrintToString(rooms);
    EXPECT_EQ(rooms.back(), 20) << ::testing::PrintToString(rooms);
    EXPECT_EQ(rooms.front(), 3);
    EXPECT_EQ(gs().enemy_number, 2);
}

}  // namespace
}  // namespace castle::testing
