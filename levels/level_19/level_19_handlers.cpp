// Level 19's answers to its waves' events: traps, amulets, the monster and
// the game over, each wave's handlers its form's family with the wave's
// data.
#include "levels/common/scenario_handlers.h"
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_scenario.h"

namespace castle {

using namespace family;

// ---------------------------------------------------------------- wave 1: the lone soldier

void Level19Scenario::wave_1_trap_triggered(int slot, int room) { single_trap_reaction(level_19::wave_1(), slot, room); }
void Level19Scenario::wave_1_trap_conclusion() { single_trap_conclusion(level_19::wave_1()); }
void Level19Scenario::wave_1_amulet(double left, double right) { single_amulet_reaction(level_19::wave_1(), left, right); }
void Level19Scenario::wave_1_amulet_conclusion() { single_amulet_conclusion(level_19::wave_1()); }
void Level19Scenario::wave_1_monster_battle() { single_monster_alarm(level_19::wave_1()); }
void Level19Scenario::wave_1_monster_battle_conclusion() { single_monster_conclusion(level_19::wave_1()); }
void Level19Scenario::wave_1_game_over() { game_over(level_19::wave_1().game_over, game_over_screen); }

// ---------------------------------------------------------------- waves 2 and 3: the pairs

void Level19Scenario::wave_2_trap_triggered(int slot, int room) { trap_reaction(level_19::wave_2().trap_reaction, slot, room); }
void Level19Scenario::wave_2_trap_conclusion() { pair_conclusion(level_19::wave_2().trap_conclusion); }
void Level19Scenario::wave_2_amulet(double left, double right) { amulet_reaction(level_19::wave_2().amulet, left, right); }
void Level19Scenario::wave_2_amulet_conclusion() { pair_conclusion(level_19::wave_2().amulet_conclusion); }
void Level19Scenario::wave_2_monster_battle() { monster_alarm(level_19::wave_2().monster_alarm); }
void Level19Scenario::wave_2_monster_battle_conclusion() { monster_conclusion(level_19::wave_2().monster_conclusion); }
void Level19Scenario::wave_2_game_over() { game_over(level_19::wave_2().game_over, game_over_screen); }

void Level19Scenario::wave_3_trap_triggered(int slot, int room) { trap_reaction(level_19::wave_3().trap_reaction, slot, room); }
void Level19Scenario::wave_3_trap_conclusion() { pair_conclusion(level_19::wave_3().trap_conclusion); }
void Level19Scenario::wave_3_amulet(double left, double right) { amulet_reaction(level_19::wave_3().amulet, left, right); }
void Level19Scenario::wave_3_amulet_conclusion() { pair_conclusion(level_19::wave_3().amulet_conclusion); }
void Level19Scenario::wave_3_monster_battle() { monster_alarm(level_19::wave_3().monster_alarm); }
void Level19Scenario::wave_3_monster_battle_conclusion() { monster_conclusion(level_19::wave_3().monster_conclusion); }
void Level19Scenario::wave_3_game_over() { game_over(level_19::wave_3().game_over, game_over_screen); }

// ---------------------------------------------------------------- wave 4: the decoy
// Each episode keeps the living count its conclusion counts the dead by.

void Level19Scenario::wave_4_trap_triggered(int slot, int room) {
    store_living_count();
    trap_reaction(level_19::wave_4().trap_reaction, slot, room);
}
void Level19Scenario::wave_4_trap_conclusion() { counting_trap_conclusion(level_19::wave_4().trap_conclusion); }
void Level19Scenario::wave_4_amulet(double left, double right) {
    store_living_count();
    amulet_reaction(level_19::wave_4().amulet, left, right);
}
void Level19Scenario::wave_4_amulet_conclusion() { counting_amulet_conclusion(level_19::wave_4().amulet_conclusion); }
void Level19Scenario::wave_4_monster_battle() { single_4_monster_battle(level_19::wave_4()); }
void Level19Scenario::wave_4_monster_battle_conclusion() {
    counting_monster_conclusion(level_19::wave_4().monster_conclusion);
}
void Level19Scenario::wave_4_game_over() { game_over(level_19::wave_4().game_over, game_over_screen); }

// ---------------------------------------------------------------- leaving

void Level19Scenario::remove_gameover_screen() {
    if (game_over_screen) game_over_screen->remove();
}

// ---------------------------------------------------------------- the controllers' table

WaveHandlers Level19Scenario::handlers(int wave) { return wave_handlers_of(this, wave); }

void register_level_19_scenario() { register_one_group_monster_battles<Level19Scenario>(); }

}  // namespace castle
