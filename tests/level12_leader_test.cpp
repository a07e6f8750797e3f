// Level 12's wave 4, the demon-hunter leader alone on the handlers_single_1
// family, and what the one-group controllers do per wave: the scan's end
// (20 rooms and slots for the pairs, 15 for him) and the magic latch (kept
// through his wave).
#include "levels/level_12/level_12_lines.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level12_leader_test {

namespace lines = level_12_lines;

class Level12LeaderTest : public Level12Test {};

TEST_F(Level12LeaderTest, TheLeaderIsSetUpAsAnEarthCasterNamedHeshu) {
    enter();
    start_wave(4);
    auto& s = gs();
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_name[1], "Heshu");
    EXPECT_EQ(s.enemy_sprite_name[1], "demon_hunter_leader");
    EXPECT_EQ(s.enemy_sprite_type[1], 1);
    EXPECT_EQ(s.enemy_skill_type[1], "earth");
    EXPECT_EQ(s.enemy_skill_type_num[1], 5);
    EXPECT_EQ(s.enemy_healthpointmax[1], 3200);
    EXPECT_EQ(s.enemy_personality[1], Personality::Brave);
    // Up the stairs only once he has said his piece; he walks only after the third.
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] == 3; }, 30000));
    EXPECT_TRUE(gs().enemy_action_parallel[1] || gs().enemy_transition[1]);
}

// Each one-group wave's skip: black after 1000 ms, the visitors at their
// places facing left with their bars up (the casters' magic bars too), a
// spell effect still showing taken away in wave 2, handed over 1000 ms later.
namespace each_waves_skip_end {

struct Case {
    int wave;
    std::vector<double> x;
    bool magic;
};

class Level12LeaderEachWavesSkipEnd : public Level12LeaderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level12LeaderEachWavesSkipEnd, Case) {
    const Case& c = GetParam();
    enter();
    start_wave(c.wave);
    run_ms(1400);
    auto& s = gs();
    if (c.wave == 2) s.enemy_skill_fx[1] = plat::new_rect({}, 10, 10, 5, 5);
    tap_skip();
    run_ms(1000);
    EXPECT_EQ(s.screen_fader->alpha, 1);
    EXPECT_FALSE(s.enemy_skill_fx[1]);
    for (size_t k = 0; k < c.x.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        EXPECT_NEAR(s.enemy[i]->x, c.x[k], 1);
        EXPECT_EQ(facing(i), -1);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
        if (c.magic) {
            EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1);
        }
    }
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }, 1100));
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
}

INSTANTIATE_TEST_SUITE_P(Level12LeaderTest, Level12LeaderEachWavesSkipEnd,
                         ::testing::Values(Case{1, {layout::W / 2, layout::W / 2.2}, false},
                                           Case{2, {layout::W / 2, layout::W / 2.2}, true},
                                           Case{4, {layout::W / 1.9}, true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name("wave", info.param.wave));
                         });

}  // namespace each_waves_skip_end

// All four waves play: the selection lets the player in.
TEST_F(Level12LeaderTest, TheLevelOpens) { EXPECT_TRUE(level_playable(12)); }

// The scan ends at slot 20 for the pairs and at 15 for the leader: a trap
// in slot 17 lures the acolytes and leaves him cold.
namespace the_scan_ends_at_twenty_for_the_pairs_and_fifteen_for_him {

class Level12LeaderTheScanEndsAtTwentyForThePairsAndFifteenForHim : public Level12LeaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level12LeaderTheScanEndsAtTwentyForThePairsAndFifteenForHim, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    const int n = wave == 1 ? 2 : 1;
    put_group_in(7, n);
    build_trap(17, 7, "gear_of_death");
    run_ms(500);
    EXPECT_EQ(has_status(1, Status::Attrctd), wave == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level12LeaderTest, Level12LeaderTheScanEndsAtTwentyForThePairsAndFifteenForHim, ::testing::Values(1, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name(wave));
    });

}  // namespace the_scan_ends_at_twenty_for_the_pairs_and_fifteen_for_him

