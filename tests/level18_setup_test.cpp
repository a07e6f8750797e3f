// Level 18's waves 1 and 2 as they start: the soldiers' statistics, sheets
// and groups; the intro skipped at each of its phases giving one end state;
// the riflemen's steps by who lives.
#include <algorithm>

#include "rules/castle_layout.h"
#include "support/scenario_shared_library.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level18_setup_test {

using Who = std::vector<int>;
constexpr double kGround = layout::H / 1.11;
namespace l1 = level_18_lines::w1;
namespace l2 = level_18_lines::w2;

class Level18SetupTest : public Level18Test {
protected:
    static bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }
};

namespace four_soldiers_of_each_wave_their_sheets_weapons_and_groups {

struct Wave {
    int wave;
    std::array<double, 4> hp, atk;
    const char* sprite_name;
    const char* sheet;
    WeaponKind weapon_type;
    std::array<int, 4> group;
    std::array<int, 3> alive;  // [1], [2]
    int opener2;
};
const Wave waves[] = {
    {1, {3200, 3100, 3500, 3300}, {210, 200, 220, 240}, "army_ranged_lv2", "army/army_type_b_lv2.png", WeaponKind::Ranged,
     {1, 1, 1, 1}, {0, 4, 0}, 0},
    {2, {3200, 3000, 3500, 3100}, {200, 180, 180, 220}, "army_melee_lv2", "army/army_type_a_lv2.png", WeaponKind::Melee,
     {1, 1, 2, 2}, {0, 2, 2}, 3},
};

class Level18SetupFourSoldiersOfEachWaveTheirSheetsWeaponsAndGroups : public Level18SetupTest, public ::testing::WithParamInterface<Wave> {};

TEST_P(Level18SetupFourSoldiersOfEachWaveTheirSheetsWeaponsAndGroups, Case) {
    const Wave& w = GetParam();
    enter();
    start_wave(w.wave);
    auto& s = gs();
    ASSERT_EQ(s.scenario, wave_scenario(w.wave));
    EXPECT_EQ(s.enemy_number, 4);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[2].value_or(0), w.opener2);
    EXPECT_EQ(s.enemy_alive_in_group[1], w.alive[1]);
    EXPECT_EQ(s.enemy_alive_in_group[2].value_or(0), w.alive[2]);
    for (int i = 1; i <= 4; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        EXPECT_EQ(s.enemy_healthpointmax[i], w.hp[k]) << i;
        EXPECT_EQ(s.enemy_ATK[i], w.atk[k]) << i;
        EXPECT_EQ(s.enemy_gold[i], 300) << i;
        EXPECT_EQ(s.enemy_blood[i], 30) << i;
        EXPECT_FALSE(s.enemy_magicpointmax[i]) << i;
        EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
        EXPECT_EQ(s.enemy_wrath_damage[i], 0.05) << i;
        EXPECT_EQ(s.enemy_shock_damage[i], 0.02) << i;
        EXPECT_EQ(s.enemy_paralyzer_time[i], 2000) << i;
        EXPECT_EQ(s.enemy_slash_chance[i], 10) << i;
        EXPECT_EQ(s.enemy_group_id[i], w.group[k]) << i;
        EXPECT_EQ(s.enemy_sprite_name[i], w.sprite_name) << i;
        EXPECT_EQ(s.enemy_sprite_type[i], 1) << i;
        EXPECT_EQ(s.enemy_weapon_type[i], w.weapon_type) << i;
        ASSERT_TRUE(s.enemy[i]->sheet);
        EXPECT_NE(s.enemy[i]->sheet->path.find(w.sheet), std::string::npos) << i;
        EXPECT_EQ(s.enemy[i]->sheet->frame_count, 90) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18SetupTest, Level18SetupFourSoldiersOfEachWaveTheirSheetsWeaponsAndGroups, ::testing::ValuesIn(waves),
    [](const ::testing::TestParamInfo<Wave>& info) {
        const Wave& w = info.param;
        return row_name(info, case_name("wave " + std::to_string(w.wave)));
    });

}  // namespace four_soldiers_of_each_wave_their_sheets_weapons_and_groups

// Skipped while they walk in, while the second climbs or while the first
// speaks after the climbs: the same places, rooms and flags, the taps open
// the statistics once, and each group takes its first step.
namespace a_skip_at_each_phase_gives_the_waves_end_state {

class Level18SetupASkipAtEachPhaseGivesTheWavesEndState : public Level18SetupTest,
                                                         public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Level18SetupASkipAtEachPhaseGivesTheWavesEndState, Case) {
    const int wave = std::get<0>(GetParam());
    const int phase = std::get<1>(GetParam());
    const auto& s = gs();
    const char* last_line = wave == 1 ? l1::kCoverMe : l2::kSplitUp;
    const std::function<bool()> phases[] = {
        [&] { return s.skip_button && s.skip_button->alpha >= 1 && plat::now_ms() < 2000; },
        [&] { return s.enemy[2] && s.enemy[2]->sequence() == "up"; },
        [&] { return said(1) == last_line; },
    };
    const auto& reached = phases[phase - 1];
    enter();
    start_wave(wave);
    ASSERT_TRUE(run_until(reached, 90000));
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_EQ(s.enemy_group_separated, wave == 2);
    EXPECT_EQ(s.enemy_movement_randomizer[1], wave == 1);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], wave == 2 ? 3 : 0);
    EXPECT_TRUE(s.blood_harvest_start);
    const std::array<double, 5> x = {0, layout::W / 1.9, layout::W / 2.05, layout::W / 2.2, layout::W / 2.2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(s.enemy_text[i]) << i;
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s.enemy[i]->xscale, i <= 2 ? -1 : +1) << i;
        EXPECT_NEAR(s.enemy[i]->y, kGround, 1e-6) << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1) << i;
        EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
    }
    // A tap on visitor 4 shows its panel (he stands on visitor 3: the one
    // seen there).
    tap(s.enemy[4]);
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    EXPECT_TRUE(visitors->stat_panel());
    EXPECT_EQ(visitors->stat_panel_visitor(), 4);
    // They set off: the riflemen as one, the blades by pairs.
    plat::step_frame();
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(walking(i)) << i;
    // The intro's own end never comes after the skip.
    run_ms(5000);
    EXPECT_TRUE(said(1).empty());
}

