// Level 16 played headless as a player plays it: amulets placed, traps
// built and a monster summoned, the intro skipped, wrath cast while the
// visitors attack; each playable wave won to its result. Its waves left alone
// to reach the lord are rows of left_alone_reach_the_lord_test.
#include "levels/level_16/level_16_lines.h"
#include "levels/level_16/level_16_wave_3_lines.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/playthrough.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"

namespace castle::testing {
namespace level16_playthrough_test {

constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;
// A trap that holds a soldier a while and leaves him standing.
constexpr int kHolding = 2;

class Level16PlaythroughTest : public Playthrough<Level16Test> {
protected:
    // The level entered, the amulets placed, spikes on the way and the
    // horseman at his post: by a well-off player, or by one with the level's
    // own progress.
    void armed(std::initializer_list<int> spikes = {8, 11}, bool own = false) {
        if (own) own_progress();
        enter_and_place_amulets(4, 7, 12);
        if (!own) well_off();
        for (int room : spikes) build(kDeathSpike, room);
        summon(kHeadless, 6);
    }
    // Waves 1 and 2 won in a row as the player meets them; wave 3's build
    // phase open.
    // Without the castle's defences the lord's wrath alone wins them, for a
    // well-off player. With the level's own progress the player keeps blood
    // for the horseman's next summon, and wave 2's spikes stand where wave
    // 3's groups pass only once they have met.
    void first_two_won(bool defended = true, bool own = false) {
        if (defended) {
            armed({8, 11}, own);
            if (own) blood_kept = gs().headless_blood_cost[gs().monster_current_level[kHeadless]];
        } else {
            enter_and_place_amulets(4, 7, 12);
            well_off();
        }
        ASSERT_TRUE(play_wave(3).won) << wave_stand();
        next_wave();
        if (!own) well_off();
        if (defended) {
            for (int room : own ? std::vector<int>{8, 13} : std::vector<int>{2})
                if (!gs().room_container[room]) build(kDeathSpike, room);
            if (!gs().monster.sprite) summon(kHeadless, 6);
        }
        ASSERT_TRUE(play_wave(4).won) << wave_stand();
        next_wave();
    }
};

TEST_F(Level16PlaythroughTest, TheThreePistolSoldiersKilledOnTheirWay) {
    armed();
    ASSERT_TRUE(play_wave(3).won) << wave_stand();
    EXPECT_EQ(gs().wave_number, 1);
}

TEST_F(Level16PlaythroughTest, ThePriestsAndHuntersKilledOnTheirWays) {
    armed({2, 8});
    gs().wave_number = 1;
    ASSERT_TRUE(play_wave(4).won) << wave_stand();
    EXPECT_EQ(gs().wave_number, 2);
}

TEST_F(Level16PlaythroughTest, TheHolySwordKilledOnItsWay) {
    armed();
    gs().wave_number = 3;
    ASSERT_TRUE(play_wave(4).won) << wave_stand();
    EXPECT_EQ(gs().wave_number, 4);
}

// Waves 1 and 2 one after the other as the player meets them; wave 3's
// build phase then offers its start.
TEST_F(Level16PlaythroughTest, WavesOneAndTwoWonInARow) {
    ASSERT_NO_FATAL_FAILURE(first_two_won());
    EXPECT_EQ(gs().wave_number, 2);
    EXPECT_TRUE(menu()->start_button);
}

// The whole level as the player meets it. In wave 3 traps hold the elder
// brother on his way until the others reach him, all three alive; walking
// on as one they fall to the castle's spikes, no wrath cast. The last
// result leads to the level selection.
TEST_F(Level16PlaythroughTest, TheWholeLevelWonToTheLevelSelection) {
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(first_two_won(true, true));
    for (int room : {4, 5, 7}) build(kHolding, room);
    if (!s.monster.sprite) summon(kHeadless, 6);
    const Seen seen = play_wave(3, false);
    ASSERT_TRUE(seen.won) << wave_stand();
    EXPECT_TRUE(seen.met);
    EXPECT_EQ(seen.meeting_talk, level_16_lines::w3::kReunion[0]);
    next_wave();
    // The holy sword: the gold left in spikes, all the blood for the spells.
    for (int room : {8, 11, 13, 16, 17})
        if (!s.room_container[room]) build(kDeathSpike, room);
    if (!s.monster.sprite) summon(kHeadless, 6);
    blood_kept = 0;
    ASSERT_TRUE(play_wave(4).won) << wave_stand();
    EXPECT_EQ(s.wave_number, 4);
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// Waves 1 and 2 won, wave 3's three left to walk past the castle's
// defences: the game over with all three alive, no reward, nothing of the
// wave going on behind the picture, whose tap leads to the level
// selection.
TEST_F(Level16PlaythroughTest, TheLevelLostInWaveThree) {
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(first_two_won(false));
    const double gold = s.gold, blood = s.magic_blood;
    start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 900000)) << wave_stand();
    EXPECT_EQ(s.game_state, Phase::GameOver);
    EXPECT_EQ(s.wave_number, 3);
    EXPECT_EQ(s.enemy_number, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(s.enemy_status[i], Status::Dead) << i;
    EXPECT_EQ(s.gold, gold);
    EXPECT_EQ(s.magic_blood, blood);
    nothing_runs_on();
    tap_through_game_over();
}

// Leaving by the back key at each moment of a game over: nothing of the
// screen outlives the level, and the next visit starts with none.
namespace leaving_during_a_game_over_leaves_no_screen_behind {

const char* moments[] = {"the 2000 ms wait", "the room's fall", "the picture's fade"};

class Level16PlaythroughLeavingDuringAGameOverLeavesNoScreenBehind : public Level16PlaythroughTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level16PlaythroughLeavingDuringAGameOverLeavesNoScreenBehind, Case) {
    const int m = GetParam();
    release_by_skip(4);
    const auto screen = scenario()->game_over_screen;
    tell(News::lords_room, 1);
    plat::step_frame();
    if (m >= 1) {
        ASSERT_TRUE(run_until([&] { return bool(screen->gameover_room_sprite); }, 3000));
    }
    if (m >= 2) {
        ASSERT_TRUE(run_until([&] { return bool(screen->gameover_image); }, 10000));
    }
    const Ref room = screen->gameover_room_sprite, picture = screen->gameover_image;
    for (const Ref& o : {room, picture}) {
        if (o) {
            ASSERT_TRUE(o->parent()) << "shown before the exit";
        }
    }
    leave_by_back_key();
    run_ms(6000);
    EXPECT_FALSE(screen->gameover_room_sprite);
    EXPECT_FALSE(screen->gameover_image);
    for (const Ref& o : {room, picture}) {
        if (o) {
            EXPECT_FALSE(o->parent()) << "still shown";
        }
    }
    scenario()->remove_gameover_screen();  // again: harmless
    enter();
    EXPECT_FALSE(scenario()->game_over_screen->gameover_room_sprite);
    EXPECT_FALSE(scenario()->game_over_screen->gameover_image);
}

INSTANTIATE_TEST_SUITE_P(
    Level16PlaythroughTest, Level16PlaythroughLeavingDuringAGameOverLeavesNoScreenBehind, ::testing::Range<int>(0, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        const int m = info.param;
        return row_name(info, case_name(moments[m]));
    });

}  // namespace leaving_during_a_game_over_leaves_no_screen_behind

}  // namespace
}  // namespace castle::testing
