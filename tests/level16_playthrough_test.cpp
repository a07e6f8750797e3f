// Level 16 played headless as a player plays it: amulets placed, traps
// built and a monster summoned, the intro skipped, wrath cast while the
// visitors attack; each playable wave won to its result, and lost when the
// visitors are left to reach the lord.
#include "levels/level_16/level_16_lines.h"
#include "levels/level_16/level_16_wave_3_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level16_fixture.h"

namespace castle::testing {
namespace {

constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;
// A trap that holds a soldier a while and leaves him standing.
constexpr int kHolding = 2;

class Level16PlaythroughTest : public Level16Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // How wave 3's groups met, if they did: the first line of the meeting.
    struct Meeting {
        bool met = false;
        std::string talk;
    };
    Meeting meeting;
    // The wave started, its intro skipped, the magic panel opened; then one
    // frame after another until it ends, wrath cast twice a second while
    // the magic window is open (when asked). True when won; a win pays each
    // visitor's gold and nothing runs on after it.
    bool play_wave(int n, bool with_magic = true, double limit_ms = 900000) {
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        const int wave = s.wave_number + 1;
        meeting = {};
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0, spent = 0;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == "level_running" && plat::now_ms() < end) {
            const bool apart = s.enemy_group_separated;
            plat::step_frame();
            if (apart && !s.enemy_group_separated && !meeting.met) {
                meeting.met = true;
                for (int i : {3, 2, 1})
                    if (meeting.talk.empty()) meeting.talk = said(i);
            }
            if (with_magic && lib()->magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                spent += cast_wrath(n);
            }
        }
        if (s.game_state != "wave_result") return false;
        EXPECT_EQ(s.wave_number, wave);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], "Dead") << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_DOUBLE_EQ(s.gold, gold + n * 0.1 * s.base_gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        nothing_runs_on();
        return true;
    }
    // After a wave's end nothing of it goes on: no handler, no line, no
    // reward, the state and the count as they were.
    void nothing_runs_on() {
        auto& s = gs();
        const std::string state = s.game_state;
        const double gold = s.gold, blood = s.magic_blood;
        const int number = s.enemy_number;
        record_calls();
        for (int f = 0; f < 30 * 4; ++f) {
            plat::step_frame();
            for (int i = 1; i <= 4; ++i) ASSERT_FALSE(said(i).size()) << "a line after the end, visitor " << i;
        }
        EXPECT_EQ(wave_calls(), "");
        EXPECT_EQ(s.game_state, state);
        EXPECT_EQ(s.enemy_number, number);
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        set_call_probe({});
    }
    // The calls recorded but the level scene's own clock and state checks,
    // which run in every frame of the level.
    std::string wave_calls() const {
        std::string out;
        for (const Call& c : calls)
            if (c.name.rfind("level_shared_library.dynamic_time_system", 0) != 0 &&
                c.name.rfind("level_shared_library.game_state_checker", 0) != 0)
                out += c.name + " ";
        return out;
    }
    static void well_off() {
        gs().gold = 5000;
        gs().magic_blood = 999;
        gs().skull = 999;
    }
    // The level entered, the amulets placed, spikes on the way and the
    // horseman at his post.
    void armed(std::initializer_list<int> spikes = {8, 11}) {
        enter_and_place_amulets(4, 7, 12);
        well_off();
        for (int room : spikes) build(kDeathSpike, room);
        summon(kHeadless, 6);
    }
    // Waves 1 and 2 won in a row as the player meets them; wave 3's build
    // phase open.
    // Without the castle's defences the lord's wrath alone wins them.
    void first_two_won(bool defended = true) {
        if (defended) {
            armed();
        } else {
            enter_and_place_amulets(4, 7, 12);
            well_off();
        }
        ASSERT_TRUE(play_wave(3)) << wave_stand();
        next_wave();
        well_off();
        if (defended) {
            build(kDeathSpike, 2);
            if (!gs().monster.sprite) summon(kHeadless, 6);
        }
        ASSERT_TRUE(play_wave(4)) << wave_stand();
        next_wave();
    }
    // Left alone, the wave's visitors reach the lord: the game over, no
    // reward, and the picture leads to the level selection.
    void lost_at_the_lord(int wave) {
        auto& s = gs();
        enter_and_place_amulets(4, 7, 12);
        const double gold = s.gold;
        s.wave_number = wave - 1;
        start();
        run_ms(1500);
        tap_skip();
        ASSERT_TRUE(run_until([&] { return s.game_state != "level_running"; }, 900000)) << wave_stand();
        EXPECT_EQ(s.game_state, "game_over");
        EXPECT_GT(s.enemy_number, 0);
        EXPECT_EQ(s.gold, gold);
        tap_through_game_over();
    }
};

