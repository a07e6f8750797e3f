// The joined group of a split wave (three and three, three and two), and
// level 16's four walking as one, at a trap by a wall of its room: the
// placement puts one 20 beyond the far edge or 20 short of the near one, in
// the next room. Killed after the placement, two of six (one of five or
// four) leave a count whose step-in would leave him out there, behind the
// shut door, out of the trap's reach and of its heart's; every living
// member steps onto the trap all the same and strikes, and the trap's
// episode ends.
#include <string>

#include "levels/registry/level_table.h"
#include "tests/support/joined_groups.h"
#include "tests/support/level_fixture.h"
#include "movement/groups.h"

namespace castle::testing {
namespace joined_at_a_trap_test {

constexpr int kTrapRoom = 8;

enum class Wall { far, near };

struct Case {
    int level, wave, n;
    void (*register_level)();
    Wall wall;
    std::vector<int> dies;    // once all are placed
    int left_outside;         // placed in the next room
};

std::vector<Case> cases() {
    std::vector<Case> out;
    const auto both = [&out](int level, int wave, int n, void (*reg)()) {
        // Six: visitor 5 stands beyond the far edge, visitor 6 short of the
        // near one. Five: visitor 5 beyond the far edge, visitor 4 short of
        // the near one.
        if (n == 6) {
            out.push_back({level, wave, n, reg, Wall::far, {3, 6}, 5});
            out.push_back({level, wave, n, reg, Wall::near, {3, 5}, 6});
        } else if (n == 5) {
            out.push_back({level, wave, n, reg, Wall::far, {3}, 5});
        } else {
            // Four: visitor 4 short of the near edge.
            out.push_back({level, wave, n, reg, Wall::near, {3}, 4});
        }
    };
    both(15, 4, 6, &register_level<15>);
    both(17, 1, 6, &register_level<17>);
    both(18, 3, 6, &register_level<18>);
    both(20, 1, 6, &register_level<20>);
    both(11, 3, 5, &register_level<11>);
    both(15, 2, 5, &register_level<15>);
    both(18, 4, 5, &register_level<18>);
    both(16, 4, 4, &register_level<16>);
    return out;
}

void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.level << " wave " << c.wave; }

class JoinedAtATrap : public LevelTest<void, void>, public ::testing::WithParamInterface<Case> {
protected:
    JoinedAtATrap() : LevelTest(GetParam().level, 1, GetParam().register_level, 120000) {}

    // The groups joined (four walk as one from the start), then all put in the trap's room facing right, the
    // trap by its right wall (beyond its far edge is the next room) or by
    // its left one (short of its near edge is the room before).
    void joined_by_the_trap(const Case& c) {
        own_progress();
        enter_and_place_amulets(14, 13, 12);
        gs().wave_number = c.wave - 1;
        press_start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }, 30000));
        hold_both(c.n);
        std::vector<int> first = {1, 2, 3}, second, all = {1, 2, 3};
        for (int i = 4; i <= c.n; ++i) second.push_back(i), all.push_back(i);
        if (c.n > 4) {
            put_in(2, first, 1);
            put_in(2, second, 2);
            groups::may_join(true);
            ASSERT_TRUE(run_until([&c] { return joined_and_calm(c.n); }, 30000)) << wave_stand();
            hold_both(c.n);
        }
        put_in(kTrapRoom - 1, all, 1);
        for (int i : all) gs().enemy[i]->xscale = 1;
        build_trap(kTrapRoom, kTrapRoom, "needles_rain");
        const Ref& t = gs().trap[kTrapRoom].image;
        const double half = t->width() / 2;
        t->x = c.wall == Wall::far ? layout::room_right(kTrapRoom) - 5 - half : layout::room_left(kTrapRoom) + 5 + half;
        put_in(kTrapRoom, all, 1);
        for (int i : all) gs().enemy[i]->xscale = 1;
    }
};

TEST_P(JoinedAtATrap, EveryLivingMemberStepsOntoTheTrapAndStrikes) {
    const Case& c = GetParam();
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(joined_by_the_trap(c));
    // The first trap's warning: all are placed.
    ASSERT_TRUE(run_until([] { return !said(1).empty(); }, 10000)) << "no warning: " << wave_stand();
    // The one placed outside gets there (the last placed may still be on
    // his way as the warning begins), and the count drops.
    ASSERT_TRUE(run_until([&] { return s.enemy_room_pos[c.left_outside] != kTrapRoom; }, 3000))
        << "nobody placed outside the room";
    ASSERT_FALSE(said(1).empty());
    kill(c.dies);
    std::vector<int> living;
    for (int i = 1; i <= c.n; ++i)
        if (std::find(c.dies.begin(), c.dies.end(), i) == c.dies.end()) living.push_back(i);
    const auto on_the_trap_striking = [&] {
        for (int i : living)
            if (s.enemy_room_pos[i] != kTrapRoom || s.enemy[i]->sequence() != "attack") return false;
        return true;
    };
    EXPECT_TRUE(run_until(on_the_trap_striking, 8000)) << wave_stand();
    // The trap falls, or kills them all: nobody is left drawn to it.
    const auto over = [&] {
        for (int i : living)
            if (!is_dead(i) && s.enemy_status[i] == Status::Attrctd) return false;
        return true;
    };
    EXPECT_TRUE(run_until(over, 120000)) << "still drawn: " << wave_stand();
}

INSTANTIATE_TEST_SUITE_P(WalkingAsOne, JoinedAtATrap, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return "level" + std::to_string(c.level) + "_wave" + std::to_string(c.wave) +
                                    (c.wall == Wall::far ? "_by_the_far_wall" : "_by_the_near_wall");
                         });

}  // namespace
}  // namespace castle::testing
