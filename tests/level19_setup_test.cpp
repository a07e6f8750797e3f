// Level 19's set-ups and intros: every visitor's statistics and look in one
// table, and the skip at several moments of each wave's intro giving the
// state the intro itself ends in (wave 3's priests' magic bars the one
// difference: a played-out intro leaves them hidden).
#include "combat/sequence_data.h"
#include "levels/level_19/level_19_lines.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level19_setup_test {

constexpr double kGround = layout::H / 1.11;

using Level19SetupTest = Level19Test;

namespace every_visitors_statistics_and_look {

struct Row {
    int wave, who;
    double hp, atk, mp;
    const char* skill;  // "" none
    double wrath, shock, paralyzer, slash;
    const char* kind;
    int type;
    const char* sheet;
    int frames;
    char table;
    WeaponKind weapon;  // as the bar shows it
};

const Row kRows[] = {
    {1, 1, 3200, 200, 0, "", 0.05, 0.02, 2000, 10, "army_melee_lv2", 1, "army/army_type_a_lv2.png", 90, 'a', WeaponKind::Melee},
    {2, 1, 3200, 310, 0, "", 0.05, 0.02, 2000, 10, "army_ranged_lv2", 1, "army/army_type_b_lv2.png", 90, 'b', WeaponKind::Ranged},
    {2, 2, 3100, 200, 0, "", 0.05, 0.02, 2000, 10, "army_ranged_lv2", 1, "army/army_type_b_lv2.png", 90, 'b', WeaponKind::Ranged},
    {3, 1, 2500, 110, 180, "healing", 0.1, 0.04, 3000, 6, "priest_lv2", 1, "priest/priest_lv2_type_a.png", 100, 'c', WeaponKind::Melee},
    {3, 2, 2300, 130, 200, "healing", 0.1, 0.04, 3000, 6, "priest_lv2", 2, "priest/priest_lv2_type_b.png", 100, 'c', WeaponKind::Melee},
    {4, 1, 3200, 200, 0, "", 0.05, 0.02, 2000, 10, "army_melee_lv2", 1, "army/army_type_a_lv2.png", 90, 'a', WeaponKind::Melee},
    {4, 2, 3000, 150, 0, "", 0.05, 0.02, 2000, 10, "army_melee_lv2", 1, "army/army_type_a_lv2.png", 90, 'a', WeaponKind::Melee},
    {4, 3, 3500, 130, 0, "", 0.05, 0.02, 2000, 10, "army_melee_lv2", 1, "army/army_type_a_lv2.png", 90, 'a', WeaponKind::Melee},
    {4, 4, 3100, 170, 0, "", 0.05, 0.02, 2000, 10, "army_melee_lv2", 1, "army/army_type_a_lv2.png", 90, 'a', WeaponKind::Melee},
};

class Level19SetupEveryVisitorsStatisticsAndLook : public Level19SetupTest, public ::testing::WithParamInterface<Row> {};

TEST_P(Level19SetupEveryVisitorsStatisticsAndLook, Case) {
    const Row& r = GetParam();
    enter();
    start_wave(r.wave);
    auto& s = gs();
    EXPECT_EQ(s.scenario, wave_scenario(r.wave));
    EXPECT_EQ(s.enemy_number, n_of(r.wave));
    EXPECT_EQ(s.enemy_alive_in_group[1], n_of(r.wave));
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    const int i = r.who;
    EXPECT_EQ(s.enemy_healthpointmax[i], r.hp);
    EXPECT_EQ(s.enemy_ATK[i], r.atk);
    EXPECT_EQ(s.enemy_magicpointmax[i].value_or(0), r.mp);
    EXPECT_EQ(s.enemy_skill_type[i].value_or(""), r.skill);
    if (*r.skill) {
        EXPECT_EQ(s.enemy_skill_type_num[i], 4);
        EXPECT_DOUBLE_EQ(s.enemy_skill_damage[i].value_or(0), 0.3);
    }
    EXPECT_DOUBLE_EQ(s.enemy_gold[i].value_or(0), 300);
    EXPECT_EQ(s.enemy_blood[i], 30);
    EXPECT_EQ(s.enemy_status[i], Status::Calm);
    EXPECT_EQ(s.enemy_stress[i], 0);
    EXPECT_DOUBLE_EQ(s.enemy_wrath_damage[i].value_or(0), r.wrath);
    EXPECT_DOUBLE_EQ(s.enemy_shock_damage[i].value_or(0), r.shock);
    EXPECT_EQ(s.enemy_paralyzer_time[i], r.paralyzer);
    EXPECT_EQ(s.enemy_slash_chance[i], r.slash);
    EXPECT_EQ(s.enemy_group_id[i], 1);
    EXPECT_EQ(s.enemy_sprite_name[i], r.kind);
    EXPECT_EQ(s.enemy_sprite_type[i], r.type);
    EXPECT_EQ(s.enemy_weapon_type[i], r.weapon);
    ASSERT_TRUE(s.enemy[i] && s.enemy[i]->sheet);
    EXPECT_EQ(s.enemy[i]->sheet->frame_count, r.frames);
    EXPECT_NE(s.enemy[i]->sheet->path.find(r.sheet), std::string::npos) << s.enemy[i]->sheet->path;
    auto data = plat::load_module<SequenceData>(SequenceData::kModule);
    const auto& table = r.table == 'b' ? data->type_b_sequenceData
                        : r.table == 'c' ? data->type_c_sequenceData
                                         : data->type_a_sequenceData;
    ASSERT_EQ(s.enemy[i]->sequences.size(), table.size());
    for (size_t k = 0; k < table.size(); ++k) EXPECT_EQ(s.enemy[i]->sequences[k].name, table[k].name);
}

INSTANTIATE_TEST_SUITE_P(Level19SetupTest, Level19SetupEveryVisitorsStatisticsAndLook, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name("wave " + std::to_string(info.param.wave) + " visitor",
                                                             info.param.who));
                         });

}  // namespace every_visitors_statistics_and_look

