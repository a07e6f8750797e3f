// Level 15's second wave, the five demon hunters in three and two: their
// sheets, weapons and spells, the intro's skip, the join's talk by who of
// group 2 lives, group 2's mourner freed when group 1 is wiped, the wipe
// latch cleared at the wave's end, and the wave played headless.
#include <set>

#include "levels/level_15/level_15_lines.h"
#include "rules/castle_layout.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level15_wave2_test {

namespace l = level_15_lines::w2;
using Who = std::vector<int>;
constexpr double kGround = layout::H / 1.11;

class Level15Wave2Test : public Level15Test {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
};

namespace five_sheets_one_each_their_weapons_and_spells {

struct Hunter {
    double hp, mp, atk;
    int spell;
    double damage;
};

const Hunter hunters[] = {{2400, 240, 85, 3, 200}, {2600, 220, 95, 2, 135}, {2800, 200, 100, 1, 170},
                          {3000, 180, 120, 3, 180}, {3200, 160, 75, 1, 250}};

class Level15Wave2FiveSheetsOneEachTheirWeaponsAndSpells : public Level15Wave2Test,
                                                           public ::testing::WithParamInterface<int> {};

// Three starts: the level's own seed, then two others.
TEST_P(Level15Wave2FiveSheetsOneEachTheirWeaponsAndSpells, Case) {
    const int run = GetParam();
    if (run) plat::seed_random(100 + static_cast<uint64_t>(run));

    enter();
    start_wave(2);
    auto& s = gs();
    ASSERT_EQ(s.scenario, ScenarioName::Wave2);
    EXPECT_EQ(s.enemy_number, 5);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[2], 4);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_alive_in_group[2], 2);
    std::set<int> types;
    for (int i = 1; i <= 5; ++i) {
        const Hunter& h = hunters[i - 1];
        EXPECT_EQ(s.enemy_healthpointmax[i], h.hp) << i;
        EXPECT_EQ(s.enemy_magicpointmax[i], h.mp) << i;
        EXPECT_EQ(s.enemy_ATK[i], h.atk) << i;
        EXPECT_EQ(s.enemy_skill_type_num[i], h.spell) << i;
        EXPECT_EQ(s.enemy_skill_damage[i], h.damage) << i;
        EXPECT_EQ(s.enemy_group_id[i], i <= 3 ? 1 : 2) << i;
        EXPECT_EQ(s.enemy_sprite_name[i], "demon_hunter");
        const int type = s.enemy_sprite_type[i].value_or(0);
        types.insert(type);
        ASSERT_TRUE(s.enemy[i]->sheet);
        EXPECT_NE(s.enemy[i]->sheet->path.find(std::string("demonhunter_type_") + char('a' + type - 1)),
                  std::string::npos)
            << i;
        EXPECT_EQ(s.enemy[i]->sheet->frame_count, 100);
        // Sheets 4 and 5 carry a stick, the others fight with their fists.
        EXPECT_EQ(s.enemy_weapon_type[i], WeaponKind::Melee);
        EXPECT_EQ(s.enemy_attack_sfx[i], type >= 4 ? "attack_stick" : "attack_fist") << i;
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(Level15Wave2Test, Level15Wave2FiveSheetsOneEachTheirWeaponsAndSpells, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return row_name(info, case_name("start", info.param));
                         });

}  // namespace five_sheets_one_each_their_weapons_and_spells

class Level15Wave2ASkipAtEachPhaseGivesTheSplitEndState : public Level15Wave2Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level15Wave2ASkipAtEachPhaseGivesTheSplitEndState, Case) {
    const auto& s = gs();
    const std::function<bool()> phases[] = {
        [&] { return s.skip_button && s.skip_button->alpha >= 1 && plat::now_ms() < 2000; },
        [&] { return said(1) == l::kAnyone && plat::timer_pending(s.enemy_timer[3]); },
        [&] { return s.enemy[4] && s.enemy[4]->sequence() == "up"; },
        [&] { return said(1) == l::kCrystal; },
    };
    const auto& reached = phases[GetParam() - 1];
    enter();
    start_wave(2);
    ASSERT_TRUE(run_until(reached, 90000));
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    const std::array<double, 6> x = {0, layout::W / 1.9, layout::W / 2.05, layout::W / 2.2, layout::W / 2.2,
                                     layout::W / 2.2};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(s.enemy_text[i]) << i;
        EXPECT_FALSE(plat::timer_pending(s.enemy_timer[i])) << i;
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s.enemy[i]->xscale, i <= 3 ? -1 : +1) << i;
        EXPECT_NEAR(s.enemy[i]->y, kGround, 1e-6) << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1) << i;
        EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Level15Wave2Test, Level15Wave2ASkipAtEachPhaseGivesTheSplitEndState, ::testing::Range(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return row_name(info, case_name("phase", info.param)); });

