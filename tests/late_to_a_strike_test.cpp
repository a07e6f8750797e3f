// A man who reaches his post at an amulet or a trap after the strike has
// begun (he set off far behind): in every form but group 2's pair of the
// three-and-two waves he turns to the object, stands by and stays so while
// another strikes; once every striker has fallen he strikes, or the object
// would stand whole and the wave never end. Group 2's follower, set
// striking with his leader while still on his way, strikes on as he
// arrives, and level 18's four at a trap, whose strike meant all of them,
// take it up as they arrive. Each row a form, in a level that walks it: the group set off at
// an object whose business ends quickly (an amulet after one has fallen,
// a blood harvest met before), the late man still in the room before.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "movement/groups.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"
#include "tests/support/case_name.h"
#include "tests/support/joined_groups.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"
#include "tests/support/drawn_visitors.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;

// Where a man stands as the group is drawn, all facing right: just short
// of the object, 25 short of it, 25 beyond it, or in the room before.
enum class At { close, short_of, beyond, far_back };
// What the late man does as he arrives.
enum class Then { stands_by, strikes };

struct Row {
    const char* form;
    int level = 0, wave = 0;
    int group = 1;  // 1 or 2 apart; 1 also for a one-group wave
    bool split = false;
    bool amulet = true;  // else a blood harvest met before
    Who dead = {};
    std::vector<std::pair<int, At>> at;
    int late = 0;
    Who strikers;
    Then then = Then::stands_by;
    // His post: the object's far edge, or its near one.
    bool far_post = true;
};

void PrintTo(const Row& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave << ": " << r.form; }

constexpr int kRoom = 12, kOtherRoom = 7, kThirdRoom = 17;
using enum At;

