// The shared wave machinery through its contracts: deaths, the trap
// machinery, the visitors' services, speech bubbles and the script steps.
#include <gtest/gtest.h>

#include <array>

#include "state/game_state.h"
#include "combat/sequence_data.h"
#include "levels/common/script.h"
#include "levels/common/wave_scope.h"
#include "platform/platform.h"
#include "support/level_controller_shared_library.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level1_core_test {

using namespace script;

// No level runs here. The tests build visitors and traps by hand and call the per-frame services
// themselves, so each contract shows without a controller reacting in between. What a wave would
// do in each frame, such as looking for deaths, has to be called explicitly.
class SharedLibraryTest : public ::testing::Test {
protected:
    // Some tests also call this inside a loop to start each round afresh, so it must clear both
    // the platform's objects and timers and the game state.
    void SetUp() override {
        plat::reset();
        reset_game_state();
        // A fixed seed makes random choices, such as the drawn sheet or the spike's victim, repeat
        // from run to run.
        plat::seed_random(3);
    }
    void TearDown() override {
        plat::reset();
        reset_game_state();
    }

    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    std::shared_ptr<TrapCreationAndCollision> traps() {
        return plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    }
    // The library is asked for anew at each use and no pointer is kept in the fixture, since SetUp
    // may reset the platform in the middle of a test.
    std::shared_ptr<ScenarioSharedLibrary> visitors() {
        return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    }

    // Visitor i standing at x in room `room` of the ground floor, group 1.
    void visitor(int i, double x, int room = 3, Weapon weapon = Weapon::Fist) {
        auto& s = gs();
        const auto& table = plat::load_module<SequenceData>(SequenceData::kModule)->type_a_sequenceData;
        // create_enemy chooses its own starting place, so position, status and health are written
        // after it. The other way round they could be overwritten.
        visitors()->create_enemy({.index = i,
                                  .gender = Gender::Male,
                                  .personalities = {Personality::Brave},
                                  .sheets = {"family/father_type_a.png"},
                                  .sequence_table = table,
                                  .weapon = weapon});
        s.enemy[i]->x = x;
        s.enemy[i]->y = kGroundY;
        s.enemy_status[i] = Status::Calm;
        s.enemy_healthpointmax[i] = 800.0;
        s.enemy_currentHP[i] = 800.0;
        s.enemy_ATK[i] = 50.0;
        groups::assign(i, 1);
        s.enemy_room_pos[i] = room;
    }
    void group_of(int n, int room = 3) {
        auto& s = gs();
        // Visitor 1 stands at 560, visitor 2 at 520 and visitor 3 at 480, so the lowest number is
        // the furthest to the right.
        for (int i = 1; i <= n; ++i) visitor(i, 600 - 40 * i, room);
        s.enemy_number = n;
        // The group is counted and given its door opener only after its members exist and have
        // been assigned to it by visitor().
        groups::count_living(1, n);
        groups::appoint_door_opener(1, 1);
        groups::place(1, room);
    }
    // A built trap in `slot`, standing in `room` of the ground floor.
    void trap(int slot, int room, const std::string& name, double hp) {
        auto& s = gs();
        Trap& t = s.trap[slot];
        t.image = plat::new_image({}, "assets/graphics/gameplay/trap_object_spritesheet.png", 69, 84);
        t.image->x = (layout::room_left(room) + layout::room_right(room)) / 2;
        t.image->y = kGroundY;
        t.number = slot;
        t.room_number = room;
        t.trap_name = parse_word<TrapKind>(name);
        s.trap_currentHP[slot] = hp;
        s.room_container[room] = t.trap_name;
    }
    // Does one frame's look for deaths over visitors 1 to n without stepping time, so deaths found
    // in one call belong to the same frame.
    void die_step(int n) {
        for (int i = 1; i <= n; ++i) lib()->enemy_dead_parallel_function(i, "last words " + std::to_string(i));
    }
};

// ---------------------------------------------------------------- deaths

