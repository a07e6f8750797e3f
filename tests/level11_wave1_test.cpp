// Level 11's wave 1, the lone caster: its set-up and skip, the first trap's
// timings, and the wave played headless and won.
#include <set>

#include "levels/level_11/level_11_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level11_play.h"

namespace castle::testing {
namespace level11_wave1_test {

// Twelve seeds stand in for the random draw. Every pass checks one caster for consistency, and the
// two sets afterwards require that the three spells and both looks turned up somewhere among the
// twelve. A change that adds or reorders random draws can therefore fail the final sets although
// every single caster is right.
TEST_F(Level11Test, TheCastersSpellAndLookAreDrawnEachTime) {
    std::set<std::string> spells, looks;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // The test framework has already run SetUp before the body and will run TearDown after it,
        // so each pass tears down first and leaves a fixture standing at the end.
        TearDown();
        SetUp();
        // Seeded before the wave starts, so the draw made for a given seed is repeatable.
        plat::seed_random(seed);
        enter();
        start_wave(1);
        auto& s = gs();
        const std::string spell = s.enemy_skill_type[1].value_or("");
        const int num = s.enemy_skill_type_num[1].value_or(0);
        EXPECT_EQ(spell, num == 1 ? "fire" : num == 2 ? "ice" : "lightning");
        spells.insert(spell);
        looks.insert(s.enemy_sprite_name[1].value_or(""));
        EXPECT_EQ(s.enemy_sprite_type[1], 1);
        EXPECT_EQ(s.enemy_magicpointmax[1], 180.0);
        EXPECT_EQ(s.enemy_healthpointmax[1], 2000.0);
    }
    EXPECT_EQ(spells, (std::set<std::string>{"fire", "ice", "lightning"}));
    EXPECT_EQ(looks, (std::set<std::string>{"blackmagic3_male", "blackmagic3_female"}));
}

TEST_F(Level11Test, TheIntroHandsTheCasterOverAfterItsLastLine) {
    enter();
    start_wave(1);
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return said(1) == level_11_lines::w1::kWhichWay; }, 40000));
    // Up in room 3, unsure of the way: not walking yet, and no room written
    // before the hand-over.
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    EXPECT_DOUBLE_EQ(s.enemy[1]->y, kGroundY);
    // Either flag counts as the hand-over, so the check holds whether he still waits for his first
    // step or has already begun it.
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || s.enemy_transition_started[1]; }, 4000));
    EXPECT_FALSE(s.skip_button);
    EXPECT_TRUE(s.enemy_movement_randomizer[1]);
    EXPECT_FALSE(s.enemy_group_separated);
}

TEST_F(Level11Test, ASkipIsBlackAtASecondAndReleasesTheCasterAtTwo) {
    enter();
    start_wave(1);
    auto& s = gs();
    run_ms(6000);  // in the middle of its greeting
    tap_skip();
    // Both times below are measured from this one tap: black at 1000 ms, clear again at 2000 ms,
    // each within 70 ms.
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return s.screen_fader && s.screen_fader->alpha >= 1; }, 1500));
    EXPECT_NEAR(plat::now_ms() - t0, 1000, 70);
    EXPECT_FALSE(s.skip_button);
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, W / 1.9);
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(s.enemy_magicbar[1]->alpha, 1);
    EXPECT_EQ(s.enemy_magicbar_frame[1]->alpha, 1);
    EXPECT_FALSE(s.enemy_text[1]);
    ASSERT_TRUE(run_until([&] { return !s.screen_fader; }, 1500));
    EXPECT_NEAR(plat::now_ms() - t0, 2000, 70);
    EXPECT_EQ(s.enemy_room_pos[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    // The release and the first step are not checked in the same frame; one more frame lets the
    // walk's tween start.
    plat::step_frame();
    EXPECT_TRUE(plat::tween_running(s.enemy_transition[1]));
}

TEST_F(Level11Test, TheFirstTrapBeggingThenTheFight) {
    release_by_skip(1);
    auto& s = gs();
    // Recording starts before the trap is built, so the door and trap calls that follow are
    // caught. A negative call time means the call has not come yet.
    record_calls();
    put_group_in(4, 1);
    set_facing(1, -1);
    build_trap(1, 4, "death_spike");
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd); }, 500));
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CloseDoor) >= 0; }, 5000));
    const double door = call_time(CallName::CloseDoor);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 12000));
    EXPECT_NEAR(call_time(CallName::CreateTrap) - door, 3500, 70);
    // With the door closing at 10000 ms, the trap shows at about 13500 and its room works at about
    // 18000.
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) - door, 3500 + 1000 + 3500, 100);
}

// Wave 1 started, its intro skipped; frames until it ends, the player's
// wrath on the caster while the magic window is open.
class Level11Wave1Play : public Level11Play {
protected:
    bool play(bool with_magic) { return play_wave(1, with_magic).won; }
};

TEST_F(Level11Wave1Play, WonWithASpikeAndAnImp) {
    expect_won_alone(1);
}

}  // namespace
}  // namespace castle::testing
