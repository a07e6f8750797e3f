// Level 1's waves 1 and 2 played whole, headless, through the level scene:
// amulets placed, traps built and the monster summoned by tapping the
// menus, the wave started and left to play out to its result or to the
// lost level. Nothing of a wave's handlers may act once its result is in.
#include "combat/amulet_records.h"
#include "rules/call_probe.h"
#include "tests/support/call_query.h"
#include "shell/roomselector_check.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_rules.h"
#include "tests/support/level1_fixture.h"

namespace castle::testing {
namespace level1_waves12_wave_test {

class Level1WavePlay : public Level1Test {
protected:
    void SetUp() override {
        Level1Test::SetUp();
        set_call_probe([this](const std::string& c) {
            if (result_in && handler_call(c)) late_calls.push_back(c);
        });
    }
    void TearDown() override {
        set_call_probe({});
        Level1Test::TearDown();
    }
    static bool handler_call(const std::string& c) {
        for (const CallQuery& q : {CallQuery(CallName::ApproachArrived),
                                   CallQuery::of_module(TrapCreationAndCollision::kModule), CallQuery(CallName::Attack)})
            if (q(c)) return true;
        return false;
    }

    // The level entered and its amulets placed through the amulet menu.
    void enter_with_amulets(const std::array<int, 3>& rooms) {
        enter_and_place_amulets(rooms[0], rooms[1], rooms[2]);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }
    void start_and_skip() {
        start();
        run_ms(1400);
        tap_skip();
    }
    // Plays on until the wave's result or the lost level, looking on each
    // frame.
    std::string play_out(const std::function<void()>& look = {}, double limit_ms = 600000) {
        const bool over = run_until(
            [&] {
                if (look) look();
                return gs().game_state == Phase::WaveResult || gs().game_state == Phase::GameOver;
            },
            limit_ms);
        result_in = true;
        return over ? to_string(gs().game_state) : "still running";
    }
    // Nothing of the wave acts afterwards: no call, no bubble, no door.
    void expect_quiet_after_the_result(double ms = 30000) {
        auto& s = gs();
        const auto statuses = s.enemy_status;
        const auto met = s.trap_triggered;
        const bool destroyed = s.had_first_trap_talk[1];
        run_ms(ms);
        EXPECT_TRUE(late_calls.empty()) << ::testing::PrintToString(late_calls);
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(s.enemy_text[i]) << "a bubble over visitor " << i;
        EXPECT_EQ(s.enemy_status, statuses);
        EXPECT_EQ(s.trap_triggered, met);
        EXPECT_EQ(s.had_first_trap_talk[1], destroyed);
        auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
        for (int d = 1; d <= 16; ++d) EXPECT_FALSE(traps->door_shut(d)) << "door " << d;
    }

