// A split wave whose one group reaches the lord while the other walks on:
// only that group stops and shouts, the other goes on for the shouts' time
// (its own finding of the lord meanwhile, where a row asks, starts nothing),
// then 2000 ms after the shouts the level is lost, once, with nobody dead, no
// reward, nothing of the wave running on behind the picture, whose tap leads
// to the level selection. One table over the (level, wave, group) rows; each
// row is played on its own level's fixture.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "levels/level_11/level_11_lines.h"
#include "levels/level_11/level_11_lines_3_4.h"
#include "levels/level_12/level_12_lines.h"
#include "levels/level_14/level_14_lines.h"
#include "levels/level_14/level_14_wave_4_lines.h"
#include "levels/level_15/level_15_lines.h"
#include "levels/level_16/level_16_lines.h"
#include "levels/level_16/level_16_wave_3_lines.h"
#include "levels/level_17/level_17_lines.h"
#include "levels/level_18/level_18_lines.h"
#include "levels/level_18/level_18_wave_3_lines.h"
#include "levels/level_20/level_20_lines.h"
#include "tests/support/case_name.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/level17_fixture.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/level20_fixture.h"
#include "tests/support/playthrough.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace one_group_reaches_the_lord_test {

using Shouts = std::span<const char* const>;  // the wave's game-over shouts, by visitor

// While the group shouts at the lord, the other group walks on, or finds
// him too: straight away, or a second later.
enum class Other { walks_on, finds_him_at_once, finds_him_a_second_on };

// One group's part in a row. Members are visitor numbers counted from 1. The list may not be
// empty, nor hold the whole wave, because the walk reads the front of both this list and the list
// of those left over.
struct Walk {
    int group;
    std::vector<int> who;  // the group's members
    Other other = Other::walks_on;
};