// A skip at any moment of the intro ends, 2000 ms later, where the intro
// itself ends: each at its place and facing, up and standing, its bars
// shown, statuses as the set-up left them, the group in room 3 and free to
// walk; nothing of the intro runs on. Only the priests' magic bars differ.
namespace a_skip_at_any_moment_gives_the_intros_end_state {

struct Place {
    double x;
    int facing;
};
const std::array<std::vector<Place>, 5> kPlaces = {{
    {},
    {{layout::W / 1.9, -1}},
    {{layout::W / 2, -1}, {layout::W / 2.2, -1}},
    {{layout::W / 2, -1}, {layout::W / 2.2, -1}},
    {{layout::W / 1.9, -1}, {layout::W / 2.05, -1}, {layout::W / 2.2, +1}, {layout::W / 2.2, +1}},
}};

class Level19SetupASkipAtAnyMomentGivesTheIntrosEndState
    : public Level19SetupTest, public ::testing::WithParamInterface<std::tuple<int, double>> {};

// A skip `at` ms into the intro; 0: the intro played out.
TEST_P(Level19SetupASkipAtAnyMomentGivesTheIntrosEndState, Case) {
    const int wave = std::get<0>(GetParam());
    const double at = std::get<1>(GetParam());
    enter();
    start_wave(wave);
    auto& s = gs();
    const int n = n_of(wave);
    if (at > 0) {
        run_ms(at);
        ASSERT_TRUE(s.skip_button) << "the intro was over";
        tap_skip();
        const double t0 = plat::now_ms();
        ASSERT_TRUE(run_until([] { return !gs().screen_fader; }, 3000));
        EXPECT_NEAR(plat::now_ms() - t0, 2000, 70);
    } else {
        ASSERT_TRUE(run_until([] { return released(); }, 30000));
    }
    EXPECT_TRUE(released());
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("visitor " + std::to_string(i));
        const Place& p = kPlaces[static_cast<size_t>(wave)][static_cast<size_t>(i - 1)];
        EXPECT_NEAR(s.enemy[i]->x, p.x, 1e-6);
        // The pairs' second keeps the way it walked in when the intro
        // plays out; the skip turns it with the first.
        EXPECT_EQ(s.enemy[i]->xscale, at == 0 && i == 2 && n == 2 ? +1 : p.facing);
        EXPECT_NEAR(s.enemy[i]->y, kGround, 1e-6);
        EXPECT_EQ(s.enemy[i]->sequence(), "standby");
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_room_pos[i], 3);
        EXPECT_FALSE(s.enemy_text[i]);
        run_until([&] { return s.enemy_healthbar[i]->alpha >= 1; }, 2100);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
        EXPECT_EQ(s.enemy_healthbar_frame[i]->alpha, 1);
        if (wave == 3) {
            // Shown by the skip; a played-out intro leaves them hidden.
            EXPECT_EQ(s.enemy_magicbar[i]->alpha, at > 0 ? 1 : 0);
            EXPECT_EQ(s.enemy_magicbar_frame[i]->alpha, at > 0 ? 1 : 0);
        }
    }
    // Nothing of the intro afterwards: no line, no second hand-over.
    hold_group(n);
    expect_no_intro_after(12, n);
}

