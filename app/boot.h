// Start-up of the application, shared by the window, the headless runner
// and the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace castle {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<int> level;
    std::optional<int> wave;  // with level: enter as if the waves before it had been won
    std::optional<std::string> progress;
    std::optional<std::string> script;
    uint64_t seed = 1;
};

// A command line the program cannot follow; the message is for the user.
struct OptionError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Parses the command line (without the program name); throws OptionError.
// --help anywhere wins over everything else.
Options parse_options(const std::vector<std::string>& args);

// A fresh application: platform reset, progress loaded (the --progress file,
// else with --level that level's own), sounds and scenes registered, seeded.
// Throws on a bad progress file, and OptionError for a scene that does not
// exist.
void boot(const Options& o);

// The scene the application starts in: the one asked for, else the level
// selection. With --wave K the level opens its amulet phase as at its
// start, but with waves 1 to K-1 counted as won (nothing built, the level's
// starting resources), so its start button starts wave K.
void enter_first_scene(const Options& o);

// Registers the scenes the game has. Scenes are registered by the areas
// that own them; this gathers them. The level selection enters a level with
// the progress boot chose: the --progress file's as play has left it, or
// without one the level's own.
void register_scenes();

}  // namespace castle
