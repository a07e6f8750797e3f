// The split wave of three and two (handlers_split_3_2) as one form: the
// joined group, group 1's three and group 2's two, their locked doors, the
// join and the crazed comrade's battle. The waves of the form differ only in
// their words; the steps, waits and slots are the form's.
#pragma once

#include <array>
#include <vector>

#include "levels/families/split_wave.h"

namespace castle::family {

struct Split32Lines {
    // The joined group: the first trap's warning, the first harvest's
    // disgust, the call to an amulet.
    Told watch_out;
    Told harvest_disgust;
    Told amulet_rally;
    // By visitor: the monster's cries (joined and group 2), group 1's own,
    // the game over's shouts.
    std::array<Told, 5> monster_cries{};
    std::array<Told, 3> group1_monster_cries{};
    std::array<Told, 5> game_over{};
    // Group 2's mourner: the line when nobody is left to wait for, and the
    // one while group 1 lives; after the monster, by the mourner (4, 5),
    // the waiting one and the one with nobody left.
    Told mourn;
    Told mourn_waiting;
    std::array<Told, 2> monster_mourn_waiting{};
    std::array<Told, 2> monster_mourn{};
    Told group1_locked, group2_locked;
    // The join's talk: group 2 both alive, one, none.
    std::array<Told, 3> join_all{}, join_some{};
    std::array<Told, 2> join_none{};
    // Group 1's cries at the crazed comrade.
    std::array<Told, 3> crazy_cries{};
};

SplitWaveData split_3_2_wave(const Split32Lines& lines);

// The forms the split waves of three and more share. The joined group of
// n (5 or 6): silent but for its warning at the first trap, its disgust at
// the first harvest and its call to an amulet; its cries at the monster and
// its shouts at the lord's room by visitor.
struct JoinedWords {
    Told watch_out;
    Told harvest_disgust;
    Told amulet_rally;
    std::array<Told, 6> monster_cries{};
    std::array<Told, 6> game_over{};
    // A later harvest steps in after this wait once the door shuts.
    double later_harvest_wait = 0;
};
CountingWaveData joined_split_wave(int n, const JoinedWords& words);
// A group of three while apart (its visitors ascending): silent at traps and
// amulets, handed back by who lives and where the dead lie; its cries at the
// monster and its shouts at the lord's room by member.
// The locked doors, the join and the crazed comrade's battle, group 1 being
// visitors 1 to 3.
struct MeetingWords {
    Told group1_locked, group2_locked;
    // The join's talk: group 2 all alive, some, none.
    std::array<Told, 3> join_all{}, join_some{};
    std::array<Told, 2> join_none{};
    // Group 1's cries at the crazed comrade.
    std::array<Told, 3> crazy_cries{};
};
void meeting_forms(SplitWaveData& w, const std::vector<int>& group2, const MeetingWords& words);
// Where a pair of the three keeps its wait before the trap room works: in
// the second's slot at the group's first trap and in the first's at later
// ones, or in the second's at every trap.
enum class PairRoomWait { second_at_first_trap, second_always };
TrioWaveData trio_split_group(std::array<int, 3> members, int group, const std::array<Told, 3>& cries,
                              const std::array<Told, 3>& shouts,
                              PairRoomWait pair_wait = PairRoomWait::second_at_first_trap);

}  // namespace castle::family
