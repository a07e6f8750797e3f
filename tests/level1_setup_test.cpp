// Level 1's set-ups and intros: the walk-in, the talk, the climbs and the
// hand-over, and the same end state whether the intro runs or is skipped.
#include <set>

#include "levels/common/wave_setup.h"
#include "levels/level_1/level_1_lines.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_rules.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level1_setup_test {

// What the hand-over leaves, whichever way the intro ended.
struct EndState {
    // Slots here count from 0 while visitors count from 1, so x[0] belongs to visitor 1.
    std::vector<double> x, y;
    std::vector<std::string> sequence;
    std::vector<int> facings;
    std::vector<Opt<int>> rooms;
    int group_room = 0;
    // The starting values here and for talking and timers are the opposite of what the skip test
    // expects, so a field that now() failed to fill would make that test fail rather than pass
    // unnoticed.
    bool moving_flag = false, harvest_start = false, separated = true, randomizer = false, skip_button = true;
    // Two entries for each visitor, the frame and then the bar: visitor 2's are at 2 and 3.
    std::vector<double> bar_alpha;
    std::vector<bool> bodies;
    bool talking = true, timers = true;

    // Reads the global game state as it stands in the current frame. The visitors 1 to n must be
    // on the stage, since they are dereferenced unchecked, and n can be 3 at most because there
    // are three body tables.
    static EndState now(int n) {
        const auto& s = gs();
        EndState e;
        for (int i = 1; i <= n; ++i) {
            e.x.push_back(s.enemy[i]->x);
            e.y.push_back(s.enemy[i]->y);
            e.sequence.push_back(s.enemy[i]->sequence());
            e.facings.push_back(facing(i));
            e.rooms.push_back(s.enemy_room_pos[i]);
            // A missing bar is recorded as -1, which no visible bar can have, so it cannot pass
            // for a full or a faded-out one.
            e.bar_alpha.push_back(s.enemy_healthbar_frame[i] ? s.enemy_healthbar_frame[i]->alpha : -1);
            e.bar_alpha.push_back(s.enemy_healthbar[i] ? s.enemy_healthbar[i]->alpha : -1);
        }
        // The tables hold pointers, so the flags are read from the live state; visitor i uses
        // entry i - 1.
        const std::array tables{&s.enemy1_body_collision_parallel, &s.enemy2_body_collision_parallel,
                                &s.enemy3_body_collision_parallel};
        // Six flags a visitor, laid end to end: visitor 2's flag 3 lands at index 6 + 2 = 8.
        for (int i = 1; i <= n; ++i)
            for (int k = 1; k <= 6; ++k) e.bodies.push_back((*tables[static_cast<size_t>(i - 1)])[k]);
        e.group_room = s.enemy_group_current_room[1];
        // Only a first value: play_intro replaces it one frame later with whether the walk is
        // really running.
        e.moving_flag = s.enemy_action_parallel[1];
        e.harvest_start = s.blood_harvest_start;
        e.separated = s.enemy_group_separated;
        e.randomizer = s.enemy_movement_randomizer[1];
        e.skip_button = bool(s.skip_button);
        // Both flags must be cleared before the loop, because it only ORs into them and they start
        // out true. One visitor with a line or a pending timer is then enough to set them.
        e.talking = false;
        e.timers = false;
        for (int i = 1; i <= n; ++i) {
            e.talking = e.talking || bool(s.enemy_text[i]);
            e.timers = e.timers || plat::timer_pending(s.enemy_timer[i]);
        }
        return e;
    }
    bool operator==(const EndState&) const = default;
};

// Plays an intro through the start and skip buttons and takes the state at the hand-over, so that
// a run played out and a skipped one can be compared field by field.
class Level1IntroTest : public Level1Test {
protected:
    // Runs wave k's intro to its hand-over, skipping it `skip_at` ms after the
    // start when given; stops in the frame the group is handed over.
    EndState play_intro(int wave, std::optional<double> skip_at) {
        enter();
        // Leaves the wave number one below the wanted wave, since pressing start moves on to the
        // next: for wave 2 it is set to 1, for wave 1 the loop does not run.
        for (int k = 1; k < wave; ++k) gs().wave_number = k;
        press_start();
        const double t0 = plat::now_ms();
        if (skip_at) {
            run_until([&] { return plat::now_ms() - t0 >= *skip_at; });
            tap_skip();
        }
        // The harvest flag alone is not enough: the hand-over counts as done only when the screen
        // fader is gone too.
        EXPECT_TRUE(run_until([&] { return gs().blood_harvest_start && !gs().screen_fader; }));
        // Wave 1 brings two visitors, wave 2 three. The snapshot comes before the extra frame
        // below, so the positions are those from before the first step.
        EndState e = EndState::now(wave == 1 ? 2 : 3);
        // The group takes its first step in the next frame.
        plat::step_frame();
        e.moving_flag = plat::tween_running(gs().enemy_transition[1]);
        return e;
    }
};

