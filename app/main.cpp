// castle: plays the game in a window, or headless with --headless.
#include <csignal>
#include <cstddef>
#include <iostream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/runner.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "state/quoted.h"

#ifdef CASTLE_HAVE_WINDOW
#include "platform/sdl/window.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: castle [--headless] [--scene NAME | --level N [--wave K]] [--progress FILE] [--seed N]\n"
    "              [--script FILE] [--help]\n"
    "  --headless       no window; with --script, plays the script and writes its output to stdout\n"
    "  --scene NAME     the first scene (test_scene, level_select, level_N)\n"
    "  --level N        enters level N\n"
    "  --wave K         with --level: waves 1 to K-1 counted as won, nothing built; start begins wave K (1-4)\n"
    "  --progress FILE  the player's progress and prices (JSON); without it each level starts from its own\n"
    "  --seed N         the random seed (default 1)\n"
    "  --script FILE    the headless runner's script (see README.md)\n";

// A script longer than this is not one anybody wrote.
constexpr std::size_t kMaxScriptBytes = 16 << 20;

// The --script file's commands; false (the reason told) when it cannot be read.
bool read_script(const castle::Options& o, std::vector<castle::ScriptCommand>& script) {
    if (!o.script) return true;
    std::string text;
    try {
        text = plat::read_regular_file(*o.script, kMaxScriptBytes);
    } catch (const plat::FileError& e) {
        std::cerr << "castle: cannot read script " << castle::in_quotes(*o.script) << ": " << e.what() << "\n";
        return false;
    }
    std::istringstream in(text);
    script = castle::parse_script(in);
    return true;
}

int run_headless(const castle::Options& o) {
    std::vector<castle::ScriptCommand> script;
    if (!read_script(o, script)) return 2;
    castle::enter_first_scene(o);
    castle::run_script(script, std::cout);
    return 0;
}

#ifdef CASTLE_HAVE_WINDOW
// The game in a window; with --script, the script plays in it at 30 frames
// a second, a replay, and the window closes when it is over.
int run_windowed(const castle::Options& o) {
    if (const std::string why = castle_window::no_display(); !why.empty()) {
        std::cerr << "castle: no display: use --headless (" << why << ")\n";
        return 2;
    }
    std::vector<castle::ScriptCommand> script;
    if (!read_script(o, script)) return 2;
    castle::enter_first_scene(o);
    castle_window::WindowOptions w;
    std::optional<castle::ScriptRun> run;
    if (o.script) {
        run.emplace(script, std::cout);
        w.before_frame = [&run] { return run->until_next_frame(); };
        w.replay = true;
        w.sound_log = castle::takes_sounds(script);
    }
    return castle_window::run_window(w);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write fails and says so, rather than the
    // signal ending the run with half a picture on the disk.
    std::signal(SIGXFSZ, SIG_IGN);
    castle::Options o;
    try {
        o = castle::parse_options(std::vector<std::string>(argv + 1, argv + argc));
        if (o.help) {
            std::cout << kUsage;
            return 0;
        }
        castle::boot(o);
    } catch (const castle::OptionError& e) {
        std::cerr << "castle: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "castle: " << e.what() << "\n";
        return 2;
    }
    try {
        if (o.headless) {
#ifdef CASTLE_HAVE_WINDOW
            castle_window::install_offscreen_renderer();
#endif
            return run_headless(o);
        }
#ifdef CASTLE_HAVE_WINDOW
        return run_windowed(o);
#else
        std::cerr << "castle: this build has no window; use --headless\n";
        return 2;
#endif
    } catch (const castle::ScriptError& e) {
        std::cerr << "castle: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "castle: " << e.what() << "\n";
        return 1;
    }
}