TEST_F(Level16PlaythroughTest, TheThreePistolSoldiersKilledOnTheirWay) {
    armed();
    ASSERT_TRUE(play_wave(3)) << wave_stand();
    EXPECT_EQ(gs().wave_number, 1);
}

TEST_F(Level16PlaythroughTest, ThePriestsAndHuntersKilledOnTheirWays) {
    armed({2, 8});
    gs().wave_number = 1;
    ASSERT_TRUE(play_wave(4)) << wave_stand();
    EXPECT_EQ(gs().wave_number, 2);
}

TEST_F(Level16PlaythroughTest, TheHolySwordKilledOnItsWay) {
    armed();
    gs().wave_number = 3;
    ASSERT_TRUE(play_wave(4)) << wave_stand();
    EXPECT_EQ(gs().wave_number, 4);
}

TEST_F(Level16PlaythroughTest, ThePistolSoldiersLeftAloneReachTheLord) { lost_at_the_lord(1); }
TEST_F(Level16PlaythroughTest, ThePriestsAndHuntersLeftAloneReachTheLord) { lost_at_the_lord(2); }
TEST_F(Level16PlaythroughTest, TheHolySwordLeftAloneReachesTheLord) { lost_at_the_lord(4); }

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
    ASSERT_NO_FATAL_FAILURE(first_two_won());
    well_off();
    for (int room : {4, 5, 7}) build(kHolding, room);
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(play_wave(3, false)) << wave_stand();
    EXPECT_TRUE(meeting.met);
    EXPECT_EQ(meeting.talk, level_16_lines::w3::kReunion[0]);
    next_wave();
    well_off();
    if (!s.monster.sprite) summon(kHeadless, 6);
    ASSERT_TRUE(play_wave(4)) << wave_stand();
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
    ASSERT_TRUE(run_until([&] { return s.game_state != "level_running"; }, 900000)) << wave_stand();
    EXPECT_EQ(s.game_state, "game_over");
    EXPECT_EQ(s.wave_number, 3);
    EXPECT_EQ(s.enemy_number, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(s.enemy_status[i], "Dead") << i;
    EXPECT_EQ(s.gold, gold);
    EXPECT_EQ(s.magic_blood, blood);
    nothing_runs_on();
    tap_through_game_over();
}

// Group 2 alone finds the lord while group 1 still walks: the level is
// lost all the same, once, 2000 ms after its members' shouts; group 1
// reaching him too brings no second screen.
TEST_F(Level16PlaythroughTest, ThePriestsLostByGroupTwoAtTheLordAndOnlyOnce) {
    release_by_skip(2);
    auto& s = gs();
    put_in(19, {3, 4}, 2);
    for (int i : {3, 4}) set_facing(i, +1);
    s.enemy_action_parallel[2] = true;
    const auto& shout = level_16_lines::w2::kSplit.game_over[3];
    ASSERT_TRUE(run_until([&] { return said(4) == shout; }, 30000)) << wave_stand();
    const double t0 = plat::now_ms();
    EXPECT_TRUE(s.enemy_group_separated);
    s.game_over_parallel[1] = true;
    ASSERT_TRUE(run_until([&] { return s.game_state == "game_over"; }, 2500));
    EXPECT_NEAR(plat::now_ms() - t0, 2000, 70);
    EXPECT_EQ(s.enemy_number, 4);
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    run_ms(3000);
    EXPECT_EQ(scenario()->game_over_screen->gameover_room_sprite, room);
}

// Leaving by the back key at each moment of a game over: nothing of the
// screen outlives the level, and the next visit starts with none.
TEST_F(Level16PlaythroughTest, LeavingDuringAGameOverLeavesNoScreenBehind) {
    const char* moments[] = {"the 2000 ms wait", "the room's fall", "the picture's fade"};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(moments[m]);
        TearDown();
        SetUp();
        release_by_skip(4);
        auto& s = gs();
        const auto screen = scenario()->game_over_screen;
        s.game_over_parallel[1] = true;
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
}

}  // namespace
}  // namespace castle::testing
