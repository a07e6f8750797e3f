// The level frame loop: what a frame does in each phase, the wave start and
// result hand-over, and the wave title's life.
#include <gtest/gtest.h>

#include "rules/castle_screen.h"
#include "tests/support/shell_harness.h"

namespace castle::testing {
namespace shell_frame_test {

// The stage height behind the expected positions: H / 2.45 is about 293.9 and H / 4.5 is 160.
constexpr double H = 720;

// Level 1 is already entered when a test body starts, so the call log holds the entry's own
// records. Tests that need the calls of one stretch remember the log's length first and read from
// there.
class FrameLoop : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        enter(1);
    }
    // Returns what a single frame logged, in order, by noting the log's length before the step.
    std::vector<std::string> one_frame() {
        const size_t mark = calls.size();
        plat::step_frame();
        return calls_since(mark);
    }
    // Compares the last children of the stage with the list by identity and in the given order,
    // the last entry being the topmost. The start is counted back from the end, so the stage must
    // hold at least as many children as the list has entries.
    static bool tail_of_stage(std::initializer_list<Ref> objs) {
        const auto& kids = plat::stage()->children();
        auto it = kids.end() - static_cast<long>(objs.size());
        for (const Ref& r : objs)
            if (*it++ != r.shared()) return false;
        return true;
    }
};

TEST_F(FrameLoop, AmuletPhaseFramesOnlyKeepTheBooks) {
    for (const Phase st :
         {Phase::AmuletPlacement, Phase::Amulet1Placement, Phase::Amulet2Placement, Phase::Amulet3Placement, Phase::AmuletPlaced}) {
        SCOPED_TRACE(st);
        gs().game_state = st;
        // 123 is far from the 293.9 a placing frame would set, so a frame that moved the window
        // would show.
        gs().eyes_of_evil_window->y = 123;
        // A new object lands on top of the stage. It stays last only if the frame raises nothing
        // above it.
        Ref later = plat::new_rect({}, 0, 0, 5, 5);
        // The whole log of the frame is compared, so one call more, or the two in the other order,
        // fails.
        EXPECT_EQ(one_frame(), (std::vector<std::string>{"level_shared_library.dynamic_time_system",
                                                         "level_shared_library.game_state_checker"}));
        EXPECT_EQ(gs().eyes_of_evil_window->y, 123);
        EXPECT_TRUE(tail_of_stage({later}));
    }
}

TEST_F(FrameLoop, OutsideTheAmuletPhaseTheWindowRisesToTheFront) {
    for (const Phase st : {Phase::TrapAndSummonPlacement, Phase::GasRoomPlacement, Phase::HeadlessPlacement, Phase::LevelRunning,
                           Phase::WaveResult, Phase::GameOver}) {
        SCOPED_TRACE(st);
        gs().game_state = st;
        // Covers the window again on each pass, so the window has to be raised in this very phase
        // and can't pass on the order left by the phase before.
        plat::new_rect({}, 0, 0, 5, 5);
        plat::step_frame();
        EXPECT_DOUBLE_EQ(gs().eyes_of_evil_window->y, H / 2.45);
        EXPECT_DOUBLE_EQ(gs().eyes_of_evil_text1->y, H / 2.45 + screen::kEyesKindsDy);
        EXPECT_DOUBLE_EQ(gs().eyes_of_evil_text2->y, H / 2.45 + screen::kEyesCountDy);
        EXPECT_TRUE(tail_of_stage({gs().eyes_of_evil_window, gs().eyes_of_evil_text1, gs().eyes_of_evil_text2}));
    }
}

