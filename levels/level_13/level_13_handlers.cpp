// Level 13's answers to its waves' events: each wave's handlers are its
// form's family played with the wave's data.
#include "levels/common/scenario_handlers.h"
#include "levels/level_13/level_13_handler_data.h"
#include "levels/level_13/level_13_scenario.h"

namespace castle {

using namespace family;

// ---------------------------------------------------------------- waves 1 to 3: three visitors

namespace {

const TrioWaveData& trio_wave(int wave) {
    if (wave == 2) return level_13::priests();
    if (wave == 3) return level_13::hunters();
    return level_13::acolytes();
}

}  // namespace

void Level13Scenario::wave_1_trap_triggered(int slot, int room) { trap_reaction(trio_wave(1).trap_reaction, slot, room); }
void Level13Scenario::wave_2_trap_triggered(int slot, int room) { trap_reaction(trio_wave(2).trap_reaction, slot, room); }
void Level13Scenario::wave_3_trap_triggered(int slot, int room) { trap_reaction(trio_wave(3).trap_reaction, slot, room); }
void Level13Scenario::wave_1_trap_conclusion() { trio_conclusion(trio_wave(1).trap_conclusion); }
void Level13Scenario::wave_2_trap_conclusion() { trio_conclusion(trio_wave(2).trap_conclusion); }
void Level13Scenario::wave_3_trap_conclusion() { trio_conclusion(trio_wave(3).trap_conclusion); }
void Level13Scenario::wave_1_amulet(double left, double right) { amulet_reaction(trio_wave(1).amulet, left, right); }
void Level13Scenario::wave_2_amulet(double left, double right) { amulet_reaction(trio_wave(2).amulet, left, right); }
void Level13Scenario::wave_3_amulet(double left, double right) { amulet_reaction(trio_wave(3).amulet, left, right); }
void Level13Scenario::wave_1_amulet_conclusion() { trio_conclusion(trio_wave(1).amulet_conclusion); }
void Level13Scenario::wave_2_amulet_conclusion() { trio_conclusion(trio_wave(2).amulet_conclusion); }
void Level13Scenario::wave_3_amulet_conclusion() { trio_conclusion(trio_wave(3).amulet_conclusion); }
void Level13Scenario::wave_1_monster_battle() { monster_alarm(trio_wave(1).monster_alarm); }
void Level13Scenario::wave_2_monster_battle() { monster_alarm(trio_wave(2).monster_alarm); }
void Level13Scenario::wave_3_monster_battle() { monster_alarm(trio_wave(3).monster_alarm); }
void Level13Scenario::wave_1_monster_battle_conclusion() { monster_conclusion(trio_wave(1).monster_conclusion); }
void Level13Scenario::wave_2_monster_battle_conclusion() { monster_conclusion(trio_wave(2).monster_conclusion); }
void Level13Scenario::wave_3_monster_battle_conclusion() { monster_conclusion(trio_wave(3).monster_conclusion); }
void Level13Scenario::wave_1_game_over() { game_over(trio_wave(1).game_over, game_over_screen); }
void Level13Scenario::wave_2_game_over() { game_over(trio_wave(2).game_over, game_over_screen); }
void Level13Scenario::wave_3_game_over() { game_over(trio_wave(3).game_over, game_over_screen); }

// ---------------------------------------------------------------- wave 4: the acolyte leader

void Level13Scenario::wave_4_trap_triggered(int slot, int room) { single_trap_reaction(level_13::leader(), slot, room); }
void Level13Scenario::wave_4_trap_conclusion() { single_trap_conclusion(level_13::leader()); }
void Level13Scenario::wave_4_amulet(double left, double right) { single_amulet_reaction(level_13::leader(), left, right); }
void Level13Scenario::wave_4_amulet_conclusion() { single_amulet_conclusion(level_13::leader()); }
void Level13Scenario::wave_4_monster_battle() { single_monster_alarm(level_13::leader()); }
void Level13Scenario::wave_4_monster_battle_conclusion() { single_monster_conclusion(level_13::leader()); }
void Level13Scenario::wave_4_game_over() { game_over(level_13::leader().game_over, game_over_screen); }

// ---------------------------------------------------------------- leaving and the controllers' table

void Level13Scenario::remove_gameover_screen() {
    if (game_over_screen) game_over_screen->remove();
}

WaveHandlers Level13Scenario::handlers(int wave) { return wave_handlers_of(this, wave); }

}  // namespace castle