// Derives from the level's fixture to use its helpers, and is made by hand inside a running
// parameterized test, so GoogleTest does not drive its set-up and tear-down; walk() does.
template <class Fixture>
class GroupWalk : public Playthrough<Fixture> {
public:
    // The GoogleTest base leaves this pure virtual; without an override the class could not be
    // made by hand. The work is in walk().
    void TestBody() override {}
    void walk(int wave, const Walk& w, Shouts shouts) {
        this->SetUp();
        // A failed ASSERT returns only from the function it stands in. With the checks kept in
        // their own method, TearDown still runs after one and the next row starts from a level
        // that was taken down.
        reach(wave, w, shouts);
        this->TearDown();
    }

private:
    // The group put at the lord's door, facing him; the other walks its way.
    void reach(int wave, const Walk& w, Shouts shouts) {
        auto& s = gs();
        const int group = w.group;
        const std::vector<int>& who = w.who;
        const int n = Fixture::n_of(wave);
        this->release_by_skip(wave);
        // Copies, unlike s, which is a reference and follows the game. They are taken before the
        // group gets to the lord, so any later reward shows as a difference.
        const double gold = s.gold, blood = s.magic_blood;
        plat::step_frame();
        this->put_in(19, who, group);
        for (int i : who) set_facing(i, +1);
        groups::walk_on(group);
        // This member stands for the whole group in the wait below; the words of each member are
        // checked after it.
        const int first = who.front();
        ASSERT_TRUE(this->run_until([&] {
            // All of these must hold in the same check: calm, no group action left, no movement
            // tween, and the shout already out. Visitors count from 1 and shouts from 0, so
            // visitor 4 is held against shouts[3].
            return s.enemy_status[first] == Status::Calm && !s.enemy_action_parallel[static_cast<size_t>(group)] &&
                   !plat::tween_running(s.enemy_transition[first]) &&
                   this->said(first) == shouts[static_cast<size_t>(first - 1)];
        }, 120000)) << "group " << group << " stops at the lord";
        // Zero point for the times below: the look at one second and the loss at two.
        const double shouted = plat::now_ms();
        for (int i : who) EXPECT_EQ(this->said(i), shouts[static_cast<size_t>(i - 1)]) << i;
        EXPECT_TRUE(s.enemy_group_separated);
        std::vector<int> others;
        // Everyone in 1..n who is not in the group. With n = 5 and a group of 1, 2, 3 this gives 4
        // and 5.
        for (int i = 1; i <= n; ++i)
            if (std::find(who.begin(), who.end(), i) == who.end()) others.push_back(i);
        for (int i : others) EXPECT_EQ(this->said(i), "") << "the other group shouts, visitor " << i;
        // Tells the other group that it has come to the lord's room; 3 - group turns 1 into 2 and
        // 2 into 1. One frame later none of its members may have the game-over words. Other words
        // would pass here.
        const auto other_finds_him = [&] {
            tell(News::lords_room, static_cast<size_t>(3 - group));
            plat::step_frame();
            for (int i : others) EXPECT_NE(this->said(i), shouts[static_cast<size_t>(i - 1)]) << i;
        };
        if (w.other == Other::finds_him_at_once) other_finds_him();
        // For the shouts' time the other group goes on.
        const int o = others.front();
        // Where the other group's first member stands as the count begins, to be compared with its
        // place at the loss.
        const double x = s.enemy[o]->x;
        int walking_frames = 0;
        // Adds one for each look that finds the member moving or its transition marked as started.
        // Both waits below call it from their conditions, so the count runs across the two.
        const auto walks = [&] {
            walking_frames += plat::tween_running(s.enemy_transition[o]) || s.enemy_transition_started[o];
        };
        this->run_until([&] {
            walks();
            return plat::now_ms() >= shouted + 1000;
        });
        // Halfway through the shouts' time the level must not be lost yet.
        EXPECT_EQ(s.game_state, Phase::LevelRunning);
        // The news comes at about 1000 ms. If it started the count again, the loss would fall near
        // 3000 ms instead of 2000.
        if (w.other == Other::finds_him_a_second_on) other_finds_him();
        ASSERT_TRUE(this->run_until([&] {
            walks();
            return s.game_state == Phase::GameOver;
        }, 1500));
        // Passes from 1930 to 2070 ms; the slack is there because time is only looked at between
        // frames.
        EXPECT_NEAR(plat::now_ms() - shouted, 2000, 70);
        // A group told at once that it found the lord need not walk, so that case is left out. One
        // told a second later has had that second to walk, and must still show more than 30
        // frames.
        if (w.other != Other::finds_him_at_once) {
            EXPECT_NE(s.enemy[o]->x, x) << "the other group walks on";
            EXPECT_GT(walking_frames, 30) << "frames the other group walked";
        }
        EXPECT_FALSE(plat::tween_running(s.enemy_transition[first])) << "the group at the lord stays";
        const auto screen = this->scenario()->game_over_screen;
        // Kept from the moment of the loss. A different sprite after the long wait further down
        // would mean that the game over was played again.
        const Ref room = screen->gameover_room_sprite;
        EXPECT_EQ(s.enemy_number, n);
        for (int i = 1; i <= n; ++i) EXPECT_NE(s.enemy_status[i], Status::Dead) << i;
        // Exact equality of doubles is meant: nothing may be added, not even a rounding's worth.
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        // The picture may come later than the change of phase, so it is waited for before the
        // quiet time is checked.
        ASSERT_TRUE(this->run_until([&] { return bool(screen->gameover_image); }, 10000));
        this->nothing_runs_on(10000);
        EXPECT_EQ(screen->gameover_room_sprite, room) << "a second game over";
        this->tap_through_game_over();
    }
};

// The fixture type is hidden behind a plain function pointer, which lets rows of different levels
// share one table and one test.
struct Row {
    int level;
    int wave;
    Walk walk;
    Shouts shouts;
    void (*play)(int wave, const Walk& w, Shouts shouts);  // on the level's fixture
};