// Polls each frame for the change of sequence and notes its time. Slot 0 of the arrays is unused,
// and a time of 0 means not seen yet.
TEST_F(Level1IntroTest, VisitorsWalkInOneAfterAnotherAndVisitorOneTurnsToTheOthers) {
    enter();
    press_start();
    auto& s = gs();
    const double t0 = plat::now_ms();  // the set-up ran in this frame
    std::array<double, 3> started{}, arrived{};
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 2; ++i) {
            if (!started[i] && s.enemy[i]->sequence() == "walk") started[i] = plat::now_ms() - t0;
            // Standing counts as an arrival only once the walk has been seen, so a visitor who has
            // not set out cannot be taken for one who has arrived.
            if (started[i] && !arrived[i] && s.enemy[i]->sequence() == "standby") arrived[i] = plat::now_ms() - t0;
        }
        return arrived[1] && arrived[2];
    }));
    EXPECT_NEAR(started[1], 2000, plat::kFrameMs * 2);
    EXPECT_NEAR(started[2], 3000, plat::kFrameMs * 2);
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, W / 2);
    EXPECT_DOUBLE_EQ(s.enemy[2]->x, W / 2.2);
    // Distance over speed gives milliseconds, which are added to the 2000 ms at which visitor 1
    // sets out.
    const double walk1 = (W / 2 - ScenarioSharedLibrary::kEntryX) / kIntroSpeed;
    EXPECT_NEAR(arrived[1], 2000 + walk1, plat::kFrameMs * 2);
    // Visitor 2 stands at W / 2.2, left of visitor 1 at W / 2, so -1 is visitor 1 looking left at
    // the other and +1 is visitor 2 looking back.
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(facing(2), +1);
}

TEST_F(Level1IntroTest, TheHuntersTalkOnlyOnceTheLastHasArrived) {
    enter();
    gs().wave_number = 1;
    press_start();
    auto& s = gs();
    ASSERT_EQ(s.scenario, ScenarioName::Wave2);
    // The position is tested as well as the sequence, so this stops only when visitor 1 stands on
    // its own final spot; no line may be showing at that moment.
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "standby" && s.enemy[1]->x == W / 1.9; }));
    EXPECT_FALSE(s.enemy_text[1]);
    ASSERT_TRUE(run_until([&] { return s.enemy_text[1]; }));
    // Checked in the frame the first line appears: visitor 3 is already in place, so the talk did
    // wait for the last arrival.
    EXPECT_DOUBLE_EQ(s.enemy[3]->x, W / 2.2);
    EXPECT_EQ(s.enemy[3]->sequence(), "standby");
    // The first line names visitor 3 and the reply names visitor 1, so the names put into the text
    // must be those of the current visitors.
    EXPECT_NE(s.enemy_text[1]->text().find(*s.enemy_name[3]), std::string::npos);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1]));
    // The second line is visitor 3's, kept in its own slot.
    ASSERT_TRUE(run_until([&] { return s.enemy_text[3]; }));
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[3]));
    EXPECT_NE(s.enemy_text[3]->text().find(*s.enemy_name[1]), std::string::npos);
}

