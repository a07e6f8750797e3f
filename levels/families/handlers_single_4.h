// The handlers of a one-group wave of four that walks as one
// (handlers_single_4): the reactions by how many live, and conclusions that
// count the dead against the living count kept when the episode began, the
// first two survivors speaking for the group. A split wave's joined group
// is served by the same form.
#pragma once

#include <array>
#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/families/counting_conclusion.h"
#include "levels/families/wave_data.h"

namespace castle::family {

struct CountingWaveData {
    TrapReactionSpec trap_reaction;
    CountingTrapSpec trap_conclusion;
    AmuletReactionSpec amulet;
    CountingAmuletSpec amulet_conclusion;
    MonsterAlarmSpec monster_alarm;
    CountingMonsterSpec monster_conclusion;
    GameOverSpec game_over;
};

// The words of a wave of four that closes in on what it meets by who lives
// (a trap's or an amulet's approach as one), the first living member
// speaking for the group and the second answering him. A harvest's first
// sight, the first trap and the first amulet draw a word; the rest is
// silent.
struct CountingFourWords {
    Told lone_harvest;    // one alone at his first harvest
    Told first_trap;      // the group at its first trap, before it shows
    Told first_harvest;   // the group at its first harvest
    Told lone_amulet;     // one alone at his first amulet
    Told first_amulet;    // the group at its first amulet
    std::array<Told, 4> monster_cries;
    // The conclusions: the second living member at a first trap's end, the
    // first at a later one, the lone survivor at a first and a later one.
    Told trap_pair_first, trap_pair_later, trap_lone_first, trap_lone_later;
    Told amulet_pair_first, amulet_pair_later, amulet_lone;
    // After the monster: someone fell (a pair left, one left), nobody did.
    Told monster_died_pair, monster_died_lone, monster_none_pair, monster_none_lone;
    std::array<Told, 4> game_over;
};
CountingWaveData counting_four_wave(const CountingFourWords& words);

// Each episode that starts keeps the living count its conclusion counts
// the dead by.
WaveHandlers handlers_single_4(const CountingWaveData& w, const std::shared_ptr<GameOverScreen>& screen);
// The monster meets the group: the count is kept, then the alarm.
void single_4_monster_battle(const CountingWaveData& w);

}  // namespace castle::family
