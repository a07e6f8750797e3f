// castle: plays the game in a window, or headless with --headless.
#include <fstream>
#include <iostream>

#include "app/boot.h"
#include "app/runner.h"
#include "platform/platform.h"

#ifdef CASTLE_HAVE_WINDOW
#include "platform/sdl/window.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: castle [--headless] [--scene NAME | --level N] [--progress FILE] [--seed N] [--script FILE]\n";

int run_headless(const castle::Options& o) {
    std::vector<castle::ScriptCommand> script;
    if (o.script) {
        std::ifstream in(*o.script);
        if (!in) {
            std::cerr << "castle: cannot read script " << *o.script << "\n";
            return 2;
        }
        script = castle::parse_script(in);
    }
    castle::enter_first_scene(o);
    castle::run_script(script, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    castle::Options o;
    try {
        o = castle::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "castle: " << e.what() << "\n" << kUsage;
        return 2;
    }
    try {
        castle::boot(o);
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
        castle::enter_first_scene(o);
        return castle_window::run_window();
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
