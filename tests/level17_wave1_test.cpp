// Level 17's six healing priests, three and three: their statistics and
// intro (both bars after each one's own climb, group 2 stepping up to the
// third's place), a skip at any moment giving the played end state, the
// wipes handled once and let go at the wave's end, the healers at an
// amulet, group 2's conclusions (its words, and its wait for group 1 that
// group 1's wipe ends, before or after), the join's talk, and a joined
// episode whose second man falls in it.
#include <algorithm>

#include "tests/support/level17_fixture.h"
#include "tests/support/split_wave_test.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level17_wave1_test {

using Who = std::vector<int>;
namespace l = level_17_lines::w1;
constexpr double kGroundY = layout::H / 1.11;

class Level17Wave1Test : public SplitWaveTest<Level17Test> {
protected:
    static bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }
    static bool calm(const Who& who) {
        for (int i : who)
            if (is_alive(i) && !has_status(i, Status::Calm)) return false;
        return true;
    }
    // Group 1 held in room 2 meanwhile.
    void group2_halted_in(int room, const Who& dead) { SplitWaveTest::group2_halted_in(1, room, dead, 2); }
    void groups_meet_in_9(const Who& dead) { groups_meet_in(1, 9, dead); }
};

// ---------------------------------------------------------------- set-up and intro

TEST_F(Level17Wave1Test, TheSixPriestsStatistics) {
    struct Priest {
        const char* kind;
        const char* sheet;
        int type;
        double hp, mp, heal, atk;
    };
    const Priest priests[] = {
        {"priest_lv2", "priest/priest_lv2_type_a.png", 1, 2500, 180, 0.3, 110},
        {"priest_lv2", "priest/priest_lv2_type_b.png", 2, 2300, 200, 0.3, 130},
        {"priest_lv2", "priest/priest_lv2_type_c.png", 3, 2000, 260, 0.3, 120},
        {"priest", "priest/priest_type_a.png", 1, 2500, 100, 0.15, 110},
        {"priest", "priest/priest_type_b.png", 2, 2300, 120, 0.15, 130},
        {"priest", "priest/priest_type_c.png", 3, 2000, 200, 0.15, 120},
    };
    enter();
    start_wave(1);
    auto& s = gs();
    ASSERT_EQ(s.scenario, ScenarioName::Wave1);
    EXPECT_EQ(s.enemy_number, 6);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[2], 4);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_alive_in_group[2], 3);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("priest " + std::to_string(i));
        const Priest& p = priests[i - 1];
        EXPECT_EQ(s.enemy_sprite_name[i], p.kind);
        EXPECT_EQ(s.enemy[i]->image, std::string("assets/graphics/gameplay/enemy_spritesheets/") + p.sheet);
        EXPECT_EQ(s.enemy_sprite_type[i], p.type);
        EXPECT_EQ(s.enemy_healthpointmax[i], p.hp);
        EXPECT_EQ(s.enemy_currentHP[i], p.hp);
        EXPECT_EQ(s.enemy_magicpointmax[i], p.mp);
        EXPECT_EQ(s.enemy_skill_type[i], "healing");
        EXPECT_EQ(s.enemy_skill_type_num[i], 4);
        EXPECT_EQ(s.enemy_skill_damage[i], p.heal);
        EXPECT_EQ(s.enemy_ATK[i], p.atk);
        EXPECT_EQ(s.enemy_gold[i], 300.0);
        EXPECT_EQ(s.enemy_blood[i], 30.0);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_wrath_damage[i], 0.1);
        EXPECT_EQ(s.enemy_shock_damage[i], 0.04);
        EXPECT_EQ(s.enemy_paralyzer_time[i], 3000.0);
        EXPECT_EQ(s.enemy_slash_chance[i], 6.0);
        EXPECT_EQ(s.enemy_weapon_type[i], WeaponKind::Melee);
        EXPECT_EQ(s.enemy_group_id[i], i <= 3 ? 1 : 2);
        // Every priest has both bars, hidden until his climb.
        for (const Ref* bar : {&s.enemy_healthbar[i], &s.enemy_magicbar[i]}) {
            ASSERT_TRUE(*bar);
            EXPECT_EQ((*bar)->alpha, 0);
        }
    }
}

