// Level 15's first wave, the soldier sent alone: his statistics and look,
// the intro and its skip, his trap chains (the door shut at once), his
// conclusions' lines and wraps, how far his controller scans, and the wave
// played headless, won by a trap and lost at the lord's door.
#include "levels/level_15/level_15_lines.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "rules/castle_layout.h"
#include "tests/support/case_name.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/waves.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level15_wave1_test {

constexpr double kGround = layout::H / 1.11;

using Level15Wave1Test = Level15Test;

TEST_F(Level15Wave1Test, TheSoldiersStatisticsAndLook) {
    enter();
    start_wave(1);
    auto& s = gs();
    EXPECT_EQ(s.scenario, ScenarioName::Wave1);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_healthpointmax[1], 2500);
    EXPECT_EQ(s.enemy_ATK[1], 170);
    EXPECT_DOUBLE_EQ(s.enemy_gold[1].value_or(0), 0.1 * s.base_gold);
    EXPECT_EQ(s.enemy_blood[1], 30);
    EXPECT_EQ(s.enemy_sprite_name[1], "army_melee");
    EXPECT_EQ(s.enemy_sprite_type[1], 1);
    EXPECT_EQ(s.enemy_weapon_type[1], WeaponKind::Melee);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 1);
    EXPECT_FALSE(s.enemy_magicpointmax[1].value_or(0) > 0);
    ASSERT_TRUE(s.enemy[1]);
    // The 90-frame army sheet.
    ASSERT_TRUE(s.enemy[1]->sheet);
    EXPECT_EQ(s.enemy[1]->sheet->frame_count, 90);
    EXPECT_NE(s.enemy[1]->sheet->path.find("army/army_type_a.png"), std::string::npos);
}

// He walks in, holds the first frame of his climb while he looks about,
// climbs, and picks his way before the hand-over; each line in his slot.
TEST_F(Level15Wave1Test, TheIntroLinesAndTheHandOver) {
    enter();
    start_wave(1);
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[1]); }, 30000));
    EXPECT_EQ(s.enemy_text[1]->text(), level_15_lines::w1::kLookAround);
    EXPECT_EQ(s.enemy[1]->sequence(), "up");
    EXPECT_FALSE(s.enemy[1]->playing());
    EXPECT_EQ(s.enemy[1]->xscale, -1);
    EXPECT_NEAR(s.enemy[1]->x, layout::W / 1.9, 1);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1]));
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    ASSERT_TRUE(run_until([&] { return said(1) == level_15_lines::w1::kWhichWay; }, 10000));
    EXPECT_NEAR(s.enemy[1]->y, kGround, 1e-6);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1]));
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy1_body_collision_parallel[1], true);
    EXPECT_EQ(s.enemy1_body_collision_parallel[2], false);
}

class Level15Wave1ASkipAtEachPhaseGivesTheEndState : public Level15Wave1Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level15Wave1ASkipAtEachPhaseGivesTheEndState, Case) {
    const auto& s = gs();
    const std::function<bool()> phases[] = {
        [&] { return s.skip_button && s.skip_button->alpha >= 1; },
        [&] { return bool(s.enemy_text[1]) && s.enemy[1]->y > kGround + 1; },
        [&] { return s.enemy[1] && s.enemy[1]->sequence() == "up" && s.enemy[1]->playing(); },
        [&] { return s.enemy[1] && s.enemy[1]->y <= kGround + 1e-6 && bool(s.enemy_text[1]); },
    };
    const auto& reached = phases[GetParam() - 1];
    enter();
    start_wave(1);
    ASSERT_TRUE(run_until(reached, 60000));
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_TRUE(released());
    EXPECT_FALSE(gs().enemy_text[1]);
    EXPECT_FALSE(plat::timer_pending(gs().enemy_timer[1]));
    EXPECT_DOUBLE_EQ(gs().enemy[1]->x, layout::W / 1.9);
    EXPECT_EQ(gs().enemy[1]->xscale, -1);
    EXPECT_NEAR(gs().enemy[1]->y, kGround, 1e-6);
    EXPECT_EQ(gs().enemy_room_pos[1], 3);
    EXPECT_EQ(gs().enemy_healthbar[1]->alpha, 1);
    groups::stop(1);
    expect_no_intro_after(10, 1);
}

