// The monster families: the alarm when the monster meets the group, and the
// conclusion when the fight is over, for groups of two and of three.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/families/episode.h"

namespace castle::family {

struct MonsterAlarmSpec {
    std::vector<int> members;
    int group = 1;
    // By visitor; its own personality for keyed cries. The first member's
    // time is the exclamation mark's too.
    std::array<Told, 7> cry{};
    std::array<Opt<Seq>, 7> pose{};        // by visitor: "standby", "attack", or none (kept)
    // The monster is sent only while that group's fight is not on (0: always).
    int guard_group = 0;
    // The plain form of a joined group: the living count is kept for its
    // conclusions.
    bool store_count = false;
};
// Exclamation mark, cries, the group gathered at its door opener, the
// monster sent at the opener.
void monster_alarm(const MonsterAlarmSpec& spec);

constexpr double kMarkWidth = 25, kMarkHeight = 49;

struct MonsterConclusionSpec {
    int n = 2;
    // The visitors of the group (empty: 1..n) and its group.
    std::vector<int> members;
    int group = 1;
    // A mourner of group 2 waits, "Sad", for the join while group 1 lives;
    // its words are then mourning_waiting's.
    bool waits_for_group1 = false;
    std::array<Chain, 7> mourning_waiting;
    // The waiting mourner is "Calm" once its words are over, not "Sad".
    bool calm_mourner = false;
    // Both (n = 2) or two of three alive: the first walks up to the other,
    // turns to it and they talk (cast {a, b, d}).
    Chain pair_talk;
    // Both of two alive: no walk and no talk; they set off at once, "Calm".
    bool pair_stands = false;
    // All three alive: visitor 1 walks up to visitor 2 (cast {1, 2, 3}).
    Chain trio_talk;
    // Two-visitor groups: a survivor whose partner fell beside it walks to
    // the body and kneels (cast {s, d}).
    std::array<Chain, 7> mourning;
    // A survivor alone with nobody to mourn (cast {s, the dead}): its talk,
    // then the room facing. Empty: it walks on at once.
    std::array<Chain, 7> lone_talk;
    // A lone survivor with no talk still stands before it walks on.
    bool lone_stands = false;
    // Three-visitor groups: the survivors who stand together are handed
    // back where they stand, with no walk to a comrade and no talk.
    bool stand_still = false;
    // A mourner's status while it mourns and, in group 2, while it waits
    // for the join.
    Status mourning_status = Status::Sad;
    // The mourner kneels where it stands, turned to the body, instead of
    // walking up to it first.
    bool mourns_in_place = false;
};
// For a group of one, two or three (n, or members).
void monster_conclusion(const MonsterConclusionSpec& spec);

// The walker moves to the far side of the visitor it goes to, at 0.08,
// keeping its facing, and its sequence unless it is given a look; the step
// ends when the walk's clock, kept in the walker's slot, runs out.
script::Step comrade_approach(int walker, int to, Opt<Seq> look = std::nullopt);

}  // namespace castle::family
