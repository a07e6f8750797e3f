// The handlers of level 1's waves 3 and 4: each is its wave's data played
// by the family of its kind.
#include "levels/level_1/level_1_handler_data_3_4.h"
#include "levels/level_1/level_1_scenario.h"

namespace castle {

// ---------------------------------------------------------------- wave 3

void Level1Scenario::wave_3_trap_triggered(int slot, int room) {
    // The waves' functions differ only in which table they read: wave_3_data() gives a reference
    // to the wave's data, one member of it is picked, and slot and room go on unchanged.
    family::trap_reaction(level_1::wave_3_data().trap_reaction, slot, room);
}
// The trap and amulet conclusions share trio_conclusion(), so what sets them apart lies wholly in
// the spec passed in.
void Level1Scenario::wave_3_trap_conclusion() { family::trio_conclusion(level_1::wave_3_data().trap_conclusion); }
void Level1Scenario::wave_3_amulet(double b1, double b2) { family::amulet_reaction(level_1::wave_3_data().amulet, b1, b2); }
void Level1Scenario::wave_3_amulet_conclusion() { family::trio_conclusion(level_1::wave_3_data().amulet_conclusion); }
// Only the alarm part of the data goes in here; what follows the fight is a separate member, read
// by the conclusion below.
void Level1Scenario::wave_3_monster_battle() { family::monster_alarm(level_1::wave_3_data().monster_alarm); }
void Level1Scenario::wave_3_monster_battle_conclusion() {
    family::monster_conclusion(level_1::wave_3_data().monster_conclusion);
}
// game_over_screen is handed over beside the data, since the shouts are the wave's own and the
// screen is not part of its table.
void Level1Scenario::wave_3_game_over() { family::game_over(level_1::wave_3_data().game_over, game_over_screen); }

// ---------------------------------------------------------------- wave 4

void Level1Scenario::wave_4_trap_triggered(int slot, int room) {
    // The same routing as wave 3, so a change to how a trap event is passed on belongs in both.
    family::trap_reaction(level_1::wave_4_data().trap_reaction, slot, room);
}
void Level1Scenario::wave_4_trap_conclusion() { family::trio_conclusion(level_1::wave_4_data().trap_conclusion); }
void Level1Scenario::wave_4_amulet(double b1, double b2) { family::amulet_reaction(level_1::wave_4_data().amulet, b1, b2); }
void Level1Scenario::wave_4_amulet_conclusion() { family::trio_conclusion(level_1::wave_4_data().amulet_conclusion); }
void Level1Scenario::wave_4_monster_battle() { family::monster_alarm(level_1::wave_4_data().monster_alarm); }
void Level1Scenario::wave_4_monster_battle_conclusion() {
    // Takes the monster's own conclusion spec, a different type from the one trio_conclusion()
    // reads.
    family::monster_conclusion(level_1::wave_4_data().monster_conclusion);
}
void Level1Scenario::wave_4_game_over() { family::game_over(level_1::wave_4_data().game_over, game_over_screen); }

}  // namespace castle
