// A scenario's per-wave handlers as its controller and the monster-battle
// dispatch reach them: any scenario whose members follow the names
// wave_K_trap_triggered, wave_K_amulet and so on, K = 1 to 4.
#pragma once

#include <array>

#include "levels/common/single_group_controller.h"
#include "platform/platform.h"
#include "support/scenario_registry.h"

namespace castle {

// Connects a scenario's wave_K members to callers that know only a wave number. wave_handlers_of
// looks up a row of member pointers and wraps each in a lambda holding a bare self, so the
// scenario must outlive the handlers it gets back. register_one_group_monster_battles keeps no
// pointer: its callback looks the scenario up by module name each time a battle comes.
template <class Self>
WaveHandlers wave_handlers_of(Self* self, int wave) {
    struct Row {
        void (Self::*monster_battle_conclusion)();
        void (Self::*amulet_conclusion)();
        void (Self::*amulet)(double, double);
        void (Self::*trap_triggered)(int, int);
        void (Self::*trap_conclusion)();
        void (Self::*game_over)();
    };
    // Row K-1 serves wave K, and the entries follow Row's field order. Four of the six fields
    // share the type void(), so two of them swapped would still compile and call the wrong
    // handler.
    static constexpr std::array<Row, 4> kRows = {{
        {&Self::wave_1_monster_battle_conclusion, &Self::wave_1_amulet_conclusion, &Self::wave_1_amulet,
         &Self::wave_1_trap_triggered, &Self::wave_1_trap_conclusion, &Self::wave_1_game_over},
        {&Self::wave_2_monster_battle_conclusion, &Self::wave_2_amulet_conclusion, &Self::wave_2_amulet,
         &Self::wave_2_trap_triggered, &Self::wave_2_trap_conclusion, &Self::wave_2_game_over},
        {&Self::wave_3_monster_battle_conclusion, &Self::wave_3_amulet_conclusion, &Self::wave_3_amulet,
         &Self::wave_3_trap_triggered, &Self::wave_3_trap_conclusion, &Self::wave_3_game_over},
        {&Self::wave_4_monster_battle_conclusion, &Self::wave_4_amulet_conclusion, &Self::wave_4_amulet,
         &Self::wave_4_trap_triggered, &Self::wave_4_trap_conclusion, &Self::wave_4_game_over},
    }};
    // Any other wave gets handlers that are all empty, which callers must test before calling;
    // wave 3 reads kRows[2].
    if (wave < 1 || wave > 4) return {};
    const Row& r = kRows[static_cast<size_t>(wave - 1)];
    WaveHandlers h;
    // The capture copies the Row, though r is a reference, so the lambdas depend on self alone.
    h.monster_battle_conclusion = [self, r] { (self->*r.monster_battle_conclusion)(); };
    h.amulet_conclusion = [self, r] { (self->*r.amulet_conclusion)(); };
    h.amulet = [self, r](double a, double b) { (self->*r.amulet)(a, b); };
    h.trap_triggered = [self, r](int slot, int room) { (self->*r.trap_triggered)(slot, room); };
    h.trap_conclusion = [self, r] { (self->*r.trap_conclusion)(); };
    h.game_over = [self, r] { (self->*r.game_over)(); };
    return h;
}

// The scenario's one-group monster-battle handlers, found by its module name
// while it is loaded.
template <class Scenario>
void register_one_group_monster_battles() {
    register_monster_battle(Scenario::kModule, [](int wave, int group) {
        // Tested before load_module, so a battle reported for a scenario no longer loaded ends
        // here instead of loading it again.
        if (group != 0 || !plat::module_loaded(Scenario::kModule)) return;
        // This local share keeps the scenario alive until its handler returns, even if the handler
        // leads to the module being discarded.
        auto scenario = plat::load_module<Scenario>(Scenario::kModule);
        switch (wave) {
            case 1: scenario->wave_1_monster_battle(); break;
            case 2: scenario->wave_2_monster_battle(); break;
            case 3: scenario->wave_3_monster_battle(); break;
            case 4: scenario->wave_4_monster_battle(); break;
            default: break;
        }
    });
}

}  // namespace castle
