// Start-up of the application, shared by the window, the headless runner
// and the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace castle {

struct Options {
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<int> level;
    std::optional<std::string> progress;
    std::optional<std::string> script;
    uint64_t seed = 1;
};

// Parses the command line (without the program name); throws
// std::invalid_argument with a message for the user.
Options parse_options(const std::vector<std::string>& args);

// A fresh application: platform reset, progress loaded, sounds and scenes
// registered, seeded. Throws on a bad progress file.
void boot(const Options& o);

// The scene the application starts in: the one asked for, else the level
// selection.
void enter_first_scene(const Options& o);

// Registers the scenes the game has. Scenes are registered by the areas
// that own them; this gathers them.
void register_scenes();

}  // namespace castle
