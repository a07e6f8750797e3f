// A visitor's walk, made by its one maker: the look it shows as it sets
// off, its delay waited out standing, how it ends, what follows and when; a
// body neither moved, turned nor posed while its walk's time passes; a hold
// that stands the walk and its clock still together; the walks a scene
// gives to show as he stands, held to what they were given for.
#include <gtest/gtest.h>

#include <string>

#include "movement/visitor_walks.h"
#include "rules/visitor_poses.h"
#include "support/combat_fixture.h"

namespace castle {
namespace visitor_walks_test {

// The distance of 50 sets the times used throughout: at 0.05 per ms a walk between these two
// points takes 1000 ms, in either direction.
constexpr double kFrom = 400;
constexpr double kTo = 450;  // a second at the walking pace

// Visitor 1 starts each test alive, standing at kFrom, with no walk or pose left over from the
// last one. Visitor 2 never gets a sprite, which the tests use for the case of nobody to walk.
class VisitorWalks : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        poses().forget();
        walks::forget();
        v = make_visitor(1, sequences->type_c_sequenceData, kFrom, 300, 100);
        gs().enemy_status[1] = Status::Calm;
        poses().show(1, Seq::Standby);
    }
    void TearDown() override {
        walks::forget();
        poses().forget();
        CombatFixture::TearDown();
    }
    static void frames(int n) {
        for (int k = 0; k < n; ++k) plat::step_frame();
    }
    // Frames until ms of game time have passed.
    static void wait(double ms) {
        // Time moves by whole frames, so a wait can run over by part of a frame. The small
        // tolerance keeps rounding in the summed frame times from costing one frame more.
        const double until = plat::now_ms() + ms;
        while (plat::now_ms() < until - 1e-6) plat::step_frame();
    }
    // Makes him a body in three steps: the status that refuses later poses, the fallen look, and
    // the end of his movement. A walk's time is not cut by this, as the tests of a body show.
    void fall() {
        gs().enemy_status[1] = Status::Dead;
        poses().fall(1);
        plat::stop_moving(v);
    }
    Ref v;
};

// ---------------------------------------------------------------- the look and the end

struct LookRow {
    const char* name;
    // The rows leave who and to unset; the test fills them in on a copy, as the table is const.
    walks::Walk walk;  // visitor 1 to kTo
    const char* before;    // shown before it: "" leaves his standing
    const char* at_once;   // as the walk is made
    const char* moving;    // a frame into its moving
    const char* at_end;    // once it is over, nothing following
    // The sprite's xscale: +1 faces right, the way from kFrom to kTo, and -1 left.
    int facing_at_end;
};

void PrintTo(const LookRow& r, std::ostream* os) { *os << r.name; }

// Each row varies one or two settings of a walk. The pose shown before is chosen to differ from
// the one expected where that matters: the delayed walk starts from "walk", so "standby" at once
// proves that he was made to stand. The last two rows differ only in the answer of keeps_walk_if,
// asked as he arrives.
const LookRow kLooks[] = {
    {"walks_at_once_and_stands", {.look = {}, .end = walks::End::stands}, "", "walk", "walk", "standby", +1},
    {"runs_as_it_moves", {.look = {.seq = Seq::Run}, .sets = walks::Sets::as_it_moves}, "", "standby", "run",
     "standby", +1},
    {"keeps_what_he_shows", {.look = {.seq = std::nullopt}}, "attack", "attack", "attack", "attack", +1},
    {"turned_first", {.look = {.facing = -1}, .end = walks::End::stands}, "", "walk", "walk", "standby", -1},
    {"turns_about_at_its_end", {.end = walks::End::turns_and_stands}, "", "walk", "walk", "standby", -1},
    {"stands_turned_as_it_ends", {.end = walks::End::stands, .end_facing = -1}, "", "walk", "walk", "standby", -1},
    {"waits_out_its_delay_standing", {.delay = 500}, "walk", "standby", "walk", "standby", +1},
    {"keeps_his_walk_as_a_scene_gives_it", {.end = walks::End::keeps_walk, .kept = walks::Standing::at_the_edge},
     "", "walk", "walk", "walk", +1},
    {"keeps_his_walk_where_it_holds_as_he_arrives",
     {.end = walks::End::stands, .kept = walks::Standing::room_3_row, .keeps_walk_if = [](int) { return true; }}, "",
     "walk", "walk", "walk", +1},
    {"stands_where_it_does_not",
     {.end = walks::End::stands, .kept = walks::Standing::room_3_row, .keeps_walk_if = [](int) { return false; }}, "",
     "walk", "walk", "standby", +1},
};

class WalkLooks : public VisitorWalks, public ::testing::WithParamInterface<LookRow> {};