template <class Fixture>
void walk_to_the_lord(int wave, const Walk& w, Shouts shouts) {
    GroupWalk<Fixture>().walk(wave, w, shouts);
}

// Each wave's game-over shouts.
const Shouts k11w2 = level_11_lines::w2::kGameOver;
const Shouts k11w3 = level_11_lines::w3::kGameOver;
// A span needs its entries side by side in storage that outlives it, so the two separate lines are
// gathered in an array at namespace scope, visitor 1's first.
const std::array<const char*, 2> kHunters = {level_12_lines::w3::kDidIt, level_12_lines::w3::kBestOfEast};
const Shouts k12w3 = kHunters;
const Shouts k14w1 = level_14_lines::w1::kSplit.game_over;
const Shouts k14w2 = level_14_lines::w2::kSplit.game_over;
const std::array<const char*, 2> kHighPriestAndPriest = {level_14_lines::w4::kSatisfied, level_14_lines::w4::kOver};
const Shouts k14w4 = kHighPriestAndPriest;
const Shouts k15w2 = level_15_lines::w2::kGameOver;
const Shouts k15w4 = level_15_lines::w4::kGameOver;
const Shouts k16w2 = level_16_lines::w2::kSplit.game_over;
const Shouts k16w3 = level_16_lines::w3::kGameOver;
const Shouts k17w1 = level_17_lines::w1::kGameOver;
const Shouts k17w3 = level_17_lines::w3::kSplit.game_over;
// Visitor 3 has words of his own when group 1 finds the lord apart.
namespace l18w4 = level_18_lines::w4;
// Index 2 is visitor 3. The group 2 row can share this array, since it compares only visitors 4
// and 5 with it.
const std::array<const char*, 5> kBombSquad = {l18w4::kGameOver[0], l18w4::kGameOver[1], l18w4::kGroup1GameOver3,
                                               l18w4::kGameOver[3], l18w4::kGameOver[4]};
const Shouts k18w2 = level_18_lines::w2::kLines.game_over;
const Shouts k18w3 = level_18_lines::w3::kGameOver;
const Shouts k18w4 = kBombSquad;
const Shouts k20w1 = level_20_lines::w1::kGameOver;
const Shouts k20w3 = level_20_lines::w3::kGameOver;
constexpr Other kLater = Other::finds_him_a_second_on;

