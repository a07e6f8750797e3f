// Level 17's set-ups and intros: each wave's statistics and look, the walk-in
// with the climbs one after another (bars hidden until each visitor's own
// climb), the hand-over's end state (one group or two), and a skip at any
// moment of an intro giving that end state.
#include "tests/support/level17_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level17_setup_test {

constexpr const char* kSheets = "assets/graphics/gameplay/enemy_spritesheets/";
constexpr double kGroundY = layout::H / 1.11;

struct WaveStats {
    int wave;
    std::array<double, 4> hp, atk;
    std::array<const char*, 4> kind, sheet;
    WeaponKind weapon;
};

const WaveStats kStats[] = {
    {2, {3200, 3000, 2800}, {180, 200, 190}, {"army_ranged", "army_ranged", "army_ranged"},
     {"army/army_type_b.png", "army/army_type_b.png", "army/army_type_b.png"}, WeaponKind::Ranged},
    {3, {2500, 2700, 3000, 3200}, {170, 140, 160, 150}, {"army_melee", "army_melee", "army_melee", "army_melee"},
     {"army/army_type_a.png", "army/army_type_a.png", "army/army_type_a.png", "army/army_type_a.png"}, WeaponKind::Melee},
    {4, {3800, 3200, 3000, 2800}, {200, 180, 200, 190}, {"army_capt_ranged", "army_ranged", "army_ranged", "army_ranged"},
     {"army/army_capt_type_b.png", "army/army_type_b.png", "army/army_type_b.png", "army/army_type_b.png"}, WeaponKind::Ranged},
};

namespace each_waves_statistics_look_and_groups {

class EachWavesStatisticsLookAndGroups : public Level17Test, public ::testing::WithParamInterface<WaveStats> {};

TEST_P(EachWavesStatisticsLookAndGroups, Case) {
    const WaveStats& w = GetParam();
    enter();
    start_wave(w.wave);
    auto& s = gs();
    const int n = n_of(w.wave);
    ASSERT_EQ(s.scenario, wave_scenario(w.wave));
    EXPECT_EQ(s.enemy_number, n);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    if (w.wave == 3) {
        EXPECT_EQ(s.enemy_alive_in_group[1], 2);
        EXPECT_EQ(s.enemy_alive_in_group[2], 2);
        EXPECT_EQ(s.enemy_group_door_opener[2], 3);
    } else {
        EXPECT_EQ(s.enemy_alive_in_group[1], n);
    }
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        EXPECT_EQ(s.enemy_healthpointmax[i], w.hp[k]) << i;
        EXPECT_EQ(s.enemy_currentHP[i], w.hp[k]) << i;
        EXPECT_EQ(s.enemy_ATK[i], w.atk[k]) << i;
        EXPECT_EQ(s.enemy_gold[i], 300.0) << i;
        EXPECT_EQ(s.enemy_blood[i], 30.0);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_stress[i], 0.0);
        EXPECT_EQ(s.enemy_wrath_damage[i], 0.05);
        EXPECT_EQ(s.enemy_shock_damage[i], 0.02);
        EXPECT_EQ(s.enemy_paralyzer_time[i], 2000.0);
        EXPECT_EQ(s.enemy_slash_chance[i], 10.0);
        EXPECT_EQ(s.enemy_group_id[i], w.wave == 3 && i >= 3 ? 2 : 1) << i;
        EXPECT_EQ(s.enemy_sprite_name[i], w.kind[k]) << i;
        EXPECT_EQ(s.enemy_sprite_type[i], 1);
        EXPECT_EQ(s.enemy_weapon_type[i], w.weapon) << i;
        EXPECT_EQ(s.enemy[i]->image, std::string(kSheets) + w.sheet[k]) << i;
        EXPECT_FALSE(s.enemy_magicpointmax[i]) << "no soldier casts";
        EXPECT_FALSE(s.enemy_magicbar[i]);
        ASSERT_TRUE(s.enemy_healthbar[i]);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level17Test, EachWavesStatisticsLookAndGroups, ::testing::ValuesIn(kStats),
    [](const ::testing::TestParamInfo<WaveStats>& info) {
        const WaveStats& w = info.param;
        return row_name(info, case_name("wave " + std::to_string(w.wave)));
    });

}  // namespace each_waves_statistics_look_and_groups

