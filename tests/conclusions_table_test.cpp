// How the survivors stand as an episode's conclusion hands them back, in
// the frame it runs. The rows are every branch of every level's trap, amulet
// and monster conclusions that either hands its group back in that frame
// or walks one survivor up to a comrade after a fight, and whose visitors
// there stand (switch to "standby" and play it) or go on as the episode
// left them; each names the choice of its family that decides it. (The
// branches that stand and speak, or walk to a body, are the line tables'.)
// A row plays its wave up to the hand-over, puts the side's living striking
// ("attack") in one room and its dead where the row lays them, brings the
// episode's end, and holds every survivor's sequence and status once that
// frame is over.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "movement/groups.h"
#include "rules/visitor_rules.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"
#include "tests/support/news.h"
#include "tests/support/drawn_visitors.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace conclusions_table_test {

using Who = std::vector<int>;

// Whose conclusion: a one-group wave's group, a split wave's groups joined,
// or either group apart.
enum class Side { one, joined, group1, group2 };
// How the episode ends decides four things in the test: which news is told (trap_fallen,
// amulet_broken or battle_ended), the status the survivors start with, the word in the case name,
// and which news must have been answered. end_name, the starting status and the final check of the
// news all test for particular values and let the rest fall into a last branch. The switch that
// tells the news has no default. A fourth enumerator would therefore be named "monster" and tell
// no news at all until each of those places knew it.
enum class End { trap, amulet, monster };
// Where the row's dead lie: in the survivors' room (fallen there, not yet
// seen to), in another room, or seen to before (their room forgotten).
enum class Lie { here, elsewhere, cleared };

// The survivors go on as the episode left them, striking.
constexpr const char* kAsLeft = "attack";
// The default of Row::sequence, so a row that names no sequence expects its survivors to stand.
// The test puts each survivor in the attack pose first, so finding this word afterwards means that
// the frame changed the pose. The text has to match what a visitor's sequence() gives back, letter
// for letter.
constexpr const char* kStand = "standby";

// A plain aggregate filled with designated initializers, which C++ requires in the order the
// fields are declared. Moving a field here therefore breaks each row that names it together with
// one it has changed places with. Fields a row leaves out take the defaults below, so a short row
// such as level 10 wave 3's "nobody lost" over a trap means one group, no dead, and every survivor
// standing and calm.
struct Row {
    // The one field without a default. A row without it would hold a null pointer, which the case
    // name then appends to a std::string, and that is undefined behaviour. It need not be unique
    // in the table: "nobody lost" and "both" come back many times, and the level, wave, side and
    // end are joined to it to tell the cases apart.
    const char* name;
    // The level goes to the fixture's constructor and the wave to release_by_skip once the test
    // runs. The zeros are only there so that the fields have a value; each row gives both numbers,
    // counting from 1.
    int level = 0, wave = 0;
    // Rows of a wave with a single group leave this out. For a split wave the same visitors can
    // appear under several sides: level 11 wave 3 has rows for all five joined, for 1 to 3 as
    // group1 and for 4 and 5 as group2, because each of these is answered by a conclusion of its
    // own.
    Side side = Side::one;
    // The rows write this out even where it equals the default, so that the three ends can be read
    // down the table. The same survivors may be expected to do different things under each: at
    // level 10 wave 3 nobody lost means standing after a trap but going on as before after an
    // amulet.
    End end = End::trap;
    // Visitor numbers as the whole wave counts them, not places within the group: the second group
    // of level 15 wave 4 is 4, 5 and 6, so its rows name those. The list must hold members of the
    // row's side only and must leave at least one of them alive; the test asserts both. Empty
    // means that nobody falls, and then the kill, the wait and the laying out have nobody to work
    // on.
    Who dead = {};
    // Applies to all of the row's dead alike, so a row cannot lay one body here and another
    // elsewhere. It has no effect where dead is empty. The rows with a loss leave it at its
    // default, which means that the fallen comrade lies in the survivors' own room.
    Lie lie = Lie::here;
    // The dead fell during the episode: the living count it began with
    // counts them (else they fell before it).
    bool loss = false;
    // The choice of the branch's family that decides it: a field of the
    // family's data, or the form's own rule.
    const char* option = "";
    // Every survivor's sequence and status in the conclusion's frame.
    const char* sequence = kStand;
    // The test starts survivors at Attrctd for a trap or an amulet and at Panic for a monster, so
    // Calm and Relieved both show a change made in the frame. A row that expects Panic, such as
    // level 15 wave 4's "4 alone, the others elsewhere", says the opposite: the conclusion must
    // leave the status it found.
    Status status = Status::Calm;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Row;
// elsewhere it would be ignored and a failing row printed as raw bytes. A row comes out like
// "level 11 wave 3: 5 lost (counting_trap_conclusion)". Side and end are not in the text, so two
// rows can print alike, as group1's and group2's "both" over a trap at level 11 wave 2 do; the
// case name tells those apart.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.level << " wave " << r.wave << ": " << r.name << " (" << r.option << ")";
}

// The side under test is put in room 12. Room 7 takes the dead of a Lie::elsewhere row and also
// the other group of a split wave. The two numbers must differ, or "elsewhere" would mean the same
// as "here" and the other group would stand among the survivors.
constexpr int kRoom = 12, kOtherRoom = 7;

// Gives the word for the side in the case name. It is needed there because the groups of one wave
// often share the rest of the name: level 14 wave 1 has a "both" row over a trap for group1 and
// another for group2.
const char* side_name(Side s) {
    // There is no default branch, so a compiler that checks switches over enums can point out an
    // enumerator added to Side and not named here.
    switch (s) {
        case Side::one: return "one";
        case Side::joined: return "joined";
        // The digit in this short form and the next is the group number that the test passes on as
        // g. Joined and one-group sides also use group 1, but have words of their own so that
        // their cases are not taken for one half of a split wave.
        case Side::group1: return "g1";
        case Side::group2: return "g2";
    }
    // Reached only by a value that is none of the enumerators, which an enum class can still hold
    // through a cast. Without it such a value would run off the end of a function that must return
    // something, which is undefined behaviour.
    return "";
}
// Any value other than trap and amulet is called "monster". The word keeps apart rows that differ
// in nothing else by name, such as the "nobody lost" rows of level 11 wave 3, which come once for
// each end.
const char* end_name(End e) { return e == End::trap ? "trap" : e == End::amulet ? "amulet" : "monster"; }