// The talk once the last has walked in (4500 ms, then 3500 in its own
// slot), the climbs one by one (1800 ms each), each with both bars after
// it, group 2 first stepping up to the third's place (400, 800, 1200 ms),
// no statistics and no split before the last climb, and the groups off
// only when the last line's 5500 ms are over.
TEST_F(Level17Wave1Test, TheIntroPlayed) {
    enter();
    start_wave(1);
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return said(1) == l::kEndTheEvil; }, 30000));
    EXPECT_DOUBLE_EQ(s.enemy[6]->x, W / 2.2 - 120);
    EXPECT_EQ(s.enemy[1]->xscale, -1);
    const double talk = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return said(1) == l::kBlessing; }, 6000));
    EXPECT_NEAR(plat::now_ms() - talk, 4500, 70);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[3]));
    // Each frame until the hand-over: when each climb starts and ends, when
    // its bars show, where group 2 climbs.
    std::array<double, 7> up{}, landed{}, bars{};
    std::array<double, 7> climb_x{};
    double split = 0, first_panel = 0;
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    const double blessing = plat::now_ms();
    while (!released() && plat::now_ms() < blessing + 30000) {
        if (plat::frame_count() % 15 == 0) {
            plat::inject_tap(s.enemy[2]->x, s.enemy[2]->y - 20);
        }
        plat::step_frame();
        const double now = plat::now_ms();
        for (size_t i = 1; i <= 6; ++i) {
            const Ref& v = s.enemy[static_cast<int>(i)];
            if (!up[i] && v->sequence() == "up") {
                up[i] = now;
                climb_x[i] = v->x;
            }
            if (!landed[i] && v->y <= kGroundY + 1e-6) landed[i] = now;
            if (!bars[i] && s.enemy_magicbar[static_cast<int>(i)]->alpha > 0 &&
                s.enemy_healthbar[static_cast<int>(i)]->alpha > 0)
                bars[i] = now;
        }
        if (!split && s.enemy_group_separated) split = now;
        if (!first_panel && visitors->stat_panel_visitor() != 0) first_panel = now;
        if (!released()) {
            ASSERT_FALSE(s.enemy_action_parallel[1] || s.enemy_action_parallel[2]) << "off before the last line ends";
        }
    }
    ASSERT_TRUE(released());
    EXPECT_NEAR(up[1] - blessing, 3500, 70);
    for (size_t i = 1; i <= 6; ++i) {
        SCOPED_TRACE("priest " + std::to_string(i));
        EXPECT_NEAR(landed[i] - up[i], 1800, 70);
        EXPECT_GE(bars[i], landed[i] - 1) << "bars before the climb's end";
        if (i >= 2) {
            EXPECT_NEAR(up[i] - landed[i - 1], i >= 4 ? 400.0 * double(i - 3) : 0.0, 70);
        }
        EXPECT_NEAR(climb_x[i], i == 1 ? W / 1.9 : i == 2 ? W / 2.05 : W / 2.2, 1);
    }
    EXPECT_NEAR(split, landed[6], 70);
    EXPECT_GE(first_panel, landed[6] - 1) << "statistics before the last climb";
    EXPECT_NEAR(plat::now_ms() - landed[6], 5500, 100);
    plat::step_frame();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(walking(i)) << i;
        EXPECT_EQ(s.enemy[i]->xscale, i <= 3 ? -1 : 1) << i;
    }
}

