// Level 14's wave 4: the high priest and his fearful priest, one and one.
// Its set-up and intro to the hand-over, played and skipped; two game overs
// close together; the wave played to its end.
#include "levels/level_14/level_14_wave_4_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level14_wave4_test {

namespace l = level_14_lines::w4;

// Adds nothing to the level's fixture; it gives this file's tests their own suite name and the
// parameterised classes below a common base.
class Level14Wave4Test : public Level14Test {};

// Reads the state straight after the start, before the intro has handed over, so these are the
// values the set-up itself writes.
TEST_F(Level14Wave4Test, SetUpWritesTheTwoHealersInTheirGroups) {
    enter();
    start_wave(4);
    auto& s = gs();
    EXPECT_EQ(s.scenario, ScenarioName::Wave4);
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_EQ(s.enemy_healthpointmax[1], 3500);
    EXPECT_EQ(s.enemy_healthpointmax[2], 2500);
    EXPECT_EQ(s.enemy_ATK[1], 150);
    EXPECT_EQ(s.enemy_ATK[2], 110);
    // Shared by both: each visitor is the only member and the door opener of the group with his
    // own number, so visitor and group indices agree until a join.
    for (int i : {1, 2}) {
        EXPECT_EQ(s.enemy_magicpointmax[i], 100);
        EXPECT_EQ(s.enemy_skill_type_num[i], 4);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_group_id[i], i);
        EXPECT_EQ(s.enemy_group_door_opener[i], i);
        EXPECT_EQ(s.enemy_alive_in_group[i], 1);
    }
    EXPECT_EQ(s.enemy_skill_damage[1], 1);
    EXPECT_EQ(s.enemy_skill_damage[2], 0.15);
    EXPECT_EQ(s.enemy_wrath_damage[1], 0.05);
    EXPECT_EQ(s.enemy_paralyzer_time[1], 2000);
    EXPECT_EQ(s.enemy_slash_chance[1], 10);
    EXPECT_EQ(s.enemy_wrath_damage[2], 0.1);
    EXPECT_EQ(s.enemy_slash_chance[2], 6);
    EXPECT_EQ(s.enemy_sprite_name[1], "high_priest");
    EXPECT_EQ(s.enemy_sprite_name[2], "priest");
    EXPECT_EQ(s.enemy_personality[2], Personality::Coward);
    // Room 0 stands for no room yet; the groups get a real one at the hand-over.
    EXPECT_EQ(s.enemy_group_current_room[1], 0) << "no room before the hand-over";
}

// Each wait starts when the line before it has been seen, so the chain checks the order as well as
// the words, and each limit counts from the previous line.
TEST_F(Level14Wave4Test, IntroPlaysItsLinesThenHandsOverApartInRoomThree) {
    enter();
    start_wave(4);
    auto& s = gs();
    ASSERT_TRUE(run_until([] { return said(2) == l::kAfraid; }, 20000));
    ASSERT_TRUE(run_until([] { return said(1) == l::kHolyCross; }, 5000));
    ASSERT_TRUE(run_until([] { return said(2) == l::kHopeNotNeeded; }, 5000));
    ASSERT_TRUE(run_until([] { return said(1) == l::kBlessing; }, 5000));
    ASSERT_TRUE(run_until([] { return said(1) == l::kSplitUp; }, 15000));
    // During the last line they still stand as one, with no rooms yet.
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    EXPECT_EQ(s.enemy_group_current_room[2], 0);
    ASSERT_TRUE(run_until([] { return released(); }, 6000));
    EXPECT_TRUE(s.enemy_group_separated);
    // Both groups start from the same room 3 although they count as separate, so sharing a room is
    // not enough to join them.
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    // They are turned opposite ways at the hand-over; after a join both have to face the same way.
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(facing(2), +1);
    for (int i : {1, 2}) {
        EXPECT_EQ(s.enemy_room_pos[i], 3);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
        EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1);
    }
}

// The skip writes the places outright, so they are compared exactly. The priest stands slightly
// lower in x: with a W of 1100 he would be at 500 and the high priest at 550.
TEST_F(Level14Wave4Test, SkipPutsThemApartAtTheirPlacesWithNoBubble) {
    release_by_skip(4);
    auto& s = gs();
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, W / 2);
    EXPECT_DOUBLE_EQ(s.enemy[2]->x, W / 2.2);
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(facing(2), +1);
    // A skip can come in the middle of a line, so the bubbles have to be gone too.
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_FALSE(s.enemy_text[2]);
    for (int i : {1, 2}) EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1);
}

