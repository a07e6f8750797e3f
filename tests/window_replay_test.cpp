// A script replayed in the window runs the frames the headless run runs: the
// same taps land on the same objects and the same lines come out, whatever
// the player does to the window meanwhile.
#include <gtest/gtest.h>

#ifdef CASTLE_HAVE_WINDOW

#include <SDL.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/runner.h"
#include "platform/platform.h"
#include "platform/sdl/window.h"
#include "state/game_state.h"

namespace window_replay_test {

// Level 10's first wave set up by taps, as a player played it, up to its
// start: amulets, two traps and an imp placed, each tap a frame apart.
std::string build_phase_script() {
    std::string s = "frames 1\n";
    for (const char* tap : {"amulet_button[1]", "room[2]", "amulet_button[2]", "room[6]", "amulet_button[3]",
                            "room[11]", "amulet_next_button", "build_button", "trap_card[2]", "place_button",
                            "room[8]", "confirm_button", "build_button", "trap_card[1]", "place_button", "room[13]",
                            "confirm_button", "summon_button", "summon_card[1]", "place_button", "room[16]",
                            "confirm_button"})
        s += std::string("tap ") + tap + "\nframes 1\n";
    return s + "dump\ntap start_button\nframes 3\nsounds\ndump game_state wave_number\n";
}

castle::Options level10_wave1() {
    castle::Options o;
    o.level = 10;
    o.wave = 1;
    o.seed = 3;
    o.progress = plat::resource_path("assets/progress/default.json");
    return o;
}

std::vector<std::string> lines_of(const std::string& out) {
    std::vector<std::string> v;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

std::vector<std::string> headless(const castle::Script& script) {
    const castle::Options o = level10_wave1();
    castle::boot(o);
    castle::enter_first_scene(o);
    std::ostringstream out;
    castle::run_script(script, out);
    return lines_of(out.str());
}

void push_button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}
void push_key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
}
void push_finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 1;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// What the player does to the window before every frame of the replay (in
// a 1280 x 720 window, window points are content points).
struct Stray {
    const char* name;
    std::function<void(int64_t frame)> push;
};
void PrintTo(const Stray& s, std::ostream* os) { *os << s.name; }

class GameFiles : public ::testing::Test {
protected:
    // The game's own files, whatever root a test before this one left.
    void SetUp() override {
        saved_root_ = plat::resource_root();
        plat::set_resource_root("");
    }
    void TearDown() override {
        plat::reset();
        castle::reset_game_state();
        plat::set_resource_root(saved_root_);
    }
    std::string saved_root_;
};

class WindowReplay : public GameFiles, public ::testing::WithParamInterface<Stray> {};

