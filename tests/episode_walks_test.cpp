// What waits on an episode's walks goes with the walk: a walk cut off
// before it arrives (the level left, every tween and timer cancelled) takes
// its waiting steps along, and the episode they hold is freed with them.
#include <gtest/gtest.h>

#include <memory>

#include "levels/families/approach.h"
#include "levels/families/episode.h"
#include "movement/groups.h"
#include "state/game_state.h"

namespace episode_walks_test {

using castle::gs;
namespace family = castle::family;

constexpr std::pair<double, double> kSpan{600, 640};

class EpisodeWalks : public ::testing::Test {
protected:
    void SetUp() override {
        plat::reset();
        castle::reset_game_state();
        auto& s = gs();
        for (int i : {1, 2}) {
            s.enemy[i] = plat::new_rect({}, 300 + 40 * i, 600, 56, 56);
            s.enemy_status[i] = castle::Status::Calm;
            castle::groups::assign(i, 1);
        }
    }
    void TearDown() override {
        plat::reset();
        castle::reset_game_state();
    }
    // As the level's exit leaves the platform: nothing pending, and a frame
    // for the cancelled to be dropped.
    static void leave() {
        plat::cancel_all_tweens();
        plat::cancel_all_timers();
        plat::step_frame();
    }
};

TEST_F(EpisodeWalks, ASecondStepInWaitingOnTheFirstIsFreedWithIt) {
    std::weak_ptr<family::Episode> weak;
    {
        auto e = family::talk_episode({1});
        e->span = [] { return kSpan; };
        weak = e;
        // The first step-in goes on at once; the second waits for its arrival.
        const auto at_once = family::own([](const std::shared_ptr<family::Episode>& ep) {
            return castle::script::launch(family::steps_of({family::step_in(1)}, ep));
        });
        family::play({at_once, family::step_in(1)}, e);
        ASSERT_TRUE(e->walking(1));
    }
    plat::step_frames(10);
    ASSERT_FALSE(weak.expired()) << "the walk under way holds its episode";
    leave();
    EXPECT_TRUE(weak.expired());
}

// Visitor 2 has the nearer post and starts the chain on arrival; its
// step-in for visitor 1 waits for visitor 1's longer walk.
TEST_F(EpisodeWalks, AChainWaitingOnTheApproachIsFreedWithIt) {
    family::ApproachSpec spec;
    spec.members = {1, 2};
    std::weak_ptr<family::Episode> weak;
    family::approach(spec, [] { return kSpan; }, 1, [&weak](const std::shared_ptr<family::Episode>& e) {
        weak = e;
        family::play({family::step_in(1)}, e);
    });
    for (int n = 0; n < 300 && weak.expired(); ++n) plat::step_frame();
    ASSERT_FALSE(weak.expired()) << "the chain never started";
    ASSERT_TRUE(weak.lock()->walking(1));
    leave();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