TEST_F(SharedLibraryTest, ADeathCountsOnceHoweverManyFramesItsHealthStaysAtZero) {
    group_of(2);
    auto& s = gs();
    // Below zero counts as dead just like exactly zero. Twenty frames at this value must still
    // lower the count only once, from 2 to 1.
    s.enemy_currentHP[1] = -15.0;
    for (int f = 0; f < 20; ++f) {
        die_step(2);
        plat::step_frame();
    }
    EXPECT_EQ(s.enemy_status[1], Status::Dead);
    EXPECT_EQ(s.enemy_status[2], Status::Calm);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 1);
}

TEST_F(SharedLibraryTest, TwoDeathsInOneFrameLowerTheCountByTwoAndShowBothLastWords) {
    group_of(3);
    auto& s = gs();
    s.enemy_currentHP[1] = 0.0;
    s.enemy_currentHP[3] = 0.0;
    die_step(3);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 1);
    ASSERT_TRUE(s.enemy_text[1]);
    ASSERT_TRUE(s.enemy_text[3]);
    EXPECT_EQ(s.enemy_text[1]->text(), "last words 1");
    EXPECT_EQ(s.enemy_text[3]->text(), "last words 3");
    // A dead sprite never stays in "attack": the magic window reads it.
    EXPECT_EQ(s.enemy[1]->sequence(), "dead");
    // The margin of 40 ms lets the timer that takes the words away fire in a frame after its due
    // time.
    plat::run_for_ms(VisitorFalls::kLastWordsMs + 40);
    EXPECT_FALSE(s.enemy_text[1]);
}

TEST_F(SharedLibraryTest, TheDoorOpenerRoleGoesToTheLowestLivingMember) {
    group_of(3);
    auto& s = gs();
    // Visitor 1 holds the role at first. His death passes it to 2, and the next death to 3, each
    // within the same call that finds the death.
    s.enemy_currentHP[1] = 0.0;
    die_step(3);
    EXPECT_EQ(s.enemy_group_door_opener[1], 2);
    s.enemy_currentHP[2] = 0.0;
    die_step(3);
    EXPECT_EQ(s.enemy_group_door_opener[1], 3);
}

TEST_F(SharedLibraryTest, AVisitorATrapKilledLeavesItsKillBodyInPlaceOfItsSprite) {
    group_of(2);
    auto& s = gs();
    s.enemy_sprite_name[1] = "father";
    s.enemy_sprite_type[1] = 1;
    // The cause has to be recorded before the death is found, because the body left behind depends
    // on the trap that killed him.
    s.enemy_killed_by[1] = TrapKind::GasRoom;
    s.enemy_currentHP[1] = 0.0;
    die_step(2);
    ASSERT_TRUE(s.enemy_fatality_body[1]);
    EXPECT_TRUE(s.enemy[1]);  // mourners still walk to it
    EXPECT_FALSE(s.enemy[1]->visible);
}

// ---------------------------------------------------------------- traps

TEST_F(SharedLibraryTest, ABlowThatWouldOvershootLeavesTheHeartAtExactlyZero) {
    group_of(1, 7);
    auto& s = gs();
    trap(4, 7, "gear_of_death", 30);
    // One blow of 120 against 30 points would leave -90 if it were simply subtracted.
    s.enemy_ATK[1] = 120.0;
    groups::place(1, 7);
    // The doors shut first, then the trap is sprung, then its room is set working. The heart the
    // visitor strikes at is checked after all three.
    traps()->close_door(1);
    traps()->create_trap(4, 7, 1);
    traps()->create_trap_room(4, 7, 1);
    ASSERT_TRUE(s.trap_heart[7]);
    poses().show(1, Seq::Attack);
    // One swing over many frames is one blow.
    for (int f = 0; f < 40; ++f) {
        traps()->trap_heart_collision(4, 7, 1);
        plat::step_frame();
        if (s.trap_currentHP[4] == 0.0) break;
    }
    // Exactly zero matters, because a trap's end is recognised by comparing its health with 0.0; a
    // heart left at -90 would not match.
    EXPECT_EQ(s.trap_currentHP[4], 0.0);
}

