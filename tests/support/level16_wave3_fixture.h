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

namespace castle::testing {

class Level16Wave3Test : public OneGroupLevelTest<Level16Scenario, Level16Controller> {
protected:
    Level16Wave3Test() : OneGroupLevelTest(16, 16, &register_level<16>, 120000) {}

    SplitWaveConfig& config() { return controller()->split_wave(3); }
    WaveHandlers side(int g) { return scenario()->split_handlers(3).by_side[static_cast<size_t>(g)]; }
    // The intro skipped, both groups held apart: in one room (they meet in
    // the next frame, the elder brother 60 units to the leader's right), or
    // group 2 in a room of its own.
    void apart_in(int room, int room2 = 0) {
        release_by_skip(3);
        put_in(room, {1, 2}, 1);
        put_in(room2 ? room2 : room, {3}, 2);
        if (!room2) gs().enemy[3]->x = gs().enemy[1]->x + 60;
    }
    // The groups as one, the three standing in `room`.
    static void joined_in(int room) {
        auto& s = gs();
        put_in(room, {1, 2, 3}, 1);
        s.enemy_group_separated = false;
        s.enemy_group_id[3] = 1;
        s.enemy_group_current_room[2] = 0;
    }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
};

}  // namespace castle::testing
