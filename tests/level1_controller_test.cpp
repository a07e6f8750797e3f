// Level 1's wave controllers: movement by who lives, the scan's reach, the
// magic window's latch, the skip's black screen, the game over and the wave
// end in the frame of the last death.
#include <map>

#include "levels/common/script.h"
#include "levels/common/wave_scope.h"
#include "support/level_controller_shared_library.h"
#include "shell/level_shared_library.h"
#include "shell/roomselector_check.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_rules.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level1_controller_test {

using Who = std::vector<int>;

// The helpers write straight into the game state and leave the reaction to the running level, so a
// test must step a frame or run time after a call before it looks for the result.
class Level1ControllerTest : public Level1Test {
protected:
    void kill(const Who& who) {
        for (int i : who) gs().enemy_currentHP[i] = 0.0;
    }
    // Holds the group where it stands: no step walk runs, none starts.
    void hold_group(int n) {
        groups::stop(1);
        for (int i = 1; i <= n; ++i) script::halt_now(i);
    }
    // The group standing in `room` of its floor, every member calm.
    void put_group_in(int room, int n) {
        // A visitor's place is kept in three records that have to agree: the sprite's position,
        // his own room number and the group's room. Moving one alone would leave the controller
        // working with a group in two rooms.
        auto& s = gs();
        hold_group(n);
        // The members are spread to the right of the room's centre, visitor 1 by 10 and visitor 2
        // by 20, so that no two share an x.
        const double x = (layout::room_left(room) + layout::room_right(room)) / 2;
        for (int i = 1; i <= n; ++i) {
            s.enemy[i]->x = x + 10 * i;
            s.enemy[i]->y = layout::kFloorWalkY[layout::floor_of(room)];
            s.enemy_room_pos[i] = room;
        }
        groups::place(1, room);
    }
    // Slot and room are separate indexes: the trap lives under its slot, while the room only notes
    // which kind it holds. No health is set here, so a test that depends on it has to write
    // trap_currentHP itself.
    void build_trap(int slot, int room, const std::string& name) {
        auto& s = gs();
        Trap& t = s.trap[slot];
        t.image = plat::new_image(s.screenGroup, "assets/graphics/gameplay/trap_object_spritesheet.png", 69, 84);
        t.image->x = (layout::room_left(room) + layout::room_right(room)) / 2;
        t.image->y = layout::kFloorWalkY[layout::floor_of(room)];
        t.number = slot;
        t.room_number = room;
        t.trap_name = parse_word<TrapKind>(name);
        s.room_container[room] = t.trap_name;
    }
    // Handed out by reference, so a test can replace a single handler, even in a wave already
    // running, and the controller calls the replacement.
    WaveConfig& config(int wave) { return controller()->config(wave); }
};

// ---------------------------------------------------------------- movement