// clang-format off
const Row kRows[] = {
    // Level 1 wave 1.
    {.name = "both, the walk up to the other", .level = 1, .wave = 1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 1 wave 2.
    {.name = "1 alone, the others elsewhere", .level = 1, .wave = 2, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "2 alone, the others elsewhere", .level = 1, .wave = 2, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "3 alone, the others elsewhere", .level = 1, .wave = 2, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "all three, the walk up to 2", .level = 1, .wave = 2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 1, .wave = 2, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 1, .wave = 2, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 1, .wave = 2, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 1 wave 3.
    {.name = "1 alone, the others elsewhere", .level = 1, .wave = 3, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "2 alone, the others elsewhere", .level = 1, .wave = 3, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "3 alone, the others elsewhere", .level = 1, .wave = 3, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "1 and 2, 3 seen to", .level = 1, .wave = 3, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 1, .wave = 3, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 1, .wave = 3, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three, the walk up to 2", .level = 1, .wave = 3, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 1, .wave = 3, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 1, .wave = 3, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 1, .wave = 3, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 1 wave 4.
    {.name = "1 alone, the others elsewhere", .level = 1, .wave = 4, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "2 alone, the others elsewhere", .level = 1, .wave = 4, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "3 alone, the others elsewhere", .level = 1, .wave = 4, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "1 and 2, 3 seen to", .level = 1, .wave = 4, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 1, .wave = 4, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 1, .wave = 4, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three, the walk up to 2", .level = 1, .wave = 4, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 1, .wave = 4, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 1, .wave = 4, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 1, .wave = 4, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 10 wave 1.
    {.name = "1 alone, 2 elsewhere", .level = 10, .wave = 1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 10, .wave = 1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 10, .wave = 1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 10, .wave = 1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 10, .wave = 1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 10 wave 2.
    {.name = "1 alone, 2 elsewhere", .level = 10, .wave = 2, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 10, .wave = 2, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 10, .wave = 2, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 10, .wave = 2, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 10, .wave = 2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 10 wave 3.
    {.name = "nobody lost", .level = 10, .wave = 3, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "nobody lost", .level = 10, .wave = 3, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    // Level 10 wave 4.
    {.name = "alone", .level = 10, .wave = 4, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    // Level 11 wave 1.
    {.name = "alone", .level = 11, .wave = 1, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    // Level 11 wave 2.
    {.name = "nobody lost", .level = 11, .wave = 2, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "both", .level = 11, .wave = 2, .side = Side::group1, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "both", .level = 11, .wave = 2, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 11, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "2 alone, 1 elsewhere", .level = 11, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "3 alone, 4 elsewhere", .level = 11, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "4 alone, 3 elsewhere", .level = 11, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {3}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "nobody lost", .level = 11, .wave = 2, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 11, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 11, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, 4 elsewhere", .level = 11, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, 3 elsewhere", .level = 11, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    // Level 11 wave 3.
    {.name = "nobody lost", .level = 11, .wave = 3, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "5 lost", .level = 11, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {5}, .loss = true, .option = "counting_trap_conclusion"},
    {.name = "5 lost", .level = 11, .wave = 3, .side = Side::joined, .end = End::amulet, .dead = {5}, .loss = true, .option = "counting_amulet_conclusion"},
    {.name = "nobody lost", .level = 11, .wave = 3, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "nobody lost", .level = 11, .wave = 3, .side = Side::joined, .end = End::monster, .option = "counting_monster_conclusion"},
    {.name = "5 lost", .level = 11, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {5}, .loss = true, .option = "counting_monster_conclusion"},
    {.name = "1 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone beside the others", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 11, .wave = 3, .side = Side::group1, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "1 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone beside the others", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 11, .wave = 3, .side = Side::group1, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 11, .wave = 3, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::stand_still", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 11, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both", .level = 11, .wave = 3, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "4 alone, 5 elsewhere", .level = 11, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {5}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "5 alone, 4 elsewhere", .level = 11, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "both", .level = 11, .wave = 3, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_stands", .sequence = kAsLeft},
    {.name = "4 alone, 5 elsewhere", .level = 11, .wave = 3, .side = Side::group2, .end = End::monster, .dead = {5}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "5 alone, 4 elsewhere", .level = 11, .wave = 3, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    // Level 11 wave 4.
    {.name = "alone", .level = 11, .wave = 4, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    // Level 12 wave 1.
    {.name = "1 alone, 2 elsewhere", .level = 12, .wave = 1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 12, .wave = 1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 12, .wave = 1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 12, .wave = 1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 12, .wave = 1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 12 wave 2.
    {.name = "1 alone, 2 elsewhere", .level = 12, .wave = 2, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 12, .wave = 2, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 12, .wave = 2, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 12, .wave = 2, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 12, .wave = 2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 12 wave 3.
    {.name = "alone", .level = 12, .wave = 3, .side = Side::group1, .end = End::trap, .option = "SingleHandlersSpec::trap_later_end (none)"},
    {.name = "alone", .level = 12, .wave = 3, .side = Side::group2, .end = End::trap, .option = "SingleHandlersSpec::trap_later_end (none)"},
    {.name = "1 alone, 2 elsewhere", .level = 12, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 12, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "alone", .level = 12, .wave = 3, .side = Side::group1, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    {.name = "alone", .level = 12, .wave = 3, .side = Side::group2, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 12, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 12, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 12, .wave = 3, .side = Side::joined, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 12 wave 4.
    {.name = "alone", .level = 12, .wave = 4, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    // Level 13 wave 1.
    {.name = "1 alone, the others elsewhere", .level = 13, .wave = 1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "2 alone, the others elsewhere", .level = 13, .wave = 1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "3 alone, the others elsewhere", .level = 13, .wave = 1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "1 and 2, 3 seen to", .level = 13, .wave = 1, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 13, .wave = 1, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 13, .wave = 1, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 13, .wave = 1, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 13, .wave = 1, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 13, .wave = 1, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 2, 3 seen to", .level = 13, .wave = 1, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 13, .wave = 1, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 13, .wave = 1, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 13, .wave = 1, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three, the walk up to 2", .level = 13, .wave = 1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 13, .wave = 1, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 13, .wave = 1, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 13, .wave = 1, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 13 wave 2.
    {.name = "1 alone, the others elsewhere", .level = 13, .wave = 2, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "2 alone, the others elsewhere", .level = 13, .wave = 2, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "3 alone, the others elsewhere", .level = 13, .wave = 2, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "1 and 2, 3 seen to", .level = 13, .wave = 2, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 13, .wave = 2, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 13, .wave = 2, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 13, .wave = 2, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 13, .wave = 2, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 13, .wave = 2, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 2, 3 seen to", .level = 13, .wave = 2, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 13, .wave = 2, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 13, .wave = 2, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 13, .wave = 2, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three, the walk up to 2", .level = 13, .wave = 2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 13, .wave = 2, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 13, .wave = 2, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 13, .wave = 2, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 13 wave 3.
    {.name = "1 alone, the others elsewhere", .level = 13, .wave = 3, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "2 alone, the others elsewhere", .level = 13, .wave = 3, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "3 alone, the others elsewhere", .level = 13, .wave = 3, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation"},
    {.name = "1 and 2, 3 seen to", .level = 13, .wave = 3, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 13, .wave = 3, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 13, .wave = 3, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 13, .wave = 3, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 13, .wave = 3, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 13, .wave = 3, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 2, 3 seen to", .level = 13, .wave = 3, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 13, .wave = 3, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 13, .wave = 3, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 13, .wave = 3, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three, the walk up to 2", .level = 13, .wave = 3, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 13, .wave = 3, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 13, .wave = 3, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 13, .wave = 3, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 13 wave 4.
    {.name = "alone", .level = 13, .wave = 4, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    // Level 14 wave 1.
    {.name = "nobody lost", .level = 14, .wave = 1, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "both", .level = 14, .wave = 1, .side = Side::group1, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "both", .level = 14, .wave = 1, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 14, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "2 alone, 1 elsewhere", .level = 14, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "3 alone, 4 elsewhere", .level = 14, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "4 alone, 3 elsewhere", .level = 14, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {3}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "1 alone, 2 elsewhere", .level = 14, .wave = 1, .side = Side::group1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 14, .wave = 1, .side = Side::group1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, 4 elsewhere", .level = 14, .wave = 1, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, 3 elsewhere", .level = 14, .wave = 1, .side = Side::group2, .end = End::monster, .dead = {3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 14, .wave = 1, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "both, the walk up to the other", .level = 14, .wave = 1, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 14 wave 2.
    {.name = "nobody lost", .level = 14, .wave = 2, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "both", .level = 14, .wave = 2, .side = Side::group1, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "both", .level = 14, .wave = 2, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 14, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "2 alone, 1 elsewhere", .level = 14, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "3 alone, 4 elsewhere", .level = 14, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "4 alone, 3 elsewhere", .level = 14, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {3}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "1 alone, 2 elsewhere", .level = 14, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 14, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, 4 elsewhere", .level = 14, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, 3 elsewhere", .level = 14, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 14, .wave = 2, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "both, the walk up to the other", .level = 14, .wave = 2, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 14 wave 3.
    {.name = "1 alone, the others elsewhere", .level = 14, .wave = 3, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 14, .wave = 3, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 14, .wave = 3, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "all three, the walk up to 2", .level = 14, .wave = 3, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 14, .wave = 3, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 14, .wave = 3, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 14, .wave = 3, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 14 wave 4.
    {.name = "1 alone, 2 elsewhere", .level = 14, .wave = 4, .side = Side::joined, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 14, .wave = 4, .side = Side::joined, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "alone", .level = 14, .wave = 4, .side = Side::group1, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    {.name = "alone", .level = 14, .wave = 4, .side = Side::group2, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 14, .wave = 4, .side = Side::joined, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 14, .wave = 4, .side = Side::joined, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 14, .wave = 4, .side = Side::joined, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 15 wave 1.
    {.name = "alone", .level = 15, .wave = 1, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    // Level 15 wave 2.
    {.name = "nobody lost", .level = 15, .wave = 2, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "5 lost", .level = 15, .wave = 2, .side = Side::joined, .end = End::trap, .dead = {5}, .loss = true, .option = "counting_trap_conclusion"},
    {.name = "5 lost", .level = 15, .wave = 2, .side = Side::joined, .end = End::amulet, .dead = {5}, .loss = true, .option = "counting_amulet_conclusion"},
    {.name = "nobody lost", .level = 15, .wave = 2, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "nobody lost", .level = 15, .wave = 2, .side = Side::joined, .end = End::monster, .option = "counting_monster_conclusion"},
    {.name = "5 lost", .level = 15, .wave = 2, .side = Side::joined, .end = End::monster, .dead = {5}, .loss = true, .option = "counting_monster_conclusion"},
    {.name = "1 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone beside the others", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 15, .wave = 2, .side = Side::group1, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "1 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone beside the others", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 15, .wave = 2, .side = Side::group1, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 15, .wave = 2, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::stand_still", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 15, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both", .level = 15, .wave = 2, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "4 alone, 5 elsewhere", .level = 15, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {5}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "5 alone, 4 elsewhere", .level = 15, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "both", .level = 15, .wave = 2, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_stands", .sequence = kAsLeft},
    {.name = "4 alone, 5 elsewhere", .level = 15, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {5}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "5 alone, 4 elsewhere", .level = 15, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    // Level 15 wave 3.
    {.name = "both", .level = 15, .wave = 3, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 15, .wave = 3, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 15, .wave = 3, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 15, .wave = 3, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 15 wave 4.
    {.name = "nobody lost", .level = 15, .wave = 4, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "6 lost", .level = 15, .wave = 4, .side = Side::joined, .end = End::trap, .dead = {6}, .loss = true, .option = "counting_trap_conclusion"},
    {.name = "6 lost", .level = 15, .wave = 4, .side = Side::joined, .end = End::amulet, .dead = {6}, .loss = true, .option = "counting_amulet_conclusion"},
    {.name = "nobody lost", .level = 15, .wave = 4, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "nobody lost", .level = 15, .wave = 4, .side = Side::joined, .end = End::monster, .option = "counting_monster_conclusion"},
    {.name = "6 lost", .level = 15, .wave = 4, .side = Side::joined, .end = End::monster, .dead = {6}, .loss = true, .option = "counting_monster_conclusion"},
    {.name = "1 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone beside the others", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 15, .wave = 4, .side = Side::group1, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "1 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone beside the others", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 15, .wave = 4, .side = Side::group1, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "5 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "6 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "4 and 5, 6 seen to", .level = 15, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {6}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "4 and 6, 5 seen to", .level = 15, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {5}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "5 and 6, 4 seen to", .level = 15, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 15, .wave = 4, .side = Side::group2, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "4 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "6 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 alone beside the others", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {4, 6}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "4 and 5 beside 6", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {6}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "4 and 6 beside 5", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {5}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "5 and 6 beside 4", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {4}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "4 and 5, 6 seen to", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {6}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "4 and 6, 5 seen to", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {5}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 and 6, 4 seen to", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {4}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 15, .wave = 4, .side = Side::group2, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "4 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    {.name = "5 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    {.name = "6 alone, the others elsewhere", .level = 15, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    {.name = "4 and 5 beside 6", .level = 15, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {6}, .option = "MonsterConclusionSpec::stand_still, waits_for_group1", .sequence = kAsLeft, .status = Status::Panic},
    {.name = "4 and 6 beside 5", .level = 15, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {5}, .option = "MonsterConclusionSpec::stand_still, waits_for_group1", .sequence = kAsLeft, .status = Status::Panic},
    {.name = "5 and 6 beside 4", .level = 15, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {4}, .option = "MonsterConclusionSpec::stand_still, waits_for_group1", .sequence = kAsLeft, .status = Status::Panic},
    // Level 16 wave 1.
    {.name = "1 alone, the others elsewhere", .level = 16, .wave = 1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 16, .wave = 1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 16, .wave = 1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone beside the others", .level = 16, .wave = 1, .end = End::trap, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning, pair_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 16, .wave = 1, .end = End::trap, .dead = {3}, .option = "TrioConclusionSpec::lone_mourning, pair_mourning (silent)"},
    {.name = "1 and 3 beside 2", .level = 16, .wave = 1, .end = End::trap, .dead = {2}, .option = "TrioConclusionSpec::lone_mourning, pair_mourning (silent)"},
    {.name = "2 and 3 beside 1", .level = 16, .wave = 1, .end = End::trap, .dead = {1}, .option = "TrioConclusionSpec::lone_mourning, pair_mourning (silent)"},
    {.name = "all three, the walk up to 2", .level = 16, .wave = 1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 16, .wave = 1, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 16, .wave = 1, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 16, .wave = 1, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 16 wave 2.
    {.name = "nobody lost", .level = 16, .wave = 2, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "both", .level = 16, .wave = 2, .side = Side::group1, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "both", .level = 16, .wave = 2, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 16, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "2 alone, 1 elsewhere", .level = 16, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "3 alone, 4 elsewhere", .level = 16, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "4 alone, 3 elsewhere", .level = 16, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {3}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "1 alone, 2 elsewhere", .level = 16, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 16, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, 4 elsewhere", .level = 16, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, 3 elsewhere", .level = 16, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 16, .wave = 2, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "both, the walk up to the other", .level = 16, .wave = 2, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 16 wave 3.
    {.name = "both", .level = 16, .wave = 3, .side = Side::group1, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 16, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "2 alone, 1 elsewhere", .level = 16, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "alone", .level = 16, .wave = 3, .side = Side::group2, .end = End::trap, .option = "SingleHandlersSpec::trap_later_end (none)"},
    {.name = "1 alone, the others elsewhere", .level = 16, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation (none)", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 16, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation (none)", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 16, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::exclamation (none)", .sequence = kAsLeft},
    {.name = "1 and 2, 3 seen to", .level = 16, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 16, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 16, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 16, .wave = 3, .side = Side::joined, .end = End::trap, .option = "TrioConclusionSpec::trio_later"},
    {.name = "1 alone, the others elsewhere", .level = 16, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 16, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 16, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "1 alone, 2 elsewhere", .level = 16, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 16, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "all three, the walk up to 2", .level = 16, .wave = 3, .side = Side::joined, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 16, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 16, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 16, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "both, the walk up to the other", .level = 16, .wave = 3, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 16 wave 4.
    {.name = "nobody lost", .level = 16, .wave = 4, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "nobody lost", .level = 16, .wave = 4, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    // Level 17 wave 1.
    {.name = "nobody lost", .level = 17, .wave = 1, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "6 lost", .level = 17, .wave = 1, .side = Side::joined, .end = End::trap, .dead = {6}, .loss = true, .option = "counting_trap_conclusion"},
    {.name = "6 lost", .level = 17, .wave = 1, .side = Side::joined, .end = End::amulet, .dead = {6}, .loss = true, .option = "counting_amulet_conclusion"},
    {.name = "nobody lost", .level = 17, .wave = 1, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "nobody lost", .level = 17, .wave = 1, .side = Side::joined, .end = End::monster, .option = "counting_monster_conclusion"},
    {.name = "6 lost", .level = 17, .wave = 1, .side = Side::joined, .end = End::monster, .dead = {6}, .loss = true, .option = "counting_monster_conclusion"},
    {.name = "1 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone beside the others", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 17, .wave = 1, .side = Side::group1, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "1 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone beside the others", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 17, .wave = 1, .side = Side::group1, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group1, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "5 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "6 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "4 and 5, 6 seen to", .level = 17, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {6}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "4 and 6, 5 seen to", .level = 17, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {5}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "5 and 6, 4 seen to", .level = 17, .wave = 1, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 17, .wave = 1, .side = Side::group2, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "4 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "6 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 alone beside the others", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {4, 6}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "4 and 5 beside 6", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {6}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "4 and 6 beside 5", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {5}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "5 and 6 beside 4", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {4}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "4 and 5, 6 seen to", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {6}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "4 and 6, 5 seen to", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {5}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 and 6, 4 seen to", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .dead = {4}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 17, .wave = 1, .side = Side::group2, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "4 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::monster, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    {.name = "5 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::monster, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    {.name = "6 alone, the others elsewhere", .level = 17, .wave = 1, .side = Side::group2, .end = End::monster, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    // Level 17 wave 2.
    {.name = "nobody lost", .level = 17, .wave = 2, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "1 alone, the others elsewhere", .level = 17, .wave = 2, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 17, .wave = 2, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 17, .wave = 2, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "all three, the walk up to 2", .level = 17, .wave = 2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 2 beside 3", .level = 17, .wave = 2, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "1 and 3 beside 2", .level = 17, .wave = 2, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "2 and 3 beside 1", .level = 17, .wave = 2, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 17 wave 3.
    {.name = "nobody lost", .level = 17, .wave = 3, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "nobody lost", .level = 17, .wave = 3, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "both", .level = 17, .wave = 3, .side = Side::group1, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "both", .level = 17, .wave = 3, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 17, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "2 alone, 1 elsewhere", .level = 17, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "3 alone, 4 elsewhere", .level = 17, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "4 alone, 3 elsewhere", .level = 17, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {3}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "1 alone, 2 elsewhere", .level = 17, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 17, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, 4 elsewhere", .level = 17, .wave = 3, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, 3 elsewhere", .level = 17, .wave = 3, .side = Side::group2, .end = End::monster, .dead = {3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 17, .wave = 3, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "both, the walk up to the other", .level = 17, .wave = 3, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 17 wave 4.
    {.name = "nobody lost", .level = 17, .wave = 4, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "nobody lost", .level = 17, .wave = 4, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    // Level 18 wave 1.
    {.name = "nobody lost", .level = 18, .wave = 1, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "nobody lost", .level = 18, .wave = 1, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    // Level 18 wave 2.
    {.name = "nobody lost", .level = 18, .wave = 2, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "nobody lost", .level = 18, .wave = 2, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "both", .level = 18, .wave = 2, .side = Side::group1, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "both", .level = 18, .wave = 2, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 18, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "2 alone, 1 elsewhere", .level = 18, .wave = 2, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "3 alone, 4 elsewhere", .level = 18, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "4 alone, 3 elsewhere", .level = 18, .wave = 2, .side = Side::group2, .end = End::trap, .dead = {3}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "1 alone, 2 elsewhere", .level = 18, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 18, .wave = 2, .side = Side::group1, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, 4 elsewhere", .level = 18, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, 3 elsewhere", .level = 18, .wave = 2, .side = Side::group2, .end = End::monster, .dead = {3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 18, .wave = 2, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    {.name = "both, the walk up to the other", .level = 18, .wave = 2, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 18 wave 3.
    {.name = "nobody lost", .level = 18, .wave = 3, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "6 lost", .level = 18, .wave = 3, .side = Side::joined, .end = End::trap, .dead = {6}, .loss = true, .option = "counting_trap_conclusion"},
    {.name = "6 lost", .level = 18, .wave = 3, .side = Side::joined, .end = End::amulet, .dead = {6}, .loss = true, .option = "counting_amulet_conclusion"},
    {.name = "nobody lost", .level = 18, .wave = 3, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "nobody lost", .level = 18, .wave = 3, .side = Side::joined, .end = End::monster, .option = "counting_monster_conclusion"},
    {.name = "6 lost", .level = 18, .wave = 3, .side = Side::joined, .end = End::monster, .dead = {6}, .loss = true, .option = "counting_monster_conclusion"},
    {.name = "1 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone beside the others", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 18, .wave = 3, .side = Side::group1, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "1 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone beside the others", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 18, .wave = 3, .side = Side::group1, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group1, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "4 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "5 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "6 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "4 and 5, 6 seen to", .level = 18, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {6}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "4 and 6, 5 seen to", .level = 18, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {5}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "5 and 6, 4 seen to", .level = 18, .wave = 3, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 18, .wave = 3, .side = Side::group2, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "4 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "6 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 alone beside the others", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {4, 6}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "4 and 5 beside 6", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {6}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "4 and 6 beside 5", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {5}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "5 and 6 beside 4", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {4}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "4 and 5, 6 seen to", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {6}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "4 and 6, 5 seen to", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {5}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "5 and 6, 4 seen to", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .dead = {4}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 18, .wave = 3, .side = Side::group2, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "4 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::monster, .dead = {5, 6}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    {.name = "5 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::monster, .dead = {4, 6}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    {.name = "6 alone, the others elsewhere", .level = 18, .wave = 3, .side = Side::group2, .end = End::monster, .dead = {4, 5}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::waits_for_group1", .status = Status::Panic},
    // Level 18 wave 4.
    {.name = "nobody lost", .level = 18, .wave = 4, .side = Side::joined, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "5 lost", .level = 18, .wave = 4, .side = Side::joined, .end = End::trap, .dead = {5}, .loss = true, .option = "counting_trap_conclusion"},
    {.name = "5 lost", .level = 18, .wave = 4, .side = Side::joined, .end = End::amulet, .dead = {5}, .loss = true, .option = "counting_amulet_conclusion"},
    {.name = "nobody lost", .level = 18, .wave = 4, .side = Side::joined, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
    {.name = "nobody lost", .level = 18, .wave = 4, .side = Side::joined, .end = End::monster, .option = "counting_monster_conclusion"},
    {.name = "5 lost", .level = 18, .wave = 4, .side = Side::joined, .end = End::monster, .dead = {5}, .loss = true, .option = "counting_monster_conclusion"},
    {.name = "1 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "3 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::stands"},
    {.name = "2 alone beside the others", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec: a comrade mourned before", .sequence = kAsLeft},
    {.name = "all three", .level = 18, .wave = 4, .side = Side::group1, .end = End::trap, .option = "TrioConclusionSpec::stands"},
    {.name = "1 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "3 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 alone beside the others", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1, 3}, .option = "TrioConclusionSpec::lone_mourning (silent)"},
    {.name = "1 and 2 beside 3", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {3}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 3 beside 2", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {2}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "2 and 3 beside 1", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1}, .option = "TrioConclusionSpec::rows_follow"},
    {.name = "1 and 2, 3 seen to", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {3}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "1 and 3, 2 seen to", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {2}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "2 and 3, 1 seen to", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .dead = {1}, .lie = Lie::cleared, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 18, .wave = 4, .side = Side::group1, .end = End::amulet, .option = "TrioConclusionSpec::ease", .sequence = kAsLeft},
    {.name = "all three", .level = 18, .wave = 4, .side = Side::group1, .end = End::monster, .option = "MonsterConclusionSpec::stand_still", .sequence = kAsLeft},
    {.name = "1 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {2, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {1, 3}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "3 alone, the others elsewhere", .level = 18, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {1, 2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "1 and 2 beside 3", .level = 18, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {3}, .option = "MonsterConclusionSpec::stand_still", .sequence = kAsLeft},
    {.name = "1 and 3 beside 2", .level = 18, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {2}, .option = "MonsterConclusionSpec::stand_still", .sequence = kAsLeft},
    {.name = "2 and 3 beside 1", .level = 18, .wave = 4, .side = Side::group1, .end = End::monster, .dead = {1}, .option = "MonsterConclusionSpec::stand_still", .sequence = kAsLeft},
    {.name = "both", .level = 18, .wave = 4, .side = Side::group2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "4 alone, 5 elsewhere", .level = 18, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {5}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "5 alone, 4 elsewhere", .level = 18, .wave = 4, .side = Side::group2, .end = End::trap, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_talk (silent)"},
    {.name = "both", .level = 18, .wave = 4, .side = Side::group2, .end = End::amulet, .option = "PairConclusionSpec::lone_by_service, both_talk", .sequence = kAsLeft},
    {.name = "4 alone, 5 elsewhere", .level = 18, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {5}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_by_service, both_talk", .sequence = kAsLeft},
    {.name = "5 alone, 4 elsewhere", .level = 18, .wave = 4, .side = Side::group2, .end = End::amulet, .dead = {4}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_by_service, both_talk", .sequence = kAsLeft},
    {.name = "both", .level = 18, .wave = 4, .side = Side::group2, .end = End::monster, .option = "MonsterConclusionSpec::pair_stands", .sequence = kAsLeft},
    {.name = "4 alone, 5 elsewhere", .level = 18, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {5}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "5 alone, 4 elsewhere", .level = 18, .wave = 4, .side = Side::group2, .end = End::monster, .dead = {4}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    // Level 19 wave 1.
    {.name = "alone", .level = 19, .wave = 1, .end = End::amulet, .option = "SingleHandlersSpec (amulet)", .sequence = kAsLeft},
    // Level 19 wave 2.
    {.name = "both", .level = 19, .wave = 2, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 19, .wave = 2, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 19, .wave = 2, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "both", .level = 19, .wave = 2, .end = End::amulet, .option = "PairConclusionSpec::lone_by_service, both_talk", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 19, .wave = 2, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 19, .wave = 2, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 19, .wave = 2, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 19 wave 3.
    {.name = "both", .level = 19, .wave = 3, .end = End::trap, .option = "PairConclusionSpec::both_talk"},
    {.name = "1 alone, 2 elsewhere", .level = 19, .wave = 3, .end = End::trap, .dead = {2}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "2 alone, 1 elsewhere", .level = 19, .wave = 3, .end = End::trap, .dead = {1}, .lie = Lie::elsewhere, .option = "PairConclusionSpec::lone_keeps_sequence", .sequence = kAsLeft},
    {.name = "both", .level = 19, .wave = 3, .end = End::amulet, .option = "PairConclusionSpec::lone_by_service, both_talk", .sequence = kAsLeft},
    {.name = "1 alone, 2 elsewhere", .level = 19, .wave = 3, .end = End::monster, .dead = {2}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "2 alone, 1 elsewhere", .level = 19, .wave = 3, .end = End::monster, .dead = {1}, .lie = Lie::elsewhere, .option = "MonsterConclusionSpec::lone_stands"},
    {.name = "both, the walk up to the other", .level = 19, .wave = 3, .end = End::monster, .option = "MonsterConclusionSpec::pair_talk, trio_talk", .sequence = kAsLeft, .status = Status::Relieved},
    // Level 19 wave 4.
    {.name = "nobody lost", .level = 19, .wave = 4, .end = End::trap, .option = "counting_trap_conclusion"},
    {.name = "nobody lost", .level = 19, .wave = 4, .end = End::amulet, .option = "counting_amulet_conclusion", .sequence = kAsLeft},
};
// clang-format on

class ConclusionsTable : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    // LevelTest is the first base and so is built before WithParamInterface. Asking for the
    // parameter here still works because GetParam is static in googletest, which sets the row
    // before it constructs the fixture. Only the level is used at this point, both as a number and
    // to pick the registrar; the wave is chosen later, in the test body. googletest makes a new
    // fixture object for each row.
    ConclusionsTable() : LevelTest(GetParam().level, 7, level_registrar(GetParam().level), 90000) {}

    // Every visitor of the wave, and those of group g.
    static Who visitors() { return drawn_visitors(); }
    // The answer is asked for at the moment of the call, so it matters whether the groups have
    // been joined by then. The test reads group 2 once before any join and keeps that list, and
    // reads group 1 only on rows that leave the wave split.
    static Who of_group(int g) { return drawn_of_group(g); }
    // Stops what the visitors are doing by themselves, so that the places, poses and statuses the
    // test writes next are not overwritten. The test calls it after each stretch in which frames
    // have run: once after the wave is released and once after the wait for the dead. Work added
    // to the test that lets more frames pass before the episode's end needs another call after it.
    static void hold_all() {
        // Both groups are stopped whatever the row's side is. On a group1 or group2 row the other
        // group is in the level too, and would otherwise go on walking while the row is laid out.
        groups::stop(1);
        groups::stop(2);
        // Stopping a group and halting a visitor's own script are separate calls, and both are
        // made here. The loop goes over the whole wave, not only the side under test, so the
        // visitors of the other group are halted as well.
        for (int i : visitors()) script::halt_now(i);
    }
};

// One row runs in three stages. First the wave is released, halted, joined if the row asks for it,
// and put in its rooms. Then the dead are killed and laid out, and the living given their starting
// status and pose. Last the news of the episode's end is told, one frame is stepped, and the
// survivors are compared with the row. The order matters, because the earlier stages let frames
// pass, and those could undo a status or pose set too soon.
TEST_P(ConclusionsTable, Row) {
    // Refers to the row that googletest keeps for this case; nothing is copied and the test does
    // not change it. The lambda in the wait below captures it by reference, which is fine because
    // the wait ends before this function does.
    const Row& r = GetParam();
    // The reference is needed: the rooms, statuses and the monster flag written through s below
    // must land in the game's own state, where the conclusion will read them. A plain auto would
    // write to a copy.
    auto& s = gs();
    // Brings on the row's wave. The visitors and groups do not depend on the test until this has
    // run, so the lists of who is in the wave are read after it.
    release_by_skip(r.wave);
    // A failed ASSERT inside a helper returns only from that helper, not from the test that called
    // it. Without this check the row would carry on with a wave that was never properly released,
    // and the failures further down would hide the real one.
    if (HasFatalFailure()) return;
    // The released wave gets one frame before it is halted, so whatever walks or scripts begin in
    // that frame are already there for hold_all to stop.
    plat::step_frame();
    // From here to the kill no frame is stepped by the test itself, so the groups can be joined
    // and placed without the visitors moving on between the calls.
    hold_all();
    // Read once, before the switch, because the joined case merges the groups and the list must
    // say who was in the second group until then. It serves three uses: as the visitors to merge,
    // as the side of a group2 row, and as the group to move away on a group1 row. On a one-group
    // row it is read but not used.
    const Who group2 = of_group(2);
    // Everyone the conclusion is about, living or yet to fall. The test keeps this list for the
    // whole run: it is what the dead are checked against and what the survivors are picked from.
    Who side;
    // The number of the group that the news is told to. It stays 1 for a one-group wave, for a
    // joined wave and for group1, and becomes 2 only on group2 rows. The placing, the remembered
    // count, the amulet call, the news and the final check of the news all use it, so they always
    // speak of the same group.
    int g = 1;
    // Each case settles who the side is, and g where it is not 1. Only the joined case changes the
    // game's groups; the other cases take them as the wave brought them.
    switch (r.side) {
        // Takes the whole wave and does not ask how it is grouped. A row for a split wave that
        // forgot its side would land here with the visitors of both groups while the news goes to
        // group 1 alone, so a split wave's rows must name their side.
        case Side::one: side = visitors(); break;
        // The wave begins split, and the row needs it to be one group, so the test does the
        // joining by hand instead of waiting for the visitors to meet. All of it happens without a
        // frame in between, so no half-joined state is ever played.
        case Side::joined:
            // Guards the table: a joined row only makes sense where there are two groups to join.
            // If the wave has one group, or its groups have already met, the row stops here with
            // this message and does not pass for the wrong reason.
            ASSERT_TRUE(groups::apart()) << "a split wave";
            // The wave is first declared to walk as one and then the second group's members are
            // brought in. Both calls come before the side is read and before the living are
            // counted, so the count is taken of the joined group.
            groups::walk_as_one();
            // The list passed is the one read before the switch, while the second group still had
            // its members to name.
            groups::merge(group2);
            // Nothing later in a joined row places group 2 again: neither of the calls that move
            // the other group away applies, and the side itself is placed as group 1. What is set
            // here is therefore what the conclusion finds.
            groups::place(2, 0);
            // The side is now everyone, so the dead of a joined row may come from what was the
            // second group. Level 15 wave 4 relies on this with its "6 lost" rows, where 6
            // belonged to group 2 before the merge.
            side = visitors();
            break;
        // The groups stay apart and g keeps its 1, so the conclusion run is that of the first
        // group alone. Level 11 wave 3 shows why this needs its own rows: joined, it is answered
        // by a counting conclusion, but group1 by the trio's.
        case Side::group1: side = of_group(1); break;
        case Side::group2:
            // Uses the list read before the switch. If the wave has no second group the list
            // should have nobody in it, and the assertion after the switch then stops the row.
            side = group2;
            // Must go with the side just chosen. With g left at 1 the visitors of group 2 would be
            // put in the room under the wrong group, and the news would go to the conclusion of
            // the group standing in the other room.
            g = 2;
            break;
    }
    // A row for a side that nobody belongs to would otherwise go on to place nobody and talk of a
    // group that is not there. The later check that someone is living would also fail, but here
    // the cause is still plain: it is the side that is empty, not that everyone fell.
    ASSERT_FALSE(side.empty());
    // The other group, if any, stands well away.
    if (r.side == Side::group1) put_in(kOtherRoom, group2, 2);
    // The list can be read now because the wave is still split on this kind of row. Group 1 is
    // left alive in room 7, and this matters to the waits_for_group1 rows, such as level 15 wave
    // 4's "4 alone, the others elsewhere": they find a living first group in another room and
    // expect the survivors to keep their Panic.
    if (r.side == Side::group2) put_in(kOtherRoom, of_group(1), 1);
    // The whole side goes in, including those the row is about to kill, so that they fall as
    // members of the group in its room. Where their bodies are to lie is written afterwards, once
    // they are dead.
    put_in(kRoom, side, g);
    // Guards the table against a number from the wrong group. A group1 row of level 15 wave 4 that
    // named 5 would kill a visitor standing in the other room and leave all three of its own side
    // alive, so the conclusion would be asked something else than the row says. std::count gives 0
    // for a stranger, which counts as false.
    for (int i : r.dead) ASSERT_TRUE(std::count(side.begin(), side.end(), i)) << "visitor " << i << " of the side";
    // With a loss the count is taken while the comrade still lives. For "5 lost" at level 11 wave
    // 3 it is taken with five living, and by the time of the conclusion there are four, which
    // makes it an episode that cost someone. This has to stay above the kill; below it both counts
    // would be four. Of this line and its counterpart after the wait, exactly one runs for any
    // row.
    if (r.loss) groups::remember_count(g);
    // Takes effect over the frames that follow, not necessarily at once, so the next line waits
    // until each one is dead before anything depends on it.
    kill(r.dead);
    // std::all_of is true for an empty range, so a row without dead has its condition met from the
    // start. For the others the 2000 is the limit of the wait; if someone has not died by then the
    // row stops here, because the survivors picked below would otherwise include a visitor the row
    // counts as dead.
    ASSERT_TRUE(run_until([&] { return std::all_of(r.dead.begin(), r.dead.end(), is_dead); }, 2000));
    // Frames have passed while the test waited, and in them the survivors may have started
    // something of their own, for instance because a comrade fell. They are halted again before
    // their rooms, statuses and poses are set for the episode's end.
    hold_all();
    // Without a loss the count is taken only now, so the dead do not figure in it. In "1 alone,
    // the others elsewhere" at level 1 wave 2 the episode begins with one living visitor and ends
    // with one: the other two fell earlier and are not this episode's loss. Rows where nobody
    // falls also come through here, and for them the place of the call makes no difference.
    if (!r.loss) groups::remember_count(g);
    // The visitors whose start is set and whose end is checked. It holds only members of the side;
    // the other group of a split wave is neither given a pose nor looked at afterwards.
    Who living;
    // Picks by who is dead in the game and not by the row's list, so a visitor who died for
    // another reason would be left out too. The order of the side is kept.
    for (int i : side)
        if (!is_dead(i)) living.push_back(i);
    // The checks at the end loop over this list, so a row that killed its whole side would have no
    // survivor to compare with its expectations. It fails here instead.
    ASSERT_FALSE(living.empty());
    // Runs once the dead are dead and the visitors are halted, because the fall and the frames
    // after it come between placing the side and this point. Only the room recorded for the body
    // is written; that entry is what sets the three values of Lie apart.
    for (int i : r.dead) {
        // Written out even though the side was put in this room earlier, so that the row does not
        // depend on what the death did to the entry. The entry can be empty, and that is a state
        // of its own: for a cleared body it is reset, not given some other number. At level 1 wave
        // 3 this decides between "1 and 2, 3 seen to", which goes on as it was after a trap, and a
        // body that still lies in some room.
        if (r.lie == Lie::here) s.enemy_room_pos[i] = kRoom;
        else if (r.lie == Lie::elsewhere) s.enemy_room_pos[i] = kOtherRoom;
        else s.enemy_room_pos[i].reset();
    }
    // Each group has had its first talk over a trap: the branches' later
    // forms, where a first one speaks first.
    groups::mark_first_trap_talk(1);
    // Marked for both groups on every row, whatever its side or end, so the setting never depends
    // on g. Rows whose option names a later form hold only with this in place, such as level 16
    // wave 3's "all three", decided by TrioConclusionSpec::trio_later, and its group2 row, decided
    // by SingleHandlersSpec::trap_later_end.
    groups::mark_first_trap_talk(2);
    // Comes after the last wait on purpose. Between here and the one frame of the conclusion
    // nothing else is played, so whatever differs from these values at the end was done in that
    // frame.
    for (int i : living) {
        // Visitors at a trap or an amulet have been drawn to it, while those who met a monster are
        // in panic, and the survivors start accordingly. Neither is the Calm or Relieved that most
        // rows expect, so such a row cannot pass unless the frame sets the status.
        s.enemy_status[i] = r.end == End::monster ? Status::Panic : Status::Attrctd;
        // The start that gives kAsLeft and kStand their meaning. A survivor still in this pose
        // afterwards was left alone, and one in standby was made to stand. If the visitors started
        // in standby, a standing row would pass even when the conclusion did nothing to them.
        poses().show(i, Seq::Attack);
    }
    // The release, the kills and the wait may have left news of their own behind. It is dropped so
    // that the frame below answers only the episode's end. It has to come before the switch, since
    // after it the row's own news would be dropped as well.
    forget_news();
    // Each case leaves exactly one piece of news for group g, and does any other writing in the
    // same go. Nothing is answered yet; the conclusion runs in the frame stepped after the switch.
    switch (r.end) {
        // A fallen trap needs nothing but its news. What the conclusion depends on beyond that,
        // the remembered count, the rooms of the dead and the trap talk already had, has been set
        // up above.
        case End::trap: tell(News::trap_fallen, g); break;
        // Takes two calls, unlike the trap. Both are for the same group, so on a group2 row the
        // amulet drew, and broke for, group 2.
        case End::amulet:
            // The amulet must have drawn the group before it can break for it, so this is told to
            // the groups before the news goes out. Both calls are made before the frame in which
            // the conclusion runs.
            groups::amulet_drew(g);
            tell(News::amulet_broken, g);
            break;
        // The survivors were set to Panic for this end, and the conclusion decides what becomes of
        // it. Across the table it turns to Calm where they stand or go on, to Relieved where one
        // walks up to a comrade, and stays Panic where group 2 waits for group 1.
        case End::monster:
            // Written on every monster row and not only where it is true, so that nothing the
            // kills did to the flag is carried into the conclusion. It is true for "5 lost" at
            // level 11 wave 3. It is false for "1 and 2 beside 3" at level 1 wave 2, although a
            // body lies in the room, because that visitor fell before this fight.
            s.enemy_killed_by_monster = r.loss;
            // Told after the flag is set, so the conclusion finds the two in agreement when it
            // runs.
            tell(News::battle_ended, g);
            break;
    }
    // Exactly one frame. The rows describe the frame in which the conclusion itself runs; with a
    // second one a walk or a talk it had begun could already have changed the sequences, and the
    // walk-up rows, which expect "attack", would no longer say the same thing.
    plat::step_frame();
    // Shows that the conclusion was really run. Some rows expect just what the test set up itself:
    // "4 and 5 beside 6" at level 15 wave 4 wants "attack" and Panic, and would pass untouched if
    // nothing had answered the news. The news asked about must be the one told in the switch
    // above, and for the same group. As an EXPECT it lets the survivors still be compared when it
    // fails.
    EXPECT_FALSE(waiting(r.end == End::trap     ? News::trap_fallen
                         : r.end == End::amulet ? News::amulet_broken
                                                : News::battle_ended,
                         g))
        << "answered in its frame";
    // A row has one sequence and one status for all its survivors, so each is held to the same
    // pair. In the walk-up rows this includes the one who is to walk: in this frame the walker too
    // still shows "attack" and is already Relieved.
    for (int i : living) {
        // An EXPECT and not an ASSERT, so one wrong survivor does not hide the others or the
        // status below. The message gives the visitor's number, which is needed because the loop
        // compares each of them on the same line. It relies on a living visitor having an entry in
        // s.enemy.
        EXPECT_EQ(s.enemy[i]->sequence(), r.sequence) << "visitor " << i;
        // Checked apart from the sequence because the two vary independently in the table.
        // "attack" comes with Calm after many amulets, with Relieved on the walk-up rows and with
        // Panic where group 2 waits; "standby" comes with Calm and, for a lone waiting survivor,
        // with Panic.
        EXPECT_EQ(s.enemy_status[i], r.status) << "visitor " << i;
    }
}

// Makes one case of each row, so a new row needs no other change here. ValuesIn copies the rows;
// the copies still point at the same string literals, which live as long as the program. The cases
// are listed under Table/ConclusionsTable.Row/ followed by the name built below.
INSTANTIATE_TEST_SUITE_P(Table, ConclusionsTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The row the name is for. This runs when the cases are registered,
                             // before any fixture exists, so it can use only what the row itself
                             // holds and nothing of the level.
                             const Row& r = info.param;
                             // googletest wants each name in a suite to be unique and made of
                             // letters, digits and underscores, so the level, wave, side and end
                             // go in front of the row's own words. For level 11 wave 3's joined
                             // loss to a monster the text handed to case_name_of is "l11_w3 joined
                             // monster 5 lost", with its spaces still in it; other rows bring
                             // commas too. Two rows that agree in all five parts would hand over
                             // the same text, so a new row needs words of its own within its
                             // level, wave, side and end.
                             return row_name(info, case_name_of("l" + std::to_string(r.level) + "_w" +
                                                                std::to_string(r.wave) + " " + side_name(r.side) +
                                                                " " + end_name(r.end) + " " + r.name));
                         });

}  // namespace
}  // namespace castle::testing
