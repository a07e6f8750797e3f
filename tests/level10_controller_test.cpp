// Level 10's wave controllers as they differ from wave to wave: who walks
// in the wardens' wave, how far each wave scans, the magic latch, the
// skip's places, and the lone warden's last frame.
#include <algorithm>

#include "levels/level_10/level_10_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level10_controller_test {

using Who = std::vector<int>;
constexpr int kAll[] = {1, 2, 3, 4};

class Level10ControllerTest : public Level10Test {
protected:
    WaveConfig& config(int wave) { return controller()->config(wave); }
};

namespace the_wardens_walk_as_many_as_the_group_counts_alive_lowest_first {

const Who cases[] = {{}, {2}, {1, 2}, {1, 3}, {1, 2, 3}};

class Level10ControllerTheWardensWalkAsManyAsTheGroupCountsAliveLowestFirst : public Level10ControllerTest, public ::testing::WithParamInterface<Who> {};

TEST_P(Level10ControllerTheWardensWalkAsManyAsTheGroupCountsAliveLowestFirst, Case) {
    const Who& dead = GetParam();
    enter();
    start_wave(3);
    run_ms(1400);
    kill(dead);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    plat::step_frame();
    auto& s = gs();
    EXPECT_EQ(s.enemy_alive_in_group[1], 4 - static_cast<int>(dead.size()));
    for (int i = 1; i <= 4; ++i) {
        const bool d = std::find(dead.begin(), dead.end(), i) != dead.end();
        EXPECT_EQ(is_dead(i), d) << "warden " << i;
        EXPECT_EQ(plat::tween_running(s.enemy_transition[i]), !d) << "warden " << i;
    }
    // The group keeps warden 1's id, whoever leads.
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    // The door opener is the lowest living.
    const int lowest = *std::find_if(std::begin(kAll), std::end(kAll), [](int i) { return !is_dead(i); });
    EXPECT_EQ(s.enemy_group_door_opener[1], lowest);
}

INSTANTIATE_TEST_SUITE_P(
    Level10ControllerTest, Level10ControllerTheWardensWalkAsManyAsTheGroupCountsAliveLowestFirst, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(dead)));
    });

}  // namespace the_wardens_walk_as_many_as_the_group_counts_alive_lowest_first

TEST_F(Level10ControllerTest, TheLoneWardensDeathEndsTheWaveInThatFrame) {
    release_by_skip(4);
    auto& s = gs();
    run_ms(500);
    kill({1});
    plat::step_frame();
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    EXPECT_NE(s.game_state, Phase::LevelRunning);
    EXPECT_FALSE(s.enemy[1]);
}

namespace the_two_visitor_waves_scan_rooms_and_slots_to_twenty_the_others_to_fifteen {

struct Case {
    int wave;
    int room;
    bool reached;
};

class Level10ControllerTheTwoVisitorWavesScanRoomsAndSlotsToTwentyTheOthersToFifteen : public Level10ControllerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level10ControllerTheTwoVisitorWavesScanRoomsAndSlotsToTwentyTheOthersToFifteen, Case) {
    const Case c = GetParam();
    release_by_skip(c.wave);
    const int n = controller()->config(c.wave).n;
    const Scan seen = scan_room(config(c.wave).handlers, c.room, n, "gear_of_death");
    EXPECT_EQ(seen.amulet, c.reached);
    EXPECT_EQ(seen.trap, c.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Level10ControllerTest, Level10ControllerTheTwoVisitorWavesScanRoomsAndSlotsToTwentyTheOthersToFifteen, ::testing::Values(Case{1, 16, true}, Case{2, 17, true}, Case{3, 16, false}, Case{4, 16, false},
                         Case{3, 15, true}, Case{4, 12, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " room " + std::to_string(c.room)));
    });

}  // namespace the_two_visitor_waves_scan_rooms_and_slots_to_twenty_the_others_to_fifteen