// Each wave has a row for either group as the one that arrives. A row that names no third value in
// its walk gets walks_on.
const Row kRows[] = {
    {11, 2, {1, {1, 2}}, k11w2, &walk_to_the_lord<Level11Test>},
    {11, 2, {2, {3, 4}}, k11w2, &walk_to_the_lord<Level11Test>},
    {11, 3, {1, {1, 2, 3}}, k11w3, &walk_to_the_lord<Level11Test>},
    {11, 3, {2, {4, 5}}, k11w3, &walk_to_the_lord<Level11Test>},
    {12, 3, {1, {1}}, k12w3, &walk_to_the_lord<Level12Test>},
    {12, 3, {2, {2}}, k12w3, &walk_to_the_lord<Level12Test>},
    {14, 1, {1, {1, 2}}, k14w1, &walk_to_the_lord<Level14Test>},
    {14, 1, {2, {3, 4}}, k14w1, &walk_to_the_lord<Level14Test>},
    {14, 2, {1, {1, 2}}, k14w2, &walk_to_the_lord<Level14Test>},
    {14, 2, {2, {3, 4}}, k14w2, &walk_to_the_lord<Level14Test>},
    {14, 4, {1, {1}}, k14w4, &walk_to_the_lord<Level14Test>},
    {14, 4, {2, {2}}, k14w4, &walk_to_the_lord<Level14Test>},
    {15, 2, {1, {1, 2, 3}}, k15w2, &walk_to_the_lord<Level15Test>},
    {15, 2, {2, {4, 5}}, k15w2, &walk_to_the_lord<Level15Test>},
    {15, 4, {1, {1, 2, 3}, kLater}, k15w4, &walk_to_the_lord<Level15Test>},
    {15, 4, {2, {4, 5, 6}, kLater}, k15w4, &walk_to_the_lord<Level15Test>},
    {16, 2, {1, {1, 2}}, k16w2, &walk_to_the_lord<Level16Test>},
    {16, 2, {2, {3, 4}}, k16w2, &walk_to_the_lord<Level16Test>},
    {16, 2, {2, {3, 4}, Other::finds_him_at_once}, k16w2, &walk_to_the_lord<Level16Test>},
    {16, 3, {1, {1, 2}}, k16w3, &walk_to_the_lord<Level16Test>},
    {16, 3, {2, {3}}, k16w3, &walk_to_the_lord<Level16Test>},
    {17, 1, {1, {1, 2, 3}}, k17w1, &walk_to_the_lord<Level17Test>},
    {17, 1, {2, {4, 5, 6}}, k17w1, &walk_to_the_lord<Level17Test>},
    {17, 3, {1, {1, 2}}, k17w3, &walk_to_the_lord<Level17Test>},
    {17, 3, {2, {3, 4}}, k17w3, &walk_to_the_lord<Level17Test>},
    {18, 2, {1, {1, 2}}, k18w2, &walk_to_the_lord<Level18Test>},
    {18, 2, {2, {3, 4}}, k18w2, &walk_to_the_lord<Level18Test>},
    {18, 3, {1, {1, 2, 3}, kLater}, k18w3, &walk_to_the_lord<Level18Test>},
    {18, 3, {2, {4, 5, 6}, kLater}, k18w3, &walk_to_the_lord<Level18Test>},
    {18, 4, {1, {1, 2, 3}}, k18w4, &walk_to_the_lord<Level18Test>},
    {18, 4, {2, {4, 5}}, k18w4, &walk_to_the_lord<Level18Test>},
    {20, 1, {1, {1, 2, 3}}, k20w1, &walk_to_the_lord<Level20Test>},
    {20, 1, {2, {4, 5, 6}}, k20w1, &walk_to_the_lord<Level20Test>},
    {20, 3, {1, {1, 2, 3}}, k20w3, &walk_to_the_lord<Level20Test>},
    {20, 3, {2, {4, 5, 6}}, k20w3, &walk_to_the_lord<Level20Test>},
    {20, 3, {1, {1, 2, 3}, Other::finds_him_at_once}, k20w3, &walk_to_the_lord<Level20Test>},
};

std::string name_of(const Row& r) {
    // Indexed by the value of Other, so the order must match the enum. The suffix keeps names
    // apart: level 20 wave 3 group 1 appears twice, once plain and once with " the other at once".
    static const char* const kOther[] = {"", " the other at once", " the other a second on"};
    return "level " + std::to_string(r.level) + " wave " + std::to_string(r.wave) + " group " +
           std::to_string(r.walk.group) + kOther[static_cast<size_t>(r.walk.other)];
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's namespace; a
// failure then shows the row's name.
void PrintTo(const Row& r, std::ostream* os) { *os << name_of(r); }

class OneGroupReachesTheLord : public ::testing::TestWithParam<Row> {};

TEST_P(OneGroupReachesTheLord, TheOtherWalksOnAndTheLevelIsLost) {
    const Row& r = GetParam();
    // The fixture made in here is not a registered test; its failures are counted against this
    // one.
    r.play(r.wave, r.walk, r.shouts);
}

// GoogleTest wants unique names without spaces, and name_of puts spaces in, hence the pass through
// case_name_of.
INSTANTIATE_TEST_SUITE_P(Waves, OneGroupReachesTheLord, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(name_of(info.param)); });

}  // namespace
}  // namespace castle::testing
