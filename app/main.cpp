// castle: plays the game in a window, or headless with --headless.
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/boot.h"
#include "app/output.h"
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
    "  --script FILE    the headless runner's script (see docs/runner.md)\n";

// A script longer than this is not one anybody wrote.
constexpr std::size_t kMaxScriptBytes = 16 << 20;

// The --script file's commands; false (the reason told) when it cannot be read.
bool read_script(const castle::Options& o, castle::Script& script) {
    if (!o.script) return true;
    std::string text;
    try {
        text = plat::read_regular_file(*o.script, kMaxScriptBytes);
    } catch (const plat::FileError& e) {
        std::cerr << "castle: cannot read script " << castle::in_quotes(*o.script) << ": " << e.what() << "\n";
        return false;
    }
    script = castle::Script(std::move(text));
    return true;
}

int run_headless(const castle::Options& o) {
    castle::Script script;
    if (!read_script(o, script)) return 2;
    castle::enter_first_scene(o);
    castle::run_script(script, std::cout);
    return 0;
}

#ifdef CASTLE_HAVE_WINDOW
// The game in a window; with --script, the script plays in it at 30 frames
// a second, a replay, and the window closes when it is over.
int run_windowed(const castle::Options& o) {
    std::optional<castle::ScriptRun> run;
    // The display gone under the window ends the run as a failure to draw,
    // a replay saying where it stood.
    castle_window::on_display_lost([&run](const std::string& why) {
        std::cout.flush();
        return "castle: " + (run && run->line() ? "script line " + std::to_string(run->line()) + ": " : "") + why;
    });
    // Held to the window's end: the window opens on the display found here.
    const castle_window::HeldDisplay display;
    if (const std::string& why = display.why_not(); !why.empty()) {
        std::cerr << "castle: " << why << "\n";
        return 2;
    }
    castle::Script script;
    if (!read_script(o, script)) return 2;
    castle::enter_first_scene(o);
    castle_window::WindowOptions w;
    if (o.script) {
        run.emplace(script, std::cout);
        // A close is looked for between the lines too, and once more at the
        // script's end: a run of shots can outlast it, and only a replay
        // whose window is still open finished.
        w.before_frame = [&run](const castle_window::CloseCheck& closed) { return run->until_next_frame(closed); };
        w.replay = true;
        w.sound_log = castle::takes_sounds(script);
    }
    auto reached = [&run] {
        return run && run->line() ? "script line " + std::to_string(run->line()) + ": " : std::string();
    };
    int status = 0;
    try {
        status = castle_window::run_window(w);
    } catch (const plat::OutOfFiles& e) {
        // A picture or a font that could not be opened: the window cannot show the game.
        std::cerr << "castle: " << reached() << "cannot draw in the window: " << e.what() << "\n";
        return 2;
    }
    // A replay whose window was closed did not finish, and does not end as
    // one that did.
    if (run && !run->finished()) {
        std::cerr << "castle: " << reached() << "the window was closed before the script's end\n";
        return 2;
    }
    return status;
}
#endif

// A closed stdout or stderr is held by /dev/null, stdout's opened for
// reading only: writes to it fail and say so, and no file the game opens
// later takes its place and receives the output.
void hold_closed_outputs() {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", fd == STDOUT_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// The status a finished run ends with: a run whose output did not all reach
// stdout failed, whatever it did besides.
int with_output_written(int status) {
    errno = 0;
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::cerr << "castle: cannot write the output: " << (errno ? std::strerror(errno) : "write failed") << "\n";
    return 2;
}

int run(int argc, char** argv) {
    castle::Options o;
    try {
        o = castle::parse_options(std::vector<std::string>(argv + 1, argv + argc));
        if (o.help) {
            std::cout << kUsage;
            return with_output_written(0);
        }
        castle::boot(o);
    } catch (const castle::OptionError& e) {
        std::cerr << "castle: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        std::cerr << "castle: " << e.what() << "\n";
        return 2;
    }
    try {
        if (o.headless) {
#ifdef CASTLE_HAVE_WINDOW
            castle_window::install_offscreen_renderer();
#endif
            return with_output_written(run_headless(o));
        }
#ifdef CASTLE_HAVE_WINDOW
        return with_output_written(run_windowed(o));
#else
        std::cerr << "castle: this build has no window; use --headless\n";
        return 2;
#endif
    } catch (const castle::ScriptError& e) {
        std::cerr << "castle: " << e.what() << "\n";
        return 2;
#ifdef CASTLE_HAVE_WINDOW
    } catch (const castle_window::WindowError& e) {
        std::cerr << "castle: " << e.what() << "\n";
        return 2;
#endif
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit or into a closed pipe a write fails and says
    // so, rather than a signal ending the run with half its output written.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    hold_closed_outputs();
    // Through a full pipe too, where the parent left it non-blocking.
    const castle::StandardOutputs outputs;
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Nothing more is allocated to say it.
        std::cerr << "castle: out of memory\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "castle: " << e.what() << "\n";
        return 1;
    }
}
