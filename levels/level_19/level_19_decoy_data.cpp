// Wave 4: the decoy, four soldiers walking as one group: the four's
// counting form with the decoy's words.
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"

namespace castle::level_19 {

const DecoyWave& wave_4() {
    namespace l = level_19_lines::w4;
    static const DecoyWave w = family::counting_four_wave({.lone_harvest = l::kDisgusting,
                                                           .first_trap = l::kHereItComes,
                                                           .first_harvest = l::kUghDots,
                                                           .lone_amulet = l::kHereItIs,
                                                           .first_amulet = l::kTheThing,
                                                           .monster_cries = l::kMonsterCries,
                                                           .trap_pair_first = l::kHolyShit,
                                                           .trap_pair_later = l::kCrap,
                                                           .trap_lone_first = l::kHesDone,
                                                           .trap_lone_later = l::kUgh,
                                                           .amulet_pair_first = l::kWhatWasThat,
                                                           .amulet_pair_later = l::kDamn,
                                                           .amulet_lone = l::kNightmare,
                                                           .monster_died_pair = l::kNoMoreOfThatThing,
                                                           .monster_died_lone = l::kWhatTheHell,
                                                           .monster_none_pair = l::kNoMoreOfThatAnimal,
                                                           .monster_none_lone = l::kUgh,
                                                           .game_over = l::kGameOver});
    return w;
}

}  // namespace castle::level_19
