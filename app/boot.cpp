#include "app/boot.h"

#include <stdexcept>

#include "state/game_state.h"
#include "state/progress.h"
#include "app/test_scene.h"
#include "levels/level_1/level_1_hookup.h"
#include "levels/level_10/level_10_hookup.h"
#include "levels/level_11/level_11_hookup.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"

namespace castle {

namespace {

int parse_int(const std::string& flag, const std::string& v) {
    try {
        size_t used = 0;
        const long long n = std::stoll(v, &used);
        if (used != v.size() || n < 0) throw std::invalid_argument(v);
        return static_cast<int>(n);
    } catch (const std::exception&) {
        throw std::invalid_argument(flag + " needs a whole number, not \"" + v + "\"");
    }
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--scene") o.scene = value();
        else if (a == "--level") o.level = parse_int(a, value());
        else if (a == "--progress") o.progress = value();
        else if (a == "--script") o.script = value();
        else if (a == "--seed") o.seed = static_cast<uint64_t>(parse_int(a, value()));
        else throw std::invalid_argument("unknown option " + a);
    }
    if (o.level) {
        bool known = false;
        for (int l : level_numbers()) known = known || l == *o.level;
        if (!known) throw std::invalid_argument("there is no level " + std::to_string(*o.level));
    }
    return o;
}

void register_scenes() {
    register_test_scene();
    register_level_select_scene();
    register_level_scenes();
    register_level_1();
    register_level_10();
    register_level_11();
}

void boot(const Options& o) {
    plat::reset();
    reset_game_state();
    if (o.progress) load_progress_file(*o.progress, gs());
    preload_sounds();
    plat::seed_random(o.seed);
    register_scenes();
}

void enter_first_scene(const Options& o) {
    if (o.level) {
        enter_level(*o.level);
    } else if (o.scene) {
        plat::goto_scene(*o.scene);
    } else if (plat::scene_registered("level_select")) {
        plat::goto_scene("level_select");
    } else {
        plat::goto_scene("test_scene");
    }
}

}  // namespace castle
