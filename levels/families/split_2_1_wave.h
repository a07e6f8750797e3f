// The split wave of two and one as one form: visitors 1 and 2 (group 1)
// and visitor 3 alone (group 2) apart until they meet, then one group of
// three; their locked doors, the join and the crazed visitor's battle. The
// waves of the form differ in their words and in the meeting's talks (by
// who lives, the wave's own); the steps, waits and slots are the form's.
//
// In the chains role 1 is the lead: a lone survivor, the pair's first
// living, the three's first living. "{r}" is role r's name; a mourner's
// {2} is the one it mourns. Two of the three survivors are cast {a, b, the
// dead}.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "levels/common/two_group_controller.h"
#include "levels/families/game_over.h"
#include "levels/families/handlers_single_2.h"
#include "levels/families/single_handlers.h"
#include "levels/families/split_handlers.h"
#include "levels/families/trio_wave.h"

namespace castle::family {

// The wave's data: the three once joined, group 1's pair and group 2's
// lone visitor apart, the doors, the join and the crazed visitor.
struct TwoOneWaveData {
    TrioWaveData joined;
    PairWaveData group1;
    SingleHandlersSpec group2;
    std::array<LockedDoorSpec, 3> locked_door;
    JoinSpec join;
    CrazyBattleSpec crazy_battle;
};

// The three's laments: a lone survivor's by visitor ([1] to [3], cast {the
// survivor, the dead}), two survivors' by the visitor lost ([1] to [3]).
struct TrioLaments {
    std::array<Told, 4> alone{};
    std::array<Told, 4> by_dead{};
};

// What a wave of two and one says, scene by scene. Arrays by visitor or
// group start at [1].
struct Split21Lines {
    // Group 1's pair at a first trap: the lead's warning, the follower's
    // fright, the lead's order once the trap shows; at a first harvest the
    // lead's, the follower's, and the lead's once the door has shut.
    std::array<Told, 3> pair_first_trap{}, pair_first_harvest{};
    // Group 1's survivor mourning the other at a trap, an amulet and the
    // monster, by the mourner.
    std::array<Told, 3> trap_mourning{}, amulet_mourning{}, monster_mourning{};
    // The lead's call to an amulet and the follower's answer.
    std::array<Told, 2> pair_amulet{};
    // After the monster, both alive: the lead's word, the follower's answer.
    std::array<Told, 2> pair_monster_talk{};
    // Group 2's visitor alone, once the monster is gone.
    Told lone_monster_end;
    // The three: the lead's warning at a first trap, the call to an amulet,
    // the taunt once the monster is beaten with all alive.
    Told joined_alarm;
    Told joined_amulet;
    Told joined_taunt;
    TrioLaments trap_laments, amulet_laments;
    // Two survivors after the monster, by the visitor lost.
    std::array<Told, 4> monster_by_dead{};
    // By visitor: the cries at the monster (group 1's and the three's) and
    // the shouts at the lord's room.
    std::array<Told, 4> monster_cries{}, game_over{};
    // Visitor 3's cry at the monster while alone.
    Told lone_cry;
    // The locked doors by group.
    std::array<Told, 3> locked{};
    // Group 1's cries at the crazed visitor.
    std::array<Told, 3> crazy_cries{};
};

// The form's data from the words; the meeting's talks (`join.by_pattern`)
// are the wave's to give.
TwoOneWaveData split_2_1_wave(const Split21Lines& words);

SplitWaveHandlers split_2_1_handlers(const TwoOneWaveData& w, const std::shared_ptr<GameOverScreen>& screen);

}  // namespace castle::family
