// Level 11's answers to its waves' events: each wave's handlers are its
// form's family with the wave's data.
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_scenario.h"

namespace castle {

using namespace family;

WaveHandlers Level11Scenario::handlers(int wave) {
    WaveHandlers h;
    // Waves 2 and 3 have two groups and are answered by split_handlers, so here they get an empty
    // set.
    if (wave != 1 && wave != 4) return h;
    // A local copy lets the game over handler hold the screen itself instead of a pointer to this
    // scenario.
    auto screen = game_over_screen;
    const SingleHandlersSpec& w = wave == 1 ? level_11::wave_1() : level_11::wave_4();
    // The handlers outlive this call, but w refers to a table that lasts as long as the program,
    // so capturing it by reference holds.
    h.trap_triggered = [&w](int slot, int room) { single_trap_reaction(w, slot, room); };
    h.trap_conclusion = [&w] { single_trap_conclusion(w); };
    h.amulet = [&w](double left, double right) { single_amulet_reaction(w, left, right); };
    h.amulet_conclusion = [&w] { single_amulet_conclusion(w); };
    h.monster_battle_conclusion = [&w] { single_monster_conclusion(w); };
    h.game_over = [&w, screen] { family::game_over(w.game_over, screen); };
    return h;
}

// The counterpart of handlers: waves other than 2 and 3 get an empty set.
SplitWaveHandlers Level11Scenario::split_handlers(int wave) {
    if (wave == 3) return split_wave_handlers(level_11::wave_3(), game_over_screen);
    if (wave != 2) return {};
    return split_wave_handlers(level_11::wave_2(), game_over_screen);
}

// One-visitor waves answer only to group 0; split waves pass the group on.
void Level11Scenario::monster_battle(int wave, int group) {
    if (wave == 1 && group == 0) single_monster_alarm(level_11::wave_1());
    if (wave == 4 && group == 0) single_monster_alarm(level_11::wave_4());
    if (wave == 2) split_monster_battle(level_11::wave_2(), group);
    if (wave == 3) split_monster_battle(level_11::wave_3(), group);
}

}  // namespace castle
