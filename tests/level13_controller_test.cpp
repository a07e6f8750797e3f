// Level 13's wave controllers: how far the waves scan, the magic latch that
// stays set, the waves' configurations, and the last death's frame.
#include <algorithm>

#include "shell/level_catalog.h"
#include "tests/support/level13_fixture.h"
#include "tests/support/case_name.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level13_controller_test {

using Who = std::vector<int>;

class Level13ControllerTest : public Level13Test {
protected:
    // A reference to the controller's own entry, so handlers taken through it are the ones the
    // running wave was configured with.
    WaveConfig& config(int wave) { return controller()->config(wave); }
};

namespace the_last_death_ends_the_wave_in_its_frame {

class Level13ControllerTheLastDeathEndsTheWaveInItsFrame : public Level13ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level13ControllerTheLastDeathEndsTheWaveInItsFrame, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    run_ms(500);
    // Wave 4 has a single visitor and the waves before it three, so everyone falls at once and no
    // survivor is left to keep the wave running.
    kill(wave == 4 ? Who{1} : Who{1, 2, 3});
    // Exactly one frame is stepped: the count, the phase and the sprites must all have changed by
    // its end, so a wave end put off to a later frame fails here.
    plat::step_frame();
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    for (int i = 1; i <= n_of(wave); ++i) EXPECT_FALSE(s.enemy[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level13ControllerTest, Level13ControllerTheLastDeathEndsTheWaveInItsFrame, ::testing::Values(1, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_last_death_ends_the_wave_in_its_frame

// Rooms and slots above 15 are never scanned, in any wave of the level.
namespace every_wave_scans_rooms_and_slots_to_fifteen {

struct Case {
    int wave;
    int room;
    // Whether the handlers should respond in this room; the amulet and the trap share one
    // expectation because both scans end at the same limit.
    bool reached;
};

class Level13ControllerEveryWaveScansRoomsAndSlotsToFifteen : public Level13ControllerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level13ControllerEveryWaveScansRoomsAndSlotsToFifteen, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    const Scan seen = scan_room(config(c.wave).handlers, c.room, n_of(c.wave), "gear_of_death");
    EXPECT_EQ(seen.amulet, c.reached);
    EXPECT_EQ(seen.trap, c.reached);
}

// Rooms 15 and 16 in wave 1 pin the limit from both sides, so a limit off by one either way fails.
// Room 12 in wave 4 shows that its scan works at all, without which the miss at 16 would prove
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Level13ControllerTest, Level13ControllerEveryWaveScansRoomsAndSlotsToFifteen, ::testing::Values(Case{1, 15, true}, Case{1, 16, false}, Case{3, 17, false}, Case{4, 16, false},
                          Case{4, 12, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " room " + std::to_string(c.room)));
    });

}  // namespace every_wave_scans_rooms_and_slots_to_fifteen

// The latch that resets the visitors' tap blockers is set by the first
// attack of the visit and stays set: the window's closing does not clear it.
namespace the_magic_latch_stays_set {

class Level13ControllerTheMagicLatchStaysSet : public Level13ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level13ControllerTheMagicLatchStaysSet, Case) {
    const int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    hold_group(n_of(wave));
    poses().show(1, Seq::Attack);
    // The blockers are all raised first, so that finding visitor 1's lowered after the frame can
    // only come from the latch being set.
    s.enemy_tap_blocker.fill(true);
    plat::step_frame();
    EXPECT_TRUE(controller()->engine().magic_attack_latch);
    EXPECT_FALSE(s.enemy_tap_blocker[1]);
    poses().show(1, Seq::Standby);
    // With visitor 1 back at standby and this bar fully transparent, the window counts as closed;
    // a controller that clears its latch on closing would do so in the next frame.
    s.ui_bar[2]->alpha = 0;
    plat::step_frame();
    EXPECT_TRUE(controller()->engine().magic_attack_latch);
    // The second attack finds the latch already set. The reset belongs to the moment of setting,
    // so the blockers raised again here stay up; had the latch been cleared in between, visitor
    // 1's would drop as it did the first time.
    s.enemy_tap_blocker.fill(true);
    poses().show(1, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(s.enemy_tap_blocker[1]);
}

// The range leaves out its end, so this runs waves 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Level13ControllerTest, Level13ControllerTheMagicLatchStaysSet, ::testing::Range<int>(1, 5),
    [](const ::testing::TestParamInfo<int>& info) {
        const int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_magic_latch_stays_set

TEST_F(Level13ControllerTest, EachWavesConfigurationAndTheLevelPlayable) {
    EXPECT_TRUE(level_playable(13));
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const WaveConfig c = controller()->config(wave);
        EXPECT_EQ(c.n, n_of(wave));
        EXPECT_EQ(c.scan_limit, 15);
        EXPECT_EQ(c.magic_latch, MagicLatch::kept);
        EXPECT_TRUE(c.handlers.monster_battle);
        // Nobody casts in wave 1, all three visitors do in waves 2 and 3, and in wave 4 its only
        // visitor does. The comparison is of whole vectors, so the order of the numbers counts
        // too.
        const Who casters = wave == 1 ? Who{} : wave == 4 ? Who{1} : Who{1, 2, 3};
        EXPECT_EQ(c.casters, casters);
        // Each visitor its own last cry.
        for (int i = 0; i < c.n; ++i) {
            EXPECT_FALSE(c.last_words[static_cast<size_t>(i)].empty()) << i;
            // Comparing only with earlier entries meets each pair once: for three visitors 1-0,
            // 2-0 and 2-1. The last words are indexed from 0, while the visitors' numbers start at
            // 1.
            for (int j = 0; j < i; ++j) EXPECT_NE(c.last_words[static_cast<size_t>(i)], c.last_words[static_cast<size_t>(j)]);
        }
    }
}

}  // namespace
}  // namespace castle::testing