// The latch that resets the visitors' tap blockers: cleared when the window
// closes in the two-visitor waves, never in the others.
namespace only_the_two_visitor_waves_clear_the_magic_latch {

class Level10ControllerOnlyTheTwoVisitorWavesClearTheMagicLatch : public Level10ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level10ControllerOnlyTheTwoVisitorWavesClearTheMagicLatch, Case) {
    const int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    hold_group(controller()->config(wave).n);
    auto& engine = controller()->engine();
    poses().show(1, Seq::Attack);
    s.enemy_tap_blocker.fill(true);
    plat::step_frame();
    EXPECT_TRUE(engine.magic_attack_latch);
    EXPECT_FALSE(s.enemy_tap_blocker[1]);
    poses().show(1, Seq::Standby);
    s.ui_bar[2]->alpha = 0;
    plat::step_frame();
    EXPECT_EQ(engine.magic_attack_latch, wave > 2);
    // A new attack period resets the blockers again only where it was cleared.
    s.enemy_tap_blocker.fill(true);
    poses().show(1, Seq::Attack);
    plat::step_frame();
    EXPECT_EQ(s.enemy_tap_blocker[1], wave > 2);
}

INSTANTIATE_TEST_SUITE_P(
    Level10ControllerTest, Level10ControllerOnlyTheTwoVisitorWavesClearTheMagicLatch, ::testing::Range<int>(1, 5),
    [](const ::testing::TestParamInfo<int>& info) {
        const int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace only_the_two_visitor_waves_clear_the_magic_latch

TEST_F(Level10ControllerTest, LevelTenCanBePlayedWhole) {
    EXPECT_TRUE(level_playable(10));
    for (int wave = 1; wave <= 4; ++wave) EXPECT_TRUE(wave_code_ready(10, wave));
}

TEST_F(Level10ControllerTest, EachWavesConfiguration) {
    namespace l = level_10_lines;
    struct Row {
        int n;
        Who casters;
        std::array<double, 4> skip_x;
        std::array<int, 4> facing;
        const char* last_word_1;
    };
    const std::array<Row, 4> rows = {{
        {2, {1, 2}, {W / 2, W / 2.2}, {-1, -1}, l::w1::kLastWords[0]},
        {2, {}, {W / 2, W / 2.2}, {-1, -1}, l::w2::kLastWords[0]},
        {4, {}, {W / 1.9, W / 2.05, W / 2.2, W / 2.2}, {-1, -1, +1, +1}, l::w3::kLastWords[0]},
        {1, {}, {W / 1.9}, {-1}, l::w4::kLastWords[0]},
    }};
    for (int wave = 1; wave <= 4; ++wave) {
        const WaveConfig c = controller()->config(wave);
        const Row& r = rows[static_cast<size_t>(wave - 1)];
        EXPECT_EQ(c.n, r.n);
        EXPECT_EQ(c.casters, r.casters);
        EXPECT_EQ(c.skip_fx, wave == 1 ? SkipFx::removed : SkipFx::kept);
        EXPECT_EQ(c.scan_limit, wave <= 2 ? 20 : 15);
        EXPECT_EQ(c.movement, wave == 3 ? MovementRule::by_alive_count : MovementRule::by_status);
        EXPECT_EQ(c.last_words[0], r.last_word_1);
        for (int i = 0; i < r.n; ++i) {
            EXPECT_DOUBLE_EQ(c.skip[static_cast<size_t>(i)].x, r.skip_x[static_cast<size_t>(i)]);
            EXPECT_EQ(c.skip[static_cast<size_t>(i)].facing, r.facing[static_cast<size_t>(i)]);
        }
    }
}

TEST_F(Level10ControllerTest, TheWardensSkipLeavesTheLastTwoTogetherFacingRight) {
    release_by_skip(3);
    auto& s = gs();
    // Their first step starts in the next frame: here they stand as placed.
    EXPECT_DOUBLE_EQ(s.enemy[3]->x, s.enemy[4]->x);
    EXPECT_EQ(s.enemy[3]->xscale, 1);
    EXPECT_EQ(s.enemy[4]->xscale, 1);
    EXPECT_FALSE(s.enemy_magicbar[3]);
}

// Turned toward the monster, the wardens are handed back where room 6 goes
// the other way; they still take their next step. So does the head warden.
namespace after_a_fight_they_turn_onto_the_way_of_a_one_way_room {

class Level10ControllerAfterAFightTheyTurnOntoTheWayOfAOneWayRoom : public Level10ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level10ControllerAfterAFightTheyTurnOntoTheWayOfAOneWayRoom, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    const int n = controller()->config(wave).n;
    put_group_in(6, n);
    for (int i = 1; i <= n; ++i) {
        set_facing(i, +1);
        s.enemy_status[i] = Status::Panic;
    }
    groups::remember_count(1);
    if (wave == 3) handlers_of(*scenario(), 3).monster_battle_conclusion();
    else handlers_of(*scenario(), 4).monster_battle_conclusion();
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 6000));
    plat::step_frame();
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(s.enemy[i]->xscale, -1) << i;
        EXPECT_TRUE(plat::tween_running(s.enemy_transition[i])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level10ControllerTest, Level10ControllerAfterAFightTheyTurnOntoTheWayOfAOneWayRoom, ::testing::Values(3, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace after_a_fight_they_turn_onto_the_way_of_a_one_way_room

// Handed back in a room where the way turns back, all of them face the way
// on: right in rooms 1 and 10, left in room 15, whichever way the fight left
// them facing. Faced apart or back, they would part in their next step.
namespace after_a_fight_they_face_the_way_on_where_it_turns_back {

struct Case {
    int wave, room, want;
};

class Level10ControllerAfterAFightTheyFaceTheWayOnWhereItTurnsBack : public Level10ControllerTest,
                                                                      public ::testing::WithParamInterface<Case> {};

TEST_P(Level10ControllerAfterAFightTheyFaceTheWayOnWhereItTurnsBack, Case) {
    const Case c = GetParam();
    release_by_skip(c.wave);
    auto& s = gs();
    const int n = controller()->config(c.wave).n;
    put_group_in(c.room, n);
    for (int i = 1; i <= n; ++i) {
        set_facing(i, i == 1 ? -c.want : c.want);
        s.enemy_status[i] = Status::Panic;
    }
    groups::remember_count(1);
    handlers_of(*scenario(), c.wave).monster_battle_conclusion();
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 6000));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(s.enemy[i]->xscale, c.want) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level10ControllerTest, Level10ControllerAfterAFightTheyFaceTheWayOnWhereItTurnsBack,
    ::testing::Values(Case{3, 1, +1}, Case{3, 10, +1}, Case{4, 15, -1}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " room " + std::to_string(c.room)));
    });

}  // namespace after_a_fight_they_face_the_way_on_where_it_turns_back

