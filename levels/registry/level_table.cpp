/*
 * Turns the compile-time list of controllers into a table, built once on first use, and hooks
 * levels up from it. Registering all levels goes through the lookup by number. A number without an
 * entry registers nothing.
 */
#include "levels/registry/level_table.h"

#include <array>

#include "levels/registry/level_list.h"

namespace castle {

namespace {

template <class Controller>
LevelEntry level() {
    using Scenario = typename Controller::Scenario;
    // waves is not set here, so each entry keeps the default of 4.
    return {.number = Controller::kLevel, .load = level_code_loader<Scenario, Controller>()};
}

template <class... Controllers>
std::array<LevelEntry, sizeof...(Controllers)> entries(LevelList<Controllers...>) {
    return {level<Controllers>()...};
}

}  // namespace

std::span<const LevelEntry> level_table() {
    static const auto kLevels = entries(Levels{});
    return kLevels;
}

void register_level(int number) {
    for (const LevelEntry& l : level_table()) {
        if (l.number != number) continue;
        set_level_code(l.number, l.waves, l.load);
    }
}

void register_levels() {
    for (const LevelEntry& l : level_table()) register_level(l.number);
}

}  // namespace castle
