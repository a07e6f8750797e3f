// Level 14's wave 1 intro: the priest and his acolytes, and the acolyte who
// quits (visitor 5, never one of the wave's visitors); the skip at each
// phase of it; the wave's controller settings.
#include <set>

#include "levels/level_14/level_14_lines.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level14_wave1_test {

namespace l = level_14_lines::w1;
// One past the wave's four visitors: the loops over 1 to 4 skip this slot, so each check on the
// quitter has to name it outright.
constexpr int kQuitter = 5;

// Shared base for the tests of this wave. The parameterized suites derive from it and add only
// their parameter type, so a helper placed here serves the plain and the parameterized tests
// alike.
class Level14Wave1Test : public Level14Test {
protected:
    // Returns as soon as the wave is started, with the intro still to be played. A test that wants
    // fixed random draws has to seed the generator before calling it.
    void start_wave_1() {
        enter();
        start_wave(1);
    }
    // Looks at the movement tween, not at the animation: a visitor whose sprite stands still on
    // the screen does not count, whatever sequence it shows.
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
};

namespace four_visitors_their_statistics_and_sheets_and_a_quitter_who_is_none {

class Level14Wave1FourVisitorsTheirStatisticsAndSheetsAndAQuitterWhoIsNone : public Level14Wave1Test, public ::testing::WithParamInterface<uint64_t> {};

// Reads everything straight after the start, with no frame stepped in between, so the statistics,
// sheets and group counts have to be in place before the intro moves at all.
TEST_P(Level14Wave1FourVisitorsTheirStatisticsAndSheetsAndAQuitterWhoIsNone, Case) {
    uint64_t seed = GetParam();
    // Must come before the start of the wave, because the sheets checked below are already chosen
    // when that call returns.
    plat::seed_random(seed);
    start_wave_1();
    auto& s = gs();
    EXPECT_EQ(s.scenario, ScenarioName::Wave1);
    EXPECT_EQ(s.enemy_number, 4);
    struct Row {
        const char* name;
        int group;
        double hp, atk, wrath, shock, paralyzer, slash;
    };
    // In visitor order, and visitors count from 1, so visitor i is rows[i - 1]. The group column
    // reads 1, 1, 2, 2, which is where the two living members per group further down come from.
    const Row rows[] = {{"priest", 1, 2500, 110, 0.1, 0.04, 3000, 6},
                        {"acolyte", 1, 1500, 100, 0.12, 0.06, 4000, 5},
                        {"acolyte", 2, 1700, 90, 0.12, 0.06, 4000, 5},
                        {"acolyte", 2, 1900, 80, 0.12, 0.06, 4000, 5}};
    // A set drops duplicates, so a size of 3 proves that the three acolytes wear three different
    // sheets. With sheets 2, 4 and 2 it would hold only two entries and the check would fail.
    std::set<int> acolyte_sheets;
    for (int i = 1; i <= 4; ++i) {
        const Row& r = rows[i - 1];
        EXPECT_EQ(s.enemy_sprite_name[i], r.name);
        EXPECT_EQ(s.enemy_group_id[i], r.group);
        EXPECT_EQ(s.enemy_healthpointmax[i], r.hp);
        EXPECT_EQ(s.enemy_ATK[i], r.atk);
        EXPECT_EQ(s.enemy_wrath_damage[i], r.wrath);
        EXPECT_EQ(s.enemy_shock_damage[i], r.shock);
        EXPECT_EQ(s.enemy_paralyzer_time[i], r.paralyzer);
        EXPECT_EQ(s.enemy_slash_chance[i], r.slash);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        if (i > 1) acolyte_sheets.insert(s.enemy_sprite_type[i].value_or(0));
    }
    // An unset sheet turns into 0 here and then fails the lower bound, so one range check covers
    // both a missing and a wrong number. The acolytes' sheets are handled the same way, with 4 as
    // their upper bound.
    const int priest_sheet = s.enemy_sprite_type[1].value_or(0);
    EXPECT_TRUE(priest_sheet >= 1 && priest_sheet <= 3);
    EXPECT_EQ(acolyte_sheets.size(), 3u);
    for (int k : acolyte_sheets) EXPECT_TRUE(k >= 1 && k <= 4);
    // The priest alone heals.
    EXPECT_EQ(s.enemy_skill_type[1], "healing");
    EXPECT_EQ(s.enemy_skill_type_num[1], 4);
    EXPECT_EQ(s.enemy_magicpointmax[1], 100);
    EXPECT_EQ(s.enemy_skill_damage[1], 0.15);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(s.enemy_magicpointmax[i]);
    // The opener is a visitor's number, not a place within the group: 1 and 3 are the first
    // members of the two groups.
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[2], 3);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_EQ(s.enemy_alive_in_group[2], 2);
    // The quitter walks in with them but is nobody the wave counts.
    ASSERT_TRUE(s.enemy[kQuitter]);
    EXPECT_EQ(s.enemy_sprite_name[kQuitter], "acolyte");
    EXPECT_FALSE(s.enemy_status[kQuitter]);
    EXPECT_FALSE(s.enemy_group_id[kQuitter]);
    // The sheet is an optional, so even a stored 0 would count as true and fail here; the
    // quitter's entry has to be left unset.
    EXPECT_FALSE(s.enemy_sprite_type[kQuitter]);
    EXPECT_FALSE(s.enemy_healthbar[kQuitter]);
    EXPECT_FALSE(s.enemy_magicbar[kQuitter]);
}