TEST_F(SharedLibraryTest, ADestroyedTrapEndsItsEpisodeOnceAndLeavesItsSlot) {
    group_of(2, 7);
    auto& s = gs();
    trap(4, 7, "needles_rain", 500);
    traps()->close_door(1);
    traps()->create_trap(4, 7, 1);
    traps()->create_trap_room(4, 7, 1);
    // This flag goes by the trap's kind and not by its slot: needles_rain is kind 5, although it
    // was built in slot 4.
    EXPECT_TRUE(s.trap_triggered[5]);
    EXPECT_TRUE(traps()->room_shut(7));
    s.trap_currentHP[4] = 0.0;
    // Adds up the news for group 1 over ten frames, so an episode reported twice would show as 2.
    int told = 0;
    for (int f = 0; f < 10; ++f) {
        // As the controller calls it: while the health is 0 and the group stands there.
        if (s.trap[4].image && s.trap_currentHP[4] == 0.0) told += lib()->trap_destroyed_function(4, 1)[1];
        plat::step_frame();
    }
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(s.trap[4].image);
    EXPECT_FALSE(s.trap_heart[7]);
    EXPECT_FALSE(s.room_container[7]);
    EXPECT_FALSE(traps()->room_shut(7));
}

TEST_F(SharedLibraryTest, TimedTrapsAreSpentAfterSixteenSecondsAndSpringNoMore) {
    for (const char* name : {"death_spike", "crazy_gas_room"}) {
        SCOPED_TRACE(name);
        SetUp();
        group_of(2, 7);
        auto& s = gs();
        // Far above the maximum of 800, so the group outlasts the full running time and the trap's
        // end cannot come from an empty room.
        for (int i = 1; i <= 2; ++i) s.enemy_currentHP[i] = 1e9;  // nobody dies of it here
        trap(2, 7, name, 2000);
        traps()->close_door(1);
        traps()->create_trap(2, 7, 1);
        traps()->create_trap_room(2, 7, 1);
        traps()->create_trap_room(2, 7, 1);  // once per episode, however often asked
        // The two runs close in on the limit from both sides: 100 ms before it the trap must have
        // health left, and 100 ms after it none.
        plat::run_for_ms(TrapCreationAndCollision::kTimedTrapMs - 100);
        // The fallback of -1 makes a missing health fail the check instead of passing for a live
        // trap.
        EXPECT_GT(s.trap_currentHP[2].value_or(-1), 0);
        plat::run_for_ms(200);
        EXPECT_EQ(s.trap_currentHP[2], 0.0);
        // The answer is kept by group: the one that stood in the room is told, while group 2,
        // which had no part in it, is not.
        const GroupNews fallen = lib()->trap_destroyed_function(2, 1);
        EXPECT_TRUE(fallen[1]);
        EXPECT_FALSE(fallen[2]);
        EXPECT_FALSE(s.trap[2].image);
        EXPECT_FALSE(traps()->room_working(7));
    }
}

