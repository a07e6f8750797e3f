// Level 18 from wave to wave: nothing a wave leaves raised reaches the
// next one's groups; the tap blockers cleared once a visit; no trap beyond
// slot 15 met; each group wiped once apart, the wipe latch cleared at the
// wave's end; group 1 panics at a crazed comrade once; two game overs close
// together lose the level once.
#include "tests/support/level18_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level18_flow_test {

using Who = std::vector<int>;
const auto& kW2 = level_18_lines::w2::kLines;

class Level18FlowTest : public Level18Test {
protected:
    SplitWaveConfig& config() { return controller()->split_wave(2); }
    // The riflemen fall and the player continues to the next build phase.
    void win_wave_one() {
        release_by_skip(1);
        kill({1, 2, 3, 4});
        plat::step_frame();
        ASSERT_EQ(gs().game_state, Phase::WaveResult);
        tap(plat::find_named("continue_button"));
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }
};

// Whatever the riflemen's wave left raised (a walk flag, a group's
// conclusion or game over, an amulet's group) is down when the blades come
// in: they stand through their last line and take no handler's turn.
TEST_F(Level18FlowTest, AWavesLeftoversDoNotReachTheNextWavesGroups) {
    ASSERT_NO_FATAL_FAILURE(win_wave_one());
    auto& s = gs();
    for (int g = 1; g <= 2; ++g) {
        groups::walk_on(g);
        tell(News::trap_fallen, g);
        tell(News::amulet_broken, g);
        groups::amulet_drew(g);
        tell(News::battle_ended, g);
        tell(News::lords_room, g);
    }
    press_start();
    ASSERT_EQ(s.scenario, ScenarioName::Wave2);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_FALSE(s.enemy_action_parallel[g]) << g;
        EXPECT_FALSE(waiting(News::trap_fallen, g)) << g;
        EXPECT_FALSE(waiting(News::amulet_broken, g)) << g;
        EXPECT_FALSE(s.amulet_group_id[g]) << g;
        EXPECT_FALSE(waiting(News::battle_ended, g)) << g;
        EXPECT_FALSE(waiting(News::lords_room, g)) << g;
    }
    ASSERT_TRUE(run_until([&] { return said(1) == level_18_lines::w2::kSplitUp; }, 60000));
    EXPECT_TRUE(s.enemy_group_separated);
    run_ms(3000);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(walking(i)) << "visitor " << i << " walks off during the last line";
        EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
    }
    EXPECT_NE(s.game_state, Phase::GameOver);
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(3); }, 2000)) << "released when the line ends";
}

// Groups a wave leaves apart, and doors it leaves locked, are not the next
// wave's: its set-up makes one group, standing still, whatever the level.
TEST_F(Level18FlowTest, GroupsLeftApartAreOneAgainWhenTheNextWaveStarts) {
    ASSERT_NO_FATAL_FAILURE(win_wave_one());
    auto& s = gs();
    groups::split_apart();
    for (int g = 1; g <= 2; ++g) tell(News::shut_door, g);
    press_start();
    ASSERT_EQ(s.scenario, ScenarioName::Wave2);
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_FALSE(waiting(News::shut_door, 1) || waiting(News::shut_door, 2));
}

// The first attack of the visit clears the visitors' tap blockers; later
// attacks, in the same wave or the next, leave them as they are.
TEST_F(Level18FlowTest, TheTapBlockersAreClearedOnceAVisit) {
    release_by_skip(1);
    auto& s = gs();
    plat::step_frame();
    hold_group(4);
    poses().show(1, Seq::Attack);
    s.enemy_tap_blocker.fill(true);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_tap_blocker[1]);
    kill({1, 2, 3, 4});
    plat::step_frame();
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    plat::inject_tap(W / 2, H / 2 + 140);  // Continue
    plat::step_frames(3);
    ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    press_start();
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    hold_group(4);
    poses().show(3, Seq::Attack);
    s.enemy_tap_blocker.fill(true);
    plat::step_frame();
    EXPECT_TRUE(s.enemy_tap_blocker[1]);
    EXPECT_TRUE(controller()->magic_attack_latch());
}

// Trap slots 16 to 20 are out of both waves' reach.
namespace traps_beyond_slot_fifteen_are_not_met {

struct Case {
    int wave, room;
    bool reached;
};

class Level18FlowTrapsBeyondSlotFifteenAreNotMet : public Level18FlowTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18FlowTrapsBeyondSlotFifteenAreNotMet, Case) {
    const Case c = GetParam();
    release_by_skip(c.wave);
    plat::step_frame();
    hold_group(4);
    put_in(c.room, {1, 2}, 1);
    if (c.wave == 1) put_in(c.room, {3, 4}, 1);
    build_trap(c.room, c.room, "gear_of_death");
    plat::step_frame();
    EXPECT_EQ(!has_status(1, Status::Calm), c.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Level18FlowTest, Level18FlowTrapsBeyondSlotFifteenAreNotMet, ::testing::Values(Case{1, 15, true}, Case{1, 16, false}, Case{2, 15, true}, Case{2, 17, false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " room " + std::to_string(c.room)));
    });

}  // namespace traps_beyond_slot_fifteen_are_not_met

// Each group is wiped once while apart, group 2 with its doors opened by
// visitor 3; the wave's end lets each be wiped again.
TEST_F(Level18FlowTest, EachPairIsWipedOnceAndTheWavesEndClearsTheLatch) {
    release_by_skip(2);
    plat::step_frame();
    record_calls();
    kill({3, 4});
    plat::step_frames(5);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {2, 3, 4, 0}}), 1);
    EXPECT_EQ(call_count({CallName::BloodHarvestDoorUnlockerSplitGroup, {3}}), 1);
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
    kill({1});
    plat::step_frames(3);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1}}), 0);
    kill({2});
    plat::step_frame();
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1, 1, 2, 0}}), 1);
    EXPECT_EQ(gs().game_state, Phase::WaveResult);
    EXPECT_FALSE(controller()->split_engine().group_wiped(1));
    EXPECT_FALSE(controller()->split_engine().group_wiped(2));
}

// A crazed blade of group 2 comes upon group 1: group 1 stops and cries
// out once, fights back, and walks on when the crazed one falls.
TEST_F(Level18FlowTest, GroupOneMeetsACrazedBladeOnceAndWalksOnWhenItFalls) {
    release_by_skip(2);
    plat::step_frame();
    hold_group(4);
    expect_pair_meets_the_crazed_once(config().handlers.crazy_battle, 2, kW2.crazy_cries[1].say.text);
}

// Group 1 at the lord while group 2 reaches him too within the two
// seconds: the level is lost once, with one room and one picture.
TEST_F(Level18FlowTest, TwoGameOversCloseTogetherLoseTheLevelOnce) {
    release_by_skip(2);
    auto& s = gs();
    tell(News::lords_room, 1);
    plat::step_frame();
    EXPECT_EQ(said(1), kW2.game_over[0]);
    run_ms(800);
    tell(News::lords_room, 2);
    plat::step_frame();
    EXPECT_EQ(said(3), "");
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 3000));
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    run_ms(3000);
    EXPECT_EQ(scenario()->game_over_screen->gameover_room_sprite, room);
    size_t rooms = 0;
    plat::walk_tree(plat::stage(), [&rooms](plat::Obj& o, double, double) {
        if (o.sheet && o.sheet->path.find("orvane_room_destroyed") != std::string::npos) ++rooms;
    });
    EXPECT_EQ(rooms, 1u);
}

}  // namespace
}  // namespace castle::testing
