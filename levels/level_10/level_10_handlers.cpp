// Level 10's answers to its waves' events: traps, amulets, the monster and
// the game over, each wave's handlers its form's family with the wave's
// data.
#include "levels/common/scenario_handlers.h"
#include "levels/level_10/level_10_handler_data.h"
#include "levels/level_10/level_10_scenario.h"
#include "rules/visitor_rules.h"

namespace castle {

using namespace family;

// ---------------------------------------------------------------- wave 1: the casters

void Level10Scenario::wave_1_trap_triggered(int slot, int room) { trap_reaction(level_10::wave_1().trap_reaction, slot, room); }
// Trap and amulet endings share pair_conclusion(); the spec passed in is the whole difference
// between them.
void Level10Scenario::wave_1_trap_conclusion() { pair_conclusion(level_10::wave_1().trap_conclusion); }
// The handler adds no state of its own: left and right go on unchanged with the wave's table.
void Level10Scenario::wave_1_amulet(double left, double right) { amulet_reaction(level_10::wave_1().amulet, left, right); }
void Level10Scenario::wave_1_amulet_conclusion() { pair_conclusion(level_10::wave_1().amulet_conclusion); }
void Level10Scenario::wave_1_monster_battle() { monster_alarm(level_10::wave_1().monster_alarm); }
void Level10Scenario::wave_1_monster_battle_conclusion() { monster_conclusion(level_10::wave_1().monster_conclusion); }
// All four waves pass this same game_over_screen member, the one remove_gameover_screen() later
// takes down.
void Level10Scenario::wave_1_game_over() { game_over(level_10::wave_1().game_over, game_over_screen); }

// ---------------------------------------------------------------- wave 2: the reporter and the artist

void Level10Scenario::wave_2_trap_triggered(int slot, int room) { trap_reaction(level_10::wave_2().trap_reaction, slot, room); }
// The same family functions as wave 1 with other data, so a change of behaviour made in the family
// reaches both waves, while a change of words belongs in the wave's table.
void Level10Scenario::wave_2_trap_conclusion() { pair_conclusion(level_10::wave_2().trap_conclusion); }
void Level10Scenario::wave_2_amulet(double left, double right) { amulet_reaction(level_10::wave_2().amulet, left, right); }
void Level10Scenario::wave_2_amulet_conclusion() { pair_conclusion(level_10::wave_2().amulet_conclusion); }
void Level10Scenario::wave_2_monster_battle() { monster_alarm(level_10::wave_2().monster_alarm); }
void Level10Scenario::wave_2_monster_battle_conclusion() { monster_conclusion(level_10::wave_2().monster_conclusion); }
void Level10Scenario::wave_2_game_over() { game_over(level_10::wave_2().game_over, game_over_screen); }

// ---------------------------------------------------------------- wave 3: the wardens
// Each episode keeps the living count its conclusion counts the dead by.

void Level10Scenario::wave_3_trap_triggered(int slot, int room) {
    // Must come before the reaction, so that the count is taken before this trap can kill. With 4
    // stored and 3 alive at the conclusion, one warden fell here; a count left from an earlier
    // episode would add the earlier dead.
    store_living_count();
    trap_reaction(level_10::wave_3().trap_reaction, slot, room);
}
// Depends on the count stored by wave_3_trap_triggered(), so the two belong to the same episode.
void Level10Scenario::wave_3_trap_conclusion() { counting_trap_conclusion(level_10::wave_3().trap_conclusion); }
void Level10Scenario::wave_3_amulet(double left, double right) {
    // Stored afresh, so wardens lost at an earlier trap are not counted as the amulet's dead.
    store_living_count();
    amulet_reaction(level_10::wave_3().amulet, left, right);
}
void Level10Scenario::wave_3_amulet_conclusion() { counting_amulet_conclusion(level_10::wave_3().amulet_conclusion); }
void Level10Scenario::wave_3_monster_battle() {
    // Again before anything else, so that the fight's own dead are the difference.
    store_living_count();
    monster_alarm(level_10::wave_3().monster_alarm);
}
void Level10Scenario::wave_3_monster_battle_conclusion() {
    counting_monster_conclusion(level_10::wave_3().monster_conclusion);
}
// No count is stored here, as no conclusion follows that would need it.
void Level10Scenario::wave_3_game_over() { game_over(level_10::wave_3().game_over, game_over_screen); }

// ---------------------------------------------------------------- wave 4: the head warden

void Level10Scenario::wave_4_trap_triggered(int slot, int room) { single_trap_reaction(level_10::wave_4(), slot, room); }
// The wave 4 handlers pass the whole spec and leave the family to pick its part, where the other
// waves pass one field each. The game over is the exception: it uses the common game_over() and
// hands over just that field.
void Level10Scenario::wave_4_trap_conclusion() { single_trap_conclusion(level_10::wave_4()); }
void Level10Scenario::wave_4_amulet(double left, double right) { single_amulet_reaction(level_10::wave_4(), left, right); }
void Level10Scenario::wave_4_amulet_conclusion() { single_amulet_conclusion(level_10::wave_4()); }
void Level10Scenario::wave_4_monster_battle() { single_monster_alarm(level_10::wave_4()); }
void Level10Scenario::wave_4_monster_battle_conclusion() { single_monster_conclusion(level_10::wave_4()); }
void Level10Scenario::wave_4_game_over() { game_over(level_10::wave_4().game_over, game_over_screen); }

// ---------------------------------------------------------------- leaving

void Level10Scenario::remove_gameover_screen() {
    // The member is empty as long as there is no screen to remove, so the call does nothing then.
    if (game_over_screen) game_over_screen->remove();
}

// ---------------------------------------------------------------- the controllers' table

WaveHandlers Level10Scenario::handlers(int wave) { return wave_handlers_of(this, wave); }

// Called by register_level_10(), ahead of setting the level's modules.
void register_level_10_scenario() { register_one_group_monster_battles<Level10Scenario>(); }

}  // namespace castle
