// A split-wave level under test: the level fixture with both groups held,
// and the test of the intro's end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "rules/castle_layout.h"
#include "tests/support/level_fixture.h"
#include "movement/groups.h"

namespace castle::testing {

template <class Scenario, class Controller>
class SplitLevelTest : public LevelTest<Scenario, Controller> {
protected:
    using LevelTest<Scenario, Controller>::LevelTest;

    // Holds both groups where they stand.
    static void hold_group(int n) {
        groups::stop(1);
        groups::stop(2);
        for (int i = 1; i <= n; ++i) script::halt_now(i);
    }
    // The wave released by a skip, its n visitors held where the hand-over
    // left them.
    void release_held(int wave, int n = 4) {
        this->release_by_skip(wave);
        plat::step_frame();
        hold_group(n);
    }
    // The pairs, visitors 1 and 2 and visitors 3 and 4, brought to one room:
    // they meet in the next frame.
    static void pairs_meet_in(int room) {
        LevelTest<Scenario, Controller>::put_in(room, {1, 2}, 1);
        LevelTest<Scenario, Controller>::put_in(room, {3, 4}, 2);
    }
    // The pairs met in `room` and handed back "Calm" as one group, held.
    void pairs_joined_in(int room, double limit_ms = 20000) {
        pairs_meet_in(room);
        ASSERT_TRUE(
            this->run_until([] { return has_status(1, Status::Calm) && !gs().enemy_group_separated; }, limit_ms));
        hold_group(4);
    }
    // The intro is over and the group may walk.
    static bool released() {
        const auto& s = gs();
        return s.enemy_group_current_room[1] != 0 && s.blood_harvest_start && !s.skip_button && !s.screen_fader;
    }

    // Visitor 4, crazed, comes upon group 1's pair in room 8 while its
    // partner is away in room 9: group 1 meets it once, panicked, `crier`
    // crying `cry`, fights back, and walks on "Calm" once it falls.
    // `crazy_battle` is the wave's handler, counted here.
    void expect_pair_meets_the_crazed_once(std::function<void()>& crazy_battle, int crier, const std::string& cry) {
        auto& s = gs();
        this->put_in(8, {1, 2}, 1);
        this->put_in(9, {3, 4}, 2);
        s.enemy[4]->x = s.enemy[1]->x + 30;
        s.enemy_room_pos[4] = 8;
        s.enemy_status[4] = Status::Crazy;
        int battles = 0;
        auto inner = crazy_battle;
        crazy_battle = [&battles, inner] {
            ++battles;
            inner();
        };
        ASSERT_TRUE(this->run_until([&] { return battles > 0; }, 500));
        EXPECT_EQ(s.crazy_enemy_group_current_room, 99);
        EXPECT_EQ(s.enemy_status[1], Status::Panic);
        EXPECT_EQ(s.enemy_status[2], Status::Panic);
        EXPECT_EQ(this->said(crier), cry);
        ASSERT_TRUE(this->run_until([&] { return is_dead(4); }, 60000)) << "group 1 fights back";
        ASSERT_TRUE(this->run_until([&] { return has_status(1, Status::Calm); }, 1000));
        EXPECT_TRUE(s.enemy_action_parallel[1] || plat::tween_running(s.enemy_transition[1]));
        EXPECT_EQ(battles, 1);
        crazy_battle = inner;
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