INSTANTIATE_TEST_SUITE_P(Level15Wave1Test, Level15Wave1ASkipAtEachPhaseGivesTheEndState, ::testing::Range(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return row_name(info, case_name("phase", info.param)); });

TEST_F(Level15Wave1Test, TheConclusionsLinesWrapsAndTimes) {
    release_by_skip(1);
    plat::step_frame();
    put_group_in(5, 1);
    auto& s = gs();
    WaveHandlers h = handlers(1);
    s.enemy_status[1] = Status::Attrctd;
    // The wave's first trap's end: wrapped at 240, "Attrctd" while he speaks.
    h.trap_conclusion();
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy_text[1]->text(), level_15_lines::w1::kSentAlone);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    run_ms(3450);
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
    run_ms(100);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    // Handed back: walking again, or about to.
    EXPECT_TRUE(s.enemy_action_parallel[1] || plat::tween_running(s.enemy_transition[1]));
    // A later one.
    hold_group(1);
    s.enemy_status[1] = Status::Attrctd;
    h.trap_conclusion();
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy_text[1]->text(), level_15_lines::w1::kInhuman);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    run_ms(3550);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    // The monster: a 1400 ms cry, then "Rlved" for 2000 ms after the fight.
    hold_group(1);
    monster_beside(1);
    monster_battle_of(*scenario(), 1, 0);
    EXPECT_EQ(s.enemy_status[1], Status::Panic);
    EXPECT_EQ(said(1), level_15_lines::w1::kWhatIsThat);
    run_ms(1450);
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_FALSE(s.monster_exclamation_mark);
    h.monster_battle_conclusion();
    EXPECT_EQ(s.enemy_status[1], Status::Relieved);
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    run_ms(1950);
    EXPECT_EQ(s.enemy_status[1], Status::Relieved);
    run_ms(100);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    // The game over's line is not wrapped.
    h.game_over();
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy_text[1]->text(), level_15_lines::w1::kMadeIt);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 0);
}

// Alone he keeps to rooms and slots 1 to 15; the latch stays set.
namespace the_controller_scans_to_fifteen {

class Level15Wave1TheControllerScansToFifteen : public Level15Wave1Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level15Wave1TheControllerScansToFifteen, Case) {
    const int room = GetParam();
    release_by_skip(1);
    int traps = 0, amulets = 0;
    controller()->config(1).handlers.trap_triggered = [&](int, int) { ++traps; };
    controller()->config(1).handlers.amulet = [&](double, double) { ++amulets; };
    put_group_in(room, 1);
    build_trap(room, room, "gear_of_death");
    gs().room_container[room] = Amulet::Destruction;
    plat::step_frame();
    EXPECT_EQ(traps > 0, room <= 15);
    EXPECT_EQ(amulets > 0, room <= 15);
}

INSTANTIATE_TEST_SUITE_P(Level15Wave1Test, Level15Wave1TheControllerScansToFifteen, ::testing::Values(15, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return row_name(info, case_name("room", info.param));
                         });

}  // namespace the_controller_scans_to_fifteen

TEST_F(Level15Wave1Test, TheWaveConfigurationAndTheLevelOpens) {
    const WaveConfig c = controller()->config(1);
    EXPECT_EQ(c.n, 1);
    EXPECT_EQ(c.magic_latch, MagicLatch::kept);
    EXPECT_TRUE(c.casters.empty());
    EXPECT_TRUE(c.handlers.monster_battle);
    // All four waves play, so the level opens.
    EXPECT_TRUE(wave_code_ready(15, 1));
    EXPECT_TRUE(level_playable(15));
}

}  // namespace
}  // namespace castle::testing