TEST_P(WalkLooks, ItShowsItsLookWhileItMovesAndEndsAsItSays) {
    const LookRow& r = GetParam();
    // An empty word stops here at its terminating zero, leaving the standing pose from SetUp.
    if (*r.before) poses().show(1, *find_word<Seq>(r.before));
    walks::Walk w = r.walk;
    w.who = 1;
    w.to = kTo;
    walks::walk(w);
    EXPECT_EQ(v->sequence(), r.at_once);
    // The delay and two frames bring him into his moving; the 1000 ms waited after that then
    // outlast the walk, whatever the row's delay.
    wait(w.delay + plat::kFrameMs);
    frames(1);
    EXPECT_GT(v->x, kFrom) << "under way";
    EXPECT_EQ(v->sequence(), r.moving);
    wait(1000);
    EXPECT_DOUBLE_EQ(v->x, kTo);
    EXPECT_EQ(v->sequence(), r.at_end);
    EXPECT_EQ(v->xscale, r.facing_at_end);
    // Compares two truths, so it checks both ways: a row ending in "walk" must have a named
    // standing walk, and a row ending in another pose must have none.
    EXPECT_EQ(walks::standing_walk(1) != walks::Standing::none, std::string(r.at_end) == "walk")
        << "a walk kept as he stands is the scene's, named";
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, WalkLooks, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<LookRow>& info) { return std::string(info.param.name); });

TEST_F(VisitorWalks, AWalkHeShowsAlreadyGoesOnAsItIsUnlessShownAgain) {
    poses().show(1, Seq::Walk);
    frames(6);
    const int frame = v->frame();
    ASSERT_GT(frame, 1);
    // The second walk is made with no frame stepped after this one, so the return to frame 1 there
    // comes from its look being shown again, not from time passing.
    walks::walk({.who = 1, .to = kTo, .look = {.again = false}});
    EXPECT_EQ(v->frame(), frame) << "his walk goes on";
    walks::walk({.who = 1, .to = kTo});
    EXPECT_EQ(v->frame(), 1) << "shown again, it starts again";
}

// ---------------------------------------------------------------- what follows

TEST_F(VisitorWalks, WhatFollowsRunsAtHisArrivalOrByTheWalksClockInItsSlot) {
    int arrived = 0;
    walks::walk({.who = 1, .to = kTo}, [&] { arrived = static_cast<int>(plat::now_ms()); });
    walks::walk({.who = 2, .to = kTo});  // no sprite: nothing, and nothing fails
    // Stops one frame short of the 1000 ms walk, so the next frame alone must bring both his
    // arrival and what follows.
    wait(1000 - plat::kFrameMs);
    EXPECT_EQ(arrived, 0);
    frames(1);
    EXPECT_NE(arrived, 0) << "at his arrival";
    EXPECT_DOUBLE_EQ(v->x, kTo);

    int by_clock = 0;
    // The slot indexes enemy_timer and is not the visitor's number: visitor 1 uses slot 3 here.
    // Cancelling that timer drops what follows but leaves the movement, which runs apart from it.
    walks::walk({.who = 1, .to = kFrom, .follows = walks::Follows::by_clock, .slot = 3}, [&] { by_clock = 1; });
    const plat::TimerId clock = gs().enemy_timer[3];
    EXPECT_TRUE(plat::timer_pending(clock)) << "its clock is kept in the slot";
    plat::cancel(clock);
    wait(1100);
    EXPECT_EQ(by_clock, 0) << "a chain cut by its slot goes no further";
    EXPECT_DOUBLE_EQ(v->x, kFrom) << "while the walk itself went on";
}

