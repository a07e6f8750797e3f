// Level 16's wave 3 under test: the real level scene with level 16's
// scenario and controller, the wave's handlers and engine configuration as
// its controller holds them, and the two groups put apart in a room.
#pragma once

#include <string>
#include <vector>

#include "levels/level_16/level_16_controller.h"
#include "levels/registry/level_table.h"
#include "levels/level_16/level_16_scenario.h"
#include "levels/level_16/level_16_wave_3.h"
#include "tests/support/one_group_level_fixture.h"
#include "tests/support/three_apart_test.h"
#include "tests/support/waves.h"
#include "movement/groups.h"

namespace castle::testing {

class Level16Wave3Test : public ThreeApartTest<OneGroupLevelTest<Level16Scenario, Level16Controller>> {
protected:
    Level16Wave3Test() : ThreeApartTest(3, 16, 16, &register_level<16>, 120000) {}

    SplitWaveConfig& config() { return controller()->split_wave(3); }
    WaveHandlers side(int g) { return split_handlers_of(*scenario(), 3).by_side[static_cast<size_t>(g)]; }
    // The groups as one, the three standing in `room`.
    static void joined_in(int room) {
        put_in(room, {1, 2, 3}, 1);
        groups::walk_as_one();
        groups::assign(3, 1);
        groups::place(2, 0);
    }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
};

}  // namespace castle::testing