TEST_F(FrameLoop, WaveStartShowsSoundCounterAndFadingTitle) {
    press_start(1);
    // Empties the sound log, so that the single entry expected below belongs to the wave's first
    // frame.
    plat::take_sound_log();
    plat::step_frame();
    auto sounds = plat::take_sound_log();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].sound, "sfx2");
    Ref banner = gs().wave_title, title = gs().wave_title_text;
    EXPECT_EQ(banner->image, "assets/graphics/GUI/wave_title.png");
    EXPECT_DOUBLE_EQ(banner->x, 1280 / 3.05);
    EXPECT_DOUBLE_EQ(banner->y, H / 4.5);
    EXPECT_DOUBLE_EQ(title->y, banner->y);
    EXPECT_EQ(title->font, "Calisto MT");
    EXPECT_EQ(title->font_size, 50);
    // Both objects exist from the first frame but start invisible; the fade-in has to be over
    // within the 2000 ms run below.
    EXPECT_EQ(banner->alpha, 0);
    EXPECT_EQ(title->alpha, 0);
    plat::run_for_ms(2000);
    EXPECT_EQ(banner->alpha, 1);
    EXPECT_EQ(title->alpha, 1);
}

// Three frames after one press give one scenario call, so the start hangs on the wave's state and
// not on the phase being seen again. The second press meets a Finished wave, and the count over
// the whole log stays at 1.
TEST_F(FrameLoop, AWaveStartsOnceAndAFinishedWaveNeverAgain) {
    press_start(1);
    plat::step_frames(3);
    EXPECT_EQ(calls_named(CallName::ScenarioWave).size(), 1u);
    // Makes the scripted controller end the wave when the next frame runs it.
    script.end_wave = true;
    plat::step_frame();
    EXPECT_EQ(scene(1).wave_state(1), LevelScene::WaveState::Finished);
    press_start(1);
    plat::step_frames(2);
    EXPECT_EQ(calls_named(CallName::ScenarioWave).size(), 1u);
}

TEST_F(FrameLoop, ResultIsHandedOverOnceInTheFrameTheControllerEndsTheWave) {
    press_start(1);
    plat::step_frame();
    script.end_wave = true;
    auto frame = without_frame_bookkeeping(one_frame());
    // Drops the counters' redraws, which are not the subject here. Searching backwards from
    // position 0 matches just a text that begins with the prefix, such as
    // "resources_number_creator.memory_cleanup".
    std::erase_if(frame, [](const std::string& c) { return c.rfind("resources_number_creator", 0) == 0; });
    // The controller comes before the result in the same frame, so the end it sets is handed over
    // at once and not a frame later.
    EXPECT_EQ(frame, (std::vector<std::string>{"level_shared_library.update_enemy_uibar_info(2)",
                                               "level_shared_library.misc_parallel_functions", "controller.wave(1)",
                                               "level_shared_library.wave_result(2)"}));
    EXPECT_EQ(scene(1).wave_state(1), LevelScene::WaveState::Finished);
    // From here on the log must show no further result, though the phase isn't changed by the
    // test.
    const size_t mark = calls.size();
    plat::step_frames(5);
    EXPECT_TRUE(calls_named(CallName::WaveResult, mark).empty());
}

TEST_F(FrameLoop, AGameOverGetsNoResult) {
    press_start(2);
    plat::step_frame();
    script.game_over = true;
    plat::step_frame();
    // Taken after the frame that ended the game. Thirty more frames must leave it unchanged, so
    // the controller is no longer run, and the wave stays Running because it was not finished.
    const int controller_calls = script.controller_calls;
    plat::step_frames(30);
    EXPECT_TRUE(calls_named(CallName::WaveResult).empty());
    EXPECT_EQ(scene(1).wave_state(2), LevelScene::WaveState::Running);
    EXPECT_EQ(script.controller_calls, controller_calls);
}

TEST_F(FrameLoop, RunningWithNoWaveNumberStartsNothingButRunsTheController) {
    // 0 and 5 lie just outside the waves 1 to 4, one on either side.
    for (int wave_number : {0, 5}) {
        SCOPED_TRACE(wave_number);
        gs().wave_number = wave_number;
        gs().game_state = Phase::LevelRunning;
        // The controller's argument follows the scenario, not the wave number: with Wave2 set it
        // is called with 2 while the number is 0 or 5.
        gs().scenario = ScenarioName::Wave2;
        EXPECT_EQ(without_frame_bookkeeping(one_frame()),
                  (std::vector<std::string>{"level_shared_library.misc_parallel_functions", "controller.wave(2)"}));
    }
}

