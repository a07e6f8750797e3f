// A visitor's pose in its layers: his business under a cast under a hold,
// each lifted to what his business left meanwhile; a walk that no longer
// moves him gives back standing as a layer over it lifts; a body takes no
// pose; a new sprite starts afresh.
#include <gtest/gtest.h>

#include "combat/sequence_data.h"
#include "rules/visitor_poses.h"
#include "support/combat_fixture.h"

namespace castle {
namespace visitor_poses_test {

// Works on visitor 1 alone and reads the outcome from his sprite and from what poses() reports.
// The pose layers outlive a single test, so they are forgotten both before the sprite is made and
// after the test.
class VisitorPosesTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        poses().forget();
        v = make_visitor(1, sequences->type_c_sequenceData, 400, 300, 100);
        // A living status, since one marked Dead is refused the poses these tests ask for.
        gs().enemy_status[1] = Status::Calm;
    }
    void TearDown() override {
        poses().forget();
        CombatFixture::TearDown();
    }
    static void frames(int n) {
        for (int k = 0; k < n; ++k) plat::step_frame();
    }
    // A walk of a second to the right, under way.
    plat::TweenId walk() {
        // The pose and the movement are separate: show() sets only the look, the tween moves him
        // 50 to the right. The id goes back to the caller so a test can cancel the movement while
        // the walking pose stays.
        poses().show(1, Seq::Walk);
        const plat::TweenId t = plat::tween(v, {.x = v->x + 50, .time = 1000});
        frames(1);
        return t;
    }
    Ref v;
};

TEST_F(VisitorPosesTest, TheSpriteShowsTheTopLayer) {
    poses().show(1, Seq::Attack);
    EXPECT_EQ(v->sequence(), "attack");
    EXPECT_TRUE(v->playing());
    poses().cast(1);
    EXPECT_EQ(v->sequence(), "skill");
    EXPECT_TRUE(poses().casting(1));
    poses().hold(1);
    EXPECT_EQ(v->sequence(), "standby");
    EXPECT_EQ(poses().shown(1), Seq::Standby);
    // shown() answers for the top layer, business() for the bottom one, whatever lies between them
    // and the sprite.
    EXPECT_EQ(poses().business(1), Seq::Attack);
    poses().let_go(1);
    EXPECT_EQ(v->sequence(), "skill") << "the cast is still under way";
    poses().end_cast(1);
    EXPECT_EQ(v->sequence(), "attack");
    EXPECT_EQ(poses().shown(1), Seq::Attack);
}

TEST_F(VisitorPosesTest, UnderAHoldHisBusinessChangesUnseenAndShowsAsItIsLifted) {
    poses().show(1, Seq::Attack);
    poses().hold(1);
    frames(3);
    // No frame is stepped between this reading and the check, so a difference could only come from
    // the two calls under the hold, such as show() restarting the standby.
    const int standby_frame = v->frame();
    poses().show(1, Seq::Standby);
    poses().show_still(1, Seq::Dead, 7);  // he kneels
    EXPECT_EQ(v->sequence(), "standby");
    EXPECT_EQ(v->frame(), standby_frame) << "the held pose goes on as it was";
    poses().let_go(1);
    EXPECT_EQ(v->sequence(), "dead");
    EXPECT_EQ(v->frame(), 7);
    EXPECT_FALSE(v->playing()) << "the kneel is held";
}

TEST_F(VisitorPosesTest, ANewPoseEndsACastUnderWay) {
    poses().show(1, Seq::Attack);
    poses().cast(1);
    poses().show(1, Seq::Standby);
    EXPECT_EQ(v->sequence(), "standby");
    EXPECT_FALSE(poses().casting(1));
    // The cast went with the new pose, so this late end finds nothing to lift and must not bring
    // the attack back.
    poses().end_cast(1);
    EXPECT_EQ(v->sequence(), "standby");
}

TEST_F(VisitorPosesTest, AWalkCancelledUnderAHoldGivesBackStanding) {
    const plat::TweenId t = walk();
    poses().hold(1);
    // The business still says Walk after this. let_go() finds that nothing moves him and turns the
    // business itself to Standby, not just the sprite.
    plat::cancel(t);
    poses().let_go(1);
    EXPECT_EQ(v->sequence(), "standby");
    EXPECT_EQ(poses().business(1), Seq::Standby);
}

TEST_F(VisitorPosesTest, AWalkHeldStillWalksOnAsTheHoldIsLifted) {
    walk();
    poses().hold(1);
    const double x = v->x;
    // The hold stops the tween as well as the pose, without ending it; it resumes once the hold is
    // lifted.
    frames(5);
    EXPECT_EQ(v->x, x) << "held, he stays where the hold caught him";
    poses().let_go(1);
    EXPECT_EQ(v->sequence(), "walk");
    frames(2);
    EXPECT_GT(v->x, x);
}

TEST_F(VisitorPosesTest, ACastOverAWalkThatIsOverGivesBackStanding) {
    walk();
    poses().cast(1);
    // The same rule as under a hold, reached through end_cast().
    plat::cancel_tweens(v);
    poses().end_cast(1);
    EXPECT_EQ(v->sequence(), "standby");
}

TEST_F(VisitorPosesTest, ABodyTakesNoPose) {
    poses().show(1, Seq::Attack);
    poses().hold(1);
    gs().enemy_status[1] = Status::Dead;
    poses().fall(1);
    EXPECT_EQ(v->sequence(), "dead");
    EXPECT_FALSE(poses().held(1));
    EXPECT_FALSE(plat::moves_held(v)) << "a body lies as it fell: nothing holds it";
    frames(2);
    // Taken once the fall has played two frames; each pose call is then tried on the body with no
    // frame between, so the frame must match exactly.
    const int lies = v->frame();
    poses().show(1, Seq::Walk);
    poses().play_on(1, Seq::Attack);
    poses().cast(1);
    poses().hold(1);
    poses().let_go(1);
    poses().end_cast(1);
    EXPECT_EQ(v->sequence(), "dead");
    EXPECT_EQ(v->frame(), lies);
    EXPECT_EQ(poses().shown(1), Seq::Dead);
}

TEST_F(VisitorPosesTest, AStrikeUnderWayGoesOn) {
    poses().show(1, Seq::Attack);
    frames(8);
    const int frame = v->frame();
    // At frame 1 a strike that goes on and one that starts again would look alike.
    ASSERT_GT(frame, 1);
    poses().play_on(1, Seq::Attack);
    EXPECT_EQ(v->frame(), frame);
    poses().show(1, Seq::Attack);
    EXPECT_EQ(v->frame(), 1) << "shown anew, it starts again";
}

TEST_F(VisitorPosesTest, ANewSpriteStartsAfresh) {
    poses().show(1, Seq::Attack);
    poses().hold(1);
    poses().cast(1);
    plat::remove(v);
    Ref fresh = make_visitor(1, sequences->type_c_sequenceData, 500, 300, 100);
    // Set on the sprite directly, past poses(), so shown() can only have learned it from the new
    // sprite. Nobody calls forget() here: the old hold and cast lapse with the old sprite.
    fresh->set_sequence("walk");
    EXPECT_FALSE(poses().held(1));
    EXPECT_FALSE(poses().casting(1));
    EXPECT_EQ(poses().shown(1), Seq::Walk) << "it shows what it was made with";
    gs().enemy[1] = {};
    EXPECT_EQ(poses().shown(1), std::nullopt);
    poses().show(1, Seq::Attack);  // nobody to show
}

}  // namespace visitor_poses_test
}  // namespace castle
