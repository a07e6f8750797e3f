// Where an approach keeps its 1000 ms wait: the slot a skip or a join
// cancels it by.
#include <gtest/gtest.h>

#include "movement/groups.h"
#include "state/game_state.h"
#include "levels/families/approach.h"

namespace approach_lure_test {

using castle::gs;

TEST(ApproachLure, ThePairWaitsInSlotOneALoneSurvivorInItsOwn) {
    struct Case {
        const char* what;
        std::vector<int> dead;
        // Index into enemy_timer where the wait must be pending: the shared lure_slot 1 for the
        // pair, otherwise the survivor's own number, so 2 once visitor 1 is dead.
        int slot;
    } cases[] = {{"both alive", {}, 1}, {"visitor 2 alone", {1}, 2}, {"visitor 1 alone", {2}, 1}};
    for (const auto& c : cases) {
        // A wait left in slot 1 by the first case would fail the second, which expects that slot
        // idle.
        plat::reset();
        castle::reset_game_state();
        auto& s = gs();
        for (int i : {1, 2}) {
            s.enemy[i] = plat::new_rect({}, 300 + 40 * i, 600, 56, 56);
            s.enemy_status[i] = castle::Status::Calm;
            castle::groups::assign(i, 1);
        }
        // spec.members still names both visitors, so status alone sets the cases apart.
        for (int i : c.dead) s.enemy_status[i] = castle::Status::Dead;
        castle::family::ApproachSpec spec;
        spec.members = {1, 2};
        spec.lure_slot = 1;
        spec.lone_lure_in_own_slot = true;
        // No frame is stepped before the checks, so the wait must be pending as soon as this
        // returns.
        castle::family::approach(spec, [] { return std::pair{400.0, 440.0}; }, 1, {});
        EXPECT_TRUE(plat::timer_pending(s.enemy_timer[c.slot])) << c.what;
        const int other = c.slot == 1 ? 2 : 1;
        EXPECT_FALSE(plat::timer_pending(s.enemy_timer[other])) << c.what;
    }
    plat::reset();
}

}  // namespace