// Notes when each visitor starts up and when it reaches the ground floor, then compares the times.
// The landing is looked for only after the climb was seen, and by exact height.
TEST_F(Level1IntroTest, TheClimbsComeStrictlyOneAfterAnotherAndEachFadesItsBarsIn) {
    enter();
    gs().wave_number = 1;
    press_start();
    auto& s = gs();
    std::array<double, 4> up{}, landed{};
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 3; ++i) {
            if (!up[i] && s.enemy[i]->sequence() == "up") up[i] = plat::now_ms();
            if (up[i] && !landed[i] && s.enemy[i]->y == kGroundY) landed[i] = plat::now_ms();
        }
        return landed[3] > 0;
    }));
    // Both ends are seen only at whole frames, hence two frames of slack.
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(landed[i] - up[i], kClimbMs, plat::kFrameMs * 2);
    // The next climb must begin within a frame of the landing before it, which rules out both
    // overlap and a pause.
    EXPECT_NEAR(up[2], landed[1], plat::kFrameMs);
    EXPECT_NEAR(up[3], landed[2], plat::kFrameMs);
    // Visitor 1's bars are half faded in when visitor 2 is half way up.
    ASSERT_TRUE(s.enemy_healthbar_frame[1]);
    // Visitor 3 has landed by now, two climbs after visitor 1, so visitor 1's fade must be
    // complete.
    EXPECT_NEAR(s.enemy_healthbar_frame[1]->alpha, 1.0, 0.01);
    // Visitor 3's own fade starts last and needs its full length before the check.
    plat::run_for_ms(kBarFadeMs);
    EXPECT_NEAR(s.enemy_healthbar_frame[3]->alpha, 1.0, 0.01);
}

TEST_F(Level1IntroTest, TapsOnTheVisitorsDoNothingUntilTheLastClimbIsOver) {
    enter();
    press_start();
    auto& s = gs();
    // Asks the module afresh at each call, so the answer is the panel of that moment and not one
    // kept from before the tap.
    auto panel = [] { return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->stat_panel(); };
    ASSERT_TRUE(run_until([&] { return s.enemy[2]->sequence() == "up"; }));
    plat::inject_tap(s.enemy[1]->x, s.enemy[1]->y - 24);
    plat::step_frame();
    EXPECT_FALSE(panel());
    // The final line: the climbs are over, the group not handed over yet.
    ASSERT_TRUE(run_until([&] { return s.enemy_text[1] && s.enemy_text[1]->text() == level_1_lines::kW1Final; }));
    // Taps are accepted from the end of the climbs, not from the hand-over: the group has no move
    // under way and no room yet, and the panel still opens.
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    EXPECT_FALSE(s.enemy_room_pos[1]);
    // Its head: the hidden magic panel lies over the ground floor's feet.
    plat::inject_tap(s.enemy[1]->x, s.enemy[1]->y - 24);
    plat::step_frame();
    EXPECT_TRUE(panel());
}

namespace wave_one_line_three_follows_the_wifes_personality {

// The wife's personality and the reply expected from visitor 1.
struct Case {
    Personality wife;
    const char* answer;
};

class Level1IntroWaveOneLineThreeFollowsTheWifesPersonality : public Level1IntroTest,
                                                              public ::testing::WithParamInterface<Case> {};

TEST_P(Level1IntroWaveOneLineThreeFollowsTheWifesPersonality, Case) {
    const Case c = GetParam();
    enter();
    press_start();
    auto& s = gs();
    // Set after the start, because the set-up has run by then and would otherwise decide the
    // value, and before visitor 2 speaks.
    s.enemy_personality[2] = c.wife;
    ASSERT_TRUE(run_until([&] { return s.enemy_text[2]; }));
    EXPECT_EQ(s.enemy_text[2]->text(), level_1_lines::kW1Impression.of(c.wife));
    // Waiting for visitor 2's line to go keeps an earlier line of visitor 1 from being taken for
    // the answer.
    ASSERT_TRUE(run_until([&] { return !s.enemy_text[2] && s.enemy_text[1]; }));
    EXPECT_EQ(s.enemy_text[1]->text(), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Level1IntroTest, Level1IntroWaveOneLineThreeFollowsTheWifesPersonality,
                         ::testing::Values(Case{Personality::Curious, level_1_lines::kW1Answer.curious},
                                           Case{Personality::Coward, level_1_lines::kW1Answer.coward},
                                           Case{Personality::Brave, level_1_lines::kW1Answer.brave},
                                           Case{Personality::Joker, level_1_lines::kW1Answer.joker}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name_of(to_string(info.param.wife)));
                         });

}  // namespace wave_one_line_three_follows_the_wifes_personality

