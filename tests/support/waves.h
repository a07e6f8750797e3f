// A level's waves as its table declares them, bound to a scenario: one
// wave's handlers, and its monster battle by who meets the monster.
#pragma once

#include "levels/common/level_waves.h"

namespace castle::testing {

template <class Scenario>
WaveHandlers handlers_of(Scenario& scenario, int wave) {
    const auto waves = level_waves(scenario);
    const WaveConfig* c = waves[static_cast<size_t>(wave - 1)].one_group();
    if (c) return c->handlers;
    return {};
}

template <class Scenario>
SplitWaveHandlers split_handlers_of(Scenario& scenario, int wave) {
    const auto waves = level_waves(scenario);
    const SplitWaveConfig* c = waves[static_cast<size_t>(wave - 1)].split();
    if (c) return c->handlers;
    return {};
}

// Group 0 the one group or the joined one, 1 and 2 the groups apart; a
// one-group wave has no groups apart.
template <class Scenario>
void monster_battle_of(Scenario& scenario, int wave, int group) {
    const auto waves = level_waves(scenario);
    const Wave<Scenario>& w = waves[static_cast<size_t>(wave - 1)];
    std::function<void()> battle;
    if (const WaveConfig* c = w.one_group()) {
        if (group == 0) battle = c->handlers.monster_battle;
    } else {
        battle = w.split()->handlers.by_side[static_cast<size_t>(group)].monster_battle;
    }
    if (battle) battle();
}

}  // namespace castle::testing
