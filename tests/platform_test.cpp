// The platform layer's contract as the game relies on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform_test {

// Drives the engine by hand: a test builds objects, registers callbacks or queues input, steps a
// chosen number of frames and compares what the callbacks recorded with exact frame numbers. No
// wall clock is involved. A frame is 1000/30 ms, so 3 frames make 100 ms and 30 make 1000 ms, and
// most expected numbers below follow from that. The engine's state is global and outlives a test,
// so it is reset on both sides of each one, and tests that count frames over several cases reset
// between the cases too. note() stamps an entry with the current frame number, so the log shows
// both order and timing.
class Platform : public ::testing::Test {
protected:
    void SetUp() override { plat::reset(); }
    // Runs while the fixture's members still exist, so callbacks that captured this fixture are
    // dealt with before its log is destroyed.
    void TearDown() override { plat::reset(); }
    std::vector<std::string> log;
    void note(const std::string& s) { log.push_back(s + "@" + std::to_string(plat::frame_count())); }
};

// ---------------------------------------------------------------- frame order

TEST_F(Platform, FrameRunsInputTweensTimersSpritesListenersInThatOrder) {
    // Position is the centre by default, so this 20 by 20 box covers 0 to 20 both ways and a tap
    // at 10, 10 lands in its middle.
    auto box = plat::new_rect({}, 10, 10, 20, 20);
    box->on_tap([&](const plat::Event&) {
        note("tap");
        return true;
    });
    auto sheet = plat::make_sheet("s.png", 10, 10, 2, 20, 10);
    // One frame of 10 ms played once is over within the first 33.3 ms step, so "ended" must arrive
    // in frame 1 along with everything else.
    auto sp = plat::new_sprite({}, sheet, {{.name = "a", .start = 1, .count = 1, .time = 10, .loop_count = 1}});
    // Moves the sprite off the box, which it would otherwise cover at the point of the tap.
    sp->x = 500;
    sp->on_sprite([&](const plat::Event& e) {
        if (e.phase == "ended") note("sprite");
        return false;
    });
    sp->play();
    plat::tween(box, {.x = 50, .time = 0, .on_complete = [&] { note("tween"); }});
    plat::timer(0, [&] { note("timer"); });
    plat::add_frame_listener([&] { note("frame"); });
    // The tap is queued last and the sprite was started before the tween and the timer, so the
    // expected log can come only from the phases of the frame, not from the order in which things
    // were set up.
    plat::inject_tap(10, 10);
    EXPECT_TRUE(log.empty()) << "nothing runs inside the creating call";
    plat::step_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"tap@1", "tween@1", "timer@1", "sprite@1", "frame@1"}));
}

TEST_F(Platform, TimerOfTweenLengthSeesTheTweenArrived) {
    auto box = plat::new_rect({}, 0, 0, 10, 10);
    // Starts at a value the tween cannot produce, so a timer that never fired would show.
    double seen = -1;
    // The lengths cover exact multiples of a frame (100 ms is 3 frames, 1000 ms is 30), one a hair
    // under 10 frames (333.3 ms) and one shorter than a single frame. If tweens and timers rounded
    // their time differently, one of these would end a frame apart.
    for (double len : {100.0, 1000.0, 333.3, 5.0}) {
        box->x = 0;
        plat::tween(box, {.x = 640, .time = len});
        // Both fall due in the same frame, and tweens run before timers, so the callback must read
        // the final position and not the one before last.
        plat::timer(len, [&] { seen = box->x; });
        // The extra 100 ms gives three more frames, so both have finished before the next length
        // puts the box back to 0.
        plat::run_for_ms(len + 100);
        EXPECT_DOUBLE_EQ(seen, 640) << "length " << len;
    }
}

TEST_F(Platform, TimersFireByDueTimeThenCreationOrder) {
    // Created in the order b, a, c, d but expected as a, d, b, c. 50 and 60 ms are both reached in
    // frame 2, at 66.7 ms, where the earlier due time goes first; the two of 100 ms share frame 3,
    // where the one created first goes first.
    plat::timer(100, [&] { log.push_back("b100"); });
    plat::timer(50, [&] { log.push_back("a50"); });
    plat::timer(100, [&] { log.push_back("c100"); });
    plat::timer(60, [&] { log.push_back("d60"); });  // same frame as a50
    plat::step_frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a50", "d60", "b100", "c100"}));
}

TEST_F(Platform, TimerFiresOnFirstFrameAtOrAfterDue) {
    struct Case {
        double delay;
        // Frame n stands at n times 33.33 ms. So 33.3 still fits frame 1 while 34 needs frame 2,
        // and 1000 is reached exactly at frame 30 while 1001 waits for 31. 7000 at frame 210 would
        // slip a frame if small errors added up step by step without being allowed for.
        int frame;
    } cases[] = {{0, 1}, {1, 1}, {33.3, 1}, {34, 2}, {1000, 30}, {1001, 31}, {7000, 210}};
    for (auto c : cases) {
        // Sets the frame count back to 0, which lets the expected frame be given as an absolute
        // number.
        plat::reset();
        int64_t fired = -1;
        plat::timer(c.delay, [&] { fired = plat::frame_count(); });
        // Runs two frames past the expected one: a late firing is then reported with its real
        // frame, and a second firing would overwrite the first.
        plat::step_frames(c.frame + 2);
        EXPECT_EQ(fired, c.frame) << "delay " << c.delay;
    }
}

TEST_F(Platform, TimerCancelAndCancelAll) {
    auto a = plat::timer(10, [&] { log.push_back("a"); });
    plat::timer(10, [&] { log.push_back("b"); });
    plat::cancel(a);
    plat::cancel(a);  // twice is harmless
    plat::step_frame();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    plat::cancel(a);  // after firing too
    plat::timer(10, [&] { log.push_back("c"); });
    // The timer just made would have been due in the very next frame, so three frames without a
    // "c" show it is gone.
    plat::cancel_all_timers();
    plat::step_frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(Platform, OverwritingAHandleDoesNotCancel) {
    // A handle is a plain value naming the timer, not its owner. Both timers are due in frame 1,
    // and they run in order of due time, 10 before 20.
    plat::TimerId h = plat::timer(10, [&] { log.push_back("first"); });
    h = plat::timer(20, [&] { log.push_back("second"); });
    plat::step_frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Platform, ZeroTimerCreatedInATimerFiresNextFrame) {
    plat::timer(0, [&] {
        note("outer");
        // If a timer made during the timer pass were looked at in that same pass, a callback that
        // keeps making zero timers would never let the frame end.
        plat::timer(0, [&] { note("inner"); });
    });
    plat::step_frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1", "inner@2"}));
}

// Due at once, a timer or a tween made in any phase of a frame is first
// looked at in the next frame, and then fires.
enum class Phase { input, tweens, timers, sprites, listeners };
// Serves as the second test parameter. Being a type of its own, it can be picked out of the
// parameter tuple by type, as Phase can.
enum class Made { timer, tween };
// Joins the fixture, with its log and resets, to a parameter: the phase in which something is
// made, and whether that is a timer or a tween.
class ZeroLength : public Platform, public ::testing::WithParamInterface<std::tuple<Phase, Made>> {};

TEST_P(ZeroLength, MadeInAnyPhaseFiresInTheNextFrame) {
    // Callbacks such as the frame listener and the sprite listener may be called more than once.
    // The flag lets just the first call make something, so "fired" is expected exactly once.
    bool made = false;
    auto other = plat::new_rect({}, 500, 500, 20, 20);
    // Captures by reference, so a copy of it stored as a callback still shares the one flag and
    // the one target object.
    auto make = [&] {
        if (made) return;
        made = true;
        if (std::get<Made>(GetParam()) == Made::timer) plat::timer(0, [&] { note("fired"); });
        else plat::tween(other, {.x = 0, .time = 0, .on_complete = [&] { note("fired"); }});
    };
    auto box = plat::new_rect({}, 10, 10, 20, 20);
    // Arranges for make to be called during the chosen phase of frame 1. The zero-length tween and
    // timer used for this are themselves due in that frame.
    switch (std::get<Phase>(GetParam())) {
        case Phase::input:
            box->on_tap([&](const plat::Event&) {
                make();
                return true;
            });
            plat::inject_tap(10, 10);
            break;
        case Phase::tweens: plat::tween(box, {.x = 50, .time = 0, .on_complete = make}); break;
        case Phase::timers: plat::timer(0, make); break;
        case Phase::sprites: {
            auto sheet = plat::make_sheet("s.png", 10, 10, 2, 20, 10);
            auto sp = plat::new_sprite({}, sheet, {{.name = "a", .start = 1, .count = 1, .time = 10, .loop_count = 1}});
            // Reacts to whichever sprite event comes first, since only being inside the sprite
            // phase matters here.
            sp->on_sprite([&](const plat::Event&) {
                make();
                return false;
            });
            sp->play();
            break;
        }
        case Phase::listeners: plat::add_frame_listener(make); break;
    }
    plat::step_frame();
    EXPECT_TRUE(made);
    // The telling case is input: the tween and timer phases of frame 1 are still to come when the
    // new one is made, and yet it must not run in them.
    EXPECT_TRUE(log.empty());
    // Frame 2 is where it should fire, and frame 3 would show a late or repeated firing.
    plat::step_frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"fired@2"}));
}
// Five phases by two kinds give ten runs, each with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Phases, ZeroLength,
                         ::testing::Combine(::testing::Values(Phase::input, Phase::tweens, Phase::timers,
                                                              Phase::sprites, Phase::listeners),
                                            ::testing::Values(Made::timer, Made::tween)));

