#include "app/boot.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "state/game_state.h"
#include "state/progress.h"
#include "state/quoted.h"
#include "app/runner.h"
#include "app/test_scene.h"
#include "levels/registry/level_table.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"

namespace castle {

namespace {

// A progress file given on the command line is the player's own: every
// level then starts from it as play leaves it.
bool g_progress_given = false;

// A level entered from the level selection: from the progress given, as
// play has left it, or else from the progress a player has on reaching it.
void enter_level_as_player(int level) {
    if (!g_progress_given) load_progress_file(plat::resource_path(level_progress_file(level)), gs());
    enter_level(level);
}

// The same rule as the script's numbers.
int parse_int(const std::string& flag, const std::string& v) {
    auto n = plain_number(v, true);
    if (!n) throw OptionError(flag + " needs a whole number, not " + in_quotes(v));
    if (*n > std::numeric_limits<int>::max())
        throw OptionError(flag + " " + printable(v) + " is out of range (at most " +
                          std::to_string(std::numeric_limits<int>::max()) + ")");
    return static_cast<int>(*n);
}

// Any seed of the 64-bit range.
uint64_t parse_seed(const std::string& flag, const std::string& v) {
    if (!plain_number(v, true)) throw OptionError(flag + " needs a whole number, not " + in_quotes(v));
    uint64_t out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size())
        throw OptionError(flag + " " + printable(v) + " is out of range (at most " +
                          std::to_string(std::numeric_limits<uint64_t>::max()) + ")");
    return out;
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
    std::vector<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (std::find(seen.begin(), seen.end(), a) != seen.end()) throw OptionError(printable(a) + " is given twice");
        seen.push_back(a);
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw OptionError(printable(a) + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--scene") o.scene = value();
        else if (a == "--level") o.level = parse_int(a, value());
        else if (a == "--wave") o.wave = parse_int(a, value());
        else if (a == "--progress") o.progress = value();
        else if (a == "--script") o.script = value();
        else if (a == "--seed") o.seed = parse_seed(a, value());
        else throw OptionError("unknown option " + in_quotes(a));
    }
    if (o.scene && o.level) throw OptionError("--scene and --level each name the first scene: give one");
    if (o.level) {
        bool known = false;
        for (int l : level_numbers()) known = known || l == *o.level;
        if (!known) throw OptionError("there is no level " + std::to_string(*o.level));
    }
    if (o.wave && !o.level) throw OptionError("--wave needs --level");
    if (o.wave && (*o.wave < 1 || *o.wave > 4))
        throw OptionError("--wave is 1 to 4, not " + std::to_string(*o.wave));
    return o;
}

void register_scenes() {
    register_test_scene();
    register_level_select_scene(level_playable, enter_level_as_player);
    register_level_scenes();
    register_levels();
}

void boot(const Options& o) {
    plat::reset();
    reset_game_state();
    g_progress_given = o.progress.has_value();
    if (o.progress) load_progress_file(*o.progress, gs());
    // Read here, so that a bad file stops the start as a bad --progress does.
    else if (o.level) load_progress_file(plat::resource_path(level_progress_file(*o.level)), gs());
    preload_sounds();
    plat::seed_random(o.seed);
    register_scenes();
    if (o.scene && !plat::scene_registered(*o.scene)) throw OptionError("no scene named " + in_quotes(*o.scene));
}

void enter_first_scene(const Options& o) {
    if (o.level) {
        enter_level(*o.level);
        if (o.wave) {
            gs().wave_number = *o.wave - 1;
            // The counter reads the waves won, as it does after a wave.
            if (gs().wave_counter) gs().wave_counter->sheet_frame = *o.wave;
        }
    } else if (o.scene) {
        plat::goto_scene(*o.scene);
    } else if (plat::scene_registered("level_select")) {
        plat::goto_scene("level_select");
    } else {
        plat::goto_scene("test_scene");
    }
}

}  // namespace castle
