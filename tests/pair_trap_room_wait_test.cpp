// A pair left of a group of three at a trap: the first shuts the door and
// waits in his own slot, the trap shows, and the wait before its room works
// is kept in the slot the wave's rule gives it. Level 15's group 1 keeps it
// in the second's slot at its first trap and in the first's at any later
// one; wave 4's group 2 in the second's at every trap.
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/level15_fixture.h"

namespace castle::testing {
namespace {

struct Row {
    int wave;
    int group;
    int fallen;         // the third, dead before the skip
    int first, second;  // the pair: the door opener and the other
    bool later;         // the group has sprung a trap of its own before
    int slot;           // where the wait before the trap room is kept
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "wave " << r.wave << " group " << r.group << (r.later ? " later trap" : " first trap");
}

const Row kRows[] = {
    {2, 1, 3, 1, 2, false, 2}, {2, 1, 3, 1, 2, true, 1},  //
    {4, 1, 3, 1, 2, false, 2}, {4, 1, 3, 1, 2, true, 1},  //
    {4, 2, 6, 4, 5, false, 5}, {4, 2, 6, 4, 5, true, 5},
};

constexpr int kRoom = 12, kOtherRoom = 7;

class PairTrapRoomWait : public Level15Test, public ::testing::WithParamInterface<Row> {};

TEST_P(PairTrapRoomWait, IsKeptInTheSlotOfTheWavesRule) {
    const Row& r = GetParam();
    auto& s = gs();
    enter();
    start_wave(r.wave);
    run_ms(1400);
    kill({r.fallen});
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    plat::step_frame();
    // The other group away in a room of its own.
    const int other = 3 - r.group;
    const VisitorList away = groups::members(other);
    put_in(kOtherRoom, std::vector<int>(away.begin(), away.end()), other);
    put_in(kRoom, {r.first, r.second}, r.group);
    // A trap of another kind sprung by the group before.
    if (r.later) (r.group == 2 ? s.trap_triggered_group2 : s.trap_triggered)[1] = true;
    build_trap(1, kRoom, "death_spike");
    const plat::Bounds b = s.trap[1].image->bounds();
    for (int i : {r.first, r.second}) set_facing(i, +1);
    s.enemy[r.first]->x = b.xMin - 20;
    s.enemy[r.second]->x = b.xMin - 40;
    record_calls();
    ASSERT_TRUE(run_until([&] { return call_count({CallName::CreateTrap, {1, kRoom}}) > 0; }, 12000)) << wave_stand();
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[r.slot])) << "the wait not in visitor " << r.slot << "'s slot";
    const int not_it = r.slot == r.first ? r.second : r.first;
    EXPECT_FALSE(plat::timer_pending(s.enemy_timer[not_it])) << "the wait in visitor " << not_it << "'s slot";
    EXPECT_TRUE(run_until([&] { return call_count({CallName::CreateTrapRoom, {1, kRoom}}) > 0; }, 3000))
        << "the trap room never works";
}

INSTANTIATE_TEST_SUITE_P(Level15, PairTrapRoomWait, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return case_name_of("wave " + std::to_string(r.wave) + " group " +
                                                 std::to_string(r.group) + (r.later ? " later" : " first"));
                         });

}  // namespace
}  // namespace castle::testing