// ---------------------------------------------------------------- tweens

TEST_F(Platform, TweenCallbacks) {
    struct Case {
        const char* what;
        double delay, time;
        // The delay ends first and the time counts from there. A delay of 100 ms ends in frame 3,
        // and 1000 plus 1000 ms starts in frame 30 and completes in frame 60. 66.7 ms is just over
        // two frames, so it completes in frame 3. Without a delay the start comes in frame 1.
        int start_frame, complete_frame;
    } cases[] = {
        {"0 ms runs both next frame", 0, 0, 1, 1},
        {"delay then 0 ms", 100, 0, 3, 3},
        {"plain", 0, 100, 1, 3},
        {"delay and time", 1000, 1000, 30, 60},
        {"fractional", 0, 66.7, 1, 3},
    };
    for (auto c : cases) {
        plat::reset();
        auto o = plat::new_rect({}, 0, 0, 1, 1);
        int64_t started = -1, completed = -1;
        plat::tween(o, {.x = 100,
                        .time = c.time,
                        .delay = c.delay,
                        .on_start = [&] { started = plat::frame_count(); },
                        .on_complete = [&] { completed = plat::frame_count(); }});
        // Ten frames beyond the latest completion, frame 60.
        plat::step_frames(70);
        EXPECT_EQ(started, c.start_frame) << c.what;
        EXPECT_EQ(completed, c.complete_frame) << c.what;
        EXPECT_DOUBLE_EQ(o->x, 100) << c.what;
    }
}

TEST_F(Platform, TweenIsLinearAndReadsStartWhenDelayEnds) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    // The start value must not be read when the tween is created: that would be 0, and the object
    // would jump back from 200 when the delay ends.
    plat::tween(o, {.x = 300, .time = 100, .delay = 100});
    o->x = 200;  // moved before the tween begins
    plat::step_frames(3);  // 100 ms: the delay just ended
    EXPECT_NEAR(o->x, 200, 1e-9);
    plat::step_frames(1);
    // One frame is a third of the 100 ms, and the way left from 200 to 300 is 100, so x is about
    // 233.33.
    EXPECT_NEAR(o->x, 200 + 100 * (1000.0 / 30) / 100, 1e-6);
}

TEST_F(Platform, CancelledTweenNeverCallsBack) {
    struct Case {
        const char* what;
        // Two frames are 66.7 of the 200 ms of delay; three frames are 100 of the 300 ms of
        // movement. With 0 the tween is cancelled before a frame has looked at it.
        int cancel_after;
        double delay;
    } cases[] = {{"before first frame", 0, 0}, {"during delay", 2, 200}, {"mid-way", 3, 0}};
    for (auto c : cases) {
        plat::reset();
        auto o = plat::new_rect({}, 0, 0, 1, 1);
        bool any = false;
        // The start callback counts only for the case with a delay. The tween cancelled mid-way
        // has rightly started in frame 1, so its start must not be held against it.
        auto h = plat::tween(o, {.x = 100,
                                 .time = 300,
                                 .delay = c.delay,
                                 .on_start = [&] { any = c.delay > 0 ? true : any; },
                                 .on_complete = [&] { any = true; }});
        plat::step_frames(c.cancel_after);
        plat::cancel(h);
        // Checked before another frame runs: a cancelled handle reads as not running at once.
        EXPECT_FALSE(plat::tween_running(h));
        // 1000 ms, well past the 500 ms that the longest case would have needed.
        plat::step_frames(30);
        EXPECT_FALSE(any) << c.what;
    }
}

TEST_F(Platform, CancelTweensOfObjectIncludesDelayedOnes) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    auto other = plat::new_rect({}, 0, 0, 1, 1);
    int done = 0;
    // Tweens of o add 1 and the tween of other adds 10, so the final number tells whose callbacks
    // ran: 10 means the other's alone.
    plat::tween(o, {.x = 10, .time = 100, .delay = 500, .on_complete = [&] { ++done; }});
    plat::tween(o, {.alpha = 0, .time = 100, .on_complete = [&] { ++done; }});
    plat::tween(other, {.x = 10, .time = 100, .on_complete = [&] { done += 10; }});
    plat::cancel_tweens(o);
    plat::step_frames(30);
    EXPECT_EQ(done, 10);
    // Made after cancel_tweens, to give cancel_all_tweens something to drop; the sum must still be
    // 10 after 333 ms.
    plat::tween(o, {.x = 10, .time = 100, .on_complete = [&] { ++done; }});
    plat::cancel_all_tweens();
    plat::step_frames(10);
    EXPECT_EQ(done, 10);
}

// Stopped, an object stays where it is while its tweens run their time: they
// start and end when they would have, and a fade still fades; another's
// tweens still move it.
TEST_F(Platform, StopMovingKeepsTheTweensTimeAndCallbacksButNotTheMove) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    auto other = plat::new_rect({}, 0, 0, 1, 1);
    int64_t started = -1, walked = -1, delayed = -1;
    // After 3 frames, a tenth of the time, this has brought o to about x 10 and y 5, which is
    // where it is stopped.
    plat::tween(o, {.x = 100, .y = 50, .time = 1000, .on_complete = [&] { walked = plat::frame_count(); }});
    // Its delay ends in frame 6, at 200 ms, and its time in frame 21, at 700 ms. It is still
    // waiting when o is stopped, and must then start and complete on schedule without moving
    // anything.
    plat::tween(o, {.x = 300,
                    .time = 500,
                    .delay = 200,
                    .on_start = [&] { started = plat::frame_count(); },
                    .on_complete = [&] { delayed = plat::frame_count(); }});
    plat::tween(o, {.alpha = 0, .time = 1000});
    plat::tween(other, {.x = 100, .time = 1000});
    plat::step_frames(3);
    const double x = o->x, y = o->y;
    EXPECT_GT(x, 0);
    // Cancelling the tweens instead would lose the completion callbacks, and code that waits for a
    // walk to end would wait for ever.
    plat::stop_moving(o);
    plat::step_frames(60);
    // Compared exactly, since a tween that still wrote to the position even once would change it.
    EXPECT_EQ(o->x, x);
    EXPECT_EQ(o->y, y);
    EXPECT_EQ(o->alpha, 0);
    EXPECT_EQ(other->x, 100);
    EXPECT_EQ(walked, 30);
    EXPECT_EQ(started, 6);
    EXPECT_EQ(delayed, 21);
    plat::stop_moving({});  // nothing to stop
}
// Held, an object's moves stand still with their time: the walk, a delay,
// a move made while held and the timer of a move go on once it is let go,
// each as late as the hold lasted, from where it stood; a fade, a plain
// timer and another's walk run on meanwhile.
TEST_F(Platform, AHoldStandsAnObjectsMovesStillAndGivesThemBackLater) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    auto other = plat::new_rect({}, 0, 0, 1, 1);
    int64_t walked = -1, started = -1, delayed = -1, made = -1, timed = -1, plain = -1;
    // Left alone, this would complete in frame 30. The hold lasts from frame 3 to frame 63, which
    // is 60 frames, so it completes in frame 90.
    plat::tween(o, {.x = 100, .y = 50, .time = 1000, .on_complete = [&] { walked = plat::frame_count(); }});
    plat::tween(o, {.x = 300,
                    .time = 500,
                    .delay = 200,
                    .on_start = [&] { started = plat::frame_count(); },
                    .on_complete = [&] { delayed = plat::frame_count(); }});
    plat::tween(o, {.alpha = 0, .time = 1000});
    plat::tween(other, {.x = 100, .time = 1000});
    // Tied to the moves of o, so it is delayed by the hold: due in frame 15 and fired in frame 75.
    // The plain timer of the same length still fires in frame 15.
    plat::move_timer(o, 500, [&] { timed = plat::frame_count(); });
    plat::timer(500, [&] { plain = plat::frame_count(); });
    plat::step_frames(3);
    EXPECT_TRUE(plat::being_moved(o));
    plat::hold_moves(o);
    // Holds do not nest, so the single release further down is enough to end this one.
    plat::hold_moves(o);  // held already: nothing more
    EXPECT_TRUE(plat::moves_held(o));
    EXPECT_FALSE(plat::moves_held(other));
    const double x = o->x, y = o->y;
    EXPECT_GT(x, 0);
    // Made in frame 3 with 3 frames to run, none of which may pass while o is held. They are
    // frames 64 to 66.
    plat::tween(o, {.y = 0, .time = 100, .on_complete = [&] { made = plat::frame_count(); }});
    int64_t made_timed = -1;
    plat::step_frames(30);
    // Made in frame 33, halfway through the hold. Being due at once, it fires in frame 64, the
    // first after the release; had the full 60 frames of the hold been added to it, it would come
    // 30 frames too late.
    plat::move_timer(o, 0, [&] { made_timed = plat::frame_count(); });
    plat::step_frames(30);
    EXPECT_EQ(o->x, x);
    EXPECT_EQ(o->y, y);
    EXPECT_EQ(o->alpha, 0) << "a fade goes on";
    EXPECT_EQ(other->x, 100);
    EXPECT_EQ(plain, 15);
    // Still -1 after 60 held frames, although without the hold these callbacks would have come by
    // now.
    EXPECT_EQ(walked, -1);
    EXPECT_EQ(started, -1);
    EXPECT_EQ(made, -1);
    EXPECT_EQ(timed, -1);
    EXPECT_EQ(made_timed, -1);
    EXPECT_TRUE(plat::being_moved(o)) << "standing still, still on its way";
    // Frame 63. From here each move has exactly the time left that it had when the hold took it.
    plat::release_moves(o);
    EXPECT_FALSE(plat::moves_held(o));
    plat::step_frames(1);
    EXPECT_GT(o->x, x) << "on from where it stood";
    plat::step_frames(60);
    EXPECT_EQ(walked, 90);
    // The delay would have ended in frame 6 and the move in frame 21; both are shifted by the same
    // 60 frames.
    EXPECT_EQ(started, 66);
    EXPECT_EQ(delayed, 81);
    EXPECT_EQ(made, 66);
    EXPECT_EQ(timed, 75);
    EXPECT_EQ(made_timed, 64) << "made while held, held from its making";
    // Two tweens write x. The one towards 300 was made later and wins while both run, but it is
    // over in frame 81, and the walk goes on writing until frame 90 and so leaves 100.
    EXPECT_EQ(o->x, 100) << "the walk ends last";
    EXPECT_FALSE(plat::being_moved(o));
    plat::release_moves(o);  // not held: nothing
    plat::hold_moves({});
    EXPECT_FALSE(plat::moves_held({}));
}