// The climbs go one after another once the last has walked in, each fading
// in its own bars; the fourth first walks the 40 units to where the third
// climbed. At the hand-over the group (or both groups) stand in room 3 and
// walk on.
namespace the_climbs_one_by_one_and_the_hand_over {

class Level17TheClimbsOneByOneAndTheHandOver : public Level17Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level17TheClimbsOneByOneAndTheHandOver, Case) {
    int wave = GetParam();
    enter();
    start_wave(wave);
    auto& s = gs();
    const int n = n_of(wave);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "up"; }));
    // Nobody climbs before the last has arrived.
    EXPECT_EQ(s.enemy[n]->x, n == 4 ? layout::W / 2.2 - 40 : layout::W / 2.2);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            ASSERT_TRUE(run_until([&] { return s.enemy[i]->sequence() == "up"; })) << i;
        }
        for (int j = i + 1; j <= n; ++j) {
            EXPECT_GT(s.enemy[j]->y, kGroundY + 1) << j << " climbs too soon";
            EXPECT_EQ(s.enemy_healthbar[j]->alpha, 0) << j << "'s bar before its climb";
        }
        if (i == 4) {
            EXPECT_DOUBLE_EQ(s.enemy[4]->x, layout::W / 2.2) << "the fourth's step up";
        }
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 0);
        ASSERT_TRUE(run_until([&] { return s.enemy[i]->y <= kGroundY + 1e-6; }));
        run_ms(1000);
        EXPECT_GT(s.enemy_healthbar[i]->alpha, 0) << i;
        EXPECT_GT(s.enemy_healthbar_frame[i]->alpha, 0) << i;
    }
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[1]); }));
    EXPECT_EQ(s.enemy_group_separated, wave == 3) << "apart from the last climb on";
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    ASSERT_TRUE(run_until(released));
    EXPECT_FALSE(s.skip_button);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(s.enemy_room_pos[i], 3);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_movement_randomizer[1], wave != 3);
    if (wave == 3) {
        EXPECT_EQ(s.enemy_group_current_room[2], 3);
        EXPECT_TRUE(s.enemy_group_separated);
    }
    if (wave != 2) {
        // Two turn left and two right as the line ends.
        EXPECT_EQ(s.enemy[1]->xscale, -1);
        EXPECT_EQ(s.enemy[2]->xscale, -1);
        EXPECT_EQ(s.enemy[3]->xscale, 1);
        EXPECT_EQ(s.enemy[4]->xscale, 1);
    }
    const double x = s.enemy[1]->x;
    run_ms(1500);
    EXPECT_NE(s.enemy[1]->x, x) << "the controller walks them on";
}

INSTANTIATE_TEST_SUITE_P(
    Level17Test, Level17TheClimbsOneByOneAndTheHandOver, ::testing::Values(2, 3, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_climbs_one_by_one_and_the_hand_over

// A skip at each phase of an intro (walking in, mid-climb, the fourth's step
// up, the last line) gives the skip's end state and no bubble; the group is
// handed over once, and a tap opens one statistics panel.
namespace a_skip_at_each_phase_gives_one_end_state {

struct Case {
    int wave;
    const char* phase;
    std::function<bool()> reached;
};
const Case cases[] = {
    {2, "walking in", [] { const auto& s = gs(); return s.skip_button && s.skip_button->alpha >= 1; }},
    {2, "mid-climb", [] { const auto& s = gs(); return s.enemy[2] && s.enemy[2]->sequence() == "up"; }},
    {2, "last line", [] { const auto& s = gs(); return bool(s.enemy_text[1]); }},
    {3, "mid-climb", [] { const auto& s = gs(); return s.enemy[3] && s.enemy[3]->sequence() == "up"; }},
    {3, "last line", [] { const auto& s = gs(); return bool(s.enemy_text[1]); }},
    {4, "step up", [] { const auto& s = gs(); return s.enemy[4] && s.enemy[4]->sequence() == "walk" && s.enemy[3]->y <= kGroundY + 1e-6; }},
    {4, "last line", [] { const auto& s = gs(); return bool(s.enemy_text[1]); }},
};

class Level17ASkipAtEachPhaseGivesOneEndState : public Level17Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17ASkipAtEachPhaseGivesOneEndState, Case) {
    const Case& c = GetParam();
    enter();
    start_wave(c.wave);
    ASSERT_TRUE(run_until(c.reached, 60000));
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_TRUE(released());
    const int n = n_of(c.wave);
    const std::array<double, 4> x = {layout::W / 1.9, layout::W / 2.05, layout::W / 2.2, layout::W / 2.2};
    const std::array<int, 4> facing = {-1, -1, 1, 1};
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        EXPECT_FALSE(gs().enemy_text[i]) << i;
        EXPECT_FALSE(plat::timer_pending(gs().enemy_timer[i])) << i;
        EXPECT_DOUBLE_EQ(gs().enemy[i]->x, x[k]) << i;
        EXPECT_EQ(gs().enemy[i]->xscale, facing[k]) << i;
        EXPECT_NEAR(gs().enemy[i]->y, kGroundY, 1e-6);
        EXPECT_EQ(gs().enemy[i]->sequence(), "standby");
        EXPECT_EQ(gs().enemy_room_pos[i], 3);
        EXPECT_EQ(gs().enemy_healthbar[i]->alpha, 1);
    }
    EXPECT_EQ(gs().enemy_group_separated, c.wave == 3);
    EXPECT_EQ(gs().enemy_movement_randomizer[1], c.wave != 3);
    EXPECT_EQ(gs().enemy_group_current_room[2], c.wave == 3 ? 3 : 0);
    // One panel per tap on a visitor.
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    plat::inject_tap(gs().enemy[2]->x, gs().enemy[2]->y - 20);
    plat::step_frame();
    EXPECT_EQ(visitors->stat_panel_visitor(), 2);
    // Nothing of the intro comes after: no line, no second hand-over.
    hold_both(n);
    expect_no_intro_after(10, n);
}

INSTANTIATE_TEST_SUITE_P(
    Level17Test, Level17ASkipAtEachPhaseGivesOneEndState, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string("wave ") + std::to_string(c.wave) + ", " + c.phase));
    });

}  // namespace a_skip_at_each_phase_gives_one_end_state

}  // namespace
}  // namespace castle::testing