// The join's talk: three lines of 3500 ms while any of group 2 lives, two
// when both have fallen; then everybody "Calm" and the five walk on.
namespace the_joins_talk_by_who_of_group_two_lives {

struct Case {
    Who dead;
    int counted;
    double talk_ms;
    const char* first;
};
const Case cases[] = {
    {{}, 5, 10500, l::kAllRight}, {{5}, 4, 10500, l::kDamn}, {{4, 5}, 3, 7000, l::kTheyAreDead}};

class Level15Wave2TheJoinsTalkByWhoOfGroupTwoLives : public Level15Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level15Wave2TheJoinsTalkByWhoOfGroupTwoLives, Case) {
    const Case& c = GetParam();
    release_by_skip(2);
    auto& s = gs();
    kill(c.dead);
    plat::step_frame();
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5}, 2);
    groups::may_join(true);
    plat::step_frame();
    const double t0 = plat::now_ms();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], c.counted);
    EXPECT_EQ(said(1), c.first);
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 15000));
    EXPECT_NEAR(plat::now_ms() - t0, c.talk_ms, 100);
    for (int i = 1; i <= 5; ++i) {
        if (!is_dead(i)) {
            EXPECT_TRUE(has_status(i, Status::Calm)) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave2Test, Level15Wave2TheJoinsTalkByWhoOfGroupTwoLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_joins_talk_by_who_of_group_two_lives

// Group 2's mourner at a trap waits by the body while group 1 lives; when
// group 1 is wiped later, it is let go "Calm" and walks on, and the wave can
// end.
TEST_F(Level15Wave2Test, GroupTwosMournerIsFreedWhenGroupOneIsWiped) {
    release_by_skip(2);
    auto& s = gs();
    put_in(12, {4, 5}, 2);
    kill({5});
    plat::step_frame();
    s.enemy_room_pos[5] = 12;
    s.enemy_status[4] = Status::Attrctd;
    tell(News::trap_fallen, 2);
    ASSERT_TRUE(run_until([&] { return said(4) == l::kWaitForOthers; }, 8000));
    ASSERT_TRUE(run_until([&] { return said(4).empty(); }, 5000));
    run_ms(2000);
    EXPECT_TRUE(has_status(4, Status::Calm));
    EXPECT_FALSE(walking(4));
    kill({1, 2, 3});
    ASSERT_TRUE(run_until([&] { return walking(4); }, 5000));
    EXPECT_TRUE(has_status(4, Status::Calm));
}

// Group 2's two, both living, as their fight ends (one still in his spell's
// pose, the other apart from him): "Calm" in that frame and on their way
// again as they stand, with no walk up to each other first.
TEST_F(Level15Wave2Test, GroupTwosPairSetsOffAtOnceAfterItsFight) {
    release_by_skip(2);
    auto& s = gs();
    hold_group(5);
    put_in(12, {4, 5}, 2);
    s.enemy[5]->x = s.enemy[4]->x + 30;
    poses().show(4, Seq::Skill);
    poses().show(5, Seq::Attack);
    for (int i : {4, 5}) s.enemy_status[i] = Status::Panic;
    tell(News::battle_ended, 2);
    plat::step_frame();
    for (int i : {4, 5}) EXPECT_TRUE(has_status(i, Status::Calm)) << i;
    EXPECT_EQ(s.enemy[4]->sequence(), "skill");
    EXPECT_EQ(s.enemy[5]->sequence(), "attack");
    // Handed back: the group's next step has begun in the same frame.
    EXPECT_TRUE(s.enemy_action_parallel[2] || walking(4) || walking(5));
}

// Two of group 1 left after a trap, their fallen comrade booked in another
// room, or the two in different rooms: no row of the conclusion fits, and
// the two are let go all the same.
namespace group_ones_conclusion_with_no_row_lets_the_survivors_go {

class Level15Wave2GroupOnesConclusionWithNoRowLetsTheSurvivorsGo : public Level15Wave2Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Level15Wave2GroupOnesConclusionWithNoRowLetsTheSurvivorsGo, Case) {
    bool apart = GetParam();
    release_by_skip(2);
    auto& s = gs();
    put_in(7, {1, 2, 3}, 1);
    kill({3});
    plat::step_frame();
    s.enemy_room_pos[3] = apart ? 7 : 5;
    if (apart) s.enemy_room_pos[2] = 6;
    s.enemy_status[1] = s.enemy_status[2] = Status::Attrctd;
    tell(News::trap_fallen, 1);
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 10000));
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave2Test, Level15Wave2GroupOnesConclusionWithNoRowLetsTheSurvivorsGo, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool apart = info.param;
        return row_name(info, case_name(apart ? "survivors in two rooms" : "the dead booked elsewhere"));
    });

}  // namespace group_ones_conclusion_with_no_row_lets_the_survivors_go

// Group 2 wiped while apart: its latch is set once; the wave's end lets
// each group be wiped again in the next split wave.
TEST_F(Level15Wave2Test, TheWavesEndClearsTheWipeLatch) {
    release_by_skip(2);
    kill({4, 5});
    plat::step_frame();
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
    kill({1, 2, 3});
    plat::step_frame();
    ASSERT_EQ(gs().game_state, Phase::WaveResult);
    EXPECT_FALSE(controller()->split_engine().group_wiped(1));
    EXPECT_FALSE(controller()->split_engine().group_wiped(2));
    const SplitWaveConfig c = controller()->split_wave(2);
    EXPECT_EQ(c.casters, (Who{1, 2, 3, 4, 5}));
    EXPECT_EQ(c.wipe_latch, WipeLatch::resets_each_wave);
    EXPECT_EQ(c.scan_limit, 15);
    EXPECT_EQ(c.magic_latch, MagicLatch::kept);
}

}  // namespace
}  // namespace castle::testing