// A move waiting out its delay is not under way until the delay is over;
// one paused by its handle is not under way; a removed object's hold ends
// with it, and the timers of its moves still come.
TEST_F(Platform, MovesUnderWayAndAHoldThatEndsWithItsObject) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    const auto h = plat::tween(o, {.x = 100, .time = 100, .delay = 100});
    EXPECT_FALSE(plat::being_moved(o));
    plat::tween(o, {.alpha = 0, .time = 100});
    plat::step_frames(3);
    // Three frames are the whole 100 ms of delay, so the move counts as under way in the very
    // frame its delay ends.
    EXPECT_TRUE(plat::being_moved(o));
    plat::pause(h);
    EXPECT_FALSE(plat::being_moved(o));
    plat::cancel(h);
    int64_t timed = -1;
    // Made in frame 3 and due in frame 6 if nothing held it. The object is held at once, so none
    // of its three frames has passed.
    plat::move_timer(o, 100, [&] { timed = plat::frame_count(); });
    plat::hold_moves(o);
    plat::step_frames(10);
    EXPECT_EQ(timed, -1);
    // Removed in frame 13 without a release. The hold still covers frame 14, 11 frames in all, so
    // the timer due in frame 6 fires in frame 17.
    plat::remove(o);
    plat::step_frames(10);
    EXPECT_EQ(timed, 17) << "as late as the hold lasted, to the frame after the removal";
}

TEST_F(Platform, PauseFreezesDelayAndProgressUntilResumed) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    int64_t started = -1, completed = -1;
    auto h = plat::tween(o, {.x = 100,
                             .time = 100,
                             .delay = 100,
                             .on_start = [&] { started = plat::frame_count(); },
                             .on_complete = [&] { completed = plat::frame_count(); }});
    // One frame uses up a third of the 100 ms delay before the pause.
    plat::step_frames(1);
    plat::pause(h);
    plat::step_frames(30);
    EXPECT_EQ(started, -1) << "a paused delay does not run out";
    plat::resume(h);
    plat::step_frames(3);  // 2 more delay frames, then start
    // Paused in frame 1 and resumed in frame 31, so the two frames of delay still owed are 32 and
    // 33.
    EXPECT_EQ(started, 33);
    plat::pause(h);
    // Frame 34, one frame into the move. The pause must keep this progress as it is, neither
    // jumping ahead nor starting over.
    const double x = o->x;
    plat::step_frames(10);
    EXPECT_EQ(o->x, x);
    EXPECT_EQ(completed, -1);
    plat::resume(h);
    // The two thirds of the move still left need two frames, so five are ample, and completion
    // must come after the second pause.
    plat::step_frames(5);
    EXPECT_EQ(o->x, 100);
    EXPECT_GT(completed, 43);
    plat::resume(h);  // on a finished handle: nothing
    plat::pause(h);
}

// An emitter's end, or a listener's, removes its object through a plain
// reference, where the parent may hold the only strong one.
TEST_F(Platform, AnObjectOnlyItsParentHoldsIsRemovedWithItsChildren) {
    auto g = plat::new_group();
    auto c = plat::new_rect(g, 0, 0, 10, 10);
    // A raw pointer taken before the handle is dropped. It stays valid because the stage, as
    // parent, still owns the group.
    plat::Obj* held_by_the_stage_alone = g.get();
    g.reset();
    // Detaching the group from its parent gives up the last strong reference while remove() is
    // still running on it, so the method has to finish with the children before the object may go.
    held_by_the_stage_alone->remove();
    EXPECT_TRUE(c->removed()) << "its child goes with it";
    // A Ref to a removed object tests as empty even while it keeps the object's memory alive,
    // which is why the line above can still call into it.
    EXPECT_FALSE(c);
}

TEST_F(Platform, RemovingAnObjectDropsItsTweensAndListenersSilently) {
    auto g = plat::new_group();
    auto o = plat::new_rect(g, 0, 0, 10, 10);
    bool called = false;
    auto h = plat::tween(o, {.x = 100, .time = 100, .on_complete = [&] { called = true; }});
    o->on_tap([&](const plat::Event&) {
        called = true;
        return true;
    });
    // A second handle to the same object, as a game object might keep in a field. It must turn
    // empty through the removal alone, without being assigned.
    plat::Ref field = o;
    g->remove();  // removes the child with it
    g->remove();  // idempotent
    EXPECT_FALSE(field);
    EXPECT_TRUE(field == nullptr);
    // The tween reads as not running at once, without waiting for a frame to sweep it up.
    EXPECT_FALSE(plat::tween_running(h));
    // Taps the spot where the object stood. Together with the ten frames, longer than the tween,
    // this gives each callback its chance to run wrongly.
    plat::inject_tap(0, 0);
    plat::step_frames(10);
    EXPECT_FALSE(called);
    plat::remove(field);  // on an empty field: harmless
}

TEST_F(Platform, TweensMadeByATweensCallbackLeaveTheOthersOnTheirWay) {
    auto first = plat::new_rect({}, 0, 0, 1, 1);
    auto last = plat::new_rect({}, 0, 0, 1, 1);
    std::vector<plat::Ref> more;
    for (int i = 0; i < 200; ++i) more.push_back(plat::new_rect({}, 0, 0, 1, 1));
    // The start callback runs in frame 1 while the engine is going through its tweens. Adding 200
    // at that point can reallocate the list, so a reference or iterator held across the callback
    // would point at freed memory.
    plat::tween(first, {.x = 90, .time = 100, .on_start = [&] {
                            // Enough to move the engine's lists elsewhere.
                            for (auto& o : more) plat::tween(o, {.y = 30, .time = 100});
                        }});
    // Comes after first in the list, so it shows whether the pass finds its place again once the
    // list has grown.
    plat::tween(last, {.alpha = 0, .time = 100});
    plat::step_frame();
    // A third of the way to 90 after one frame of three: the tween whose callback changed the list
    // still gets its own step.
    EXPECT_DOUBLE_EQ(first->x, 30);
    EXPECT_DOUBLE_EQ(last->alpha, 1 - 1.0 / 3);
    EXPECT_EQ(more.back()->y, 0) << "first moved in the next frame";
    plat::step_frame();
    // The tweens added in frame 1 take their first step in frame 2, a third of the way to 30.
    for (auto& o : more) ASSERT_DOUBLE_EQ(o->y, 10);
    EXPECT_DOUBLE_EQ(first->x, 60);
    // The added tweens write y and this one writes x, so a y other than 0 would mean that a write
    // went to the wrong object.
    EXPECT_EQ(first->y, 0);
}

TEST_F(Platform, AnObjectMadeWhereADroppedOneWasStartsAfresh) {
    auto old = plat::new_rect({}, 7, 8, 1, 1);
    old->alpha = 0.5;
    // Far from finished at removal. If its writes or its state stayed with the row, they would
    // reach the next object placed there.
    plat::tween(old, {.x = 100, .time = 1000});
    const uint32_t row = old->place_row();
    // Takes a row of its own beside the one to be reused, to show that a neighbour is left alone.
    auto keep = plat::new_rect({}, 1, 2, 1, 1);
    old->remove();
    old.reset();
    plat::step_frame();  // its tween let go of it
    auto fresh = plat::new_rect({}, 3, 4, 1, 1);
    // A precondition of the test: on any other row, the checks that follow would prove nothing
    // about reuse.
    ASSERT_EQ(fresh->place_row(), row) << "the dropped object's place is reused";
    EXPECT_EQ(fresh->x, 3);
    EXPECT_EQ(fresh->y, 4);
    EXPECT_EQ(fresh->alpha, 1);
    plat::tween(fresh, {.x = 30, .time = 100});
    plat::step_frames(3);
    EXPECT_DOUBLE_EQ(fresh->x, 30) << "a removed object's mark went with it";
    EXPECT_EQ(keep->x, 1);
    EXPECT_EQ(keep->y, 2);
}

TEST_F(Platform, LastWriterWinsForTwoTweensOfOneProperty) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    plat::tween(o, {.x = 100, .time = 1000});
    // Made second, so it writes x second in each frame they share. In frame 3 the first tween
    // writes 10 and this one then writes -100.
    plat::tween(o, {.x = -100, .time = 100});
    plat::step_frames(3);
    EXPECT_LT(o->x, 0);
}