    bool result_in = false;
    std::vector<std::string> late_calls;
};

TEST_F(Level1WavePlay, WaveOneMeetsAGasRoomAndTheMonsterUntilItsResult) {
    gs().trap_damage[1] = 30;  // a gas they outlast, to meet the monster after
    enter_with_amulets({1, 2, 10});
    build(1, 4);
    summon(1, 8);
    ASSERT_TRUE(gs().trap[1]);
    ASSERT_TRUE(gs().monster.sprite);
    const double gold = gs().gold, blood = gs().magic_blood;
    start_and_skip();
    bool gas_seen = false, monster_met = false;
    ASSERT_EQ(play_out([&] {
                  gas_seen = gas_seen || gs().trap_heart[4];
                  monster_met = monster_met || gs().monster_battle_parallel[1];
              }),
              to_string(Phase::WaveResult));
    EXPECT_TRUE(gas_seen) << "the couple set the gas room working";
    EXPECT_EQ(gs().enemy_number, 0);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(gs().enemy_status[i], Status::Dead) << "visitor " << i;
    EXPECT_FALSE(gs().trap[1]) << "the gas room was broken";
    EXPECT_TRUE(gs().had_first_trap_talk[1]) << "and the couple talked it over";
    EXPECT_TRUE(monster_met);
    EXPECT_TRUE(gs().enemy_killed_by_monster);
    EXPECT_EQ(gs().gold, gold + 2 * 100);
    EXPECT_EQ(gs().magic_blood, blood + 2 * 30);
    expect_quiet_after_the_result();
}

TEST_F(Level1WavePlay, WaveTwoLosesAHunterToTrapsBreaksAnAmuletAndFallsToTheMonster) {
    gs().trap_damage[5] = 80;  // needles that can kill the weakest hunter
    enter_with_amulets({4, 2, 10});
    build(5, 7);
    build(1, 12);
    summon(1, 16);
    const double gold = gs().gold, blood = gs().magic_blood;
    gs().wave_number = 1;  // wave 1 played before
    start_and_skip();
    bool mourned = false;
    ASSERT_EQ(play_out([&] {
                  // Hunters 1 and 2 stand over hunter 3 after the needles.
                  mourned = mourned || (is_dead(3) && gs().enemy_text[2] && !is_dead(2) && !is_dead(1));
              }),
              to_string(Phase::WaveResult));
    EXPECT_EQ(gs().enemy_killed_by[3], TrapKind::NeedlesRain);
    EXPECT_TRUE(mourned);
    EXPECT_TRUE(gs().amulet_bounds_cleared[1]) << "the destruction amulet fell";
    EXPECT_FALSE(plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule)->amulet[1]);
    EXPECT_FALSE(gs().trap[1]) << "the needles were broken";
    EXPECT_TRUE(gs().enemy_killed_by_monster);
    EXPECT_EQ(gs().enemy_number, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(gs().enemy_status[i], Status::Dead) << "visitor " << i;
    EXPECT_EQ(gs().gold, gold + 3 * 100);
    EXPECT_EQ(gs().magic_blood, blood + 3 * 30);
    expect_quiet_after_the_result();
}

// The hunters shoot at the first amulet they meet from its edge, where a
// missile hits as it is loosed: in a swing each of them hits it once.
TEST_F(Level1WavePlay, WaveTwosHuntersHitAnAmuletOnceASwingEach) {
    enter_with_amulets({2, 6, 11});
    gs().wave_number = 1;
    start_and_skip();
    double volley = 0;  // what the three hunters' shots take together
    for (int i = 1; i <= 3; ++i) volley += gs().enemy_ATK[i].value_or(0);
    ASSERT_GT(volley, 0);
    std::array<double, 4> before{};
    for (int k = 1; k <= 3; ++k) before[k] = amulet_healthbar(k).health.value_or(0);
    int hit = 0, frames_since = 0;
    double at_first_hit = 0;
    bool looked = false;
    const std::string end = play_out([&] {
        for (int k = 1; k <= 3 && !hit; ++k)
            if (amulet_healthbar(k).health.value_or(0) < before[k]) {
                hit = k;
                at_first_hit = before[k];
            }
        // Within two thirds of a swing of its first hit, a shot of each at most.
        if (hit && !looked && ++frames_since == 20) {
            looked = true;
            EXPECT_GE(amulet_healthbar(hit).health.value_or(0), at_first_hit - volley) << "amulet " << hit;
        }
    });
    EXPECT_TRUE(looked) << "no amulet was shot at; " << end << " at " << plat::now_ms();
}

TEST_F(Level1WavePlay, WaveTwoIsLostWhenTheHuntersReachTheLordsRoom) {
    enter_with_amulets({1, 2, 10});
    const double gold = gs().gold, blood = gs().magic_blood;
    gs().wave_number = 1;
    start_and_skip();
    ASSERT_EQ(play_out(), to_string(Phase::GameOver));
    EXPECT_EQ(gs().enemy_group_current_room[1], 20);
    EXPECT_EQ(gs().enemy_number, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(gs().enemy_status[i], Status::Calm) << "visitor " << i;
    EXPECT_EQ(gs().gold, gold);
    EXPECT_EQ(gs().magic_blood, blood);
    const auto screen = scenario()->game_over_screen;
    EXPECT_TRUE(screen->gameover_room_sprite);
    expect_quiet_after_the_result(10000);
    // The picture is in by now; its tap leaves the level.
    ASSERT_TRUE(screen->gameover_image);
    EXPECT_EQ(screen->gameover_image->alpha, 1);
    plat::inject_tap(W / 2, H / 2);
    plat::step_frames(2);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

}  // namespace
}  // namespace castle::testing
