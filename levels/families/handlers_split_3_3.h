// The split wave of three and three (handlers_split_3_3) as one form: the
// joined group of six, group 1's three and group 2's three (the same forms
// over visitors 4 to 6), their locked doors, the join and the crazed
// comrade's battle. The waves of the form differ only in their words.
#pragma once

#include <array>

#include "levels/families/split_3_2_wave.h"

namespace castle::family {

struct Split33Lines {
    // The joined group: the first trap's warning, the first harvest's
    // horror, the call to an amulet.
    Told watch_out;
    Told harvest_horror;
    Told amulet_rally;
    // A later harvest's wait before the step-in.
    double later_harvest_wait = 0;
    // Where group 2's pair keeps its wait before a trap room works.
    PairRoomWait group2_pair_wait = PairRoomWait::second_at_first_trap;
    // By visitor, the same joined and apart: the cries at the monster and
    // the shouts in the lord's room.
    std::array<Told, 6> monster_cries{};
    std::array<Told, 6> game_over{};
    // Group 2 after a trap: its lone survivor's words and its first
    // survivor's of two, while group 1 lives and once it is wiped. They
    // walk on when the words are over either way.
    Told lone_waiting, lone_wiped, pair_waiting, pair_wiped;
    MeetingWords meeting;
};

SplitWaveData split_3_3_wave(const Split33Lines& lines);

}  // namespace castle::family