// ---------------------------------------------------------------- scopes

TEST_F(Platform, ChainsInheritTheirScopeAndCancelWithIt) {
    auto o = plat::new_rect({}, 0, 0, 1, 1);
    const plat::ScopeId wave = plat::new_scope();
    {
        // The guard sets the current scope until the end of the block, so the timer made here
        // belongs to wave.
        plat::ScopeGuard g(wave);
        plat::timer(10, [&] {
            log.push_back("step1");
            // By the time this runs, in frame 1, the guard is long gone. The new timer and tween
            // still join wave, because a callback runs in the scope its timer was made in. Without
            // that, cancelling a wave would miss the later steps of its chains.
            plat::timer(500, [&] { log.push_back("step2"); });
            plat::tween(o, {.x = 5, .time = 500, .on_complete = [&] { log.push_back("walked"); }});
        });
    }
    // Made outside the guard, so it must survive the cancellation and fire in frame 18.
    plat::timer(600, [&] { log.push_back("outside"); });
    plat::step_frames(2);
    plat::cancel_scope(wave);
    // Reaches frame 32, past 1000 ms, by which time both the cancelled steps and the outside timer
    // would have fired.
    plat::step_frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"step1", "outside"}));
}

// ---------------------------------------------------------------- input

TEST_F(Platform, TapsGoTopMostFirstAndStopWhenConsumed) {
    struct Case {
        const char* what;
        bool top_consumes;
        bool top_visible;
        double top_alpha;
        std::vector<std::string> expect;
    } cases[] = {
        {"consumed by the top", true, true, 1, {"top"}},
        {"falls through", false, true, 1, {"top", "bottom"}},
        {"hidden objects get nothing", true, false, 1, {"bottom"}},
        {"transparent objects are hit", true, true, 0, {"top"}},
    };
    for (const auto& c : cases) {
        plat::reset();
        std::vector<std::string> got;
        // The two boxes span 75 to 125 and 85 to 135 both ways, so the tap at 105 is inside both.
        // The one created later lies on top.
        auto bottom = plat::new_rect({}, 100, 100, 50, 50);
        auto top = plat::new_rect({}, 110, 110, 50, 50);
        top->visible = c.top_visible;
        // Alpha does not affect hits: a fully transparent object still takes taps, while visible =
        // false takes it out.
        top->alpha = c.top_alpha;
        bottom->on_tap([&](const plat::Event&) {
            got.push_back("bottom");
            return true;
        });
        top->on_tap([&](const plat::Event&) {
            got.push_back("top");
            return c.top_consumes;
        });
        plat::inject_tap(105, 105);
        plat::step_frame();
        EXPECT_EQ(got, c.expect) << c.what;
    }
}

// A tap reaches only objects that listen, so it looks among them rather than
// walking the whole tree; over random trees (nested and hidden groups,
// mirrored and anchored leaves, objects raised, removed and listening again)
// it must ask them in the order the walk finds them under the point.
TEST_F(Platform, TapsAskListenersInTheOrderOfTheWalk) {
    // A fixed seed makes the random trees the same on each run, so a failure can be repeated from
    // the round number in its message.
    uint64_t seed = 7;
    auto next = [&](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the upper 31 bits, which fit an int without becoming negative; the low bits of such
        // a generator repeat in short cycles. The result lies in 0 to n - 1.
        return static_cast<int>((seed >> 33) % static_cast<uint64_t>(n));
    };
    for (int round = 0; round < 40; ++round) {
        plat::reset();
        // The stage is the first candidate parent, and new groups are added as they are made,
        // which lets the tree nest to any depth.
        std::vector<plat::Ref> groups{plat::stage()}, all;
        std::vector<int> asked;
        for (int i = 0; i < 60; ++i) {
            const plat::Ref& parent = groups[static_cast<size_t>(next(static_cast<int>(groups.size())))];
            plat::Ref o = next(4) == 0 ? plat::new_group(parent)
                                       : plat::new_rect(parent, next(200), next(200), 10 + next(80), 10 + next(80));
            if (o->kind == plat::Kind::Group) {
                o->x = next(60);
                o->y = next(60);
                groups.push_back(o);
            } else {
                o->xscale = next(3) == 0 ? -1.5 : 1;
                o->anchor_x = next(2) ? 0 : 0.5;
            }
            o->visible = next(8) != 0;
            o->num = i;
            // Returning false lets the tap go on to the next listener, so one tap records the
            // whole order and not just the top-most object. The index is captured by value because
            // the loop variable is gone by then.
            if (next(2)) o->on_tap([&asked, i](const plat::Event&) {
                asked.push_back(i);
                return false;
            });
            all.push_back(o);
        }
        for (int k = 0; k < 6; ++k) all[static_cast<size_t>(next(60))]->to_front();
        // The same object may be picked twice, or may already have gone with its group. Removing
        // through an empty Ref does nothing, so this needs no check.
        for (int k = 0; k < 3; ++k) plat::remove(all[static_cast<size_t>(next(60))]);
        for (int k = 0; k < 3; ++k)
            if (const plat::Ref& o = all[static_cast<size_t>(next(60))]) o->remove_listeners("tap");
        for (int p = 0; p < 10; ++p) {
            // Groups move and hide between taps: nothing of one tap's look
            // at the parents is kept for the next.
            const plat::Ref& moved = groups[static_cast<size_t>(next(static_cast<int>(groups.size())))];
            // The stage is left where it is; the other groups are shifted, and about one time in
            // four shown or hidden.
            if (moved != plat::stage()) {
                moved->x = next(60);
                if (next(4) == 0) moved->visible = !moved->visible;
            }
            const double x = next(260), y = next(260);
            std::vector<std::shared_ptr<plat::Obj>> walked;
            // The reference answer: the full walk of the tree lists what lies under the point.
            // Keeping just those with a tap listener, in the same order, gives the order in which
            // they must be asked.
            plat::detail::hits_at(plat::stage().shared(), x, y, walked);
            std::vector<int> expect;
            for (const auto& o : walked)
                if (o->has_listener("tap")) expect.push_back(o->num);
            asked.clear();
            plat::inject_tap(x, y);
            plat::step_frame();
            ASSERT_EQ(asked, expect) << "round " << round << " at " << x << ", " << y;
        }
    }
}

// A tap's touches and the tap find the objects under the finger as the
// listeners before them have left them.
TEST_F(Platform, TheTapFindsWhatTheTouchLeftUnderTheFinger) {
    struct Case {
        const char* what;
        // Changes the scene between the touch and the tap that belongs to it.
        std::function<void(const plat::Ref& top, const plat::Ref& bottom)> on_touch;
        std::string expect;
    } cases[] = {
        {"nothing changed", [](const plat::Ref&, const plat::Ref&) {}, "top"},
        {"the top hidden", [](const plat::Ref& top, const plat::Ref&) { top->visible = false; }, "bottom"},
        {"the top moved away", [](const plat::Ref& top, const plat::Ref&) { top->x = 900; }, "bottom"},
        {"the bottom brought up", [](const plat::Ref&, const plat::Ref& bottom) { bottom->to_front(); }, "bottom"},
        {"the top removed", [](const plat::Ref& top, const plat::Ref&) { top->remove(); }, "bottom"},
    };
    for (const auto& c : cases) {
        plat::reset();
        std::string got;
        auto bottom = plat::new_rect({}, 100, 100, 50, 50);
        auto top = plat::new_rect({}, 110, 110, 50, 50);
        // Both boxes consume the tap, so got ends up with the name of the first one asked.
        for (auto [o, name] : {std::pair{bottom, "bottom"}, std::pair{top, "top"}})
            o->on_tap([&got, name](const plat::Event&) {
                got = name;
                return true;
            });
        top->on_touch([&](const plat::Event& e) {
            // Acts on "began" alone, so the change is made once per tap. Returning false leaves
            // the touch itself unconsumed.
            if (e.phase == "began") c.on_touch(top, bottom);
            return false;
        });
        plat::inject_tap(105, 105);
        plat::step_frame();
        EXPECT_EQ(got, c.expect) << c.what;
    }
}

TEST_F(Platform, BringToFrontChangesWhoIsHitAndDrawn) {
    auto a = plat::new_rect({}, 0, 0, 10, 10);
    auto b = plat::new_rect({}, 0, 0, 10, 10);
    // Two boxes in exactly the same place: the one created later is hit until the other is raised.
    EXPECT_EQ(plat::hit_test(0, 0), b);
    a->to_front();
    EXPECT_EQ(plat::hit_test(0, 0), a);
    // Children are listed from bottom to top, so the object hit first is the last in the list.
    EXPECT_EQ(plat::stage()->children().back().get(), a.get());
}

