// The handlers of a visitor who walks the castle alone (handlers_single_1):
// the trap, amulet, monster and game-over scenes of the other families with
// one member, and the conclusions of one: no partner to mourn and nobody's
// death to count.
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/families/amulet_handlers.h"
#include "levels/families/game_over.h"
#include "levels/families/monster_handlers.h"
#include "levels/families/trap_handlers.h"

namespace castle::family {

struct SingleHandlersSpec {
    int who = 1;
    // Its group: 1, or 2 for the second group of one of a split wave.
    int group = 1;
    // "Rlved" while the trap's end is spoken; standing while the monster's is.
    bool trap_end_relieved = false;
    bool monster_end_stands = false;
    TrapReactionSpec trap;      // its lone[who] chains
    AmuletReactionSpec amulet;  // likewise
    MonsterAlarmSpec alarm;
    GameOverSpec game_over;
    // After a trap: the wave's first conclusion (which marks it as played)
    // or a later one (cast: the visitor).
    Chain trap_first_end, trap_later_end;
    // After the monster: "Rlved" while it speaks.
    Chain monster_end;
};

// A visitor alone: he sets off afresh at every lure, keeps whatever he was
// doing when the monster comes, only attacks a later amulet, and at the
// game over shouts, brought to the front. What he says and does (cast:
// him).
struct LoneVisitorWords {
    TrapChains traps;
    Chain first_amulet;  // the attack included
    Told alarm;
    Chain trap_first_end, trap_later_end, monster_end;
    Told game_over;
};
SingleHandlersSpec lone_visitor(const LoneVisitorWords& words);

// A soldier alone: the door shuts behind him as he arrives at every trap,
// and he speaks only at the wave's first trap of kinds 1 to 9, its first
// harvest and its first amulet; he keeps whatever he was doing when the
// monster comes. What he says, and the conclusions' lines (cast: him).
struct LoneSoldierWords {
    Told first_trap, first_harvest, first_amulet, alarm, game_over;
    Chain trap_first_end, trap_later_end, monster_end;
};
SingleHandlersSpec lone_soldier(const LoneSoldierWords& words);

// The lone visitor reacts, as the other families do with one member.
void single_trap_reaction(const SingleHandlersSpec& spec, int slot, int room);
void single_amulet_reaction(const SingleHandlersSpec& spec, double b1, double b2);
void single_monster_alarm(const SingleHandlersSpec& spec);
// Stands, speaks, and walks on as it faces.
void single_trap_conclusion(const SingleHandlersSpec& spec);
// Eased, and walks on at once.
void single_amulet_conclusion(const SingleHandlersSpec& spec);
void single_monster_conclusion(const SingleHandlersSpec& spec);

// The wave's handlers for its controller.
WaveHandlers handlers_single_1(const SingleHandlersSpec& spec, const std::shared_ptr<GameOverScreen>& screen);

}  // namespace castle::family
