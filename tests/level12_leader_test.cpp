// Level 12's wave 4, the demon-hunter leader alone on the handlers_single_1
// family, and what the one-group controllers do per wave: the scan's end
// (20 rooms and slots for the pairs, 15 for him) and the magic latch (kept
// through his wave).
#include "levels/common/intro_end.h"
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
    // Up the stairs only once he has said his piece; in room 3 from then on,
    // he walks only after the third.
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] == 3; }, 30000));
    EXPECT_FALSE(gs().enemy_action_parallel[1]);
    EXPECT_FALSE(plat::tween_running(gs().enemy_transition[1]));
}

// The frame his climb ends (his third line shows) and the frame its timer
// fires, 3500 ms later.
bool says_which_way() { return gs().enemy_text[1] && gs().enemy_text[1]->text() == lines::w4::kWhichWay; }
bool walks() { return gs().enemy_action_parallel[1] || plat::tween_running(gs().enemy_transition[1]); }

// His intro ends in two steps. As his climb ends he stands in room 3, the
// group's room, as one group, the harvest armed, saying which way he will
// take; nothing walks yet, and his bars only start to show. As that line's
// timer fires: the skip button goes, he draws his way at the forks, his
// body meets the others' and he walks.
namespace his_intro_ends_in_two_steps {

struct Row {
    const char* what;
    bool (*holds)();
    bool at_climb_end;
    bool at_line_end;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"in room 3", [] { return gs().enemy_room_pos[1] == 3 && gs().enemy_group_current_room[1] == 3; }, true, true},
        {"the harvest armed", [] { return gs().blood_harvest_start; }, true, true},
        {"one group", [] { return !gs().enemy_group_separated; }, true, true},
        {"his third line shows", says_which_way, true, false},
        {"the skip button stands", [] { return bool(gs().skip_button); }, true, false},
        {"his four bars shown",
         [] {
             const auto& s = gs();
             return s.enemy_healthbar_frame[1]->alpha == 1 && s.enemy_healthbar[1]->alpha == 1 &&
                    s.enemy_magicbar_frame[1]->alpha == 1 && s.enemy_magicbar[1]->alpha == 1;
         },
         false, true},
        {"he draws his way", [] { return gs().enemy_movement_randomizer[1]; }, false, true},
        {"his body meets the others'",
         [] {
             const auto& t = gs().enemy1_body_collision_parallel;
             return t[1] && !t[2] && t[3] && !t[4] && t[5] && !t[6];
         },
         false, true},
        {"he walks", walks, false, true},
    };
    return r;
}

class Level12LeaderHisIntroEndsInTwoSteps : public Level12LeaderTest, public ::testing::WithParamInterface<Row> {};

TEST_P(Level12LeaderHisIntroEndsInTwoSteps, Case) {
    const Row& row = GetParam();
    enter();
    start_wave(4);
    ASSERT_TRUE(run_until(says_which_way, 40000));
    const double climbed = plat::now_ms();
    EXPECT_EQ(row.holds(), row.at_climb_end) << "as his climb ends";
    ASSERT_TRUE(run_until([] { return !says_which_way(); }, 5000));
    EXPECT_NEAR(plat::now_ms() - climbed, 3500, 34);
    EXPECT_EQ(row.holds(), row.at_line_end) << "as his line's timer fires";
}

INSTANTIATE_TEST_SUITE_P(Level12LeaderTest, Level12LeaderHisIntroEndsInTwoSteps, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.what));
                         });

}  // namespace his_intro_ends_in_two_steps

// His taps open his panel from his climb's end.
TEST_F(Level12LeaderTest, AsHeReachesTheGroundHisTapOpensHisPanel) {
    enter();
    start_wave(4);
    ASSERT_TRUE(run_until(says_which_way, 40000));
    tap(gs().enemy[1]);
    EXPECT_EQ(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->stat_panel_visitor(), 1);
}

// A skip while he says which way: the black screen finds him in room 3 and
// leaves him there, his line gone; the screen back, he walks, once: what
// was left of the intro's end does not come after it.
TEST_F(Level12LeaderTest, ASkipWhileHeSaysWhichWayHandsHimOverOnce) {
    enter();
    start_wave(4);
    ASSERT_TRUE(run_until(says_which_way, 40000));
    const double climbed = plat::now_ms();
    run_ms(1000);
    tap_skip();
    auto& s = gs();
    ASSERT_TRUE(s.screen_fader);
    while (s.screen_fader) {
        ASSERT_EQ(s.enemy_group_current_room[1], 3);
        ASSERT_EQ(s.enemy_room_pos[1], 3);
        ASSERT_FALSE(walks()) << "walks under the black screen";
        plat::step_frame();
    }
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_FALSE(s.skip_button);
    EXPECT_NEAR(s.enemy[1]->x, W / 1.9, 1);
    EXPECT_TRUE(s.enemy_movement_randomizer[1]);
    EXPECT_TRUE(walks());
    // The line's own end would have come by now; on his way out of room 3,
    // the intro lets him go no second time.
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] != 3; }, 60000));
    EXPECT_GT(plat::now_ms() - climbed, 3500);
    ASSERT_TRUE(plat::tween_running(s.enemy_transition[1]));
    ASSERT_FALSE(s.enemy_action_parallel[1]);
    intro_let_go(1);
    EXPECT_FALSE(s.enemy_action_parallel[1]);
}

