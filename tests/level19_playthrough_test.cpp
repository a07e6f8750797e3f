// Level 19 played headless as a player plays it: amulets placed, traps
// built and a monster summoned, the intro skipped, wrath cast while the
// visitors attack. Each wave won its own way (a trap's kill, an amulet
// broken, a fight with the monster), the whole level to its end and the
// level selection; the waves lost at the lord are rows of another table.
// Each checks what the player sees of the wave's end, and that nothing
// runs on after it.
#include "levels/level_19/level_19_lines.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/playthrough.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level19_playthrough_test {

constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level19PlaythroughTest : public Playthrough<Level19Test> {
protected:
    // The level entered, the amulets placed, two spikes on the way and the
    // horseman at his post, by a player with the level's own progress.
    void armed() {
        own_progress();
        enter_and_place_amulets(4, 7, 12);
        build(kDeathSpike, 8);
        build(kDeathSpike, 11);
        summon(kHeadless, 6);
    }
};

// One wave from the build phase of a fresh level, each won its own way.
namespace each_wave_won {

struct Case {
    int wave;
    bool spikes, monster, magic;
    const char* by;  // the trap that must have killed, if any
    bool amulet;     // an amulet must fall
    bool fight;      // the monster must have met them
};
const Case cases[] = {
    {1, true, false, false, "death_spike", false, false},
    {2, false, true, true, nullptr, true, false},
    {3, true, true, false, nullptr, false, true},
    {4, true, true, true, "death_spike", false, false},
};

class Level19PlaythroughEachWaveWon : public Level19PlaythroughTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19PlaythroughEachWaveWon, Case) {
    const Case& c = GetParam();
    enter_and_place_amulets(4, 7, 12);
    well_off();
    if (c.spikes) {
        build(kDeathSpike, 8);
        build(kDeathSpike, 11);
    }
    if (c.monster) summon(kHeadless, 6);
    // The player keeps back some of his blood: every wrath lands, and with
    // all of it they would leave the spikes nobody to kill.
    blood_kept = 400;
    gs().wave_number = c.wave - 1;
    const Seen seen = play_wave(n_of(c.wave), c.magic);
    ASSERT_TRUE(seen.won) << stand(n_of(c.wave));
    if (c.by) {
        EXPECT_TRUE(seen.killed_by.count(c.by));
    }
    if (c.amulet) {
        EXPECT_TRUE(seen.amulet_fell);
    }
    if (c.fight) {
        EXPECT_GE(seen.monster_battles, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level19PlaythroughTest, Level19PlaythroughEachWaveWon, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave)));
    });

}  // namespace each_wave_won

// The four waves one after another, as the player meets them: the gold in
// spikes on the way, blood kept for the horseman's next summon until the
// last wave. The last result pays the level's bonus and leads to the level
// selection.
TEST_F(Level19PlaythroughTest, TheWholeLevelToTheLevelSelection) {
    auto& s = gs();
    armed();
    blood_kept = s.headless_blood_cost[s.monster_current_level[kHeadless]];
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        if (wave > 1) {
            run_ms(500);
            next_wave();
            for (int room : {8, 11, 13, 16})
                if (!s.room_container[room] && s.gold >= s.trap_cost[kDeathSpike]) build(kDeathSpike, room);
            if (!s.monster.sprite) summon(kHeadless, 6);
        }
        if (wave == 4) blood_kept = 0;
        const double skulls = s.skull;
        ASSERT_TRUE(play_wave(n_of(wave), true).won) << stand(n_of(wave));
        EXPECT_EQ(s.skull, wave == 4 ? skulls + 12 : skulls);
    }
    leave_by_the_last_result();
}

}  // namespace
}  // namespace castle::testing
