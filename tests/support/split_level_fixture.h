// A split-wave level under test: the level fixture with the moves a test
// makes on groups (held, put in a room, released).
#pragma once

#include <vector>

#include "levels/common/script.h"
#include "support/castle_layout.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {

template <class Scenario, class Controller>
class SplitLevelTest : public LevelTest<Scenario, Controller> {
protected:
    using LevelTest<Scenario, Controller>::LevelTest;

    // Holds a group where it stands: no step walk runs, none starts.
    static void hold(const std::vector<int>& who, int group) {
        gs().enemy_action_parallel[group] = false;
        for (int i : who) script::halt_now(i);
    }
    static void hold_group(int n) {
        gs().enemy_action_parallel[1] = false;
        gs().enemy_action_parallel[2] = false;
        for (int i = 1; i <= n; ++i) script::halt_now(i);
    }
    // A group standing in `room` of its floor, every member where it was
    // told, none walking.
    static void put_in(int room, const std::vector<int>& who, int group) {
        auto& s = gs();
        hold(who, group);
        const double x = (layout::room_left(room) + layout::room_right(room)) / 2;
        for (int i : who) {
            if (!s.enemy[i]) continue;
            s.enemy[i]->x = x + 10 * i;
            s.enemy[i]->y = layout::kFloorWalkY[layout::floor_of(room)];
            s.enemy_room_pos[i] = room;
        }
        s.enemy_group_current_room[group] = room;
    }
    static void put_group_in(int room, int n) {
        std::vector<int> who;
        for (int i = 1; i <= n; ++i) who.push_back(i);
        put_in(room, who, 1);
    }
    // The intro is over and the group may walk.
    static bool released() {
        const auto& s = gs();
        return s.enemy_group_current_room[1] != 0 && s.blood_harvest_start && !s.skip_button && !s.screen_fader;
    }
};

}  // namespace castle::testing
