// The conclusions of a group that walks as one (four and more): whether it
// lost members during the episode is told by the living count stored when
// the episode began, and the first two survivors speak for the group.
#pragma once

#include "levels/families/episode.h"

namespace castle::family {

// The first two living of visitors 1..n, lowest first; second 0 when one
// lives, both 0 when none does.
struct SpeakerPair {
    int first = 0;
    int second = 0;
};
SpeakerPair speaker_pair_picker(int n = 4);

// An episode starts: the group's living count is kept for its conclusion.
void store_living_count();
// The group lost members since the latest episode started.
bool counted_losses();

// Chains are told with role 1 the first speaker and role 2 the second; each
// line's timer goes to its speaker's slot.

// After a trap: lines only after losses, by (a second speaker?, the wave's
// first trap exchange still to come?); the first exchange is then marked
// as played either way.
struct CountingTrapSpec {
    int n = 4;
    Chain pair_first, pair_later, lone_first, lone_later;
    // Without losses, the wave's first trap exchange (marked as played at
    // once); empty: the group walks on without a word.
    Chain none_pair_first, none_lone_first;
};
void counting_trap_conclusion(const CountingTrapSpec& spec);

// After an amulet: without losses the survivors are eased and walk on;
// after losses the first death at an amulet has its own exchange (which
// also marks the first trap exchange as played), a lone survivor one line.
struct CountingAmuletSpec {
    int n = 4;
    Chain pair_first, pair_later, lone;
};
void counting_amulet_conclusion(const CountingAmuletSpec& spec);

// After the monster: lines by (died?, a second speaker?); the survivors are
// "Calm" and walk on as they stand.
struct CountingMonsterSpec {
    int n = 4;
    Chain died_pair, died_lone, none_pair, none_lone;
    // "Died" is the fight's own record (enemy_killed_by_monster), not the
    // living count kept when it began.
    bool by_monster_kill = false;
};
void counting_monster_conclusion(const CountingMonsterSpec& spec);

}  // namespace castle::family