// Lost and emptied in the same frame: the level is lost, and no wave
// result follows.
TEST_F(Level10ControllerTest, AGameOverAndTheLastDeathInOneFrameLoseTheLevelOnly) {
    release_by_skip(4);
    auto& s = gs();
    hold_group(1);
    tell(News::lords_room, 1);
    kill({1});
    plat::step_frame();
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_NE(s.game_state, Phase::WaveResult);
    run_ms(2100);
    EXPECT_EQ(s.game_state, Phase::GameOver);
    EXPECT_TRUE(scenario()->game_over_screen->gameover_room_sprite);
    // A second raise starts nothing more.
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    handlers_of(*scenario(), 4).game_over();
    run_ms(2100);
    EXPECT_TRUE(scenario()->game_over_screen->gameover_room_sprite == room);
}

// The wave's monster battle, reached while the level runs, holds the group;
// reached once the level is left (its scenario let go), it does nothing.
TEST_F(Level10ControllerTest, AMonsterBattleReachedAfterTheLevelIsLeftDoesNothing) {
    enter();
    auto c = controller();
    const std::function<void()> battle = c->config(1).handlers.monster_battle;
    ASSERT_TRUE(battle);
    auto& s = gs();
    groups::walk_on(1);
    battle();
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    c->memory_cleanup();
    ASSERT_FALSE(plat::module_loaded(Level10Scenario::kModule));
    groups::walk_on(1);
    battle();
    EXPECT_TRUE(s.enemy_action_parallel[1]);
}

TEST_F(Level10ControllerTest, ASecondCleanUpLetsNoLibraryGoTwice) {
    enter();
    auto c = controller();
    c->memory_cleanup();
    EXPECT_FALSE(plat::module_loaded(LevelControllerSharedLibrary::kModule));
    // Loaded again by someone else: not this controller's to clean up.
    auto again = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    c->memory_cleanup();
    EXPECT_TRUE(plat::module_loaded(LevelControllerSharedLibrary::kModule));
}

}  // namespace
}  // namespace castle::testing
