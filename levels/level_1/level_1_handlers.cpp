// The handlers of level 1's waves 1 and 2: each is its wave's data played
// by the family of its kind.
#include "levels/level_1/level_1_handler_data.h"
#include "levels/level_1/level_1_scenario.h"

namespace castle {

// ---------------------------------------------------------------- wave 1

void Level1Scenario::wave_1_trap_triggered(int slot, int room) {
    family::trap_reaction(level_1::wave_1_data().trap_reaction, slot, room);
}
void Level1Scenario::wave_1_trap_conclusion() { family::pair_conclusion(level_1::wave_1_data().trap_conclusion); }
void Level1Scenario::wave_1_amulet(double b1, double b2) { family::amulet_reaction(level_1::wave_1_data().amulet, b1, b2); }
void Level1Scenario::wave_1_amulet_conclusion() { family::pair_conclusion(level_1::wave_1_data().amulet_conclusion); }
void Level1Scenario::wave_1_monster_battle() { family::monster_alarm(level_1::wave_1_data().monster_alarm); }
void Level1Scenario::wave_1_monster_battle_conclusion() {
    family::monster_conclusion(level_1::wave_1_data().monster_conclusion);
}
void Level1Scenario::wave_1_game_over() { family::game_over(level_1::wave_1_data().game_over, game_over_screen); }

// ---------------------------------------------------------------- wave 2

void Level1Scenario::wave_2_trap_triggered(int slot, int room) {
    family::trap_reaction(level_1::wave_2_data().trap_reaction, slot, room);
}
void Level1Scenario::wave_2_trap_conclusion() { family::trio_conclusion(level_1::wave_2_data().trap_conclusion); }
void Level1Scenario::wave_2_amulet(double b1, double b2) { family::amulet_reaction(level_1::wave_2_data().amulet, b1, b2); }
void Level1Scenario::wave_2_amulet_conclusion() { family::trio_conclusion(level_1::wave_2_data().amulet_conclusion); }
void Level1Scenario::wave_2_monster_battle() { family::monster_alarm(level_1::wave_2_data().monster_alarm); }
void Level1Scenario::wave_2_monster_battle_conclusion() {
    family::monster_conclusion(level_1::wave_2_data().monster_conclusion);
}
void Level1Scenario::wave_2_game_over() { family::game_over(level_1::wave_2_data().game_over, game_over_screen); }

}  // namespace castle