// Objects kept on top stay over their group's others, in the order they
// were kept, whatever is added, raised or moved in later; in another group
// nothing changes.
TEST_F(Platform, WhatIsKeptOnTopStaysOverWhatComesLater) {
    struct Case {
        const char* what;
        // Runs after dim and then window have been kept on top, with old left as an ordinary
        // object below them.
        std::function<void(const plat::Ref& old, const plat::Ref& dim, const plat::Ref& window)> then;
        std::vector<std::string> order;  // the stage's children, bottom up
    } cases[] = {
        {"nothing more", [](auto&, auto&, auto&) {}, {"old", "dim", "window"}},
        {"one added", [](auto&, auto&, auto&) { plat::new_rect({}, 0, 0, 5, 5)->name = "new"; },
         {"old", "new", "dim", "window"}},
        {"one raised", [](const plat::Ref& old, auto&, auto&) { old->to_front(); }, {"old", "dim", "window"}},
        {"one moved in from a group",
         [](auto&, auto&, auto&) {
             auto g = plat::new_group();
             g->name = "group";
             auto moved = plat::new_rect(g, 0, 0, 5, 5);
             moved->name = "moved";
             // Inserting takes the object out of its group and puts it over the stage's ordinary
             // children, its former group included, but still below dim and window.
             plat::stage()->insert(moved);
         },
         {"old", "group", "moved", "dim", "window"}},
        {"the first kept raised", [](auto&, const plat::Ref& dim, auto&) { dim->to_front(); },
         {"old", "window", "dim"}},
        {"one kept later", [](const plat::Ref& old, auto&, auto&) { old->keep_on_top(); }, {"dim", "window", "old"}},
    };
    for (const auto& c : cases) {
        plat::reset();
        auto old = plat::new_rect({}, 0, 0, 5, 5);
        old->name = "old";
        auto dim = plat::new_rect({}, 0, 0, 5, 5);
        dim->name = "dim";
        dim->keep_on_top();
        auto window = plat::new_rect({}, 0, 0, 5, 5);
        window->name = "window";
        window->keep_on_top();
        c.then(old, dim, window);
        std::vector<std::string> order;
        for (const auto& o : plat::stage()->children()) order.push_back(o->name);
        EXPECT_EQ(order, c.order) << c.what;
    }
    // Kept on top in its own group only.
    plat::reset();
    auto g = plat::new_group();
    auto inner = plat::new_rect(g, 0, 0, 5, 5);
    inner->keep_on_top();
    // Added after inner, yet it goes below it, since inner is kept on top within this group.
    plat::new_rect(g, 0, 0, 5, 5);
    // inner being kept on top does not lift its group: a plain object added to the stage later
    // still goes over the group and what is in it.
    auto outer = plat::new_rect({}, 0, 0, 5, 5);
    EXPECT_EQ(g->children().back().get(), inner.get());
    EXPECT_EQ(plat::stage()->children().back().get(), outer.get());
}

TEST_F(Platform, HiddenGroupHidesItsChildrenFromTaps) {
    auto g = plat::new_group();
    auto o = plat::new_rect(g, 0, 0, 10, 10);
    // The child's own visible flag stays true; being hidden comes from the parent at the time of
    // the hit test.
    g->visible = false;
    EXPECT_FALSE(plat::hit_test(0, 0));
    g->visible = true;
    EXPECT_EQ(plat::hit_test(0, 0), o);
}

// Input queued while input is delivered waits for the next frame, also when
// a listener steps frames itself: each frame delivers what was queued before
// it began, once, in order.
TEST_F(Platform, InputQueuedDuringDeliveryWaitsForTheNextFrame) {
    for (const bool steps_inside : {false, true}) {
        plat::reset();
        auto box = plat::new_rect({}, 50, 50, 100, 100);
        std::vector<std::string> got;
        box->on_tap([&](const plat::Event& e) {
            got.push_back(std::to_string(static_cast<int>(e.x)) + "@" + std::to_string(plat::frame_count()));
            // Each of the taps at 50, 51 and 52 queues the next one, while 53 and 60 queue
            // nothing, so the chain ends by itself. 60 was queued before frame 1 began and is
            // therefore delivered ahead of 51.
            if (e.x < 53) plat::inject_tap(e.x + 1, e.y);
            // Steps frame 3 from inside the delivery of frame 2. The nested frame delivers 52 and
            // must not deliver 51 again, so the log is the same with and without it.
            if (steps_inside && e.x == 51) plat::step_frame();
            return true;
        });
        plat::inject_tap(50, 50);
        plat::inject_tap(60, 50);
        plat::step_frames(6);
        EXPECT_EQ(got, (std::vector<std::string>{"50@1", "60@1", "51@2", "52@3", "53@4"})) << steps_inside;
    }
}