// Runs the whole check once per seed, so that the rule of distinct sheets is tried on several
// draws and not on a single lucky one.
INSTANTIATE_TEST_SUITE_P(
    Level14Wave1Test, Level14Wave1FourVisitorsTheirStatisticsAndSheetsAndAQuitterWhoIsNone, ::testing::Values(1u, 2u, 3u, 7u),
    [](const ::testing::TestParamInfo<uint64_t>& info) {
        uint64_t seed = info.param;
        return row_name(info, case_name("seed " + std::to_string(seed)));
    });

}  // namespace four_visitors_their_statistics_and_sheets_and_a_quitter_who_is_none

// Follows the played intro from the walk-in to the hand-over. Each wait starts where the last one
// ended, so the steps have to come in this order, and a line that came and went too early would be
// missed.
TEST_F(Level14Wave1Test, TheQuitterArguesRunsOffUnderItsBubbleAndThePriestSplitsTheRest) {
    start_wave_1();
    auto& s = gs();
    // An exact comparison on purpose: the walk has to end precisely on its target, and a near miss
    // would run into the time limit.
    ASSERT_TRUE(run_until([&] { return s.enemy[kQuitter]->x == W / 2.2 - 80; }, 15000));
    // A fixed 6000 ms plus the walk at 0.1 px per ms, so every 100 px of distance adds 1000 ms.
    // The 200 ms of slack covers the frame steps.
    EXPECT_NEAR(plat::now_ms(), 6000 + (W / 2.2 - 80 - ScenarioSharedLibrary::kEntryX) / 0.1, 200);
    plat::step_frame();
    EXPECT_EQ(said(kQuitter), l::kQuitterDoubts);
    const std::pair<int, const char*> talk[] = {{1, l::kPriestFaith},   {kQuitter, l::kQuitterFear},
                                                {1, l::kPriestDuty},    {kQuitter, l::kQuitterVows},
                                                {1, l::kPriestWarning}, {kQuitter, l::kQuitterLeaves}};
    // The copies in the capture list are needed because C++17 does not let a lambda capture a
    // structured binding by its plain name.
    for (const auto& [who, words] : talk) {
        ASSERT_TRUE(run_until([&, who = who, words = words] { return said(who) == words; }, 6000)) << words;
        // Every wait of the talk is in visitor 1's slot, where a skip finds it.
        if (who == 1) {
            EXPECT_TRUE(s.enemy_timer[1]);
        }
    }
    // The run: the bubble stays on the runner, frame after frame.
    EXPECT_EQ(facing(kQuitter), -1);
    // Taken before the 30 frames, as the starting point for the distance measured after them.
    const double x0 = s.enemy[kQuitter]->x;
    for (int f = 0; f < 30; ++f) {
        plat::step_frame();
        // Stops the test if the runner is already gone, since the next lines dereference its
        // sprite.
        ASSERT_TRUE(s.enemy[kQuitter]);
        EXPECT_EQ(s.enemy[kQuitter]->sequence(), "run");
        EXPECT_EQ(s.enemy_textbox[kQuitter]->x, s.enemy[kQuitter]->x);
        EXPECT_EQ(s.dialogue_arrow[kQuitter]->x, s.enemy[kQuitter]->x);
        EXPECT_EQ(s.enemy_text[kQuitter]->x, s.enemy[kQuitter]->x + 2);
    }
    // 30 frames of 1000 / 30 ms make 1000 ms, and at 0.14 px per ms that is 140 px. The start
    // minus the present place is positive because the run goes left, towards smaller x.
    EXPECT_NEAR(x0 - s.enemy[kQuitter]->x, 30 * 1000.0 / 30 * 0.14, 2);
    EXPECT_EQ(said(kQuitter), l::kQuitterLeaves);
    ASSERT_TRUE(run_until([&] { return !s.enemy[kQuitter]; }, 10000));
    EXPECT_FALSE(s.enemy_textbox[kQuitter]);
    EXPECT_FALSE(s.enemy_text[kQuitter]);
    plat::step_frame();
    EXPECT_EQ(said(1), l::kPriestAfter);
    // Then the climbs, and the last line with the three names.
    const std::string split = script::with_names(l::kSplitUp);
    // The expected text comes from the same helper the comparison relies on, so a helper that
    // filled in nothing could still agree with itself. Finding a visitor's name in it rules that
    // out.
    EXPECT_NE(split.find(s.enemy_name[2].value_or("?")), std::string::npos);
    ASSERT_TRUE(run_until([&] { return said(1) == split; }, 20000));
    EXPECT_TRUE(s.enemy_group_separated);
    // The rooms come with the hand-over: a trap in room 3 waits for it.
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    EXPECT_EQ(s.enemy_group_current_room[2], 0);
    // With the last line up, neither group may have an action of its own under way; the walks are
    // waited for only after this.
    EXPECT_FALSE(s.enemy_action_parallel[1] || s.enemy_action_parallel[2]);
    // Visitors 1 and 3 stand for their groups: both walking at once is the sign that the hand-over
    // is done and the rooms can be read.
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(3); }, 6000));
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    EXPECT_EQ(s.enemy_number, 4);
    EXPECT_FALSE(s.enemy[kQuitter]);
}