TEST_F(SharedLibraryTest, EachWorkingRoomHurtsTheVisitorsInsideItAsTheBuildMenuSays) {
    // kind is the index into the damage table, and times says how often that damage falls on a
    // visitor in one tick of the room.
    struct Case {
        const char* name;
        int kind;
        double times;
    };
    for (const Case c : {Case{"gas_room", 1, 1}, Case{"killer_pendulum", 2, 5}, Case{"gear_of_death", 3, 1},
                         Case{"death_by_water", 4, 4}, Case{"needles_rain", 5, 1}, Case{"heat_of_demon", 8, 3},
                         Case{"demonic_hair", 9, 3}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        group_of(2, 7);
        auto& s = gs();
        s.enemy_room_pos[2] = 8;  // outside the room: untouched
        trap(1, 7, c.name, 1000);
        traps()->create_trap_room(1, 7, 1);
        plat::run_for_ms(TrapCreationAndCollision::kRoomTickMs + 20);
        // For killer_pendulum, for example, one tick must cost five times trap_damage[2], taken
        // from the 800 points he started with.
        EXPECT_DOUBLE_EQ(s.enemy_currentHP[1].value_or(0), 800 - s.trap_damage[c.kind] * c.times);
        EXPECT_DOUBLE_EQ(s.enemy_currentHP[2].value_or(0), 800);
        // With a single point left, the next tick does more harm than he has health. He must end
        // at exactly 0 and have this trap noted as his killer.
        s.enemy_currentHP[1] = 1.0;
        plat::run_for_ms(TrapCreationAndCollision::kRoomTickMs);
        EXPECT_EQ(s.enemy_currentHP[1], 0.0);
        EXPECT_EQ(s.enemy_killed_by[1], parse_word<TrapKind>(c.name));
    }
}

TEST_F(SharedLibraryTest, TheDeathSpikeKillsOneVisitorAtATime) {
    group_of(3, 7);
    auto& s = gs();
    trap(2, 7, "death_spike", 2000);
    traps()->create_trap_room(2, 7, 1);
    // Just past the first strike and short of the second, so one victim is due. The loop below
    // accepts whichever of the three it is.
    plat::run_for_ms(TrapCreationAndCollision::kSpikeEveryMs + 20);
    int killed = 0;
    for (int i = 1; i <= 3; ++i)
        if (s.enemy_currentHP[i] == 0.0) {
            ++killed;
            EXPECT_EQ(s.enemy_killed_by[i], TrapKind::DeathSpike);
        }
    EXPECT_EQ(killed, 1);
}

TEST_F(SharedLibraryTest, ABloodHarvestPaysOnlyWhileItRunsAndGoesBackToNormalAtTheWaveEnd) {
    auto& s = gs();
    trap(5, 8, "blood_harvest", 1500);
    // Only the transformed kind is a running harvest. The kind is set by hand here, as no wave is
    // there to do it.
    s.trap[5].trap_name = TrapKind::BloodHarvestTransformed;
    traps()->create_blood_harvest(5, 8);
    s.magic_blood = 100;
    plat::run_for_ms(TrapCreationAndCollision::kBloodHarvestEveryMs + 40);
    EXPECT_EQ(s.magic_blood, 100);  // the visitors are not inside yet
    // The first period passed without pay because this was still false. Once it is true, the next
    // period brings 7, from 100 to 107.
    s.blood_harvest_start = true;
    plat::run_for_ms(TrapCreationAndCollision::kBloodHarvestEveryMs);
    EXPECT_EQ(s.magic_blood, 107);
    // The harvest's room needs its heart once the doors shut on a group.
    groups::place(1, 8);
    traps()->close_door(1);
    EXPECT_TRUE(s.trap_heart[8]);
    traps()->close_door_end_wave();
    traps()->transform_trap_to_normal();
    EXPECT_EQ(s.trap[5].trap_name, TrapKind::BloodHarvest);
    EXPECT_FALSE(s.blood_harvest[5]);
    EXPECT_FALSE(s.trap_heart[8]);
    // Three further periods without pay show that the harvest's timer is gone, and not merely its
    // picture.
    plat::run_for_ms(3 * TrapCreationAndCollision::kBloodHarvestEveryMs);
    EXPECT_EQ(s.magic_blood, 107);
}

// ---------------------------------------------------------------- visitors' services

TEST_F(SharedLibraryTest, CreateEnemyDrawsTheSheetAndRecordsItsPosition) {
    auto& s = gs();
    const auto& table = plat::load_module<SequenceData>(SequenceData::kModule)->type_a_sequenceData;
    // Repeated because the sheet is drawn at random: whichever of the three comes up, the recorded
    // position has to match the image.
    for (int round = 0; round < 12; ++round) {
        visitors()->create_enemy({.index = 1,
                                  .gender = Gender::Female,
                                  .personalities = {Personality::Joker},
                                  .sheets = {"a.png", "b.png", "c.png"},
                                  .sequence_table = table,
                                  .weapon = Weapon::Knife});
        // The position counts from 1, so 2 stands for "b.png", reached below through index k - 1.
        // A missing value becomes 0 and fails the range check.
        const int k = s.enemy_sprite_type[1].value_or(0);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 3);
        EXPECT_EQ(s.enemy[1]->image, std::string("assets/graphics/gameplay/enemy_spritesheets/") + "abc"[k - 1] + ".png");
        EXPECT_EQ(s.enemy_personality[1], Personality::Joker);
        EXPECT_EQ(s.enemy_weapon_type[1], WeaponKind::Melee);
        EXPECT_GT(s.enemy[1]->y, kGroundY);
        EXPECT_LT(s.enemy[1]->x, layout::W / 2.2);
        EXPECT_EQ(s.enemy[1]->xscale, 1);
    }
}