namespace the_group_moves_by_its_living_members_in_ascending_order {

struct Case {
    int wave;
    Who dead;
};
// With two visitors in wave 1 and three in wave 2, these are all the ways to leave at least one
// alive: three for the first and seven for the second. Nobody left would end the wave instead of
// moving the group.
const Case cases[] = {{1, {}},     {1, {2}},    {1, {1}},    {2, {}},     {2, {3}},
                      {2, {2}},    {2, {1}},    {2, {2, 3}}, {2, {1, 3}}, {2, {1, 2}}};

class Level1ControllerTheGroupMovesByItsLivingMembersInAscendingOrder : public Level1ControllerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level1ControllerTheGroupMovesByItsLivingMembersInAscendingOrder, Case) {
    const Case& c = GetParam();
    enter();
    // Set one below the wanted wave, because the start press moves the number on: 0 leads to wave
    // 1 and 1 to wave 2.
    gs().wave_number = c.wave - 1;
    press_start();
    run_ms(1400);
    // The deaths come before the skip, so the walk that begins afterwards has to be put together
    // from the survivors alone.
    kill(c.dead);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    plat::step_frame();
    const int n = c.wave == 1 ? 2 : 3;
    for (int i = 1; i <= n; ++i) {
        const bool dead = std::find(c.dead.begin(), c.dead.end(), i) != c.dead.end();
        EXPECT_EQ(is_dead(i), dead) << "visitor " << i;
        // This checks both directions: a survivor without a running tween was forgotten, and a
        // dead visitor with one is being dragged along.
        EXPECT_EQ(plat::tween_running(gs().enemy_transition[i]), !dead) << "visitor " << i;
    }
    EXPECT_FALSE(gs().enemy_action_parallel[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Level1ControllerTest, Level1ControllerTheGroupMovesByItsLivingMembersInAscendingOrder, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + ", dead: " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_group_moves_by_its_living_members_in_ascending_order

// ---------------------------------------------------------------- the scan

namespace only_the_two_visitor_form_scans_rooms_and_slots_sixteen_to_twenty {

struct Case {
    int wave;
    int room;
    bool reached;
};

class Level1ControllerOnlyTheTwoVisitorFormScansRoomsAndSlotsSixteenToTwenty : public Level1ControllerTest, public ::testing::WithParamInterface<Case> {};

// Amulet, trap and collision flag share one expected value, because a room outside the scan's
// reach must give none of them and a room within it must give all three.
TEST_P(Level1ControllerOnlyTheTwoVisitorFormScansRoomsAndSlotsSixteenToTwenty, Case) {
    const Case c = GetParam();
    release_by_skip(c.wave);
    const int n = c.wave == 1 ? 2 : 3;
    // An amulet in the same room is tested before the slot's trap.
    const Scan seen = scan_room(config(c.wave).handlers, c.room, n, "gear_of_death");
    EXPECT_EQ(seen.amulet, c.reached);
    EXPECT_EQ(seen.trap, c.reached);
    EXPECT_EQ(gs().amulet_ammo_collision[1], c.reached);
}

// Room 12 is the control. Both waves reach it, so the miss in room 16 during wave 2 comes from the
// room's number and not from the wave or its third visitor.
INSTANTIATE_TEST_SUITE_P(
    Level1ControllerTest, Level1ControllerOnlyTheTwoVisitorFormScansRoomsAndSlotsSixteenToTwenty, ::testing::Values(Case{1, 16, true}, Case{2, 16, false}, Case{1, 12, true}, Case{2, 12, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " room " + std::to_string(c.room)));
    });

}  // namespace only_the_two_visitor_form_scans_rooms_and_slots_sixteen_to_twenty

TEST_F(Level1ControllerTest, ABloodHarvestIsStartedOnceInTheWavesFirstFrame) {
    enter();
    // Built before the start press, since the harvest is looked for in the wave's first frame.
    build_trap(3, 7, "blood_harvest");
    press_start();  // the wave's first frame has run
    auto& s = gs();
    EXPECT_EQ(s.trap[3].trap_name, TrapKind::BloodHarvestTransformed);
    const Ref harvest = s.blood_harvest[3];
    // Needed before the comparison below: two empty references would be equal too, and the test
    // would pass without any harvest.
    ASSERT_TRUE(harvest);
    run_ms(1000);
    // The same object after a second of frames shows that the harvest was not made anew on the
    // way.
    EXPECT_EQ(s.blood_harvest[3], harvest);
}

TEST_F(Level1ControllerTest, ATrapAtZeroIsEndedOnlyWhileTheGroupStandsInItsRoom) {
    release_by_skip(1);
    auto& s = gs();
    int conclusions = 0;
    config(1).handlers.trap_conclusion = [&] { ++conclusions; };
    // The wave's own reaction is replaced by a bare status change, which keeps its talk and walks
    // out of the count of conclusions.
    config(1).handlers.trap_triggered = [](int, int) {
        for (int i = 1; i <= 2; ++i) gs().enemy_status[i] = Status::Attrctd;
    };
    build_trap(5, 7, "needles_rain");
    s.trap_currentHP[5] = 0.0;
    // The trap stands in room 7 at zero health, and for half a second the group is one room away.
    // Its picture has to survive that, and go only after the group is moved in.
    put_group_in(8, 2);
    run_ms(500);
    EXPECT_TRUE(s.trap[5].image);
    put_group_in(7, 2);
    run_ms(500);
    EXPECT_FALSE(s.trap[5].image);
    EXPECT_EQ(conclusions, 1);
}

// ---------------------------------------------------------------- the monster and the amulets

TEST_F(Level1ControllerTest, TheMonsterMeetsTheGroupOnceAndItsFallConcludesTheBattleOnce) {
    enter();
    auto& s = gs();
    // The monster is put together by hand from sprite, kind and room number. Its room 4 lies on
    // the group's way, so the meeting comes about by walking.
    s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
    s.monster.sprite->x = (layout::room_left(4) + layout::room_right(4)) / 2;
    s.monster.sprite->y = kGroundY;
    s.monster.kind = MonsterKind::Imp;
    s.room_container_monster = 4;
    int battles = 0, conclusions = 0;
    config(1).handlers.monster_battle = [&] {
        // Wave 1's plain handler: the one group meets the monster.
        EXPECT_EQ(gs().wave_number, 1);
        EXPECT_FALSE(gs().enemy_group_separated);
        ++battles;
        for (int i = 1; i <= 2; ++i) {
            script::halt_now(i);
            gs().enemy_status[i] = Status::Panic;
        }
        // The test's handler stands in place of the wave's own, so it has to send the monster
        // toward the group itself. Without this the two would not come together and the wait for
        // the conclusion would run out.
        plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->move_monster_toward_door_opener(1);
    };
    config(1).handlers.monster_battle_conclusion = [&] { ++conclusions; };
    press_start();
    s.monster_healthbar.health = 120.0;
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([&] { return battles > 0; }, 10000));
    EXPECT_TRUE(s.monster_battle_parallel[1]);
    ASSERT_TRUE(run_until([&] { return conclusions > 0; }, 20000));
    // Two more seconds of frames give a repeated battle or conclusion the time to show up in the
    // counters.
    run_ms(2000);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(conclusions, 1);
    EXPECT_FALSE(s.monster_battle_parallel[1]);
    EXPECT_FALSE(s.monster.sprite);  // gone: another may be summoned
    EXPECT_EQ(s.enemy_number, 2);
}

TEST_F(Level1ControllerTest, WithoutAMonsterNoBattleFlagRises) {
    release_by_skip(1);
    // Eight seconds of ordinary walking, in which neither the battle flag nor a left-over "battle
    // ended" message for group 1 may appear.
    run_ms(8000);
    EXPECT_FALSE(gs().monster_battle_parallel[1]);
    EXPECT_FALSE(waiting(News::battle_ended, 1));
}

TEST_F(Level1ControllerTest, AnAmuletAtZeroIsDestroyedOnceAndLuresNobodyAgain) {
    release_by_skip(1);
    auto& s = gs();
    int conclusions = 0;
    config(1).handlers.amulet_conclusion = [&] { ++conclusions; };
    auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    Ref amulet = plat::new_image(s.screenGroup, "assets/graphics/gameplay/amulet.png", 40, 60);
    amulet->x = 800;
    amulet->y = kGroundY;
    rooms->amulet[1] = amulet;
    s.room_container[4] = Amulet::Destruction;
    s.amulet_destruction_healthbar.health = 500.0;
    // One frame with health left lets the controller record the amulet's left edge as the lure.
    // Without it, the later check that the edge is cleared would hold from the start and prove
    // nothing.
    plat::step_frame();
    EXPECT_EQ(s.amulet_destruction_contentbounds[1], amulet->bounds().xMin);
    s.amulet_destruction_healthbar.health = 0.0;
    // Many frames pass with the health at zero, so a conclusion called per frame would count far
    // above one.
    run_ms(300);
    EXPECT_EQ(conclusions, 1);
    EXPECT_FALSE(rooms->amulet[1]);
    EXPECT_FALSE(s.room_container[4]);
    EXPECT_FALSE(s.amulet_destruction_contentbounds[1]);
    EXPECT_FALSE(first_amulet());
}

// ---------------------------------------------------------------- the magic window

namespace only_the_two_visitor_form_clears_the_magic_latch {

class Level1ControllerOnlyTheTwoVisitorFormClearsTheMagicLatch : public Level1ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level1ControllerOnlyTheTwoVisitorFormClearsTheMagicLatch, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    hold_group(wave == 1 ? 2 : 3);
    // All blockers are raised first, so that the lowered one below can only come from the attack's
    // reset.
    s.enemy_tap_blocker.fill(true);
    poses().show(1, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(controller()->engine().magic_attack_latch);
    EXPECT_FALSE(s.enemy_tap_blocker[1]);  // the first attack's reset
    EXPECT_TRUE(plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)
                    ->player_magic().magic_window_open());
    // Leaving the attack pose closes the window in both waves. The latch falls with it in wave 1
    // but stays up in wave 2, so there the next attack does not find it fresh.
    poses().show(1, Seq::Standby);
    plat::step_frame();
    EXPECT_EQ(controller()->engine().magic_attack_latch, wave != 1);
    EXPECT_FALSE(s.magic_enabler[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Level1ControllerTest, Level1ControllerOnlyTheTwoVisitorFormClearsTheMagicLatch, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name(wave));
    });

}  // namespace only_the_two_visitor_form_clears_the_magic_latch