INSTANTIATE_TEST_SUITE_P(
    Level19SetupTest, Level19SetupASkipAtAnyMomentGivesTheIntrosEndState,
    ::testing::Combine(::testing::Range(1, 5), ::testing::Values(0.0, 1400.0, 4500.0, 8000.0)),
    [](const ::testing::TestParamInfo<std::tuple<int, double>>& info) {
        return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param)) + " skipped at " +
                                        std::to_string(static_cast<int>(std::get<1>(info.param)))));
    });

}  // namespace a_skip_at_any_moment_gives_the_intros_end_state

// The intros' own shape: the lone soldier holds his climb's first frame
// while he grumbles, the harvest starts as he is up; the pistols run in at
// 0.14, the priests walk at 0.1; in the pairs visitor 1 climbs as visitor 2
// arrives, and visitor 2's bars fade in from the start of its own climb.
TEST_F(Level19SetupTest, TheIntrosShape) {
    enter();
    start_wave(1);
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[1]); }, 30000));
    EXPECT_EQ(said(1), level_19_lines::w1::kOnMyOwn);
    EXPECT_EQ(s.enemy[1]->sequence(), "up");
    EXPECT_FALSE(s.enemy[1]->playing());
    EXPECT_EQ(s.enemy[1]->xscale, -1);
    ASSERT_TRUE(run_until([&] { return s.blood_harvest_start; }, 10000));
    EXPECT_NEAR(s.enemy[1]->y, kGround, 1e-6);
    EXPECT_EQ(said(1), level_19_lines::w1::kCurseThem);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    // Room 3 is not his until the line is over: a trap there waits for
    // the hand-over, or its episode would be cut short by his first step.
    build_trap(3, 3, "gear_of_death");
    record_calls();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    EXPECT_EQ(call_count(CallName::ApproachArrived), 0);
    EXPECT_EQ(call_count(CallName::CloseDoor), 0);
    plat::step_frame();
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
}

namespace the_intros_shape {

class Level19SetupTheIntrosShape : public Level19SetupTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level19SetupTheIntrosShape, Case) {
    int wave = GetParam();
    enter();
    start_wave(wave);
    auto& s = gs();
    const double x0 = s.enemy[2]->x;
    ASSERT_TRUE(run_until([&] { return s.enemy[2]->x != x0; }, 5000));
    EXPECT_EQ(s.enemy[2]->sequence(), wave == 2 ? "run" : "walk");
    const double t0 = plat::now_ms(), from = s.enemy[2]->x;
    run_ms(300);
    EXPECT_NEAR(std::abs(s.enemy[2]->x - from) / (plat::now_ms() - t0), wave == 2 ? 0.14 : 0.1, 0.01);
    ASSERT_TRUE(run_until([&] { return std::abs(s.enemy[2]->x - layout::W / 2.2) < 1e-6; }, 10000));
    plat::step_frame();
    EXPECT_EQ(s.enemy[1]->sequence(), "up");
    EXPECT_LT(s.enemy[1]->y, s.enemy[2]->y);
    EXPECT_EQ(s.enemy_healthbar[2]->alpha, 0);
    ASSERT_TRUE(run_until([&] { return s.enemy[2]->sequence() == "up"; }, 5000));
    plat::step_frame();
    EXPECT_GT(s.enemy_healthbar[2]->alpha, 0);
    EXPECT_LT(s.enemy_healthbar[2]->alpha, 0.1);
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[1]); }, 5000));
    EXPECT_EQ(said(1), wave == 2 ? level_19_lines::w2::kHereWeGo : level_19_lines::w3::kGodIsWithUs);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, wave == 2 ? 0 : 240);
}

INSTANTIATE_TEST_SUITE_P(
    Level19SetupTest, Level19SetupTheIntrosShape, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_intros_shape

}  // namespace
}  // namespace castle::testing
