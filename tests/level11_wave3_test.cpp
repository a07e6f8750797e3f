// Level 11's wave 3, the wardens in a group of three and one of two: the
// set-up and its split, group 1's three forms and group 2's pair at a trap,
// the rows of group 1's conclusions, the rally, group 2's mourner, the join
// and the crazed comrade; and the wave played headless, won and lost.
#include <algorithm>
#include <set>

#include "levels/level_11/level_11_lines_3_4.h"
#include "tests/support/level11_play.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;
namespace l = level_11_lines::w3;
constexpr int kDeathSpike = 6, kCrazyGas = 2;
constexpr int kImp = 1;

class Level11Wave3Test : public Level11Play {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // Wave 3 released by a skip, both groups held where the hand-over left
    // them.
    void release_wave_3() {
        release_by_skip(3);
        plat::step_frame();
        hold_group(5);
    }
};

// ---------------------------------------------------------------- played

// Where the wave stands, visitor by visitor, for a failure's message.
std::string wardens() {
    const auto& s = gs();
    std::string out = s.game_state + (s.enemy_group_separated ? ", apart" : ", joined");
    for (int i = 1; i <= 5; ++i)
        out += "; " + std::to_string(i) + " " + s.enemy_status[i].value_or("-") + " in " +
               std::to_string(s.enemy_room_pos[i].value_or(0));
    return out;
}

TEST_F(Level11Wave3Test, WonAfterAJoinWithSpikesAndAnImp) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    build(kDeathSpike, 2);
    build(kDeathSpike, 8);
    summon(kImp, 6);
    s.wave_number = 2;
    const double gold = s.gold;
    const Seen seen = play_wave(5, true);
    ASSERT_TRUE(seen.won) << wardens();
    EXPECT_TRUE(seen.joined);
    EXPECT_TRUE(seen.killed_by.count("death_spike"));
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_GT(s.gold, gold);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.enemy_status[i], "Dead");
}

}  // namespace
}  // namespace castle::testing
