// The split wave of three and two (handlers_split_3_2) as one form: the
// joined group, group 1's three and group 2's two, their locked doors, the
// join and the crazed comrade's battle. The waves of the form differ only in
// their words; the steps, waits and slots are the form's.
#pragma once

#include <array>
#include <vector>

#include "levels/families/split_wave.h"

namespace castle::family {

// A line with its own length and wrap.
struct Spoken {
    const char* words = "";
    double ms = 3500;
    double wrap = 0;
};

struct Split32Lines {
    // The joined group: the first trap's warning, the first harvest's
    // disgust, the call to an amulet.
    const char* watch_out = "";
    const char* harvest_disgust = "";
    const char* amulet_rally = "";
    double amulet_rally_wrap = 0;
    // By visitor: the monster's cries (joined and group 2), group 1's own,
    // the game over's shouts.
    std::array<const char*, 5> monster_cries{};
    std::array<const char*, 3> group1_monster_cries{};
    std::array<const char*, 5> game_over{};
    // Group 2's mourner: the line when nobody is left to wait for, and the
    // one while group 1 lives; after the monster, the waiting one, and its
    // own line with nobody left (empty: the trap's).
    const char* mourn = "";
    const char* mourn_waiting = "";
    const char* monster_mourn_waiting = "";
    const char* monster_mourn = "";
    Spoken group1_locked, group2_locked;
    // The join's talk: group 2 both alive, one, none.
    std::array<Spoken, 3> join_all{}, join_some{};
    std::array<Spoken, 2> join_none{};
    // Group 1's cries at the crazed comrade.
    std::array<Spoken, 3> crazy_cries{};
    // Group 2 both alive after the monster: on at once, with no walk to each
    // other first.
    bool group2_pair_stands = false;
};

SplitWaveData split_3_2_wave(const Split32Lines& lines);

// The forms the split waves of three and more share. The joined group of
// n (5 or 6): silent but for its warning at the first trap, its disgust at
// the first harvest and its call to an amulet; its cries at the monster and
// its shouts at the lord's room by visitor.
struct JoinedWords {
    const char* watch_out = "";
    const char* harvest_disgust = "";
    const char* amulet_rally = "";
    std::array<const char*, 6> monster_cries{};
    std::array<const char*, 6> game_over{};
    // The first harvest's words wrapped at this width (0: on their own
    // lines); a later harvest steps in after this wait once the door shuts.
    double harvest_wrap = 240;
    double later_harvest_wait = 0;
    // The call to an amulet wrapped at this width (0: on its own lines).
    double amulet_rally_wrap = 0;
};
CountingWaveData joined_split_wave(int n, const JoinedWords& words);
// A group of three while apart (its visitors ascending): silent at traps and
// amulets, handed back by who lives and where the dead lie; its cries at the
// monster and its shouts at the lord's room by member.
// The locked doors, the join and the crazed comrade's battle, group 1 being
// visitors 1 to 3.
struct MeetingWords {
    Spoken group1_locked, group2_locked;
    // The join's talk: group 2 all alive, some, none.
    std::array<Spoken, 3> join_all{}, join_some{};
    std::array<Spoken, 2> join_none{};
    // Group 1's cries at the crazed comrade.
    std::array<Spoken, 3> crazy_cries{};
};
void meeting_forms(SplitWaveData& w, const std::vector<int>& group2, const MeetingWords& words);
TrioWaveData trio_split_group(std::array<int, 3> members, int group, const std::array<const char*, 3>& cries,
                              const std::array<const char*, 3>& shouts);

}  // namespace castle::family