// Whenever the skip comes, the same end state: the four where the intro
// leaves them, the quitter gone with its bubble, the priest's magic bar.
namespace a_skip_at_each_phase_of_the_intro_gives_one_end_state {

class Level14Wave1ASkipAtEachPhaseOfTheIntroGivesOneEndState : public Level14Wave1Test, public ::testing::WithParamInterface<int> {};

// Plays the intro up to one phase, taps the skip, and compares the outcome with a single set of
// places, bars and rooms that does not depend on the phase.
TEST_P(Level14Wave1ASkipAtEachPhaseOfTheIntroGivesOneEndState, Case) {
    struct Phase {
        const char* name;
        std::function<bool()> reached;
        bool quitter_said_nothing;
    };
    const Phase phases[] = {
        {"before the quitter walks in", [] { return plat::now_ms() >= 1400; }, true},
        {"in its lines", [] { return said(kQuitter) == l::kQuitterFear; }, false},
        {"in its run", [] { return gs().enemy[kQuitter] && gs().enemy[kQuitter]->sequence() == "run"; }, false},
        {"mid-climb", [] { return gs().enemy[2] && gs().enemy[2]->sequence() == "up"; }, false},
        {"in the last line", [] { return gs().enemy_group_separated && said(1) != ""; }, false},
    };
    // The parameter counts from 1, so phase 1 is phases[0] and phase 5 is phases[4].
    const Phase& p = phases[GetParam() - 1];
    SCOPED_TRACE(p.name);
    start_wave_1();
    auto& s = gs();
    bool quitter_spoke = false;
    // The condition also keeps a record: it is polled while time runs, and the flag stays set once
    // the quitter has spoken, even if its bubble is gone by the time the phase is reached.
    ASSERT_TRUE(run_until([&] {
        quitter_spoke = quitter_spoke || said(kQuitter) != "";
        return p.reached();
    }, 90000));
    // Makes sure the first phase really lies before the quitter's lines, and the other four after
    // at least one of them.
    EXPECT_EQ(!quitter_spoke, p.quitter_said_nothing);
    tap_skip();
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return s.screen_fader && s.screen_fader->alpha == 1.0; }, 1500));
    plat::step_frame();
    EXPECT_FALSE(s.enemy[kQuitter]) << "gone at black";
    bool after = false;
    // In the played intro the priest's next line follows one frame after the quitter disappears.
    // The skip removes the quitter too, so this watches every poll until the release to see that
    // the removal does not set that line off.
    ASSERT_TRUE(run_until([&] {
        after = after || said(1) == l::kPriestAfter;
        return released();
    }, 3000));
    // The release is due 2000 ms after the tap; 70 ms is just over two frames of 33.3 ms.
    EXPECT_NEAR(plat::now_ms() - t0, 2000, 70);
    EXPECT_FALSE(after);
    const std::array<double, 4> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2};
    // -1 looks left and +1 right. Visitors 1 and 2 stand at the larger x and look left, 3 and 4
    // share the smaller x and look right, so the groups face each other.
    const std::array<int, 4> f = {-1, -1, +1, +1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(s.enemy[i]->x, x[i - 1], 3) << i;
        EXPECT_EQ(facing(i), f[i - 1]) << i;
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1.0);
        EXPECT_EQ(s.enemy_room_pos[i], 3);
        EXPECT_EQ(said(i), "");
    }
    EXPECT_EQ(s.enemy_magicbar[1]->alpha, 1.0);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(s.enemy_magicbar[i]);
    EXPECT_FALSE(s.enemy[kQuitter]);
    EXPECT_FALSE(s.enemy_textbox[kQuitter]);
    EXPECT_FALSE(s.enemy_text[kQuitter]);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    plat::step_frame();
    EXPECT_TRUE(walking(1) && walking(3)) << "both groups on their ways";
    // Nothing of the intro comes back later.
    run_ms(8000);
    EXPECT_FALSE(s.enemy[kQuitter]);
    EXPECT_EQ(s.enemy_number, 4);
    EXPECT_NE(said(1), l::kPriestAfter);
}

// The end of the range is left out, so this gives 1 to 5, one for each entry of the phase table. A
// sixth phase needs the bound raised to 7, or it would never run.
INSTANTIATE_TEST_SUITE_P(
    Level14Wave1Test, Level14Wave1ASkipAtEachPhaseOfTheIntroGivesOneEndState, ::testing::Range(1, 6),
    [](const ::testing::TestParamInfo<int>& info) { return row_name(info, case_name("phase", info.param)); });

}  // namespace a_skip_at_each_phase_of_the_intro_gives_one_end_state

TEST_F(Level14Wave1Test, LevelFourteenStartsAllFourWavesAndOpensInTheSelection) {
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(wave_code_ready(14, k)) << "wave " << k;
    EXPECT_TRUE(level_playable(14));
}

}  // namespace
}  // namespace castle::testing