// A skip walking in, in the talk, in group 2's step up and in the last
// line (the taps already on): the played end state at the skip's places,
// both bars shown, one panel per tap, both groups off in the next frame.
namespace a_skip_at_any_moment_gives_the_played_end_state {

struct Moment {
    const char* phase;
    bool (*reached)();
};

class Level17Wave1ASkipAtAnyMomentGivesThePlayedEndState : public Level17Wave1Test,
                                                            public ::testing::WithParamInterface<Moment> {
public:
    using Level17Wave1Test::said;
};
using Skip = Level17Wave1ASkipAtAnyMomentGivesThePlayedEndState;

const Moment kMoments[] = {
    {"walking in", [] { return gs().skip_button && gs().skip_button->alpha >= 1; }},
    {"the talk", [] { return Skip::said(1) == l::kBlessing; }},
    {"group 2's step up",
     [] { return gs().enemy[5] && gs().enemy[5]->sequence() == "walk" && gs().enemy[4]->y < 700; }},
    {"the last line", [] { return Skip::said(1) == l::kSplitUp; }},
};

TEST_P(Level17Wave1ASkipAtAnyMomentGivesThePlayedEndState, Case) {
    const auto& s = gs();
    enter();
    start_wave(1);
    ASSERT_TRUE(run_until(GetParam().reached, 60000));
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_TRUE(released());
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2, W / 2.2, W / 2.2};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("priest " + std::to_string(i));
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(s.enemy[i]->xscale, i <= 3 ? -1 : 1);
        EXPECT_NEAR(s.enemy[i]->y, kGroundY, 1e-6);
        EXPECT_EQ(s.enemy[i]->sequence(), "standby");
        EXPECT_FALSE(s.enemy_text[i]);
        EXPECT_EQ(s.enemy_room_pos[i], 3);
        for (const Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i],
                               &s.enemy_magicbar[i]})
            EXPECT_EQ((*bar)->alpha, 1);
    }
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    plat::step_frame();
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(walking(i)) << i;
    // A tap on a priest, or on his bar at the top, opens his statistics.
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    plat::inject_tap(s.enemy[1]->x + 10, s.enemy[1]->y - 20);
    plat::step_frame();
    EXPECT_EQ(visitors->stat_panel_visitor(), 1);
    tap(s.enemy_uibar[5]);
    EXPECT_EQ(visitors->stat_panel_visitor(), 5);
    // Nothing of the intro comes after the skip.
    hold_both(6);
    expect_no_intro_after(8, 6);
}

INSTANTIATE_TEST_SUITE_P(Level17Wave1Test, Level17Wave1ASkipAtAnyMomentGivesThePlayedEndState,
                         ::testing::ValuesIn(kMoments), [](const ::testing::TestParamInfo<Moment>& info) {
                             return row_name(info, case_name(info.param.phase));
                         });

}  // namespace a_skip_at_any_moment_gives_the_played_end_state

// ---------------------------------------------------------------- the controller

// Each group's wipe is handled once while they are apart (group 2's with
// its doors let go by visitor 4); the wave's end lets both be wiped again
// in the level's next split wave.
TEST_F(Level17Wave1Test, EachWipeOnceAndTheWavesEndLetsThemGo) {
    release_by_skip(1);
    plat::step_frame();
    hold_both(6);
    record_calls();
    auto& s = gs();
    kill({4, 5, 6});
    plat::step_frames(3);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {2, 4, 5, 6}}), 1);
    EXPECT_EQ(call_count({CallName::BloodHarvestDoorUnlockerSplitGroup, {4}}), 1);
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
    kill({1, 2});
    plat::step_frames(3);
    EXPECT_EQ(call_count(CallName::TransformTrapToNormalNotWaveEnd), 1);
    kill({3});
    plat::step_frame();
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1, 1, 2, 3}}), 1);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_FALSE(controller()->split_engine().group_wiped(1));
    EXPECT_FALSE(controller()->split_engine().group_wiped(2));
}

// Group 2 at an amulet: the priests heal their hurt brother while they
// strike it, and the healing never wears the amulet.
TEST_F(Level17Wave1Test, AHealingCastAtAnAmuletHealsAndNeverWearsIt) {
    enter_and_place_amulets(4, 7, 12);
    auto& s = gs();
    press_start();
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }));
    plat::step_frame();
    put_in(2, {1, 2, 3}, 1);
    put_in(12, {4, 5, 6}, 2);
    for (int i : {4, 5, 6}) s.enemy_ATK[i] = 0.0;  // only a spell could wear it
    const double amulet = s.amulet_madness_healthbar.health.value_or(0);
    ASSERT_GT(amulet, 0);
    ASSERT_TRUE(run_until([&] { return s.enemy[4]->sequence() == "attack" && s.enemy[6]->sequence() == "attack"; },
                          15000))
        << wave_stand();
    s.enemy_currentHP[5] = 230.0;
    double mp = 0;
    for (int i : {4, 5, 6}) mp += s.enemy_currentMP[i].value_or(0);
    bool cast = false;
    for (int f = 0; f < 30 * 8; ++f) {
        plat::step_frame();
        for (int i : {4, 5, 6}) cast = cast || s.enemy[i]->sequence() == "skill";
    }
    EXPECT_TRUE(cast);
    EXPECT_GT(s.enemy_currentHP[5].value_or(0), 230 + 300 - 1) << "healed at least once";
    double mp_after = 0;
    for (int i : {4, 5, 6}) mp_after += s.enemy_currentMP[i].value_or(0);
    EXPECT_LT(mp_after, mp);
    EXPECT_EQ(s.amulet_madness_healthbar.health.value_or(0), amulet);
    EXPECT_FALSE(waiting(News::amulet_broken, 2));
    for (int i : {4, 5, 6}) EXPECT_TRUE(has_status(i, Status::Attrctd)) << i;
}