// What room 3 holds meets him as soon as he stands there, while he still
// says which way he will take, the intro played out or skipped then (in
// the very frame of his climb's end, too). The intro's end, or the skip's,
// leaves him to it: nothing walks him while it holds him, it lets him go
// and he walks on. A skip whose black screen is up as his climb ends puts
// him in no room: its own hand-over does, and the object meets him then.
namespace what_room_3_holds_meets_him_as_he_speaks {

enum class Object { pendulum, amulet, monster };
enum class Skip { none, while_he_speaks, as_he_reaches_the_ground, before_he_reaches_it };

struct Case {
    const char* name;
    Object object;
    Skip skip;
};

class Level12LeaderWhatRoom3HoldsMeetsHimAsHeSpeaks : public Level12LeaderTest,
                                                       public ::testing::WithParamInterface<Case> {
protected:
    // Entered, the amulets placed (one in room 3 for an amulet's row), the
    // trap built or the monster summoned in room 3, wave 4 started.
    void begin(const Case& c) {
        enter_level(12);
        plat::step_frames(3);
        place_amulets(c.object == Object::amulet ? 3 : 17, 18, 19);
        if (c.object == Object::pendulum) build(2, 3);
        if (c.object == Object::monster) summon(1, 3);
        gs().wave_number = 3;
        tap(menu()->start_button);
        ASSERT_EQ(gs().game_state, Phase::LevelRunning);
    }
    static bool in_room_3() { return gs().enemy_group_current_room[1] == 3; }
    // Frames from the wave's start to the one his climb ends in.
    int frames_to_his_climbs_end(const Case& c) {
        begin(c);
        int frames = 0;
        while (!in_room_3() && frames < 30 * 40) {
            plat::step_frame();
            ++frames;
        }
        TearDown();
        SetUp();
        return frames;
    }
};

TEST_P(Level12LeaderWhatRoom3HoldsMeetsHimAsHeSpeaks, Case) {
    const Case& c = GetParam();
    auto& s = gs();
    const bool timed = c.skip == Skip::as_he_reaches_the_ground || c.skip == Skip::before_he_reaches_it;
    const int climb = timed ? frames_to_his_climbs_end(c) : 0;
    begin(c);
    if (c.skip == Skip::before_he_reaches_it) {
        // Under the black screen his climb ends, but he stands nowhere: the
        // skip puts him in room 3, where the object draws him.
        plat::step_frames(climb - 16);
        tap_skip();
        ASSERT_TRUE(s.screen_fader) << "the skip was refused";
        while (s.screen_fader) {
            ASSERT_EQ(s.enemy_group_current_room[1], 0) << "in a room under the black screen";
            ASSERT_TRUE(has_status(1, Status::Calm));
            plat::step_frame();
        }
    } else if (c.skip == Skip::as_he_reaches_the_ground) {
        plat::step_frames(climb - 1);
        ASSERT_FALSE(in_room_3());
        tap_skip();
        ASSERT_TRUE(in_room_3());
        ASSERT_TRUE(s.screen_fader) << "the skip was refused";
    } else {
        ASSERT_TRUE(run_until(in_room_3, 40000));
    }
    plat::step_frame();
    ASSERT_FALSE(has_status(1, Status::Calm)) << "room 3's object did not draw him";
    if (c.skip == Skip::while_he_speaks) {
        run_ms(500);
        tap_skip();
        ASSERT_TRUE(s.screen_fader) << "the skip was refused";
    }
    // His encounter runs its course, then hands him back.
    bool met = false;
    const double end = plat::now_ms() + 120000;
    while (!has_status(1, Status::Calm)) {
        ASSERT_LT(plat::now_ms(), end) << "never let go: " << wave_stand();
        ASSERT_FALSE(s.enemy_action_parallel[1]) << "walked while held: " << wave_stand();
        const std::string seq = s.enemy[1]->sequence();
        met = met || seq == "attack" || has_status(1, Status::Panic);
        // A trap worn out once he strikes it; the amulet and the monster
        // take their own time.
        if (c.object == Object::pendulum && seq == "attack") s.trap_currentHP[1] = 0.0;
        if (c.object == Object::monster && has_status(1, Status::Panic)) s.enemy_currentHP[1] = s.enemy_healthpointmax[1];
        plat::step_frame();
    }
    EXPECT_TRUE(met) << "he never met what room 3 holds";
    EXPECT_FALSE(s.skip_button);
    EXPECT_FALSE(s.screen_fader);
    EXPECT_TRUE(s.enemy_movement_randomizer[1]);
    EXPECT_TRUE(s.enemy1_body_collision_parallel[1]);
    ASSERT_TRUE(run_until(walks, 2000)) << "handed back, he does not walk on";
}

INSTANTIATE_TEST_SUITE_P(Level12LeaderTest, Level12LeaderWhatRoom3HoldsMeetsHimAsHeSpeaks,
                         ::testing::Values(Case{"a killer pendulum, played out", Object::pendulum, Skip::none},
                                           Case{"a killer pendulum, skipped as he speaks", Object::pendulum,
                                                Skip::while_he_speaks},
                                           Case{"a killer pendulum, skipped as he reaches the ground",
                                                Object::pendulum, Skip::as_he_reaches_the_ground},
                                           Case{"a killer pendulum, skipped before he reaches the ground",
                                                Object::pendulum, Skip::before_he_reaches_it},
                                           Case{"an amulet, played out", Object::amulet, Skip::none},
                                           Case{"an amulet, skipped as he speaks", Object::amulet,
                                                Skip::while_he_speaks},
                                           Case{"the monster, played out", Object::monster, Skip::none},
                                           Case{"the monster, skipped as he speaks", Object::monster,
                                                Skip::while_he_speaks}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace what_room_3_holds_meets_him_as_he_speaks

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