// clang-format off
const Row kRows[] = {
    {.form = "a couple", .level = 1, .wave = 1, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 3 fallen", .level = 1, .wave = 2, .dead = {3}, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "level 10 pair", .level = 10, .wave = 1, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "four as one, the first late", .level = 10, .wave = 3, .at = {{1, far_back}, {2, beyond}, {3, close}, {4, short_of}}, .late = 1, .strikers = {2, 3, 4}},
    {.form = "four as one, the second late", .level = 10, .wave = 3, .at = {{1, close}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}},
    {.form = "a pair", .level = 12, .wave = 1, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "two and two, group 1", .level = 11, .wave = 2, .group = 1, .split = true, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "two and two, group 2", .level = 14, .wave = 1, .group = 2, .split = true, .at = {{3, far_back}, {4, close}}, .late = 3, .strikers = {4}},
    {.form = "two and two, group 1", .level = 14, .wave = 2, .group = 1, .split = true, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three and two, group 1, 1 fallen", .level = 11, .wave = 3, .group = 1, .split = true, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "three and two, group 1, 1 fallen", .level = 11, .wave = 3, .group = 1, .split = true, .amulet = false, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "three and two, group 2", .level = 11, .wave = 3, .group = 2, .split = true, .at = {{4, close}, {5, far_back}}, .late = 5, .strikers = {4}, .then = Then::strikes, .far_post = false},
    {.form = "two and two, group 1", .level = 11, .wave = 2, .group = 1, .split = true, .amulet = false, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 1 fallen", .level = 16, .wave = 1, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "four as one", .level = 17, .wave = 4, .at = {{1, far_back}, {2, beyond}, {3, close}, {4, short_of}}, .late = 1, .strikers = {2, 3, 4}},
    {.form = "two and two, group 1", .level = 18, .wave = 2, .group = 1, .split = true, .amulet = false, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "a pair", .level = 19, .wave = 2, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 3 fallen", .level = 1, .wave = 3, .dead = {3}, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 3 fallen", .level = 13, .wave = 1, .dead = {3}, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three and three, group 1, 1 fallen", .level = 15, .wave = 4, .group = 1, .split = true, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "three and three, group 2, 4 fallen", .level = 15, .wave = 4, .group = 2, .split = true, .dead = {4}, .at = {{5, far_back}, {6, close}}, .late = 5, .strikers = {6}},
    // The riflemen's trap: the strike meant the far men too.
    {.form = "four as one", .level = 18, .wave = 1, .amulet = false, .at = {{1, far_back}, {2, beyond}, {3, close}, {4, short_of}}, .late = 1, .strikers = {2, 3, 4}, .then = Then::strikes},
    {.form = "four as one, the second late", .level = 18, .wave = 1, .amulet = false, .at = {{1, close}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .then = Then::strikes},
};
// clang-format on

class LateToAStrike : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    LateToAStrike() : LevelTest(GetParam().level, 7, level_registrar(GetParam().level), 90000) {}

    static Who visitors() { return drawn_visitors(); }
    static Who of_group(int g) { return drawn_of_group(g); }
    static std::string stand() {
        const auto& s = gs();
        std::string out;
        for (int i : visitors())
            out += "visitor " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " " +
                   s.enemy[i]->sequence() + " at " + std::to_string(s.enemy[i]->x) + "; ";
        return out;
    }
    // The wave begun, its intro skipped, the row's dead fallen, everyone held.
    void begin(const Row& r) {
        if (r.amulet) {
            own_progress();
            enter_and_place_amulets(kRoom, 4, 5);
            gs().wave_number = r.wave - 1;
            press_start();
            run_ms(1400);
            tap_skip();
            ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }, 30000));
        } else {
            release_by_skip(r.wave);
            if (HasFatalFailure()) return;
        }
        plat::step_frame();
        hold_both(6);
        // Far from the object while the dead fall.
        put_in(kOtherRoom, of_group(1), 1);
        if (r.split) put_in(kThirdRoom, of_group(2), 2);
        kill(r.dead);
        ASSERT_TRUE(run_until([&] { return std::all_of(r.dead.begin(), r.dead.end(), is_dead); }, 2000));
        hold_both(6);
    }
};

TEST_P(LateToAStrike, HeStandsByWhileAnotherStrikesAndStrikesOnceNoneDoes) {
    const Row& r = GetParam();
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(begin(r));
    const Who side = r.split ? of_group(r.group) : visitors();
    if (r.split) put_in(r.group == 1 ? kThirdRoom : kOtherRoom, of_group(3 - r.group), 3 - r.group);
    put_in(kRoom, side, r.group);
    double left = 0, right = 0;
    if (r.amulet) {
        // An amulet has fallen before in the wave: no line, the strike comes
        // with the arrival that ends the placing.
        s.amulet_bounds_cleared[3] = true;
        // Sturdy enough to outlast the row.
        s.amulet_destruction_healthbar.health = 1e7;
        ASSERT_TRUE(s.amulet_destruction_contentbounds[1] && s.amulet_destruction_contentbounds[2]);
        left = *s.amulet_destruction_contentbounds[1];
        right = *s.amulet_destruction_contentbounds[2];
    } else {
        build_trap(1, kRoom, "blood_harvest_transformed");
        (r.group == 2 ? s.trap_triggered_group2 : s.trap_triggered)[10] = true;
        const plat::Bounds b = s.trap[1].image->bounds();
        left = b.xMin;
        right = b.xMax;
    }
    const auto x_of = [&](At at) {
        return at == close ? left - 5 : at == short_of ? left - 25 : at == beyond ? right + 25 : left - 10;
    };
    for (const auto& [i, at] : r.at) {
        set_facing(i, +1);
        s.enemy[i]->x = x_of(at);
    }
    // Drawn in the room, the late man is sent back into the room before
    // while the walks wait to set off.
    ASSERT_TRUE(run_until([&] { return s.enemy_status[r.late] == Status::Attrctd; }, 2000)) << stand();
    for (const auto& [i, at] : r.at)
        if (at == far_back) s.enemy[i]->x = layout::room_left(kRoom) - 150;
    const double post = r.far_post ? right : left;

    const auto strikes = [&] {
        return std::any_of(r.strikers.begin(), r.strikers.end(),
                           [&](int i) { return s.enemy[i]->sequence() == "attack"; });
    };
    ASSERT_TRUE(run_until(strikes, 10000)) << "no strike: " << stand();
    ASSERT_GT(std::abs(s.enemy[r.late]->x - post), 5) << "he is at his post already: " << stand();
    ASSERT_TRUE(run_until([&] { return std::abs(s.enemy[r.late]->x - post) < 0.5; }, 20000))
        << "he never reaches his post: " << stand();
    run_ms(1500);
    EXPECT_TRUE(striking(r.strikers)) << stand();
    EXPECT_EQ(s.enemy_status[r.late], Status::Attrctd);
    if (r.then == Then::strikes) {
        EXPECT_EQ(s.enemy[r.late]->sequence(), "attack") << stand();
        return;
    }
    EXPECT_EQ(s.enemy[r.late]->sequence(), "standby") << "late to the strike: " << stand();
    EXPECT_EQ(facing(r.late), -1) << "turned to the object";
    kill(r.strikers);
    EXPECT_TRUE(run_until([&] { return s.enemy[r.late]->sequence() == "attack"; }, 2000))
        << "every striker fallen, he still stands by: " << stand();
}

INSTANTIATE_TEST_SUITE_P(Forms, LateToAStrike, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return row_name(info, case_name_of("l" + std::to_string(r.level) + "_w" +
                                                                std::to_string(r.wave) + " " + r.form + " " +
                                                                (r.amulet ? "amulet" : "trap")));
                         });

}  // namespace
}  // namespace castle::testing
