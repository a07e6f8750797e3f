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
#include <optional>

#include "levels/families/split_wave.h"

namespace castle::family {

// What a wave of two groups of two says, scene by scene.
struct SplitLines {
    std::array<const char*, 4> last_words;
    // Trap reactions apart: the lone follower at a first harvest, the
    // pair's lead at a first trap, a later one, a first harvest.
    std::array<const char*, 3> lone_harvest;  // [1], [2]: by group
    std::array<const char*, 3> pair_first, pair_later, pair_harvest;
    // The joined group's: first trap, first harvest (a group, one alone).
    const char* joined_trap;
    const char* joined_harvest;
    const char* joined_harvest_lone;
    // Trap conclusions apart.
    const char* g1_first_talk;
    const char* g1_lead_mourns;
    const char* g1_follower_mourns;
    const char* g2_first_talk;
    const char* g2_lead_mourns_waiting;  // group 1 still lives
    const char* g2_lead_mourns_alone;
    const char* g2_follower_mourns_waiting;
    const char* g2_follower_mourns_alone;
    // The joined trap conclusion.
    const char* joined_pair_first_2, *joined_pair_first_1;
    const char* joined_pair_later_1, *joined_pair_later_2;  // no answer: null
    const char* joined_lone_first, *joined_lone_later;
    const char* joined_none_pair, *joined_none_lone;  // null: no word, on at once
    // Amulets apart: [g] the lead alone, the follower alone, the pair.
    std::array<const char*, 3> amulet_lead, amulet_follower, amulet_pair;
    const char* joined_amulet;
    const char* g1_amulet_mourns;
    const char* g2_amulet_waiting;
    const char* g2_amulet_alone;
    const char* joined_amulet_pair_2, *joined_amulet_pair_1;
    const char* joined_amulet_later;
    const char* joined_amulet_lone;
    // Monster battles.
    std::array<const char*, 4> monster_cries;
    const char* g1_monster_talk;
    const char* g1_lead_monster_mourns;
    const char* g1_follower_monster_mourns;
    const char* g2_monster_talk;
    const char* g2_lead_monster_mourns, *g2_lead_monster_waiting;
    const char* g2_follower_monster_mourns, *g2_follower_monster_waiting;
    double g2_follower_monster_ms;
    const char* joined_monster_fallen_2, *joined_monster_fallen_1;
    const char* joined_monster_lone;
    const char* joined_monster_relief;
    // Locked doors, the join, the crazed visitor, the game over.
    const char* g1_locked;
    const char* g2_locked;
    // Two lines, three (the last one longer), or four of one length.
    std::array<const char*, 4> join_all, join_some;
    const char* join_none;
    std::array<const char*, 2> crazy_cries;
    std::array<const char*, 4> game_over;
    // How long a follower mourns its lead at a trap.
    double follower_mourns_ms = 2000;
    // The wrap of the trap mourners' lines; group 2's lead's while group 1
    // lives.
    double trap_mourning_wrap = 240;
    double g2_lead_mourns_waiting_wrap = 0;
    // Group 2's follower mourning with group 1 gone speaks unwrapped.
    bool g2_follower_alone_unwrapped = false;
    // Waits before the blow at a harvest: a lone member's, by visitor (1 to
    // 4), and a pair's at its group's first harvest, by group.
    std::array<double, 5> lone_harvest_wait{};
    std::array<double, 3> pair_first_harvest_wait{};
    // The groups' own cries at the monster, by visitor (null: the joined
    // group's cry of that visitor).
    std::array<const char*, 4> group_monster_cries{};
    double g1_follower_monster_ms = 3500;
    double g2_monster_talk_wrap = 240;
    // The joined group's lone survivor's word when the monster killed
    // nobody (null: the group's).
    const char* joined_monster_relief_lone = nullptr;
    // A lone survivor of the joined group attacks an amulet without a word.
    bool joined_lone_amulet_silent = false;
    // A lone member's word at a first ordinary trap, by visitor (null: a
    // second's wait); a later trap finds it silent.
    std::array<const char*, 5> lone_first_trap{};
    // A lone lead's word at a first harvest, by group (null: none); group
    // 2's lead says it once the door has shut.
    std::array<const char*, 3> lone_lead_harvest{};
    bool g2_lone_lead_harvest_inside = false;
    // The joined group's lone member says joined_trap at a first ordinary
    // trap too.
    bool joined_lone_trap_speaks = false;
    // Wraps: group 1's first talk after a trap; group 2's word at its locked
    // door; the joined pair's answer after a first trap and after the
    // monster's kill; the joined pair's word when a trap killed nobody; the
    // join's first two lines, all alive and some.
    double g1_first_talk_wrap = 0;
    double g2_locked_wrap = 240;
    double joined_answer_wrap = 240;
    double joined_none_pair_wrap = 240;
    std::array<double, 2> join_all_wraps = {0, 240}, join_some_wraps = {0, 240};
    // Once the first runner takes visitor 4's point, the second takes it
    // too.
    bool join_target_carries = true;
    // More wraps, each by default as the family has always shown it. The
    // joined pair's answer after a first trap (unset: joined_answer_wrap),
    // the second voice after a later loss, the lone survivor's later word.
    std::optional<double> joined_trap_answer_wrap{};
    double joined_pair_later_2_wrap = 0;
    double joined_lone_later_wrap = 240;
    // The pair's lead at a first harvest, by group; group 2's first talk.
    std::array<double, 3> pair_harvest_wrap{};
    double g2_first_talk_wrap = 240;
    // Amulets apart, by group: the lead alone, the follower alone, the pair.
    std::array<double, 3> amulet_lead_wrap = {240, 240, 240}, amulet_follower_wrap = {240, 240, 240},
                          amulet_pair_wrap = {240, 240, 240};
    // The joined group alone at an amulet; after one: the answer of the
    // first exchange, the word after a later loss, a lone survivor's.
    double joined_amulet_lone_wrap = 240;
    const char* joined_amulet_alone = nullptr;  // null: joined_amulet
    double joined_amulet_answer_wrap = 240, joined_amulet_later_wrap = 240, joined_amulet_survivor_wrap = 240;
    // Mourning at an amulet: how long, and group 2's once group 1 is gone.
    double amulet_mourns_ms = 2000;
    double g2_amulet_alone_wrap = 0;
    // After the monster: group 1's relief, group 2's lead mourning while
    // group 1 lives, the joined lone survivor's and the relief lines.
    double g1_monster_talk_wrap = 240;
    double g2_lead_monster_waiting_wrap = 240;
    double joined_monster_lone_wrap = 240, joined_monster_relief_wrap = 240;
    // The join's third line, all alive and some (unset: 240 in a talk of
    // three, none in a talk of four).
    std::optional<double> join_all_third_wrap{}, join_some_third_wrap{};
    // The cries at a crazed visitor.
    double crazy_cry_wrap = 0;
};

// The wave's data; with `calm_mourner` group 2's mourner of the monster
// stands "Calm" while it waits for the join.
SplitWaveData split_2_2_wave(const SplitLines& lines, bool calm_mourner);
// The scenes of the four as one group (the joined group's), for a wave of
// four that walks as one from the start.
CountingWaveData four_as_one_wave(const SplitLines& lines);

}  // namespace castle::family
