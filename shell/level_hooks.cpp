/*
 * Keeps a registry from level number to wave loader and ready flags, and one changeable set of
 * loaders for the shared modules. Registering a level again replaces its whole entry. Lookups
 * treat an entry with an empty loader as if it were absent.
 */
#include "shell/level_hooks.h"

#include "combat/amulet_collision.h"
#include "combat/create_health_bar.h"
#include "widgets/textbox_creator.h"

#include <map>

namespace castle {

namespace {

struct Entry {
    Arr<bool, 4> ready{};
    LevelCodeLoader load;
};

// Built on first use, so code that registers during static initialisation finds it ready.
std::map<int, Entry>& table() {
    static std::map<int, Entry> t;
    return t;
}

}  // namespace

void set_level_code(int level, int waves_ready, LevelCodeLoader load) {
    Entry e{{}, std::move(load)};
    // Waves count from 1; a count above 4 is cut to 4, and 0 or less leaves no wave ready.
    for (int w = 1; w <= waves_ready && w <= 4; ++w) e.ready[w] = true;
    table()[level] = std::move(e);
}

void set_level_code(int level, std::initializer_list<int> waves, LevelCodeLoader load) {
    Entry e{{}, std::move(load)};
    for (int w : waves)
        if (w >= 1 && w <= 4) e.ready[w] = true;
    table()[level] = std::move(e);
}

void clear_level_code(int level) { table().erase(level); }

// The pointer leads into the registry, so it must not be kept across clear_level_code for that
// level.
const LevelCodeLoader* level_code_loader(int level) {
    auto it = table().find(level);
    if (it == table().end() || !it->second.load) return nullptr;
    return &it->second.load;
}

bool wave_code_ready(int level, int wave) {
    auto it = table().find(level);
    return it != table().end() && it->second.load && wave >= 1 && wave <= 4 && it->second.ready[wave];
}

SharedModuleLoaders default_shared_module_loaders() {
    SharedModuleLoaders l;
    l.create_health_bar = [] {
        auto bars = plat::load_module<CreateHealthBar>(CreateHealthBar::kModule);
        return std::function<void(int)>([bars](int n) { bars->create_health_bar(n); });
    };
    l.amulet_collision = [] { plat::load_module<AmuletCollision>(AmuletCollision::kModule); };
    l.textbox_creator = [] {
        auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
        return std::function<void()>([boxes] { boxes->all_text_removal(); });
    };
    return l;
}

// Returned by reference, so a loader replaced here affects later callers.
SharedModuleLoaders& shared_module_loaders() {
    static SharedModuleLoaders loaders = default_shared_module_loaders();
    return loaders;
}

}  // namespace castle