// ---------------------------------------------------------------- group 2's conclusions

// After a trap group 2 speaks over its dead, the same words whether group 1
// lives or not, and walks on "Calm" when they are over.
namespace group_two_after_a_trap_speaks_and_walks_on_either_way {

struct Case {
    Who dead;
    bool group1_wiped;
    int speaker;
    const char* words;
};
const Case cases[] = {
    {{5, 6}, false, 4, l::kNotAlone},     {{4, 6}, true, 5, l::kNotAlone},
    {{5}, false, 4, l::kHoldTogether},    {{4}, true, 5, l::kHoldTogether},
};

class Level17Wave1GroupTwoAfterATrapSpeaksAndWalksOnEitherWay : public Level17Wave1Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17Wave1GroupTwoAfterATrapSpeaksAndWalksOnEitherWay, Case) {
    const Case& c = GetParam();
    group2_halted_in(12, c.dead);
    auto& s = gs();
    if (c.group1_wiped) {
        kill({1, 2, 3});
        plat::step_frames(2);
    }
    tell(News::trap_fallen, 2);
    plat::step_frame();
    const double t0 = plat::now_ms();
    EXPECT_EQ(said(c.speaker), c.words);
    ASSERT_TRUE(run_until([] { return someone_walks({4, 5, 6}); }, 6000)) << wave_stand();
    EXPECT_NEAR(plat::now_ms() - t0, 3500, 100);
    EXPECT_TRUE(calm({4, 5, 6}));
    for (int i : c.dead) EXPECT_FALSE(s.enemy_room_pos[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level17Wave1Test, Level17Wave1GroupTwoAfterATrapSpeaksAndWalksOnEitherWay, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + (c.group1_wiped ? ", group 1 wiped" : "")));
    });

}  // namespace group_two_after_a_trap_speaks_and_walks_on_either_way

// After an amulet, visitors 4 and 5 by visitor 6's body stand "Calm" and
// wait for group 1; group 1's wipe lets them go, whether it comes after or
// came before. Other survivors walk on at once.
namespace group_two_after_an_amulet_waits_only_for_a_living_group_one {

enum class One { lives_then_wiped, wiped_before };
struct Case {
    Who dead;
    One group1;
    bool waits;
};
const Case cases[] = {
    {{6}, One::lives_then_wiped, true},
    {{6}, One::wiped_before, false},
    {{4}, One::lives_then_wiped, false},
    {{5, 6}, One::lives_then_wiped, false},
};

class Level17Wave1GroupTwoAfterAnAmuletWaitsOnlyForALivingGroupOne : public Level17Wave1Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17Wave1GroupTwoAfterAnAmuletWaitsOnlyForALivingGroupOne, Case) {
    const Case& c = GetParam();
    group2_halted_in(12, c.dead);
    auto& s = gs();
    if (c.group1 == One::wiped_before) {
        kill({1, 2, 3});
        plat::step_frames(2);
    }
    tell(News::amulet_broken, 2);
    groups::amulet_drew(2);
    plat::step_frame();
    EXPECT_TRUE(calm({4, 5, 6}));
    for (int i : c.dead) EXPECT_FALSE(s.enemy_room_pos[i]) << "the body by them is let go, " << i;
    if (c.waits) {
        run_ms(3000);
        EXPECT_FALSE(someone_walks({4, 5, 6}));
        EXPECT_FALSE(s.enemy_action_parallel[2]);
        kill({1, 2, 3});
    }
    ASSERT_TRUE(run_until([] { return someone_walks({4, 5, 6}); }, 3000)) << wave_stand();
    EXPECT_TRUE(calm({4, 5, 6}));
}