TEST_F(Level1ControllerTest, AnOpenMagicWindowCastsTheChosenSpellOnATappedVisitor) {
    release_by_skip(1);
    auto& s = gs();
    hold_group(2);
    s.magic_blood = 100;
    s.ui_bar[2]->alpha = 1;
    // Visitor 1 attacks, yet the spell is cast on visitor 2: one attacker opens the window, and
    // the target is whoever is tapped.
    poses().show(1, Seq::Attack);
    plat::step_frame();
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    ASSERT_TRUE(lib->player_magic().spell_button(1));
    const plat::Bounds wrath = lib->player_magic().spell_button(1)->bounds();
    plat::inject_tap((wrath.xMin + wrath.xMax) / 2, (wrath.yMin + wrath.yMax) / 2);
    plat::step_frame();
    EXPECT_TRUE(s.magic_enabler[2]);
    // Read before the tap, so the expected loss of 0.2 * 625 = 125 points does not depend on his
    // starting health.
    const double before = s.enemy_currentHP[2].value_or(0);
    plat::inject_tap(s.enemy[2]->x, s.enemy[2]->y - 24);
    plat::step_frame();
    EXPECT_DOUBLE_EQ(s.enemy_currentHP[2].value_or(0), before - 0.2 * 625);
    // A tap on a visitor normally opens his stat panel. While a spell is chosen, the same tap must
    // cast and do nothing else.
    EXPECT_FALSE(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->stat_panel());
    EXPECT_EQ(s.magic_blood, 100 - s.magic_blood_cost[1]);
    // The choice is used up by the cast, so a further spell needs its button tapped again.
    EXPECT_FALSE(s.magic_enabler[2]);
}