// The latch that clears the tap blocker once: the pairs clear it when the
// magic window closes, the leader keeps it for his wave.
namespace the_magic_latch_is_kept_through_his_wave {

class Level12LeaderTheMagicLatchIsKeptThroughHisWave : public Level12LeaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level12LeaderTheMagicLatchIsKeptThroughHisWave, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    put_group_in(7, wave == 1 ? 2 : 1);
    poses().show_still(1, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(controller()->magic_attack_latch());
    poses().show_still(1, Seq::Standby);
    poses().show_still(2, Seq::Standby);
    s.ui_bar[2]->alpha = 0;
    plat::step_frame();
    EXPECT_EQ(controller()->magic_attack_latch(), wave == 4);
}

INSTANTIATE_TEST_SUITE_P(
    Level12LeaderTest, Level12LeaderTheMagicLatchIsKeptThroughHisWave, ::testing::Values(1, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name(wave));
    });

}  // namespace the_magic_latch_is_kept_through_his_wave

// His first trap: the door shuts as he reaches it and his line follows at
// once; at a later one the door shuts at once and the line comes 1000 ms
// later. The trap works 1000 ms after it shows.
TEST_F(Level12LeaderTest, HisTrapsDoorLineAndLaunch) {
    release_by_skip(4);
    put_group_in(7, 1);
    build_trap(7, 7, "gear_of_death");
    record_calls();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 20000));
    double t = call_time(CallName::ApproachArrived);
    EXPECT_NEAR(call_time(CallName::CloseDoor) - t, 0, 40);
    EXPECT_NEAR(call_time(CallName::CreateTrap) - t, 3500, 40);
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) - t, 4500, 40);

    gs().trap_currentHP[7] = 0.0;
    ASSERT_TRUE(run_until([&] { return said(1) == lines::w4::kTrapNothing; }, 10000));
    ASSERT_TRUE(run_until([&] { return said(1) == lines::w4::kTrapName; }, 10000));
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm); }, 10000));
    EXPECT_TRUE(gs().had_first_trap_talk[1]);

    put_group_in(9, 1);
    build_trap(9, 9, "killer_pendulum");
    record_calls();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 20000));
    t = call_time(CallName::ApproachArrived);
    EXPECT_NEAR(call_time(CallName::CloseDoor) - t, 0, 40);
    EXPECT_NEAR(call_time(CallName::CreateTrap) - t, 4500, 40);
}

// With an amulet fallen he attacks the next at once; before, two lines.
namespace his_amulet_lines_only_while_all_three_stand {

class Level12LeaderHisAmuletLinesOnlyWhileAllThreeStand : public Level12LeaderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Level12LeaderHisAmuletLinesOnlyWhileAllThreeStand, Case) {
    bool fallen = GetParam();
    release_by_skip(4);
    put_group_in(7, 1);
    auto& s = gs();
    if (fallen) s.amulet_bounds_cleared[2] = true;
    const double arrive = plat::now_ms();
    controller()->config(4).handlers.amulet(s.enemy[1]->x - 30, s.enemy[1]->x - 10);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 15000));
    EXPECT_EQ(plat::now_ms() - arrive > 7000, !fallen);
}

INSTANTIATE_TEST_SUITE_P(
    Level12LeaderTest, Level12LeaderHisAmuletLinesOnlyWhileAllThreeStand, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool fallen = info.param;
        return row_name(info, case_name(fallen));
    });

}  // namespace his_amulet_lines_only_while_all_three_stand

// Met by the monster he cries his own name, and his earth spell flies at it
// while they fight; the fight's end is two lines, "Rlved", then "Calm".
TEST_F(Level12LeaderTest, HeFightsTheMonsterWithHisEarthSpell) {
    enter();
    summon(1, 7);
    start_wave(4);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    auto& s = gs();
    put_group_in(7, 1);
    ASSERT_TRUE(run_until([&] { return said(1) == lines::w4::kMonster; }, 20000));
    EXPECT_EQ(s.enemy_status[1], Status::Panic);
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_skill_fx[1]); }, 30000));
    s.enemy_currentHP[1] = s.enemy_healthpointmax[1];
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Relieved); }, 120000));
    EXPECT_EQ(said(1), lines::w4::kMonsterWhat);
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 10000));
}

TEST_F(Level12LeaderTest, HisGameOverLineStaysTwoSeconds) {
    release_by_skip(4);
    tell(News::lords_room, 1);
    plat::step_frame();
    EXPECT_EQ(said(1), lines::w4::kGameOver);
    const double t = plat::now_ms();
    ASSERT_TRUE(run_until([] { return said(1).empty(); }, 5000));
    EXPECT_NEAR(plat::now_ms() - t, 2000, 40);
    ASSERT_TRUE(run_until([] { return gs().game_state == Phase::GameOver; }, 5000));
}

}  // namespace
}  // namespace castle::testing
