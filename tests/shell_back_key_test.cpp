// The back key: the alert it opens, what "OK" and "Cancel" do, and the
// alert's end with the scene.
#include <gtest/gtest.h>

#include "tests/support/shell_harness.h"

namespace castle::testing {
namespace shell_back_key_test {

// Drives a level through simulated key events and alert clicks, then checks the skull count, the
// current scene and the open alert. Tests enter a level first, put the shared game state where
// they need it, press the key and answer the alert with button 1 for "OK" or 2 for "Cancel".
// Skulls set before entering are the count a level starts with; a lower value set afterwards
// stands for spending.
class BackKey : public ShellTest {
protected:
    // A listener added after the level's: it hears a key only when the
    // level's listener left it unconsumed.
    int passed_on = 0;
    plat::ListenerId after_ = 0;
    // Call this after enter(), so that the listener lands behind the one the level adds. The
    // previous listener is removed first; otherwise repeated calls in one test would count a key
    // several times. Returning false leaves the key unconsumed.
    void listen_after_level() {
        plat::remove_key_listener(after_);
        after_ = plat::add_key_listener([this](const plat::KeyEvent&) {
            ++passed_on;
            return false;
        });
    }
    void key(const char* phase, const char* name = "back") {
        plat::inject_key(phase, name);
        plat::step_frame();
    }
    // Ends waves 1 to 4 in turn. The first step lets the level see the running wave, the second
    // lets it act on the scripted end.
    void play_to_level_end() {
        for (int k = 1; k <= 4; ++k) {
            gs().game_state = Phase::LevelRunning;
            gs().wave_number = k;
            plat::step_frame();
            script.end_wave = true;
            plat::step_frame();
        }
    }
};

TEST_F(BackKey, OnlyTheReleaseOfBackOpensTheAlert) {
    struct Case {
        const char *phase, *key;
        bool consumed;
    } cases[] = {{"down", "back", false}, {"up", "back", true}, {"down", "menu", false}, {"up", "menu", false}};
    // Five phases times four key events give 20 runs, each in a freshly entered level.
    for (const Phase st : {Phase::AmuletPlacement, Phase::GasRoomPlacement, Phase::LevelRunning, Phase::WaveResult, Phase::GameOver})
        for (const Case& c : cases) {
            SCOPED_TRACE(to_string(st) + " " + c.phase + " " + c.key);
            enter(10);
            listen_after_level();
            gs().game_state = st;
            passed_on = 0;
            key(c.phase, c.key);
            EXPECT_EQ(passed_on, c.consumed ? 0 : 1);
            const plat::Alert* a = plat::open_alert();
            ASSERT_EQ(a != nullptr, c.consumed);
            if (a) {
                EXPECT_EQ(a->title, "Orvane - Dreadholm");
                EXPECT_EQ(a->message, "Back to Level Select Menu?");
                EXPECT_EQ(a->buttons, (std::vector<std::string>{"OK", "Cancel"}));
                // Cancel closes the alert, so the next run starts with none open.
                plat::click_alert(2);
            }
        }
}

TEST_F(BackKey, OkGivesBackTheSkullsSpentAndLeaves) {
    gs().skull = 40;
    enter(15);
    press_start(1);
    plat::step_frame();
    gs().skull = 36;  // a summon was paid
    key("up");
    plat::click_alert(1);
    EXPECT_EQ(gs().skull, 40);
    EXPECT_EQ(plat::current_scene(), "level_select");
    EXPECT_FALSE(plat::module_loaded("level_shared_library"));
    EXPECT_FALSE(plat::module_loaded("level_15_controller"));
}

TEST_F(BackKey, OkAfterTheGameOverLeavesToo) {
    gs().skull = 12;
    enter(11);
    press_start(1);
    plat::step_frame();
    script.game_over = true;
    plat::step_frame();
    gs().skull = 9;
    key("up");
    plat::click_alert(1);
    EXPECT_EQ(gs().skull, 12);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

TEST_F(BackKey, CancelChangesNothing) {
    gs().skull = 40;
    enter(12);
    gs().game_state = Phase::TrapAndSummonPlacement;
    plat::step_frame();
    gs().skull = 38;
    // Read after the step, so the comparison covers just the key press and the click.
    const double gold = gs().gold;
    key("up");
    plat::click_alert(2);
    EXPECT_EQ(gs().skull, 38);
    EXPECT_EQ(gs().gold, gold);
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_EQ(plat::current_scene(), "level_12");
    EXPECT_EQ(plat::open_alert(), nullptr);
}

TEST_F(BackKey, OneAlertAtATime) {
    enter(13);
    key("up");
    const uint64_t first = plat::open_alert()->id;
    key("up");
    // The same id shows that the second press neither replaced nor reopened the alert.
    EXPECT_EQ(plat::open_alert()->id, first);
    plat::click_alert(2);
    EXPECT_EQ(plat::open_alert(), nullptr);
    // Cancelling must also let a later press open a new alert.
    key("up");
    EXPECT_NE(plat::open_alert(), nullptr);
}

TEST_F(BackKey, TheAlertGoesWithTheScene) {
    gs().skull = 20;
    enter(16);
    key("up");
    ASSERT_NE(plat::open_alert(), nullptr);
    // The level is left another way (the game-over picture's tap).
    plat::goto_scene("level_select");
    EXPECT_EQ(plat::open_alert(), nullptr);
    // A count different from the 20 at entry would expose a late refund during the next frames.
    gs().skull = 25;
    plat::step_frames(3);
    EXPECT_EQ(gs().skull, 25);
    // The key no longer reaches the level.
    key("up");
    EXPECT_EQ(plat::open_alert(), nullptr);
}

TEST_F(BackKey, ALevelWonKeepsItsBonusWhenLeftByTheBackKey) {
    gs().skull = 40;
    enter(10);
    gs().skull = 37;  // spent on a summon
    play_to_level_end();
    EXPECT_EQ(gs().skull, 37 + 8);
    key("up");
    plat::click_alert(1);
    // The 3 skulls spent are added back to 45, giving 48. Resetting to the entry count of 40 would
    // lose the bonus of 8.
    EXPECT_EQ(gs().skull, 40 + 8);
}

}  // namespace
}  // namespace castle::testing