// Runs under SDL_VIDEODRIVER=dummy in the test environment.
TEST_P(WindowReplay, RunsTheHeadlessFramesWhateverThePlayerDoesToTheWindow) {
    std::istringstream text(build_phase_script());
    const castle::Script script = castle::parse_script(text);
    const std::vector<std::string> expected = headless(script);
    // The start was tapped and played its sound: the run went all the way.
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_NE(expected[1].find("sfx3"), std::string::npos) << expected[1];
    EXPECT_NE(expected[2].find("\"wave_number\":1"), std::string::npos) << expected[2];

    const castle::Options o = level10_wave1();
    castle::boot(o);
    castle::enter_first_scene(o);
    std::ostringstream out;
    castle::ScriptRun run(script, out);
    plat::WindowOptions w;
    w.audio = false;
    w.replay = true;
    w.sound_log = castle::takes_sounds(script);
    w.before_frame = [&](const plat::CloseCheck& closed) {
        GetParam().push(plat::frame_count());
        return run.until_next_frame(closed);
    };
    try {
        ASSERT_EQ(plat::run_window(w), 0);
    } catch (const castle::ScriptError& e) {
        FAIL() << "the replay stopped: " << e.what() << "\n" << out.str();
    }
    EXPECT_EQ(lines_of(out.str()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerInput, WindowReplay,
    ::testing::Values(
        Stray{"clicks_and_drags",
              [](int64_t f) {
                  // A click where the next taps go, and a drag across the castle.
                  push_button(SDL_MOUSEBUTTONDOWN, 640, 360);
                  push_button(SDL_MOUSEBUTTONUP, 640, 360);
                  push_button(SDL_MOUSEBUTTONDOWN, static_cast<int>(100 + 40 * (f % 25)), 300);
                  push_button(SDL_MOUSEBUTTONUP, 1100, 600);
              }},
        Stray{"back_keys",
              [](int64_t) {
                  // The back alert would take every tap of the script until answered.
                  push_key(SDL_KEYDOWN, SDLK_ESCAPE);
                  push_key(SDL_KEYUP, SDLK_ESCAPE);
                  push_key(SDL_KEYDOWN, SDLK_BACKSPACE);
                  push_key(SDL_KEYUP, SDLK_BACKSPACE);
              }},
        Stray{"fingers",
              [](int64_t f) {
                  const float x = static_cast<float>(f % 10) / 10.0f + 0.05f;
                  push_finger(SDL_FINGERDOWN, x, 0.5f);
                  push_finger(SDL_FINGERUP, x, 0.5f);
              }}),
    [](const auto& info) { return std::string(info.param.name); });

// A run asked whether to stop, as a replay asks whether its window was
// closed: between the lines that run no frame (not before a frame's first,
// which follows the window's own look), and once more at the script's end.
struct StopRow {
    const char* name;
    int stop_at;       // the ask between lines that says stop (from 1; 0: none)
    bool stop_at_end;  // whether the ask at the end says stop
    size_t lines;      // the lines written
    bool finished;
    int line;          // the line reached
    std::vector<bool> asks;  // at_end of each ask
};
void PrintTo(const StopRow& r, std::ostream* os) { *os << r.name; }

class ReplayStop : public GameFiles, public ::testing::WithParamInterface<StopRow> {};

TEST_P(ReplayStop, IsAskedBetweenLinesAndAtTheEndAndFinishesOnlyUnstopped) {
    const StopRow& r = GetParam();
    castle::Options o;
    o.scene = "test_scene";
    castle::boot(o);
    castle::enter_first_scene(o);
    // Line 2 and 3 run no frame between them, nor 3 and 4; 5 is the last.
    std::istringstream text("frames 1\ndump skull\ndump skull\nframes 1\ndump skull\n# the end\n");
    const castle::Script script = castle::parse_script(text);
    std::ostringstream out;
    castle::ScriptRun run(script, out);
    std::vector<bool> asks;
    const auto stopped = [&](bool at_end) {
        asks.push_back(at_end);
        return at_end ? r.stop_at_end : static_cast<int>(asks.size()) == r.stop_at;
    };
    while (run.until_next_frame(stopped)) plat::step_frame();
    EXPECT_EQ(lines_of(out.str()).size(), r.lines) << out.str();
    EXPECT_EQ(run.finished(), r.finished);
    EXPECT_EQ(run.line(), r.line);
    EXPECT_EQ(asks, r.asks);
    // Stopped, it stays so.
    EXPECT_FALSE(run.until_next_frame(stopped));
    EXPECT_EQ(run.finished(), r.finished);
}

INSTANTIATE_TEST_SUITE_P(
    Asks, ReplayStop,
    ::testing::Values(StopRow{"never_stopped", 0, false, 3, true, 5, {false, false, false, true}},
                      StopRow{"stopped_between_two_dumps", 1, false, 1, false, 2, {false}},
                      StopRow{"stopped_before_a_frame", 2, false, 2, false, 3, {false, false}},
                      StopRow{"stopped_after_the_last_line", 0, true, 3, false, 5, {false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif  // CASTLE_HAVE_WINDOW