TEST_F(SharedLibraryTest, TheFacingServicesFollowTheRoomsWhereTheWayTurns) {
    struct Case {
        int room;
        int facing;
    };
    for (const Case c : {Case{1, +1}, Case{10, +1}, Case{15, -1}}) {
        SCOPED_TRACE(c.room);
        SetUp();
        group_of(2, c.room);
        auto& s = gs();
        // Both start out facing the wrong way, so a service that did nothing would fail in every
        // room.
        set_facing(1, -c.facing);
        set_facing(2, -c.facing);
        s.enemy_status[1] = s.enemy_status[2] = Status::Attrctd;
        // Turns the visitors named in the list, calms them and raises the walk flag for group 1,
        // so the group can go on.
        visitors()->set_enemy_xscale_2_enemies(std::array{1, 2}, 1);
        EXPECT_EQ(facing(1), c.facing);
        EXPECT_EQ(facing(2), c.facing);
        EXPECT_EQ(s.enemy_status[1], Status::Calm);
        EXPECT_TRUE(s.enemy_action_parallel[1]);
    }
}

TEST_F(SharedLibraryTest, ReleasingEveryoneLetsTheGroupWalkOnAndLeavesTheDeadAlone) {
    group_of(3, 7);
    auto& s = gs();
    s.enemy_status[2] = Status::Dead;
    s.enemy_status[1] = s.enemy_status[3] = Status::Relieved;
    groups::stop(1);
    visitors()->set_enemy_xscale();
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_EQ(s.enemy_status[3], Status::Calm);
    EXPECT_TRUE(s.enemy_action_parallel[1]);
    groups::stop(1);
    // Even when the dead visitor is the one named, he must not be turned back to calm.
    visitors()->set_enemy_xscale_1_enemy(std::array{2}, 1);
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
}

TEST_F(SharedLibraryTest, TheWalkToABodyOnTheLeftEndsAtItsRightEdgeAfterTravTime) {
    group_of(2, 7);
    auto& s = gs();
    s.enemy[1]->x = 700;
    s.enemy[2]->x = 500;
    visitors()->move_toward_death_1_enemy(1, 2);
    // The walker comes from the right, from 700 toward 500, so he stops at the right edge of the
    // body and not at its centre.
    const double edge = s.enemy[2]->bounds().xMax;
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(s.enemy[1]->sequence(), "walk");
    // The time is the distance divided by the speed. Callers can read it to learn how long to
    // wait, so it has to match the actual walk.
    EXPECT_DOUBLE_EQ(visitors()->travTime, (700 - edge) / kPartnerSpeed);
    plat::run_for_ms(visitors()->travTime + 100);
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, edge) << "he walks to the edge";
    EXPECT_EQ(s.enemy[1]->sequence(), "standby") << "and stands there";
}

TEST_F(SharedLibraryTest, OneTapThatAsksTwiceOpensOnePanel) {
    group_of(2);
    auto& s = gs();
    s.enemy_uibar[1] = plat::new_rect({}, 100, 30, 40, 20);
    visitors()->attach_stat_taps(1);
    visitors()->attach_stat_taps(1);  // once per object
    EXPECT_EQ(s.enemy[1]->has_listener("tap"), true);
    enemy_stat_tap_handler(1);
    const Ref first = visitors()->stat_panel();
    // The second request for the same visitor must keep the open panel, neither closing it nor
    // putting another on top.
    enemy_stat_tap_handler(1);
    EXPECT_EQ(visitors()->stat_panel(), first);
    EXPECT_EQ(visitors()->stat_panel_visitor(), 1);
}