TEST_F(Platform, TouchIsItsOwnStreamAndListenersMayRemoveThemselves) {
    // Centred on 640, 360, this spans 1280 by 720 from the corner and so covers the tap at 5, 5.
    auto swallow = plat::new_rect({}, 640, 360, 1280, 720);
    std::vector<std::string> phases;
    // Declared ahead of the listener because the lambda refers to it by reference, and it receives
    // its value only after the lambda has been handed over.
    plat::ListenerId id = 0;
    id = swallow->on_touch([&](const plat::Event& e) {
        phases.push_back(e.phase);
        // The listener removes itself while it is being called. The second tap, queued for the
        // same frame, must then find no listener, so just one pair of phases is recorded.
        if (e.phase == "ended") swallow->remove_listener(id);
        return true;
    });
    plat::inject_tap(5, 5);
    plat::inject_tap(5, 5);
    plat::step_frame();
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(Platform, KeysAreConsumedByTheFirstListenerReturningTrue) {
    std::vector<std::string> got;
    plat::add_key_listener([&](const plat::KeyEvent& e) {
        got.push_back("a:" + e.phase);
        // Passes "down" on to the second listener but consumes "up", so "b:up" never appears.
        return e.phase == "up";
    });
    plat::add_key_listener([&](const plat::KeyEvent& e) {
        got.push_back("b:" + e.phase);
        return true;
    });
    plat::inject_key("down", "back");
    plat::inject_key("up", "back");
    plat::step_frame();
    EXPECT_EQ(got, (std::vector<std::string>{"a:down", "b:down", "a:up"}));
}

TEST_F(Platform, ButtonReleaseAndDisabling) {
    int released = 0;
    auto b = plat::new_button({}, {.sheet = plat::make_sheet("b.png", 100, 40, 2, 100, 80),
                                   .default_frame = 1,
                                   .over_frame = 2,
                                   .label = "START",
                                   .on_release = [&] { ++released; }});
    b->x = 200;
    b->y = 200;
    auto under = plat::new_rect({}, 200, 200, 10, 10);
    // Puts the box beneath the button at the same spot, where it would receive the tap if the
    // button let it through.
    under->to_back();
    bool fell = false;
    // An assignment, not a comparison: it records the tap and returns true.
    under->on_tap([&](const plat::Event&) { return fell = true; });
    plat::inject_tap(200, 200);
    plat::step_frame();
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(fell) << "a button consumes its tap";
    // A disabled button must not call its release callback, so the count stays at 1.
    b->set_enabled(false);
    plat::inject_tap(200, 200);
    plat::step_frame();
    EXPECT_EQ(released, 1);
}

// ---------------------------------------------------------------- sprites

TEST_F(Platform, SpriteSequences) {
    // 560 by 504 pixels in cells of 56 gives 10 columns and 9 rows, which makes the 90 frames.
    auto sheet = plat::make_sheet("walker.png", 56, 56, 90, 560, 504);
    auto s = plat::new_sprite({}, sheet,
                              {{.name = "walk", .start = 1, .count = 4, .time = 400, .loop_count = 0},
                               {.name = "dead", .start = 30, .count = 7, .time = 700, .loop_count = 1},
                               {.name = "pick", .frames = {5, 9, 2}, .time = 300, .loop_count = 2}});
    int ended = 0;
    s->on_sprite([&](const plat::Event& e) {
        if (e.phase == "ended") ++ended;
        return false;
    });
    // The first sequence given is the selected one until another is set.
    EXPECT_EQ(s->sequence(), "walk");
    s->play();
    plat::run_for_ms(1000);  // 2.5 passes of an endless loop
    // Four frames in 400 ms are 100 ms each. After 1000 ms two passes are done and 200 ms of the
    // third, which is its third frame.
    EXPECT_EQ(s->frame(), 3);
    EXPECT_EQ(ended, 0);

    s->set_sequence("dead");
    EXPECT_FALSE(s->playing()) << "selecting shows the first frame without playing";
    EXPECT_EQ(s->shown_frame(), 30);
    // frame() and set_frame() count within the sequence from 1, while shown_frame() is the number
    // in the sheet: the 7th frame from 30 is 36.
    s->set_frame(7);
    plat::run_for_ms(1000);
    EXPECT_EQ(s->shown_frame(), 36) << "a set frame is held";

    s->set_sequence("pick");
    s->play();
    // Two passes of 300 ms end at 600 ms, so 700 ms is past the end. A listed sequence shows its
    // frames in the given order, here ending on 2.
    plat::run_for_ms(700);
    EXPECT_EQ(s->shown_frame(), 2) << "rests on the last frame";
    EXPECT_EQ(ended, 1);
    plat::run_for_ms(500);
    EXPECT_EQ(ended, 1) << "\"ended\" is sent once";
    // Sheet frames count from 1 along the rows: frame 12 is the second in the second row, so both
    // offsets are one cell, 56.
    EXPECT_EQ(sheet->frame_x(12), 56);
    EXPECT_EQ(sheet->frame_y(12), 56);
}

TEST_F(Platform, ASpritePlaysOnWhileOtherObjectsAreRemoved) {
    auto s = plat::new_sprite({}, plat::make_sheet("s.png", 10, 10, 8, 80, 10),
                              {{.name = "walk", .start = 1, .count = 8, .time = 800}});
    s->play();
    for (int i = 0; i < 3; ++i) {
        // Removals may make the engine tidy its lists. The playing sprite must neither miss a step
        // nor take an extra one because of it.
        plat::new_rect({}, 0, 0, 1, 1)->remove();
        plat::step_frames(2);
    }
    EXPECT_EQ(s->frame(), 3) << "200 ms at 100 ms a frame";
}

TEST_F(Platform, SpriteMayRemoveItselfWhenItEnds) {
    auto s = plat::new_sprite({}, plat::make_sheet("x.png", 10, 10, 3, 30, 10),
                              {{.name = "boom", .start = 1, .count = 3, .time = 100, .loop_count = 1}});
    plat::Ref held = s;
    s->on_sprite([&](const plat::Event& e) {
        // Removes the sprite from within its own event, while the engine is still in the middle of
        // advancing it.
        if (e.phase == "ended") held->remove();
        return true;
    });
    s->play();
    plat::step_frames(10);
    EXPECT_FALSE(held);
}

// Sprites that stand still are passed over by the frame; one started later,
// after others left the list or from another's "ended", still plays from
// the frame it was started in.
TEST_F(Platform, ASpriteStartedAmongManyThatStandStillPlays) {
    const auto sheet = plat::make_sheet("s.png", 10, 10, 8, 80, 10);
    // Eight frames in 800 ms, so 100 ms a frame. The standing sprites share this sequence, and one
    // set moving by mistake would leave frame 1.
    const std::vector<plat::Sequence> walk = {{.name = "walk", .start = 1, .count = 8, .time = 800}};
    const std::vector<plat::Sequence> once = {{.name = "once", .start = 1, .count = 2, .time = 200, .loop_count = 1}};
    struct Case {
        const char* what;
        int removed_first;  // of the sprites made before the one started
        bool started_by_ended;
    };
    for (const Case& c : {Case{"alone", 0, false}, Case{"after removals", 13, false},
                          Case{"by an earlier sprite's end", 0, true}, Case{"both", 9, true}}) {
        plat::reset();
        std::vector<plat::Ref> still;
        for (int i = 0; i < 30; ++i) still.push_back(plat::new_sprite({}, sheet, walk));
        // Placed among the standing sprites and ahead of late, so that when its end starts late,
        // the pass has yet to reach late.
        auto first = plat::new_sprite({}, sheet, once);
        for (int i = 0; i < 20; ++i) still.push_back(plat::new_sprite({}, sheet, walk));
        auto late = plat::new_sprite({}, sheet, walk);
        for (int i = 0; i < 20; ++i) still.push_back(plat::new_sprite({}, sheet, walk));
        // Removing from the front shifts the places of the sprites behind, so a remembered
        // position in the list would no longer point at the same sprite.
        for (int i = 0; i < c.removed_first; ++i) plat::remove(still[static_cast<size_t>(i)]);
        plat::step_frame();
        int started_at = -1;
        if (c.started_by_ended) {
            first->on_sprite([&](const plat::Event& e) {
                if (e.phase == "ended") {
                    late->play();
                    started_at = static_cast<int>(plat::frame_count());
                }
                return false;
            });
            first->play();
        } else {
            late->play();
            started_at = static_cast<int>(plat::frame_count());
        }
        // Waits for the end of first, which comes after 200 ms, or 6 frames. When late was started
        // directly, the loop does not run at all.
        for (int k = 0; k < 30 && !late->playing(); ++k) plat::step_frame();
        ASSERT_TRUE(late->playing()) << c.what;
        plat::step_frames(3);
        // 100 ms a frame; a sprite started inside the pass is moved on in
        // that same pass.
        const double ms = (plat::frame_count() - started_at + (c.started_by_ended ? 1 : 0)) * plat::kFrameMs;
        EXPECT_EQ(late->frame(), static_cast<int>(ms / 100 + 1e-9) % 8 + 1) << c.what;
        for (const auto& s : still) {
            if (s) {
                EXPECT_EQ(s->frame(), 1) << c.what;
            }
        }
    }
}

// ---------------------------------------------------------------- display

TEST_F(Platform, BoundsFollowPositionAnchorsAndMirroring) {
    auto o = plat::new_image({}, "a.png", 40, 20);
    o->x = 100;
    o->y = 50;
    // Centred on 100, 50 and 40 by 20 in size, so it runs from 80 to 120 and from 40 to 60.
    auto b = o->bounds();
    EXPECT_DOUBLE_EQ(b.xMin, 80);
    EXPECT_DOUBLE_EQ(b.xMax, 120);
    EXPECT_DOUBLE_EQ(b.yMin, 40);
    // With the horizontal anchor at 0, x is the left edge: a width of 10 then runs from 100 to
    // 110, and mirrored it runs to the left, from 90 to 100.
    o->anchor_x = 0;
    o->set_width(10);  // keeps the left edge
    EXPECT_DOUBLE_EQ(o->bounds().xMin, 100);
    EXPECT_DOUBLE_EQ(o->bounds().xMax, 110);
    o->xscale = -1;  // mirrored about its anchor
    EXPECT_DOUBLE_EQ(o->bounds().xMin, 90);
    EXPECT_DOUBLE_EQ(o->bounds().xMax, 100);
    auto g = plat::new_group();
    g->x = 1000;
    auto c = plat::new_rect(g, 5, 5, 10, 10);
    // Bounds are given in stage coordinates: the child's left edge is 0 within its group, and the
    // group's 1000 is added.
    EXPECT_DOUBLE_EQ(c->bounds().xMin, 1000);
}

TEST_F(Platform, TextLayoutWrapsAndBreaks) {
    auto t = plat::new_text({}, "one two three four five six", 0, 0, "Komika Text", 20, 100);
    const auto lines = t->lines();
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_LE(plat::text_width_estimate(l, 20), 100) << l;
    EXPECT_DOUBLE_EQ(t->height(), lines.size() * plat::text_line_height(20));
    // A wrap of 0 breaks at newlines only, and the spaces that begin a line are kept.
    EXPECT_EQ(plat::layout_text("Hunter\n  Dog", 20, 0), (std::vector<std::string>{"Hunter", "  Dog"}));
}

// A text's box is that of its lines as layout_text lays them out, for any
// text: spaces in runs, at the ends, lines broken, letters of several bytes,
// words wider than the wrap.
TEST_F(Platform, ATextsBoxIsThatOfItsLaidOutLines) {
    uint64_t seed = 11;
    auto next = [&](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seed >> 33) % static_cast<uint64_t>(n));
    };
    // Mixes spaces, newlines, characters of two and three bytes, and a word too wide for the
    // narrower wraps, so the pieces combine into the awkward cases.
    const std::vector<std::string> pieces = {"a", "Dog", "Hunter", " ", "  ", "\n", "\xc3\xa9", "\xe2\x80\x94", "blood-harvest"};
    for (int round = 0; round < 400; ++round) {
        std::string text;
        // Between 0 and 11 pieces, so the empty text comes up as well.
        for (int k = next(12); k > 0; --k) text += pieces[static_cast<size_t>(next(static_cast<int>(pieces.size())))];
        const double size = std::vector<double>{0, 10, 14, 20, 33.5}[static_cast<size_t>(next(5))];
        const double wrap = std::vector<double>{0, -5, 1, 30, 60, 100, 250}[static_cast<size_t>(next(7))];
        auto t = plat::new_text({}, text, 0, 0, "Komika Text", size, wrap);
        const auto lines = plat::layout_text(text, size, wrap);
        double widest = 0;
        for (const auto& l : lines) widest = std::max(widest, plat::text_width_estimate(l, size));
        // With a wrap above 0 the box is as wide as the wrap, however short the lines; at 0 or
        // below it is as wide as the widest line. The comparison is exact, so both sides must
        // arrive at the same number.
        EXPECT_EQ(t->width(), wrap > 0 ? wrap : widest) << '"' << text << "\" " << size << " " << wrap;
        EXPECT_EQ(t->height(), static_cast<double>(lines.size()) * plat::text_line_height(size)) << '"' << text << '"';
        t->remove();
    }
}

// Setting a text to what it shows leaves its box as a fresh layout would:
// a box set by hand, or a size or wrap changed since, is laid out again.
TEST_F(Platform, TextSetAgainIsLaidOutAgainWhenItsBoxWouldChange) {
    const std::string words = "one two three four five six";
    struct Case {
        const char* what;
        std::function<void(plat::Obj&)> change;
    };
    for (const Case& c : {Case{"nothing", [](plat::Obj&) {}},
                          Case{"width set", [](plat::Obj& t) { t.set_width(7); }},
                          Case{"height set", [](plat::Obj& t) { t.set_height(7); }},
                          Case{"size", [](plat::Obj& t) { t.font_size = 30; }},
                          Case{"wrap", [](plat::Obj& t) { t.wrap_width = 60; }},
                          Case{"wrap off", [](plat::Obj& t) { t.wrap_width = 0; }}}) {
        auto t = plat::new_text({}, words, 0, 0, "Komika Text", 20, 100);
        // None of these changes touches the words, so a set_text that compared nothing but the
        // text would take the call for a repeat and leave a stale box.
        c.change(*t);
        // Laid out from the current size and wrap of t: after a width of 7 set by hand, for
        // example, the width expected back is the wrap, 100.
        const auto fresh = plat::new_text({}, words, 0, 0, "Komika Text", t->font_size, t->wrap_width);
        t->set_text(words);
        EXPECT_EQ(t->width(), fresh->width()) << c.what;
        EXPECT_EQ(t->height(), fresh->height()) << c.what;
    }
}