// ---------------------------------------------------------------- the skip's black screen

TEST_F(Level1ControllerTest, ASecondSkipWhileTheScreenIsBlackIsIgnored) {
    enter();
    press_start();
    run_ms(1400);
    tap_skip();
    const Ref fader = gs().screen_fader;
    ASSERT_TRUE(fader);
    run_ms(300);
    tap_skip();  // the button is still there under the fader
    // Comparing the object, not just its presence, shows that the second tap did not start a new
    // blackout over the first.
    EXPECT_EQ(gs().screen_fader, fader);
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }, 5000));
    EXPECT_FALSE(gs().intro_skipped);
    // Nothing black is left to swallow the taps.
    const Ref hit = plat::hit_test(W / 2, H / 3);
    EXPECT_FALSE(hit && hit->kind == plat::Kind::Rect && hit->fill == (plat::Color{0, 0, 0}));
}

TEST_F(Level1ControllerTest, LeavingTheLevelDuringASkipLeavesNoBlackScreen) {
    enter();
    press_start();
    run_ms(1400);
    tap_skip();
    run_ms(500);
    ASSERT_TRUE(gs().screen_fader);
    // This copy does not keep the fader alive; it turns empty once the object is removed. The two
    // checks below therefore cover both the object itself and the state's own reference to it.
    const Ref fader = gs().screen_fader;
    plat::goto_scene("level_select");
    plat::step_frame();
    EXPECT_FALSE(fader);
    EXPECT_FALSE(gs().screen_fader);
}