INSTANTIATE_TEST_SUITE_P(
    Level17Wave1Test, Level17Wave1GroupTwoAfterAnAmuletWaitsOnlyForALivingGroupOne, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + (c.waits ? ", waits" : "")));
    });

}  // namespace group_two_after_an_amulet_waits_only_for_a_living_group_one

// After the monster, a group 2 that lost a man stays "Panic" where the
// fight left it until group 1 is wiped; one that lost nobody walks on.
namespace group_two_after_the_monster_waits_only_for_a_living_group_one {

class Level17Wave1GroupTwoAfterTheMonsterWaitsOnlyForALivingGroupOne : public Level17Wave1Test, public ::testing::WithParamInterface<Who> {};

TEST_P(Level17Wave1GroupTwoAfterTheMonsterWaitsOnlyForALivingGroupOne, Case) {
    const Who& dead = GetParam();
    group2_halted_in(12, dead);
    auto& s = gs();
    for (int i : {4, 5, 6})
        if (is_alive(i)) s.enemy_status[i] = Status::Panic;
    expect_let_go_after_the_monster(!dead.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Level17Wave1Test, Level17Wave1GroupTwoAfterTheMonsterWaitsOnlyForALivingGroupOne, ::testing::Values(Who{6}, Who{4, 5}, Who{}),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(dead)));
    });

}  // namespace group_two_after_the_monster_waits_only_for_a_living_group_one

// ---------------------------------------------------------------- the join

// The reunion's talk by who of group 2 lives, its second speaker group 2's
// first living; a crazed priest of group 2 counted into group 1 and calm
// at its end; a crazed priest of group 1 still speaks for it.
namespace the_joins_talk_by_who_of_group_two_lives {

struct Case {
    Who dead, crazed;
    int speaker, second, counted;
    const char* first;
    const char* reply;
    double ms;
};
const Case cases[] = {
    {{}, {}, 1, 4, 6, l::kAnyNews, l::kAllWell, 11500},
    {{4}, {6}, 1, 5, 5, l::kWhereAreThey, l::kForTheirSake, 11500},
    {{4, 5, 6}, {}, 1, 1, 3, l::kNotAllOfThem, l::kToMyLastBreath, 7000},
    {{}, {1}, 1, 4, 6, l::kAnyNews, l::kAllWell, 11500},
};

class Level17Wave1TheJoinsTalkByWhoOfGroupTwoLives : public Level17Wave1Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17Wave1TheJoinsTalkByWhoOfGroupTwoLives, Case) {
    const Case& c = GetParam();
    groups_meet_in_9(c.dead);
    for (int i : c.crazed) gs().enemy_status[i] = Status::Crazy;
    expect_the_joins_talk(c.counted, {{c.speaker, c.first}, {c.second, c.reply}}, c.ms);
}

INSTANTIATE_TEST_SUITE_P(
    Level17Wave1Test, Level17Wave1TheJoinsTalkByWhoOfGroupTwoLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + " crazed " + ::testing::PrintToString(c.crazed)));
    });

}  // namespace the_joins_talk_by_who_of_group_two_lives

// ---------------------------------------------------------------- joined, a man down in the episode

// Two left of the six when they meet a trap: the second falls while the
// first cries out at it; the trap still shows, its room starts and the last
// one strikes it alone.
TEST_F(Level17Wave1Test, AJoinedPairLosingItsSecondAtATrapLeavesTheLastToStrike) {
    groups_meet_in_9({2, 3, 5, 6});
    auto& s = gs();
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 15000));
    hold_group(6);
    record_calls();
    build_trap(1, 9, "death_spike");
    for (int i : {1, 4}) s.enemy_room_pos[i] = 9;
    ASSERT_TRUE(run_until([&] { return said(1) == l::kTrap; }, 8000)) << wave_stand();
    kill({4});
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 6000))
        << wave_stand();
    EXPECT_GE(call_time(CallName::CreateTrap), 0);
    run_ms(300);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
    EXPECT_TRUE(has_status(1, Status::Attrctd));
}

}  // namespace
}  // namespace castle::testing