// Both groups at the lord within 2000 ms while apart, either first: the
// first one's game over only; one shout, one destroyed room, one picture,
// whose tap leaves for the level selection.
namespace two_game_overs_close_together_make_one_screen {

class Level14Wave4TwoGameOversCloseTogetherMakeOneScreen : public Level14Wave4Test, public ::testing::WithParamInterface<int> {};

// Sends the second group's news while the first one's game over is still counting down, then
// counts what came of it. The parameter is the group that arrives first; both orders must give one
// screen.
TEST_P(Level14Wave4TwoGameOversCloseTogetherMakeOneScreen, Case) {
    int first = GetParam();
    release_by_skip(4);
    auto& s = gs();
    plat::step_frame();
    // Held in place, so that neither walks on and brings news of his own during the countdown.
    hold({1}, 1);
    hold({2}, 2);
    const int second = 3 - first;
    // Each group has its own shout, which lets the test tell whose game over is playing.
    auto shout_of = [](int g) { return std::string(g == 1 ? l::kSatisfied : l::kOver); };
    plat::take_sound_log();
    tell(News::lords_room, first);
    plat::step_frame();
    EXPECT_EQ(said(first), shout_of(first));
    // 1500 lies inside the 2000 ms before the level is lost, so the level must still be running
    // when the second news comes; the game over then follows within the next 1000.
    run_ms(1500);
    ASSERT_EQ(s.game_state, Phase::LevelRunning);
    tell(News::lords_room, second);
    plat::step_frame();
    EXPECT_NE(said(second), shout_of(second)) << "the second never shouts";
    // The second news is taken up and dropped, not left waiting, so it cannot start another game
    // over later.
    EXPECT_FALSE(waiting(News::lords_room, second));
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 1000));
    ASSERT_TRUE(run_until([&] { return bool(scenario()->game_over_screen->gameover_image); }, 10000));
    // Leaves time for a second screen to appear before the counting.
    run_ms(5000);
    int rooms = 0, pictures = 0;
    // The comparison adds 1 or 0, so rooms ends as the number of times this sound was played.
    for (const plat::SoundEvent& e : plat::take_sound_log()) rooms += e.op == "play" && e.sound == "sfx31";
    // Walks the whole stage by name, because gameover_image refers to one picture and would not
    // reveal a second.
    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) { pictures += o.name == "game_over_picture"; });
    EXPECT_EQ(rooms, 1) << "one room destroyed";
    EXPECT_EQ(pictures, 1);
    // Reaching the lord kills nobody and joins nothing: both visitors still count, in separate
    // groups.
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_TRUE(s.enemy_group_separated);
    tap(scenario()->game_over_screen->gameover_image);
    ASSERT_TRUE(run_until([] { return plat::current_scene() == "level_select"; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4Test, Level14Wave4TwoGameOversCloseTogetherMakeOneScreen, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int first = info.param;
        return row_name(info, case_name("group " + std::to_string(first) + " first"));
    });

}  // namespace two_game_overs_close_together_make_one_screen

// The groups meet: both alive, two lines on the priest's slot and on as one;
// while the monster fights the priest, the bookkeeping only.
namespace join_both_alive_talks_or_only_counts_during_a_fight {

class Level14Wave4JoinBothAliveTalksOrOnlyCountsDuringAFight : public Level14Wave4Test, public ::testing::WithParamInterface<bool> {};

// The bookkeeping of the join must be the same in both rows; only the talk depends on the fight.
TEST_P(Level14Wave4JoinBothAliveTalksOrOnlyCountsDuringAFight, Case) {
    bool fight = GetParam();
    release_by_skip(4);
    auto& s = gs();
    plat::step_frame();
    put_in(7, {1}, 1);
    put_in(7, {2}, 2);
    s.enemy[2]->x = s.enemy[1]->x + 80;
    // Must come before the join is allowed, because the join happens in the next frame and has to
    // find the fight already begun.
    if (fight) groups::fight_begins(2);
    groups::may_join(true);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    // The priest moves into group 1, whose living go from 1 to 2, while group 2 is left with none.
    EXPECT_EQ(s.enemy_group_id[2], 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
    if (fight) {
        // Half a second with no line from either: the join must not talk over the fight.
        run_ms(500);
        EXPECT_EQ(said(1), "");
        EXPECT_EQ(said(2), "");
        return;
    }
    ASSERT_TRUE(run_until([] { return said(2) == l::kFoundYou; }, 3000));
    ASSERT_TRUE(run_until([] { return said(1) == l::kStayTogether; }, 5000));
    // Both must be Calm at the same time, since the pair walks on as one.
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 5000));
    EXPECT_EQ(facing(1), facing(2));
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4Test, Level14Wave4JoinBothAliveTalksOrOnlyCountsDuringAFight, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool fight = info.param;
        return row_name(info, case_name(fight ? "during a fight" : "both alive"));
    });

}  // namespace join_both_alive_talks_or_only_counts_during_a_fight

