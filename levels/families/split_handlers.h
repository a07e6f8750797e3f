// The handler families of split waves only: a group stopped at a locked
// door, the join of the two groups, and group 1's panic at a crazed
// visitor of group 2. A level gives each as data.
#pragma once

#include <array>
#include <vector>

#include "levels/families/episode.h"

namespace castle::family {

// ---------------------------------------------------------------- locked door

struct LockedDoorSpec {
    std::vector<int> members;  // the group's visitors, ascending
    Told line;                 // the lowest living member's
};
// The living members' walks paused (not cancelled: the door code resumes
// them), all standing; the lowest living says its line. Nothing with
// nobody living.
void locked_door(const LockedDoorSpec& spec);

// ---------------------------------------------------------------- join

struct JoinSpec {
    std::vector<int> group1, group2;  // ascending
    // The reunion's talk by how many of group 2 live: both (or all), some,
    // none. Cast {the speaker, group 2's speaker (its first living; with
    // none living its first, the one mourned)}.
    Chain all_alive, some_alive, none_alive;
    // The sprites of group 2 whose near sides the runners take (empty:
    // all of group 2).
    std::vector<int> meeting;
    double run_speed = 0.1;
    // Once a runner has taken the last of group 2 for its target, the
    // runners after it take the same.
    bool target_carries = false;
    // The runner turns to the meeting point before it runs and, there,
    // faces its partner (the way the body lies when it is dead).
    bool runner_faces_meeting = false;
    // At a dead partner's body the runner kneels on arrival (and stays so
    // until its next walk) instead of standing.
    bool runner_kneels_at_body = false;
    // Where a runner arrives it stands, or kneels where this is set (by
    // visitor).
    std::array<bool, 7> kneels_on_arrival{};
    // The talk chosen by who of the wave lives at the join, in place of the
    // talks by group 2's count: the first talk whose pattern fits, one
    // letter per visitor from 1 ("A" alive, "D" dead, "?" either). Its cast
    // is the visitors in order (role r is visitor r). A talk that does not
    // hand back leaves the group to what its own steps do.
    struct PatternTalk {
        const char* pattern = "";
        Chain talk;
        bool hands_back = true;
    };
    std::vector<PatternTalk> by_pattern;
    // The talk when none of group 2 lives ends the wave: nobody is handed
    // back after it.
    bool none_alive_ends_wave = false;
};
// The talk of `by_pattern` that fits who lives now; null when none does.
const JoinSpec::PatternTalk* pattern_talk(const JoinSpec& spec);
// The groups become one (group 2's visitors take id 1 and are counted into
// group 1, a crazed one too, as it walks with them from now on). While the
// monster fights either group that is all; else the reunion: a trap room
// either group had set working is put back (the joined group meets it
// afresh), every pending step and line is cut and every episode begun
// before ends there, group 1 runs to group 2, they talk, and the one group
// walks on, "Calm".
void join(const JoinSpec& spec, int speaker);
// The runner's target among group 2's sprites: the near side of the first,
// and of each next one that is not farther than the target so far.
double reunion_target(int runner, int speaker, const std::vector<int>& group2);

// ---------------------------------------------------------------- the crazed visitor

struct CrazyBattleSpec {
    std::vector<int> group1;           // ascending
    std::array<Told, 7> cry{};  // by visitor
    // Who runs to the door opener, in this order (living, not the opener).
    std::vector<int> gather;
};
// Group 1 stops and panics at the crazed visitor, its pending steps and
// lines cut (group 2's go on), and the crazed go at its door opener; the
// fight and group 1's hand-back are the shared library's.
void crazy_battle(const CrazyBattleSpec& spec);

}  // namespace castle::family
