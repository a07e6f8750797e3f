// The conclusions of a group that walks as one (four and more): whether it
// lost members during the episode is told by the living count stored when
// the episode began, and the survivors' first two speak for the group.
#pragma once

#include <vector>

#include "levels/common/script.h"

namespace castle {

// The first two living of visitors 1..n, lowest first; second 0 when one
// lives, both 0 when none does.
struct SpeakerPair {
    int first = 0;
    int second = 0;
};
SpeakerPair speaker_pair_picker(int n = 4);

// The group lost members since the episode's start.
bool counted_losses();
// The episode starts: the living count is stored for its conclusion.
void store_living_count();

// One line of a conclusion, said by the first or the second speaker.
enum class Speaker { first, second };
struct CountedLine {
    Speaker who = Speaker::first;
    const char* text = "";
    double wrap = 0;
    double ms = 3500;
};
using CountedLines = std::vector<CountedLine>;
// The lines, each timer in its speaker's slot.
script::Steps counted_lines(const SpeakerPair& p, const CountedLines& lines);

// Trap conclusion, lines after losses by (a second speaker?, the wave's
// first trap exchange already played?).
struct CountingTrapLines {
    CountedLines pair_first, pair_later, lone_first, lone_later;
};
void counting_trap_conclusion(const CountingTrapLines& lines, int n = 4);

// Amulet conclusion: after losses the first death at an amulet has its own
// exchange (which marks the wave's first trap exchange as played too); a
// lone survivor has one line whatever came before.
struct CountingAmuletLines {
    CountedLines pair_first, pair_later, lone;
};
void counting_amulet_conclusion(const CountingAmuletLines& lines, int n = 4);

// Monster-battle conclusion, lines by (died?, a second speaker?); every
// survivor is "Calm" when they end.
struct CountingMonsterLines {
    CountedLines died_pair, died_lone, none_pair, none_lone;
};
void counting_monster_conclusion(const CountingMonsterLines& lines, int n = 4);

}  // namespace castle
