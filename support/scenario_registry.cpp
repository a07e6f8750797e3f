/*
 * Keeps one battle handler for each scenario name, where a later registration replaces the
 * earlier, and hands wave and group on to it unchanged.
 */
#include "support/scenario_registry.h"

#include <map>

namespace castle {

namespace {

std::map<std::string, MonsterBattleHandler>& handlers() {
    // Made on first use, so a registration during static initialisation finds it ready.
    static std::map<std::string, MonsterBattleHandler> h;
    return h;
}

}  // namespace

void register_monster_battle(const std::string& scenario_module, MonsterBattleHandler handler) {
    handlers()[scenario_module] = std::move(handler);
}

void call_monster_battle(const std::string& scenario_module, int wave, int group) {
    auto it = handlers().find(scenario_module);
    if (it != handlers().end() && it->second) it->second(wave, group);
}

}  // namespace castle