TEST_F(VisitorWalks, WithoutASpriteWhatFollowsRunsAtOnce) {
    bool ran = false;
    // A chain of steps must not stall on a missing visitor, so the callback runs inside the call,
    // before any frame.
    walks::walk({.who = 2, .to = kTo}, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(VisitorWalks, HeStandsAtItsEndUnlessWhatFollowsPosesOrWalksHim) {
    // What follows runs as the walk ends, and its pose must survive: standing is given only where
    // he is left in a walk that no longer moves him.
    walks::walk({.who = 1, .to = kTo}, [] { poses().show(1, Seq::Attack); });
    wait(1000 + plat::kFrameMs);
    EXPECT_EQ(v->sequence(), "attack") << "posed by what follows";

    // The inner walk keeps the pose already shown, so he stays in "walk" without standing between
    // the two, and turns back from 400 toward 450.
    walks::walk({.who = 1, .to = kFrom}, [] { walks::walk({.who = 1, .to = kTo, .look = {.again = false}}); });
    wait(1000 + plat::kFrameMs);
    EXPECT_EQ(v->sequence(), "walk") << "walked on by what follows";
    frames(2);
    EXPECT_GT(v->x, kFrom);
    wait(1100);

    // Only the pose is set here, with no movement behind it, so the end of the walk still puts him
    // to standing.
    walks::walk({.who = 1, .to = kFrom}, [] { poses().show(1, Seq::Walk); });
    wait(1100);
    EXPECT_EQ(v->sequence(), "standby") << "a walking pose that does not move him gives back standing";
}

// ---------------------------------------------------------------- one walk at a time

// A gathering toward a door opener, say, and then his group's next step:
// the step takes over, and he stands out its delay where he is.
TEST_F(VisitorWalks, AWalkThatTakesOverStopsOneNothingWaitsFor) {
    // At 0.1 per ms the 200 to go take 2000 ms. After 300 ms he is near 430, and nothing waits for
    // this walk's end, so it may be stopped.
    walks::walk({.who = 1, .to = 600, .speed = 0.1, .end = walks::End::stands});
    wait(300);
    const double there = v->x;
    ASSERT_GT(there, kFrom);
    walks::walk({.who = 1, .to = 300, .delay = 1000, .end = walks::End::stands, .takes_over = true});
    EXPECT_EQ(v->sequence(), "standby");
    wait(900);
    EXPECT_DOUBLE_EQ(v->x, there) << "the walk taken over moves him no more";
    // 2100 ms since the first walk was made, past its 2000, and 800 ms into the moving of the
    // second. An end left over from the first would have stood him by now.
    wait(900);  // past the end the walk taken over had
    EXPECT_LT(v->x, there);
    EXPECT_EQ(v->sequence(), "walk") << "nor stands him at its end in the middle of this one";
    // From about 430 to 300 at the walking pace takes some 2600 ms after the delay of 1000, so the
    // 4800 ms waited in all cover it.
    wait(3000);
    EXPECT_DOUBLE_EQ(v->x, 300);
    EXPECT_EQ(v->sequence(), "standby");
}

// What follows a walk's end waits for it: a walk made over it leaves it to
// its end, which carries on what waits for it.
TEST_F(VisitorWalks, AWalkWhoseEndIsWaitedForGoesOnToIt) {
    bool followed = false;
    // The callback is what makes this walk's end waited for; the test before has none and its walk
    // is stopped.
    walks::walk({.who = 1, .to = kTo}, [&] { followed = true; });
    wait(300);
    walks::walk({.who = 1, .to = kTo, .look = {.again = false}, .takes_over = true});
    // 1100 ms in all, past the 1000 of the first walk. The place he reaches would be the same
    // under either walk, so it is followed that shows the first went on to its end.
    wait(800);
    EXPECT_TRUE(followed);
    EXPECT_DOUBLE_EQ(v->x, kTo);
}

// ---------------------------------------------------------------- a body

TEST_F(VisitorWalks, ABodyIsNotMovedTurnedNorPosedWhileItsWalksTimePasses) {
    struct Row {
        const char* name;
        walks::Follows follows;
    };
    // Both ways of timing what follows must hold for a body: one has no arrival to wait for, the
    // other runs on a timer.
    for (const Row r : {Row{"at his arrival", walks::Follows::on_arrival}, Row{"by its clock", walks::Follows::by_clock}}) {
        // Each row needs a visitor who has only just fallen at kFrom, so the fixture is set up and
        // torn down around every pass.
        SetUp();
        fall();
        bool followed = false;
        walks::walk({.who = 1,
                     .to = kTo,
                     .delay = 200,
                     .look = {.facing = -1},
                     .end = walks::End::turns_and_stands,
                     .follows = r.follows,
                     .slot = 1},
                    [&] { followed = true; });
        // The delay of 200 and the walk of 1000 make 1200 ms: at 1100 nothing has followed yet, at
        // 1300 it has.
        wait(1100);
        EXPECT_FALSE(followed) << r.name << ": the time of its delay and its walk";
        wait(200);
        EXPECT_TRUE(followed) << r.name;
        EXPECT_DOUBLE_EQ(v->x, kFrom) << r.name << ": he lies where he fell";
        EXPECT_EQ(v->xscale, +1) << r.name;
        EXPECT_EQ(v->sequence(), "dead") << r.name;
        TearDown();
    }
}

TEST_F(VisitorWalks, OneWhoFallsOnHisWayLiesWhereHeFellAndItsTimeStillPasses) {
    bool followed = false;
    walks::walk({.who = 1, .to = kTo, .end = walks::End::turns_and_stands}, [&] { followed = true; });
    // Halfway, near 425, he falls. What follows keeps the walk's own time of 1000 ms: not yet at
    // 900, done at 1100.
    wait(500);
    fall();
    const double fell_at = v->x;
    wait(400);
    EXPECT_FALSE(followed);
    wait(200);
    EXPECT_TRUE(followed);
    EXPECT_DOUBLE_EQ(v->x, fell_at);
    EXPECT_EQ(v->xscale, +1) << "not turned";
    EXPECT_EQ(v->sequence(), "dead");
}

// ---------------------------------------------------------------- a hold

TEST_F(VisitorWalks, AHoldStandsTheWalkAndItsClockStillTogether) {
    // Zero stands for not yet run, which the check during the hold relies on.
    double clock_at = 0;
    walks::walk({.who = 1, .to = kTo, .follows = walks::Follows::by_clock, .slot = 1},
                [&] { clock_at = plat::now_ms(); });
    wait(300);
    poses().hold(1);
    const double held_at = v->x;
    // Twice the length of the walk, so a clock that ran on through the hold would have fired by
    // now.
    wait(2000);
    EXPECT_DOUBLE_EQ(v->x, held_at) << "held, he stays where the hold caught him";
    EXPECT_EQ(clock_at, 0) << "and its clock stands still with him";
    EXPECT_EQ(v->sequence(), "standby");
    poses().let_go(1);
    EXPECT_EQ(v->sequence(), "walk");
    // 300 ms were walked before the hold, so 700 remain.
    wait(800);
    EXPECT_DOUBLE_EQ(v->x, kTo);
    EXPECT_NE(clock_at, 0);
    // 1000 of walking and 2000 of hold. The time is absolute, so this counts on the game clock
    // standing near zero when the walk is made.
    EXPECT_NEAR(clock_at, 3000, 2 * plat::kFrameMs) << "later by the hold";
    EXPECT_EQ(v->sequence(), "standby");
}

TEST_F(VisitorWalks, AWalkMadeWhileHeIsHeldWaitsForTheHoldsEnd) {
    poses().hold(1);
    walks::walk({.who = 1, .to = kTo});
    // Longer than the walk itself: had its time begun under the hold, he would be at kTo already
    // or jump there once let go.
    wait(1500);
    EXPECT_DOUBLE_EQ(v->x, kFrom);
    EXPECT_EQ(v->sequence(), "standby");
    poses().let_go(1);
    EXPECT_EQ(v->sequence(), "walk");
    wait(1100);
    EXPECT_DOUBLE_EQ(v->x, kTo);
}

// ---------------------------------------------------------------- a walk kept as he stands

TEST_F(VisitorWalks, AWalkKeptAsHeStandsHoldsWhileHeIsNeitherMovedPosedNorWalkedAgain) {
    // Static so that the lambda given to keep_walk can read it without a capture. It is set on its
    // own line because a static's initial value would not come back if the test ran again in the
    // same process.
    static bool lasts;
    lasts = true;
    // Gives him a fresh kept walk and checks that it took. Each case below ends the last one, so
    // it must be called again before the next, and with lasts true.
    const auto kept = [&] {
        poses().show(1, Seq::Walk);
        walks::keep_walk(1, walks::Standing::as_the_monster_came, [](int) { return lasts; });
        EXPECT_EQ(walks::standing_walk(1), walks::Standing::as_the_monster_came);
    };
    kept();
    // The condition is asked again whenever standing_walk() is, not only when the walk is given.
    lasts = false;
    EXPECT_EQ(walks::standing_walk(1), walks::Standing::none) << "past what it was given for";
    lasts = true;
    kept();
    // A step of 1 with the pose untouched is enough: the kept walk belongs to the place where he
    // stood.
    v->x += 1;
    EXPECT_EQ(walks::standing_walk(1), walks::Standing::none) << "moved";
    kept();
    poses().show(1, Seq::Attack);
    EXPECT_EQ(walks::standing_walk(1), walks::Standing::none) << "posed";
    kept();
    // A walk to where he already is, with the pose left as it was, so neither place nor look
    // changes; making the walk is what ends the kept one.
    walks::walk({.who = 1, .to = v->x, .look = {.again = false}});
    EXPECT_EQ(walks::standing_walk(1), walks::Standing::none) << "walked again";
    poses().show(1, Seq::Standby);
    // He shows standby here, so the call has nothing to keep and names nothing.
    walks::keep_walk(1, walks::Standing::as_the_monster_came);
    EXPECT_EQ(walks::standing_walk(1), walks::Standing::none) << "no walk to keep";
    kept();
    fall();
    EXPECT_EQ(walks::standing_walk(1), walks::Standing::none) << "a body";
}

}  // namespace visitor_walks_test
}  // namespace castle