INSTANTIATE_TEST_SUITE_P(Level18SetupTest, Level18SetupASkipAtEachPhaseGivesTheWavesEndState,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Range(1, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param)) + " phase",
                                                             std::get<1>(info.param)));
                         });

}  // namespace a_skip_at_each_phase_gives_the_waves_end_state

// Played out, the intro ends as a skip does: the four up on the ground
// floor in room 3, visitors 1 and 2 facing left and 3 and 4 right, the first
// one's line for 3500 ms once the last is up, then the release.
namespace the_intro_played_out_ends_where_a_skip_would {

class Level18SetupTheIntroPlayedOutEndsWhereASkipWould : public Level18SetupTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level18SetupTheIntroPlayedOutEndsWhereASkipWould, Case) {
    int wave = GetParam();
    enter();
    start_wave(wave);
    auto& s = gs();
    const char* last_line = wave == 1 ? l1::kCoverMe : l2::kSplitUp;
    ASSERT_TRUE(run_until([&] { return said(1) == last_line; }, 60000));
    const double from = plat::now_ms();
    EXPECT_EQ(s.enemy_group_separated, wave == 2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
    // The taps already open the statistics (visitor 4 stands on visitor 3:
    // the one seen there).
    tap(s.enemy[4]);
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    EXPECT_EQ(visitors->stat_panel_visitor(), 4);
    ASSERT_TRUE(run_until([&] { return said(1).empty(); }, 5000));
    EXPECT_NEAR(plat::now_ms() - from, 3500, 40);
    EXPECT_FALSE(s.skip_button);
    EXPECT_EQ(s.enemy_movement_randomizer[1], wave == 1);
    const std::array<double, 5> x = {0, layout::W / 1.9, layout::W / 2.05, layout::W / 2.2, layout::W / 2.2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(s.enemy[i]->x, x[static_cast<size_t>(i)], 4) << i;
        EXPECT_EQ(s.enemy[i]->xscale, i <= 2 ? -1 : +1) << i;
        EXPECT_NEAR(s.enemy[i]->y, kGround, 1e-6) << i;
    }
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(3); }, 1000));
}

INSTANTIATE_TEST_SUITE_P(
    Level18SetupTest, Level18SetupTheIntroPlayedOutEndsWhereASkipWould, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_intro_played_out_ends_where_a_skip_would

// The riflemen walk as many as they count alive, lowest first, under
// visitor 1's group id; apart, each pair walks as its living, a lone
// survivor by itself, group 1 to the left and group 2 to the right.
namespace each_group_walks_as_its_living {

struct Case {
    int wave;
    Who dead;
};
const Case cases[] = {{1, {}},     {1, {2}},    {1, {1}},    {1, {1, 2}}, {1, {1, 2, 3}}, {2, {}},
                      {2, {1}},    {2, {2}},    {2, {3}},    {2, {4}},    {2, {1, 4}},    {2, {3, 4}}};

class Level18SetupEachGroupWalksAsItsLiving : public Level18SetupTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18SetupEachGroupWalksAsItsLiving, Case) {
    const Case& c = GetParam();
    enter();
    start_wave(c.wave);
    run_ms(1400);
    kill(c.dead);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    plat::step_frame();
    auto& s = gs();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(walking(i), !contains(c.dead, i)) << "visitor " << i;
    if (c.wave == 1) {
        EXPECT_EQ(s.enemy_alive_in_group[1], 4 - static_cast<int>(c.dead.size()));
        EXPECT_EQ(s.enemy_group_id[1], 1);
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        if (!contains(c.dead, i)) {
            EXPECT_EQ(facing(i), i <= 2 ? -1 : +1) << "visitor " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18SetupTest, Level18SetupEachGroupWalksAsItsLiving, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead: " + ::testing::PrintToString(c.dead)));
    });

}  // namespace each_group_walks_as_its_living

// The last rifleman falls: in that frame the group has no room any more,
// the wave ends, and nothing of it is left.
TEST_F(Level18SetupTest, TheLastRiflemansFallEndsTheWaveInThatFrame) {
    release_by_skip(1);
    auto& s = gs();
    run_ms(500);
    kill({1, 2, 3});
    plat::step_frame();
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    kill({4});
    plat::step_frame();
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(s.enemy[i]) << i;
}

}  // namespace
}  // namespace castle::testing
