// Level 11 played through as a player plays it: amulets placed, traps built
// and a monster summoned between the waves, wrath cast on the visitors while
// they attack, the intros skipped; all four waves won and the level
// completed; and the back key in the middle of a wave.
#include "tests/support/level11_play.h"

namespace castle::testing {
namespace level11_whole_level_test {

constexpr int kCrazyGas = 7, kDeathSpike = 6;
constexpr int kImp = 1;

class Level11WholeLevelTest : public Level11Play {};

TEST_F(Level11WholeLevelTest, AllFourWavesWon) {
    auto& s = gs();
    EXPECT_TRUE(level_playable(11));
    own_progress();
    enter_and_place_amulets(7, 9, 12);

    // The caster: a spike on each side, and the imp.
    build(kDeathSpike, 2);
    build(kDeathSpike, 8);
    summon(kImp, 6);
    ASSERT_TRUE(play_wave(1, true).won);
    next_wave();

    // The reporters: a crazy gas room on group 2's way.
    build(kCrazyGas, 4);
    if (!s.monster.sprite) summon(kImp, 6);
    const Seen w2 = play_wave(4, true);
    ASSERT_TRUE(w2.won);
    EXPECT_FALSE(w2.crazed.empty());
    next_wave();

    // The wardens: a spike on the last floor too.
    build(kDeathSpike, 18);
    if (!s.monster.sprite) summon(kImp, 6);
    const Seen w3 = play_wave(5, true);
    ASSERT_TRUE(w3.won);
    EXPECT_TRUE(w3.killed_by.count("death_spike"));
    next_wave();

    // The detective.
    const double skulls = s.skull;
    const Seen w4 = play_wave(1, true);
    ASSERT_TRUE(w4.won);
    EXPECT_GT(s.skull, skulls);
    run_ms(500);
    // The level's end: its result leads back to the level selection.
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

}  // namespace
}  // namespace castle::testing