// ---------------------------------------------------------------- the end of a wave

TEST_F(Level1ControllerTest, TheWaveEndsInTheFrameOfTheLastDeathAndHandsItsResultOver) {
    release_by_skip(2);
    auto& s = gs();
    kill({2});
    run_ms(500);
    // The deaths are half a second apart and out of order, so the count goes from 3 to 2 to 1
    // while the level keeps running. Only the third may end the wave.
    kill({3});
    run_ms(500);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    kill({1});
    plat::step_frame();
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(s.enemy[i]);
    // The level library took the result in the same frame.
    EXPECT_TRUE(plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule)->result_button());
}

TEST_F(Level1ControllerTest, NoStepOfAFinishedWaveRunsAfterItsEnd) {
    release_by_skip(1);
    bool late = false;
    {
        // Steps started under the guard belong to the wave and are cancelled with it. The braces
        // release the guard before the wave is ended below.
        WaveScopeGuard in_wave;
        script::run({script::pause(4000), script::act([&] { late = true; }), script::close_door(1)});
    }
    tell(News::trap_fallen, 1);  // an event left over is not carried into the next wave
    config(1).handlers.trap_conclusion = [] {};
    kill({1, 2});
    plat::step_frame();
    ASSERT_EQ(gs().game_state, Phase::WaveResult);
    // Longer than the 4000 ms pause, so a surviving step would have set the flag and moved on to
    // the doors by now.
    run_ms(6000);
    EXPECT_FALSE(late);
    EXPECT_FALSE(waiting(News::trap_fallen, 1));
}

TEST_F(Level1ControllerTest, ALostWaveNeverAlsoEndsWithAResultAndGameOverStartsOnce) {
    release_by_skip(1);
    auto& s = gs();
    int game_overs = 0;
    bool picture = false;
    config(1).handlers.game_over = [&] {
        ++game_overs;
        // The game over's own steps outlive the lost wave.
        plat::timer(2000, [&] {
            picture = true;
            gs().game_state = Phase::GameOver;
        });
    };
    // The message and both deaths are waiting for the same frame. The loss has to win: the dead
    // are still counted, but the wave must not turn into a result.
    tell(News::lords_room, 1);
    kill({1, 2});
    plat::step_frame();
    EXPECT_EQ(game_overs, 1);
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_NE(s.game_state, Phase::WaveResult);
    // A repeated message must find the game over already begun.
    tell(News::lords_room, 1);
    plat::step_frame();
    EXPECT_EQ(game_overs, 1);
    run_ms(2100);
    EXPECT_TRUE(picture);
    EXPECT_EQ(s.game_state, Phase::GameOver);
}

TEST_F(Level1ControllerTest, ReachingTheLordsRoomRaisesTheGameOverOnce) {
    release_by_skip(1);
    int game_overs = 0;
    config(1).handlers.game_over = [&] { ++game_overs; };
    // Room 20 is the lord's room here. The group stays in it for a full second, so raising the
    // game over per frame would show in the count.
    put_group_in(20, 2);
    run_ms(1000);
    EXPECT_EQ(game_overs, 1);
    EXPECT_FALSE(waiting(News::lords_room, 1));
}

}  // namespace
}  // namespace castle::testing