// The title's two objects go 9000 ms after their wave's start, whatever
// happens to the wave, and each timer only touches its own wave's objects.
class TitleLife : public FrameLoop {
protected:
    // Clock reading just after the start frame. A later start overwrites it, so a test with two
    // waves must copy the first value.
    double started_ = 0;
    void start(int wave) {
        press_start(wave);
        plat::step_frame();
        started_ = plat::now_ms();
    }
    // Turns a time since the start into the time still to run, so steps taken in between don't
    // shift the target: run_until(9100) after run_until(8900) runs about 200 ms more. The target
    // must lie ahead of the clock.
    void run_until(double since_start) { plat::run_for_ms(started_ + since_start - plat::now_ms()); }
};

TEST_F(TitleLife, GoneAtNineSeconds) {
    start(1);
    Ref banner = gs().wave_title, title = gs().wave_title_text;
    // 8900 and 9100 stand 100 ms either side of the 9000 ms mark, which leaves room for the length
    // of a frame.
    run_until(8900);
    EXPECT_TRUE(banner);
    EXPECT_TRUE(title);
    EXPECT_LT(banner->alpha, 0.1);
    run_until(9100);
    // The test's own copies turn false too, because a Ref tells whether its object is still there,
    // not whether the variable was set.
    EXPECT_FALSE(banner);
    EXPECT_FALSE(title);
    EXPECT_FALSE(gs().wave_title);
    EXPECT_FALSE(gs().wave_title_text);
}

TEST_F(TitleLife, GoneAtNineSecondsAlsoWhenTheWaveEndedEarly) {
    start(1);
    Ref banner = gs().wave_title;
    script.end_wave = true;
    plat::step_frame();
    ASSERT_EQ(gs().game_state, Phase::WaveResult);
    run_until(8900);
    EXPECT_TRUE(banner);
    run_until(9100);
    EXPECT_FALSE(banner);
}

TEST_F(TitleLife, ANextWaveWithinNineSecondsKeepsItsOwnTitle) {
    start(1);
    Ref banner1 = gs().wave_title, title1 = gs().wave_title_text;
    script.end_wave = true;
    plat::step_frame();
    plat::run_for_ms(3000);
    // Kept before start(2) replaces started_, since the first title's end is still counted from
    // here.
    const double first = started_;
    start(2);
    Ref banner2 = gs().wave_title, title2 = gs().wave_title_text;
    ASSERT_NE(banner1, banner2);
    // The first title is now past its 9000 ms while the second is only about 6100 ms old and fully
    // visible.
    plat::run_for_ms(first + 9100 - plat::now_ms());
    EXPECT_FALSE(banner1);
    EXPECT_FALSE(title1);
    EXPECT_TRUE(banner2);
    EXPECT_TRUE(title2);
    // The first wave's timer must leave these two fields alone, as they already name the second
    // title.
    EXPECT_EQ(gs().wave_title, banner2);
    EXPECT_EQ(gs().wave_title_text, title2);
    EXPECT_EQ(banner2->alpha, 1);
    run_until(9100);
    EXPECT_FALSE(banner2);
    EXPECT_FALSE(gs().wave_title_text);
}

TEST_F(TitleLife, LeavingTheLevelRemovesItAtOnce) {
    start(3);
    Ref banner = gs().wave_title, title = gs().wave_title_text;
    run_until(7500);  // fading out
    plat::goto_scene("level_select");
    EXPECT_FALSE(banner);
    EXPECT_FALSE(title);
    EXPECT_EQ(plat::timer_count(), 0u);
    plat::run_for_ms(400);  // the level selection's own fade-in
    EXPECT_EQ(plat::tween_count(), 0u);
    // In all 7500 + 400 + 5000 = 12900 ms have passed since the start, well beyond the 9000 ms at
    // which a surviving timer would have fired.
    plat::run_for_ms(5000);
    EXPECT_FALSE(gs().wave_title);
}

}  // namespace
}  // namespace castle::testing
