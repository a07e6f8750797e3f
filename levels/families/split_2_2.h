// The split wave of two groups of two as a family: visitors 1 and 2 (group
// 1) and 3 and 4 (group 2) apart until they meet, then one group; every
// scene made from a table of the wave's lines. Unless the table says more,
// a lone member says nothing at an ordinary trap and at a first harvest
// only the follower speaks. Group 2's mourners speak as group 1 lives or
// not, and wait for the join while it does. In the chains role 1 is the
// lead (the lone survivor, the group's first living member, the joined
// group's first living visitor); "{r}" is role r's name (a mourner's {2}:
// the one it mourns). A line left null is not said: the scene goes on
// without it (a first trap's line by a second of waiting).
#pragma once

#include <array>

#include "levels/families/split_wave.h"

namespace castle::family {

// What a wave of two groups of two says, scene by scene: every line with
// its time and wrap.
struct SplitLines {
    std::array<const char*, 4> last_words;
    // Trap reactions apart: the lone follower at a first harvest, the
    // pair's lead at a first trap (none: a second's wait), a later one, a
    // first harvest.
    std::array<Told, 3> lone_harvest;  // [1], [2]: by group
    std::array<Told, 3> pair_first, pair_later, pair_harvest;
    // The joined group's: first trap, first harvest (a group, one alone).
    Told joined_trap;
    Told joined_harvest;
    Told joined_harvest_lone;
    // Trap conclusions apart.
    Told g1_first_talk;
    Told g1_lead_mourns;
    Told g1_follower_mourns;
    Told g2_first_talk;
    Told g2_lead_mourns_waiting;  // group 1 still lives
    Told g2_lead_mourns_alone;
    Told g2_follower_mourns_waiting;
    Told g2_follower_mourns_alone;
    // The joined trap conclusion.
    Told joined_pair_first_2, joined_pair_first_1;
    Told joined_pair_later_1, joined_pair_later_2;  // no answer: none
    Told joined_lone_first, joined_lone_later;
    Told joined_none_pair, joined_none_lone;  // none: no word, on at once
    // Amulets apart: [g] the lead alone, the follower alone, the pair.
    std::array<Told, 3> amulet_lead, amulet_follower, amulet_pair;
    // The joined group at an amulet, and one of it alone.
    Told joined_amulet;
    Told joined_amulet_alone;
    Told g1_amulet_mourns;
    Told g2_amulet_waiting;
    Told g2_amulet_alone;
    Told joined_amulet_pair_2, joined_amulet_pair_1;
    Told joined_amulet_later;
    Told joined_amulet_lone;
    // Monster battles: the joined group's cries, by visitor.
    std::array<Told, 4> monster_cries;
    Told g1_monster_talk;
    Told g1_lead_monster_mourns;
    Told g1_follower_monster_mourns;
    Told g2_monster_talk;
    Told g2_lead_monster_mourns, g2_lead_monster_waiting;
    Told g2_follower_monster_mourns, g2_follower_monster_waiting;
    Told joined_monster_fallen_2, joined_monster_fallen_1;
    Told joined_monster_lone;
    // The joined group's word when the monster killed nobody: two left,
    // one left.
    Told joined_monster_relief;
    Told joined_monster_relief_lone;
    // Locked doors, the join, the crazed visitor, the game over.
    Told g1_locked;
    Told g2_locked;
    // Two lines, three, or four (the speaker and group 2's first living by
    // turns).
    std::array<Told, 4> join_all, join_some;
    Told join_none;
    std::array<Told, 2> crazy_cries;
    // The shouts in the lord's room, by visitor, joined and apart alike.
    std::array<const char*, 4> game_over;
    Shown game_over_shown;
    // Waits before the blow at a harvest: a lone member's, by visitor (1 to
    // 4), and a pair's at its group's first harvest, by group.
    std::array<double, 5> lone_harvest_wait{};
    std::array<double, 3> pair_first_harvest_wait{};
    // The groups' own cries at the monster, by visitor (none: the joined
    // group's cry of that visitor).
    std::array<Told, 4> group_monster_cries{};
    // A lone survivor of the joined group attacks an amulet without a word.
    bool joined_lone_amulet_silent = false;
    // A lone member's word at a first ordinary trap, by visitor (none: a
    // second's wait); a later trap finds it silent.
    std::array<Told, 5> lone_first_trap{};
    // A lone lead's word at a first harvest, by group (none: none); group
    // 2's lead says it once the door has shut.
    std::array<Told, 3> lone_lead_harvest{};
    bool g2_lone_lead_harvest_inside = false;
    // The joined group's lone member says joined_trap at a first ordinary
    // trap too.
    bool joined_lone_trap_speaks = false;
    // Once the first runner takes visitor 4's point, the second takes it
    // too.
    bool join_target_carries = true;
};

// The wave's data; with `calm_mourner` group 2's mourner of the monster
// stands "Calm" while it waits for the join.
SplitWaveData split_2_2_wave(const SplitLines& lines, bool calm_mourner);
// The scenes of the four as one group (the joined group's), for a wave of
// four that walks as one from the start.
CountingWaveData four_as_one_wave(const SplitLines& lines);

}  // namespace castle::family
