// Wave 4: the decoy, four soldiers walking as one group: the four's
// counting form with the decoy's words.
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"

namespace castle::level_19 {

// Wave 4's handlers and its monster battle both ask for this table and get the same object by
// reference, so a change here shows in both.
const DecoyWave& wave_4() {
    namespace l = level_19_lines::w4;
    // The initialisation runs once, on the first call. Each entry is the words, the milliseconds
    // they show and the wrap width: {l::kNightmare, 3500, kBubbleWrap} shows for 3.5 seconds and
    // may break into rows, while a wrap of 0 keeps the line on one row. told_alike spreads one
    // timing over an array, so the four monster cries each get 1400 ms with no wrap. The field
    // names must stay in the order the struct declares them, or the initialiser will not compile.
    static const DecoyWave w = family::counting_four_wave({.lone_harvest = {l::kDisgusting, 3500, 0},
                                                           .first_trap = {l::kHereItComes, 3500, 0},
                                                           .first_harvest = {l::kUghDots, 3500, 0},
                                                           .lone_amulet = {l::kHereItIs, 3500, 0},
                                                           .first_amulet = {l::kTheThing, 3500, 0},
                                                           .monster_cries = family::told_alike(l::kMonsterCries, {1400, 0}),
                                                           .trap_pair_first = {l::kHolyShit, 3500, 0},
                                                           .trap_pair_later = {l::kCrap, 3500, 0},
                                                           .trap_lone_first = {l::kHesDone, 3500, 0},
                                                           .trap_lone_later = {l::kUgh, 3500, 0},
                                                           .amulet_pair_first = {l::kWhatWasThat, 3500, 0},
                                                           .amulet_pair_later = {l::kDamn, 3500, 0},
                                                           .amulet_lone = {l::kNightmare, 3500, kBubbleWrap},
                                                           .monster_died_pair = {l::kNoMoreOfThatThing, 3500, kBubbleWrap},
                                                           .monster_died_lone = {l::kWhatTheHell, 3500, 0},
                                                           .monster_none_pair = {l::kNoMoreOfThatAnimal, 3500, 0},
                                                           .monster_none_lone = {l::kUgh, 3500, 0},
                                                           .game_over = family::told_alike(l::kGameOver, {1000, 0})});
    return w;
}

}  // namespace castle::level_19