// ---------------------------------------------------------------- speech

TEST_F(SharedLibraryTest, ATextMadeElsewhereIsBoxedOverItsSpeaker) {
    group_of(2);
    auto& s = gs();
    auto tb = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
    // The text is made with visitor 1 but stored for visitor 2. The box follows the index it is
    // called with, so everything ends up over visitor 2.
    s.enemy_text[2] = speech_text(1, "Over here");
    tb->textbox_enemy(2);
    EXPECT_DOUBLE_EQ(s.dialogue_arrow[2]->x, s.enemy[2]->x);
    EXPECT_DOUBLE_EQ(s.enemy_textbox[2]->x, s.enemy[2]->x);
    EXPECT_DOUBLE_EQ(s.enemy_text[2]->x, s.enemy_textbox[2]->x + 2);
    // Screen y grows downward, so the box lies above his head when its largest y is less than the
    // sprite's smallest.
    EXPECT_LT(s.enemy_textbox[2]->bounds().yMax, s.enemy[2]->bounds().yMin);
    s.enemy_text[2]->fill = {1, 0, 0};
    tb->text_transparent_collision();
    EXPECT_EQ(s.enemy_text[2]->fill, (plat::Color{1, 0, 0}));
    tb->remove_textbox_enemy(2);
    // Removing a second time finds nothing there and must do no harm.
    tb->remove_textbox_enemy(2);
    EXPECT_FALSE(s.enemy_text[2]);
    EXPECT_FALSE(s.enemy_textbox[2]);
}

// ---------------------------------------------------------------- script steps

TEST_F(SharedLibraryTest, AChainsEndNeverRevivesAVisitorWhoDiedMeanwhile) {
    group_of(2);
    auto& s = gs();
    bool ended = false;
    run({line(1, says("First"), {.ms = 2000, .slot = 1, .wrap = 0}), line(2, says("Second"), {.ms = 2000, .slot = 1, .wrap = 0}),
         attack({1, 2}), status({1, 2}, Status::Calm), act([&] { ended = true; })});
    // Visitor 2 dies while the first line is still up, before his own line, the attack and the
    // status step have reached him.
    plat::run_for_ms(500);
    s.enemy_currentHP[2] = 0.0;
    die_step(2);
    plat::run_for_ms(4000);
    EXPECT_TRUE(ended);  // the chain's timing went on
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_EQ(s.enemy[2]->sequence(), "dead");
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
    // If the chain's status step had put Calm over Dead, these calls would find him at zero health
    // again and lower the count a second time, to 0.
    for (int f = 0; f < 10; ++f) die_step(2);
    EXPECT_EQ(s.enemy_number, 1);
}

TEST_F(SharedLibraryTest, ADeadSpeakersLineKeepsItsTimeAndLeavesTheLastWordsUp) {
    group_of(2);
    auto& s = gs();
    double second_at = 0;
    run({line(1, says("One"), {.ms = 1000, .slot = 1, .wrap = 0}), line(2, says("Two"), {.ms = 3000, .slot = 1, .wrap = 0}),
         act([&] { second_at = plat::now_ms(); })});
    plat::run_for_ms(500);
    s.enemy_currentHP[2] = 0.0;
    die_step(2);
    // Kept as an object, so that his last words can be told from a new text that his own line
    // might have put in their place.
    const Ref last = s.enemy_text[2];
    const double t0 = plat::now_ms();
    plat::run_for_ms(1000);
    EXPECT_EQ(s.enemy_text[2], last);  // its line showed nothing
    plat::run_for_ms(3000);
    // The two lines take 1000 + 3000 = 4000 ms. The clock was read 500 ms into them, which leaves
    // 3500, give or take two frames.
    EXPECT_NEAR(second_at - t0, 3500, plat::kFrameMs * 2);
}