namespace the_three_hunters_wear_three_different_sheets {

class Level1IntroTheThreeHuntersWearThreeDifferentSheets : public Level1IntroTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level1IntroTheThreeHuntersWearThreeDifferentSheets, Case) {
    const int seed = GetParam();
    // Seeded before the level is entered, so that every random choice from there on follows from
    // the seed.
    plat::seed_random(static_cast<uint64_t>(seed));
    enter();
    gs().wave_number = 1;
    press_start();
    auto& s = gs();
    std::set<std::string> sheets;
    for (int i = 1; i <= 3; ++i) {
        // An unset type becomes 0 and fails the check below before it is used as an index.
        const int k = s.enemy_sprite_type[i].value_or(0);
        ASSERT_GE(k, 1);
        std::string sheet = "assets/graphics/gameplay/enemy_spritesheets/hunter/hunter_type_";
        // Types count from 1 and letters from a: type 3 gives hunter_type_c.png.
        sheet.append(1, "abc"[k - 1]).append(".png");
        EXPECT_EQ(s.enemy[i]->image, sheet);
        EXPECT_EQ(s.enemy_sprite_name[i], "hunter");
        sheets.insert(s.enemy[i]->image);
    }
    // A set drops duplicates, so three entries prove that no two hunters share a sheet.
    EXPECT_EQ(sheets.size(), 3u);
}

// The end of the range is left out: seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(
    Level1IntroTest, Level1IntroTheThreeHuntersWearThreeDifferentSheets, ::testing::Range<int>(1, 7),
    [](const ::testing::TestParamInfo<int>& info) { return row_name(info, case_name("seed", info.param)); });

}  // namespace the_three_hunters_wear_three_different_sheets

// The skip, at any moment of the intro, ends where the intro ends: the
// intro played out first, then again skipped `at` ms after the start (the
// button takes taps from 1300 ms).
namespace a_skip_at_any_moment_leaves_the_intros_end_state {

// The parameters are the wave and the time of the skip in milliseconds.
class Level1IntroASkipAtAnyMomentLeavesTheIntrosEndState
    : public Level1IntroTest, public ::testing::WithParamInterface<std::tuple<int, double>> {};

TEST_P(Level1IntroASkipAtAnyMomentLeavesTheIntrosEndState, Case) {
    const int wave = std::get<0>(GetParam());
    const double at = std::get<1>(GetParam());
    const EndState ran = play_intro(wave, std::nullopt);
    EXPECT_FALSE(ran.skip_button);
    EXPECT_EQ(ran.group_room, 3);
    // The same intro again from a fresh level, skipped this time.
    TearDown();
    // Torn down and set up by hand in the middle of the test; the framework's own final TearDown
    // then closes this second set-up.
    SetUp();
    EndState skipped = play_intro(wave, at);
    if (plat::now_ms() < at) return;  // the intro was over before
    EXPECT_EQ(skipped.x, ran.x);
    EXPECT_EQ(skipped.y, ran.y);
    EXPECT_EQ(skipped.rooms, ran.rooms);
    EXPECT_EQ(skipped.group_room, ran.group_room);
    // Only the number of bars is compared with the run played out; the skipped run's bars must
    // each be full, and a missing one, recorded as -1, fails there.
    EXPECT_EQ(skipped.bar_alpha.size(), ran.bar_alpha.size());
    for (double a : skipped.bar_alpha) EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_EQ(skipped.bodies, ran.bodies);
    EXPECT_TRUE(skipped.moving_flag && skipped.harvest_start && skipped.randomizer);
    EXPECT_FALSE(skipped.separated || skipped.skip_button || skipped.talking || skipped.timers);
    for (const auto& seq : skipped.sequence) EXPECT_EQ(seq, "standby");
    EXPECT_FALSE(gs().screen_fader);
    // The skip's facings.
    const std::vector<int> facings = wave == 1 ? std::vector<int>{-1, -1} : std::vector<int>{-1, -1, +1};
    // Compared with fixed values and not with the run played out: in wave 2 only visitor 3 faces
    // right.
    EXPECT_EQ(skipped.facings, facings);
}

// Two waves by seven moments make 14 cases, the earliest just after the button begins to take
// taps.
INSTANTIATE_TEST_SUITE_P(
    Level1IntroTest, Level1IntroASkipAtAnyMomentLeavesTheIntrosEndState,
    ::testing::Combine(::testing::Values(1, 2),
                       ::testing::Values(1400.0, 2500.0, 6000.0, 9000.0, 14000.0, 19000.0, 23000.0)),
    [](const ::testing::TestParamInfo<std::tuple<int, double>>& info) {
        // The cast to int keeps decimals out of the name: 2500.0 gives "wave 2 skipped at 2500".
        return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param)) + " skipped at " +
                                        std::to_string(static_cast<int>(std::get<1>(info.param)))));
    });

}  // namespace a_skip_at_any_moment_leaves_the_intros_end_state

}  // namespace
}  // namespace castle::testing
