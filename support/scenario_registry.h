// Scenario modules found by their name: the monster-battle dispatch is given
// the name of the level's scenario module and calls its battle handler.
#pragma once

#include <functional>
#include <string>

namespace castle {

// Calls the named scenario's monster-battle handler of wave 1..4; group 0
// is the plain handler, 1 and 2 the handlers of a group apart.
using MonsterBattleHandler = std::function<void(int wave, int group)>;

void register_monster_battle(const std::string& scenario_module, MonsterBattleHandler handler);
// Nothing when no scenario of that name is registered.
void call_monster_battle(const std::string& scenario_module, int wave, int group);

}  // namespace castle