TEST_F(Platform, DescribeGivesTheRunnerForm) {
    auto t = plat::new_text({}, "Hi", 10, 20, "Calisto MT", 30);
    auto j = plat::describe(t);
    for (const char* k : {"kind", "image", "frame", "text", "x", "y", "width", "height", "alpha", "visible",
                          "xscale", "sequence"})
        EXPECT_TRUE(j.contains(k)) << k;
    EXPECT_EQ(j["kind"], "text");
    EXPECT_EQ(j["text"], "Hi");
    t->remove();
    EXPECT_TRUE(plat::describe(t).is_null());
}

TEST_F(Platform, EmittersEndThemselves) {
    auto e = plat::new_emitter({}, {{"duration", 0.2}, {"particleLifespan", 0.3}}, 10, 10);
    plat::Ref held = e;
    // New particles appear for 200 ms and each lives up to 300 ms, so the emitter is still needed
    // at 400 ms and has gone by 600 ms.
    plat::run_for_ms(400);
    EXPECT_TRUE(held);
    plat::run_for_ms(200);
    EXPECT_FALSE(held);
}

// ---------------------------------------------------------------- audio, alerts

TEST_F(Platform, SoundsAreRecorded) {
    plat::preload_sound("sfx64", "sfx64.ogg");
    plat::play_sound("sfx2");
    EXPECT_EQ(plat::play_sound_loop("sfx64", 32, 5000), 32);
    plat::fade_out_channel(32, 3000);
    // Three entries for four calls: preloading is not logged. Taking the log also empties it, as
    // the last check shows.
    auto log1 = plat::take_sound_log();
    ASSERT_EQ(log1.size(), 3u);
    EXPECT_EQ(log1[0].sound, "sfx2");
    EXPECT_EQ(log1[1].op, "loop");
    EXPECT_EQ(log1[2].time, 3000);
    EXPECT_TRUE(plat::take_sound_log().empty());
}

// A sound played only if known: one never preloaded is not played at all,
// so it leaves nothing in the log and takes no channel.
TEST_F(Platform, ASoundPlayedIfKnownPlaysOnlyAPreloadedOne) {
    plat::preload_sound("known", "known.ogg");
    // Remembers the channel this sound was given, to work out which one comes next.
    const int before = plat::play_sound("known");
    plat::take_sound_log();
    plat::play_sound_if_known("never_preloaded");
    EXPECT_TRUE(plat::take_sound_log().empty());
    plat::play_sound_if_known("known");
    const auto log = plat::take_sound_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].op, "play");
    EXPECT_EQ(log[0].sound, "known");
    // Channels are handed out in turn from 1 to 31: after 3 comes 4, and after 31 comes 1 again.
    // Had the unknown sound taken one, this number would be one further on.
    EXPECT_EQ(log[0].channel, before % 31 + 1);
}

TEST_F(Platform, TheSoundLogHoldsOnlyWhatTheNextTakeReturns) {
    plat::play_sound("sfx2");
    ASSERT_EQ(plat::take_sound_log().size(), 1u);
    EXPECT_TRUE(plat::sound_log().empty()) << "what was taken is let go";
    plat::play_sound("sfx3");
    // Reading the log through sound_log() leaves the entry in place, in contrast to taking it.
    ASSERT_EQ(plat::sound_log().size(), 1u);
    EXPECT_EQ(plat::sound_log()[0].sound, "sfx3");
    EXPECT_EQ(plat::engine_counts().sounds_logged, 1u);
    // Where nothing takes it (the window), nothing is kept.
    plat::keep_sound_log(false);
    // Switching the log off also drops the entry it still held.
    EXPECT_TRUE(plat::sound_log().empty());
    plat::play_sound("sfx2");
    plat::stop_channel(3);
    EXPECT_TRUE(plat::take_sound_log().empty());
    plat::keep_sound_log(true);
    plat::play_sound("sfx2");
    EXPECT_EQ(plat::take_sound_log().size(), 1u);
}

TEST_F(Platform, CountsShowWhatTheTreeAndTheEngineHold) {
    // A baseline taken after the reset. Later counts are compared with it, so the test does not
    // depend on what an engine at rest holds.
    const plat::EngineCounts fresh = plat::engine_counts();
    const size_t live = plat::live_objects();
    EXPECT_EQ(plat::tree_size(plat::stage()), 1u);
    plat::Ref group = plat::new_group();
    plat::Ref kept = plat::new_rect(group, 0, 0, 5, 5);
    // No handle is kept, so the group alone holds the text.
    plat::new_text(group, "a", 0, 0, "Calisto MT", 20);
    // The size includes the object asked about: stage, group, rectangle and text.
    EXPECT_EQ(plat::tree_size(plat::stage()), 4u);
    EXPECT_EQ(plat::tree_size(group), 3u);
    EXPECT_EQ(plat::live_objects(), live + 3);
    plat::timer(100, [] {});
    plat::tween(kept, {.x = 5.0, .time = 100});
    EXPECT_EQ(plat::engine_counts().timers, fresh.timers + 1);
    EXPECT_EQ(plat::engine_counts().tweens, fresh.tweens + 1);
    group->remove();
    EXPECT_EQ(plat::tree_size(plat::stage()), 1u);
    // Removed objects a field still holds live on until the field lets go;
    // the text nobody holds is gone.
    EXPECT_EQ(plat::live_objects(), live + 2);
    kept.reset();
    group.reset();
    // The tween of the removed rectangle is dropped in the next frame, and
    // lets go of it.
    plat::run_for_ms(200);
    EXPECT_EQ(plat::live_objects(), live);
    EXPECT_EQ(plat::engine_counts(), fresh);
}

// What the engine keeps a list of leaves it by the end of the frame it was
// removed in, whether removed itself or with the group it is in, whatever
// else is removed before and after it.
TEST_F(Platform, TrackedObjectsLeaveTheEnginesListsWithTheirRemoval) {
    const auto sheet = plat::make_sheet("s.png", 10, 10, 4, 40, 10);
    struct Case {
        const char* what;
        // Makes one object of the tracked kind in the given group. The emitter lasts 60 seconds,
        // so it cannot leave the list by ending on its own.
        std::function<plat::Ref(const plat::Ref&)> make;
    };
    const std::vector<Case> cases = {
        {"sprite", [&](const plat::Ref& g) { return plat::new_sprite(g, sheet, {{.name = "a", .count = 4, .time = 400}}); }},
        {"emitter", [](const plat::Ref& g) { return plat::new_emitter(g, plat::json{{"duration", 60.0}}, 0, 0); }},
        {"button", [&](const plat::Ref& g) { return plat::new_button(g, {.sheet = sheet, .width = 10, .height = 10}); }},
        {"listening rect", [](const plat::Ref& g) {
             auto r = plat::new_rect(g, 0, 0, 10, 10);
             r->on_tap([](const plat::Event&) { return true; });
             return r;
         }},
    };
    for (const Case& c : cases)
        for (const bool with_group : {false, true}) {
            plat::reset();
            const plat::EngineCounts fresh = plat::engine_counts();
            const size_t live = plat::live_objects();
            plat::Ref group = plat::new_group();
            plat::Ref o = c.make(group);
            // Called for each kind of object. It starts the sprite, so that a playing one is
            // removed.
            o->play();
            plat::step_frame();
            plat::new_rect({}, 0, 0, 1, 1)->remove();  // removals of others before and after
            plat::step_frame();
            // In one run the object is removed by itself and then its group; in the other it goes
            // with the group alone.
            if (!with_group) o->remove();
            group->remove();
            plat::new_rect({}, 0, 0, 1, 1)->remove();
            // The handles are dropped before the last frame, since live_objects() would still
            // count what they hold.
            o.reset();
            group.reset();
            plat::step_frame();
            EXPECT_EQ(plat::engine_counts(), fresh) << c.what << (with_group ? " in its group" : "");
            EXPECT_EQ(plat::live_objects(), live) << c.what << (with_group ? " in its group" : "");
        }
}

TEST_F(Platform, AlertWaitsForItsAnswer) {
    int clicked = 0;
    // Returns at once and does not wait for a choice; the callback comes later, from click_alert.
    plat::show_alert("Quit", "Leave the level?", {"OK", "Cancel"}, [&](int i) { clicked = i; });
    plat::step_frames(5);  // the game runs on under it
    ASSERT_NE(plat::open_alert(), nullptr);
    // Buttons are numbered from 1 and there are two here. A bad number throws and leaves the alert
    // open for the next call.
    EXPECT_THROW(plat::click_alert(3), std::logic_error);
    plat::click_alert(2);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(plat::open_alert(), nullptr);
    EXPECT_THROW(plat::click_alert(1), std::logic_error);
    auto id = plat::show_alert("a", "b", {"OK"}, [&](int) { clicked = 99; });
    // Closes the alert without an answer, so its callback is not called and clicked stays at 2.
    plat::dismiss_alert(id);
    EXPECT_EQ(plat::open_alert(), nullptr);
    EXPECT_EQ(clicked, 2);
}

// ---------------------------------------------------------------- scenes, modules

struct Counter {
    // Counts constructions, which shows whether load_module built a new object or returned the one
    // it had.
    Counter() { ++loads; }
    // Static, so plat::reset() does not touch it; tests that check it set it to 0 first.
    static inline int loads = 0;
    int value = 0;
};

