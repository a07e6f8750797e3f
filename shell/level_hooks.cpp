#include "shell/level_hooks.h"

#include <map>

namespace castle {

namespace {

struct Entry {
    int waves_ready = 0;
    LevelCodeLoader load;
};

std::map<int, Entry>& table() {
    static std::map<int, Entry> t;
    return t;
}

}  // namespace

void set_level_code(int level, int waves_ready, LevelCodeLoader load) {
    table()[level] = Entry{waves_ready, std::move(load)};
}

void clear_level_code(int level) { table().erase(level); }

const LevelCodeLoader* level_code_loader(int level) {
    auto it = table().find(level);
    if (it == table().end() || !it->second.load) return nullptr;
    return &it->second.load;
}

bool wave_code_ready(int level, int wave) {
    auto it = table().find(level);
    return it != table().end() && it->second.load && wave >= 1 && wave <= it->second.waves_ready;
}

SharedModuleLoaders& shared_module_loaders() {
    static SharedModuleLoaders loaders;
    return loaders;
}

}  // namespace castle