// The monster-battle handlers are found by the module's name: each group's
// visitor (or the joined pair) panics and shouts at the monster.
namespace monster_battle_handlers_found_by_the_modules_name {

class Level14Wave4MonsterBattleHandlersFoundByTheModulesName : public Level14Wave4Test, public ::testing::WithParamInterface<int> {};

// The parameter is the group that meets the monster, with 0 for the joined pair.
TEST_P(Level14Wave4MonsterBattleHandlersFoundByTheModulesName, Case) {
    int group = GetParam();
    released_with_monster(4);
    auto& s = gs();
    monster_battle_of(*scenario(), 4, group);
    for (int i : {1, 2}) {
        // For group 1 this is true for visitor 1 and false for visitor 2, for 0 true for both.
        // Comparing it with the Panic test checks both sides: who must panic and who must not.
        const bool meets = group == 0 || group == i;
        EXPECT_EQ(s.enemy_status[i] == Status::Panic, meets) << "visitor " << i;
        if (meets) {
            EXPECT_EQ(said(i), i == 1 ? l::kHellBeast : l::kDeadMan);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4Test, Level14Wave4MonsterBattleHandlersFoundByTheModulesName, ::testing::Values(1, 2, 0),
    [](const ::testing::TestParamInfo<int>& info) {
        int group = info.param;
        return row_name(info, case_name("group " + std::to_string(group)));
    });

}  // namespace monster_battle_handlers_found_by_the_modules_name

// A group's flag raised for its fallen visitor while apart finds nobody to
// hand back: never "Calm" over "Dead", and the other group walks on.
namespace group_handlers_leave_their_fallen_visitor_dead {

// Unscoped so that std::to_string can take it: the test names carry the numbers 0 to 3 in this
// order.
enum Flag { trap, amulet, monster, door };

class Level14Wave4GroupHandlersLeaveTheirFallenVisitorDead : public Level14Wave4Test, public ::testing::WithParamInterface<std::tuple<int, Flag>> {};

// The news arrives for a group whose only visitor is already dead, so its handler has nobody to
// turn Calm. The kill and a frame come first, so that the death is booked before the news is told.
TEST_P(Level14Wave4GroupHandlersLeaveTheirFallenVisitorDead, Case) {
    int g = std::get<0>(GetParam());
    Flag f = std::get<1>(GetParam());
    release_by_skip(4);
    auto& s = gs();
    plat::step_frame();
    kill({g});
    plat::step_frame();
    ASSERT_EQ(s.enemy_status[g], Status::Dead);
    if (f == trap) tell(News::trap_fallen, g);
    // The amulet row needs two calls, the news of the break and the mark that the amulet had drawn
    // this group.
    if (f == amulet) {
        tell(News::amulet_broken, g);
        groups::amulet_drew(g);
    }
    if (f == monster) tell(News::battle_ended, g);
    if (f == door) tell(News::shut_door, g);
    // Gives the handler time to run its course, so that a late change of status would be caught as
    // well.
    run_ms(7000);
    EXPECT_EQ(s.enemy_status[g], Status::Dead);
    EXPECT_EQ(s.enemy_number, 1);
    // 3 - g is the other visitor, who must still be alive; with the count at 1 he is the only one
    // left.
    EXPECT_NE(s.enemy_status[3 - g], Status::Dead);
}

// Two groups times four flags make eight rows.
INSTANTIATE_TEST_SUITE_P(
    Level14Wave4Test, Level14Wave4GroupHandlersLeaveTheirFallenVisitorDead, ::testing::Combine(::testing::Values(1, 2), ::testing::Values(trap, amulet, monster, door)),
    [](const ::testing::TestParamInfo<std::tuple<int, Flag>>& info) {
        int g = std::get<0>(info.param); Flag f = std::get<1>(info.param);
        return row_name(info, case_name("group " + std::to_string(g) + " flag " + std::to_string(f)));
    });

}  // namespace group_handlers_leave_their_fallen_visitor_dead

}  // namespace
}  // namespace castle::testing