TEST_F(Platform, ModulesLoadOnceAndStartAfreshAfterDiscard) {
    Counter::loads = 0;
    auto a = plat::load_module<Counter>("counter");
    a->value = 5;
    EXPECT_EQ(plat::load_module<Counter>("counter")->value, 5);
    EXPECT_EQ(Counter::loads, 1);
    plat::discard_module("counter");
    plat::discard_module("counter");  // absent: nothing
    // The handle shares ownership, so discarding makes the engine forget the module without
    // destroying it under its users. The next load builds a separate one.
    EXPECT_EQ(a->value, 5) << "a handle taken before stays usable";
    EXPECT_EQ(plat::load_module<Counter>("counter")->value, 0);
    EXPECT_EQ(Counter::loads, 2);
    // One name stands for one type while it is loaded; asking for it as another type throws, since
    // the object could not be read as that type.
    EXPECT_THROW(plat::load_module<int>("counter"), std::logic_error);
}

// Asked for every frame by a caller that must not load it: found while it
// is loaded, by its own name, and never loaded by the asking.
TEST_F(Platform, ALoadedModuleIsFoundWithoutLoadingIt) {
    Counter::loads = 0;
    EXPECT_FALSE(plat::loaded_module<Counter>("counter"));
    // Asked twice before loading, so that a remembered "not found" would show in the check after
    // the load.
    EXPECT_FALSE(plat::loaded_module<Counter>("counter"));
    EXPECT_FALSE(plat::module_loaded("counter"));
    plat::load_module<Counter>("counter")->value = 6;
    ASSERT_TRUE(plat::loaded_module<Counter>("counter"));
    EXPECT_EQ(plat::loaded_module<Counter>("counter")->value, 6);
    EXPECT_FALSE(plat::loaded_module<Counter>("other")) << "another name of the same type";
    EXPECT_EQ(plat::loaded_module<Counter>("counter")->value, 6);
    plat::discard_module("counter");
    // A remembered find must be forgotten with the discard, or the caller would get the discarded
    // object.
    EXPECT_FALSE(plat::loaded_module<Counter>("counter"));
    plat::load_module<Counter>("counter")->value = 7;
    EXPECT_EQ(plat::loaded_module<Counter>("counter")->value, 7);
    plat::reset();
    EXPECT_FALSE(plat::loaded_module<Counter>("counter"));
    // Two calls to load_module made the two objects so far; the many queries in between made none.
    EXPECT_EQ(Counter::loads, 2);
    plat::load_module<Counter>("counter");
    EXPECT_THROW(plat::loaded_module<int>("counter"), std::logic_error) << "loaded with another type";
}

TEST_F(Platform, AModuleIsFoundByItsNameNotByWhereTheNameIsKept) {
    std::string name(24, 'a');  // one buffer holding two names in turn
    plat::load_module<Counter>(name)->value = 1;
    EXPECT_EQ(plat::load_module<Counter>(name)->value, 1);
    // The address and length of the name stay the same and just its last byte changes, so a lookup
    // that remembered where the name is kept would return the first module.
    name.back() = 'b';
    EXPECT_EQ(plat::load_module<Counter>(name)->value, 0);
    name.back() = 'a';
    EXPECT_EQ(plat::load_module<Counter>(name)->value, 1);
}

TEST_F(Platform, AModuleIsFreshAfterTheEngineIsReset) {
    Counter::loads = 0;
    plat::load_module<Counter>("counter")->value = 3;
    plat::reset();
    EXPECT_FALSE(plat::module_loaded("counter"));
    EXPECT_EQ(plat::load_module<Counter>("counter")->value, 0);
    EXPECT_EQ(Counter::loads, 2);
    // Modules are told apart by name and not by type, so this one and "counter" hold separate
    // values.
    plat::load_module<Counter>("other")->value = 4;  // the same type under a second name
    EXPECT_EQ(plat::load_module<Counter>("counter")->value, 0);
    EXPECT_EQ(plat::load_module<Counter>("other")->value, 4);
}

// Two names of one type, alike but for one byte anywhere or for their
// length, are two modules: the memo's compare reads whole words.
TEST_F(Platform, ModuleNamesDifferingInAnyByteAreTwoModules) {
    // The lengths run from a single byte to several machine words, with and without a remainder,
    // so a differing byte falls on each position within a word and in the tail.
    for (size_t n = 1; n <= 40; ++n) {
        const std::string base(n, 'm');
        for (size_t at = 0; at < n; ++at) {
            plat::reset();
            std::string other = base;
            other[at] = 'x';
            plat::load_module<Counter>(base)->value = 1;
            plat::load_module<Counter>(other)->value = 2;
            ASSERT_EQ(plat::load_module<Counter>(base)->value, 1) << n << " " << at;
            ASSERT_EQ(plat::load_module<Counter>(other)->value, 2) << n << " " << at;
        }
        plat::reset();
        plat::load_module<Counter>(base)->value = 1;
        // One name is the beginning of the other, so a comparison of just the bytes they share
        // would take them for the same.
        plat::load_module<Counter>(base + "m")->value = 2;
        ASSERT_EQ(plat::load_module<Counter>(base)->value, 1) << n;
        // Spells the same n + 1 letters in a string built another way, which must lead to the same
        // module.
        ASSERT_EQ(plat::load_module<Counter>(base.substr(0, n - 1) + "mm")->value, 2) << n;
    }
}

// Writes each lifecycle call with the scene's name into a log shared by all its instances, so the
// order across scenes can be read from one list.
struct LoggingScene : plat::Scene {
    explicit LoggingScene(std::vector<std::string>* l) : log(l) {}
    void create() override { log->push_back(name + ":create"); }
    void enter() override { log->push_back(name + ":enter"); }
    void exit() override { log->push_back(name + ":exit"); }
    void destroy() override { log->push_back(name + ":destroy"); }
    // Borrowed from the fixture, which must outlive the scenes.
    std::vector<std::string>* log;
};

TEST_F(Platform, SceneEventsComeInOrder) {
    for (const char* n : {"a", "b"})
        plat::register_scene(n, [this] { return std::make_unique<LoggingScene>(&log); });
    plat::goto_scene("a");
    // The new scene is created before the old one is left, and entered after it, which gives
    // "b:create", "a:exit", "b:enter".
    plat::goto_scene("b");
    plat::goto_scene("a");  // already created: no second create
    // b is not the current scene by now, so it is destroyed without another exit. Removing it a
    // second time does nothing.
    plat::remove_scene("b");
    plat::remove_scene("b");
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enter", "b:create", "a:exit", "b:enter", "b:exit",
                                             "a:enter", "b:destroy"}));
    EXPECT_EQ(plat::current_scene(), "a");
    EXPECT_THROW(plat::goto_scene("nowhere"), std::invalid_argument);
}

// ---------------------------------------------------------------- numbers, files

TEST_F(Platform, NumbersShowAsTheGameShowsThem) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{187.5, "187.5"}, {12, "12"}, {0, "0"}, {-3, "-3"}, {0.1 + 0.2, "0.3"}, {9999, "9999"}};
    for (auto c : cases) EXPECT_EQ(plat::format_number(c.v), c.text);
    // Every magnitude the game can show, and beyond, as printf's "%.14g".
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // The exponent goes from -70 to 69, which spans tiny to very large values on both sides of
        // zero.
        const double v = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), i % 140 - 70);
        // Takes turns between whole numbers, halves and unrounded values, so that any quicker
        // route for simple numbers is compared as well as the general one.
        const double shown = i % 3 == 0 ? std::round(v) : i % 3 == 1 ? std::round(v * 2) / 2 : v;
        char want[64];
        std::snprintf(want, sizeof want, "%.14g", shown);
        // Rounding a small negative value gives minus zero, which printf writes as "-0";
        // format_number must write "0".
        ASSERT_EQ(plat::format_number(shown), shown == 0 ? "0" : want) << shown;
    }
    EXPECT_EQ(plat::round_half_up(2.5), 3);
    // Halves go up towards positive infinity, not away from zero, so -0.5 becomes 0 and not -1.
    EXPECT_EQ(plat::round_half_up(-0.5), 0);
    EXPECT_EQ(plat::round_half_up(0.7 * 150), 105);
}

TEST_F(Platform, RandomIsSeededAndInjectable) {
    plat::seed_random(7);
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i) a.push_back(plat::random_int(4));
    plat::seed_random(7);
    for (int i = 0; i < 20; ++i) b.push_back(plat::random_int(4));
    EXPECT_EQ(a, b);
    // The range is 1 to n with both ends included.
    for (int v : a) EXPECT_TRUE(v >= 1 && v <= 4);
    // An injected source replaces the generator. It is handed n and its result is returned, here
    // the largest possible value, 3.
    plat::set_random_source([](int n) { return n; });
    EXPECT_EQ(plat::random_int(3), 3);
    // n must be at least 1, and this is checked even with a source injected.
    EXPECT_THROW(plat::random_int(0), std::invalid_argument);
}

TEST_F(Platform, BadJsonFilesAreClearErrors) {
    const std::string dir = ::testing::TempDir();
    // The process id keeps test processes running at the same time from writing to the same file.
    const std::string bad = dir + "/bad" + std::to_string(getpid()) + ".json";
    FILE* f = std::fopen(bad.c_str(), "w");
    std::fputs("{ not json", f);
    std::fclose(f);
    // One file that exists but cannot be parsed and one that does not exist; both must raise the
    // same type of error.
    for (const std::string& p : {bad, dir + "/missing.json"}) {
        try {
            plat::load_json_file(p);
            // Reached only if nothing was thrown, which is a failure in itself.
            ADD_FAILURE() << p;
        } catch (const plat::ResourceError& e) {
            // The message must contain the path, so that whoever reads it knows which file to look
            // at.
            EXPECT_NE(std::string(e.what()).find(p), std::string::npos) << e.what();
        }
    }
}

}  // namespace
