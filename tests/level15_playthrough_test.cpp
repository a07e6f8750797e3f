// Level 15 played headless as a player plays it: amulets placed, traps
// built and a monster summoned, the intro skipped, wrath cast while the
// visitors attack; each playable wave won to its result. Its waves left alone
// to reach the lord are rows of left_alone_reach_the_lord_test.
#include "tests/support/level15_fixture.h"
#include "tests/support/playthrough.h"

namespace castle::testing {
namespace level15_playthrough_test {

constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level15PlaythroughTest : public Playthrough<Level15Test> {
protected:
    // The level entered, the amulets placed, two spikes on the way and the
    // horseman at his post: by a well-off player, or by one with the level's
    // own progress.
    void armed(bool own = false) {
        if (own) own_progress();
        enter_and_place_amulets(4, 7, 12);
        if (!own) well_off();
        build(kDeathSpike, 8);
        build(kDeathSpike, 11);
        summon(kHeadless, 6);
    }
};

TEST_F(Level15PlaythroughTest, TheLoneSoldierKilledOnHisWay) {
    armed();
    ASSERT_TRUE(play_wave(1, true).won) << wave_stand();
    EXPECT_EQ(gs().wave_number, 1);
}

TEST_F(Level15PlaythroughTest, TheTwoSoldiersKilledOnTheirWay) {
    armed();
    gs().wave_number = 2;
    ASSERT_TRUE(play_wave(2, true).won) << wave_stand();
    EXPECT_EQ(gs().wave_number, 3);
}

TEST_F(Level15PlaythroughTest, TheHuntersKilledOnTheirWays) {
    enter_and_place_amulets(4, 7, 12);
    well_off();
    build(kDeathSpike, 2);
    build(kDeathSpike, 8);
    summon(kHeadless, 6);
    gs().wave_number = 1;
    ASSERT_TRUE(play_wave(5, true).won) << wave_stand();
    EXPECT_EQ(gs().wave_number, 2);
}

// The four waves one after another as the player meets them: each won,
// the result's Continue leading to the next build phase, and the last
// result to the level selection.
TEST_F(Level15PlaythroughTest, AllFourWavesWonInARow) {
    auto& s = gs();
    armed(true);
    blood_kept = s.headless_blood_cost[s.monster_current_level[kHeadless]];
    ASSERT_TRUE(play_wave(1, true).won) << wave_stand();
    next_wave();
    build(kDeathSpike, 2);
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(play_wave(5, true).won) << wave_stand();
    next_wave();
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(play_wave(2, true).won) << wave_stand();
    next_wave();
    EXPECT_EQ(s.wave_number, 3);
    // The six: the gold of three waves in spikes on both groups' ways.
    for (int room : {13, 4, 12, 16, 17})
        if (!s.room_container[room]) build(kDeathSpike, room);
    if (!s.monster.sprite) summon(kHeadless, 6);
    blood_kept = 0;
    ASSERT_TRUE(play_wave(6, true).won) << wave_stand();
    EXPECT_EQ(s.wave_number, 4);
    leave_by_the_last_result();
}

}  // namespace
}  // namespace castle::testing
