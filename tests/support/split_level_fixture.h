// A split-wave level under test: the level fixture with both groups held,
// and the test of the intro's end.
#pragma once

#include <vector>

#include "levels/common/script.h"
#include "rules/castle_layout.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {

template <class Scenario, class Controller>
class SplitLevelTest : public LevelTest<Scenario, Controller> {
protected:
    using LevelTest<Scenario, Controller>::LevelTest;

    // Holds both groups where they stand.
    static void hold_group(int n) {
        gs().enemy_action_parallel[1] = false;
        gs().enemy_action_parallel[2] = false;
        for (int i = 1; i <= n; ++i) script::halt_now(i);
    }
    // The intro is over and the group may walk.
    static bool released() {
        const auto& s = gs();
        return s.enemy_group_current_room[1] != 0 && s.blood_harvest_start && !s.skip_button && !s.screen_fader;
    }

    // The castle as a player arms it for both groups' ways: amulets placed,
    // crazy gas on each group's first way, spikes where they walk as one;
    // 1000 gold left over.
    void armed_for_both_ways() {
        constexpr int kDeathSpike = 6, kCrazyGas = 7;
        this->enter_and_place_amulets(6, 8, 14);
        gs().gold = 20000;
        for (int room : {2, 4}) this->build(kCrazyGas, room);
        for (int room : {12, 16, 17}) this->build(kDeathSpike, room);
        gs().gold = 1000;
    }
    // The wave won over its n visitors: each dead and gone, the result
    // shown, gold earned and blood spent since the start.
    static void expect_won(int n, double gold, double blood) {
        const auto& s = gs();
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_EQ(s.enemy_number, 0);
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_GT(s.gold, gold);
        EXPECT_NE(s.magic_blood, blood);
    }
};

}  // namespace castle::testing