TEST_F(SharedLibraryTest, TimersOfAPendingStepLiveInTheirSlotSoASkipCanCancelThem) {
    group_of(2);
    auto& s = gs();
    bool reached = false;
    // The second argument names the timer slot, which is why the pause can be found, and
    // cancelled, as visitor 2's timer.
    run({pause(800, 2), act([&] { reached = true; })});
    ASSERT_TRUE(plat::timer_pending(s.enemy_timer[2]));
    // The chain goes on only from the pause's timer, so cancelling that timer drops every step
    // behind it as well.
    plat::cancel(s.enemy_timer[2]);
    plat::run_for_ms(2000);
    EXPECT_FALSE(reached);
}

TEST_F(SharedLibraryTest, ADeadWalkersWalkStillArrivesAfterItsTime) {
    group_of(2);
    auto& s = gs();
    s.enemy_status[2] = Status::Dead;
    const double x0 = s.enemy[2]->x;
    double done_at = -1;
    const double t0 = plat::now_ms();
    // A distance of 100 at 0.05 per millisecond takes 2000 ms. The dead walker stays where he is,
    // but the chain waits as long as if he had walked.
    run({walk(2, at(x0 + 100), {.speed = 0.05}), act([&] { done_at = plat::now_ms(); })});
    plat::run_for_ms(2500);
    EXPECT_DOUBLE_EQ(s.enemy[2]->x, x0);
    EXPECT_NEAR(done_at - t0, 2000, plat::kFrameMs * 2);
}

TEST_F(SharedLibraryTest, AnApproachPassesTheTrapAndTurnsBackWhileTheOtherStopsShortOfIt) {
    group_of(2, 7);
    auto& s = gs();
    trap(4, 7, "gas_room", 1000);
    const plat::Bounds b = s.trap[4].image->bounds();
    // Both come from the right, so the trap's far edge is its left side and the near one its right
    // side. Visitor 2 has 160 to go, while visitor 1 has 120 plus the trap's width of 69, which
    // makes 189.
    s.enemy[1]->x = b.xMax + 120;
    s.enemy[2]->x = b.xMax + 160;
    set_facing(1, -1);
    set_facing(2, -1);
    bool reacted = false;
    run({walk(1, trap_edge(1, 4, Edge::far), {.arrive = Arrive::turn_standby, .wait = false}),
         walk(2, trap_edge(2, 4, Edge::near)), act([&] { reacted = true; })});
    // The chain goes on at the near walker's arrival, not waiting for the other.
    plat::run_for_ms(160 / kWalkSpeed + 40);
    EXPECT_TRUE(reacted);
    // With the longer way, visitor 1 is still walking when the chain has already gone on.
    EXPECT_GT(s.enemy[1]->x, b.xMin);
    plat::run_for_ms(1000);
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, b.xMin);
    // He walked left past the trap, and turn_standby faces him back toward it. Visitor 2 stopped
    // on the near side and keeps facing left.
    EXPECT_EQ(facing(1), +1);
    EXPECT_EQ(s.enemy[1]->sequence(), "standby");
    EXPECT_DOUBLE_EQ(s.enemy[2]->x, b.xMax);
    EXPECT_EQ(facing(2), -1);
    // Arrived, and nothing after walks or poses him: he stands.
    EXPECT_EQ(s.enemy[2]->sequence(), "standby");
}

TEST_F(SharedLibraryTest, TheWaveScopeCancelsWhatTheWaveLeftPending) {
    group_of(1);
    bool late = false;
    begin_wave_scope();
    {
        WaveScopeGuard in_wave;
        run({pause(5000), act([&] { late = true; })});
    }
    bool outside = false;
    // A timer started this way does not belong to the wave even though its scope is open, so the
    // end of the scope must leave it running.
    outside_wave([&] { plat::timer(5000, [&] { outside = true; }); });
    plat::run_for_ms(1000);
    end_wave_scope();
    // 7000 ms have passed in all by the end of this, beyond both delays of 5000, so the flags show
    // which of the two survived the end of the wave.
    plat::run_for_ms(6000);
    EXPECT_FALSE(late);
    EXPECT_TRUE(outside);
}

}  // namespace
}  // namespace castle::testing
