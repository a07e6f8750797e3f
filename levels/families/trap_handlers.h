// The trap families: the reaction (the approach, then a chain chosen by
// the form, the speaker and the case) and the conclusions of groups of two
// and of three. A level gives each as data.
#pragma once

#include <array>

#include "levels/families/approach.h"
#include "levels/families/episode.h"

namespace castle::family {

// ---------------------------------------------------------------- reaction

// The gas-room cases are used only by reactions that keep the gas room apart.
enum TrapCase {
    kFirstOrdinary = 0,
    kLaterOrdinary = 1,
    kFirstHarvest = 2,
    kLaterHarvest = 3,
    kFirstGasRoom = 4,
    kLaterGasRoom = 5,
};
using TrapChains = std::array<Chain, 6>;

struct TrapReactionSpec {
    ApproachSpec approach;
    // The gas room has its own lines and its own first sight: it is first
    // while no gas room has been met, whatever other kinds have been, and
    // the other kinds leave it out of theirs.
    bool gas_room_apart = false;
    // By the lone survivor's index (cast: the survivor, then the dead).
    std::array<TrapChains, 7> lone;
    // By how many live, 2 to 6 (cast: the living ascending, then the dead).
    std::array<TrapChains, 7> by_count;
};

// The case of the trap in `slot` for group `gid`, read now.
TrapCase trap_case(int slot, int gid, bool gas_room_apart);

void trap_reaction(const TrapReactionSpec& spec, int slot, int room);

// The trap shows, and a second later its room is at work (with `between`
// said in that second's wake); then the members strike.
Chain spring(Chain between = {});

// ---------------------------------------------------------------- conclusions

// The facing a survivor takes when it is handed back.
enum class Resume {
    keep,                      // its own
    room,                      // right in rooms 1 and 10, left in room 15, else its own
    partner_unless_turn_room,  // its own in rooms 1, 10 and 15, else the partner's
};

struct Mourning {
    bool kneel = true;              // kneels at the body, else stands
    bool stress_increase = false;   // the loss raises its stress
    Chain lines;                    // cast: the survivor, the dead
    Resume facing = Resume::room;
    // Said instead while the survivor waits for the other group (see
    // PairConclusionSpec::waits_for_group1); empty: the lines above.
    Chain lines_waiting;
};

// Two-visitor groups: both alive, a survivor whose partner fell elsewhere
// (or was mourned already), a survivor beside the partner's body.
struct PairConclusionSpec {
    // The pair, lead first, and its group: visitors 1 and 2 of group 1, or
    // a split wave's second group.
    std::array<int, 2> pair = {1, 2};
    int group = 1;
    // A mourner of this group does not walk on alone while group 1 lives:
    // it stands "Calm" by the body until the groups join, or until group 1
    // is wiped out (the controller then lets it go).
    bool waits_for_group1 = false;
    // Both alive: they stand, "Rlved", and talk (the first talk of the wave
    // while the group has had none, which it then marks). Without talk
    // they are eased and handed back by the facing service.
    bool both_talk = true;
    Chain first_talk, later_talk;  // cast {1, 2}
    // Whether the talk marks the wave's first exchange as played.
    bool marks_first_talk = true;
    // A survivor alone: its talk (cast {s, d}), then the room facing; with
    // no lines it walks on at once. By the facing service when asked.
    std::array<Chain, 7> lone_talk;     // by survivor
    bool lone_by_service = false;
    // A survivor alone with no talk goes on as it stands: its sequence (the
    // attack it was striking with) is left as it is.
    bool lone_keeps_sequence = false;
    std::array<Mourning, 7> mourning;  // by survivor
    bool ease = false;                 // "decrease" for whoever the services release
};
void pair_conclusion(const PairConclusionSpec& spec);

// Three-visitor groups, by who lives and whether a dead comrade lies
// unmourned in the survivors' room.
struct TrioConclusionSpec {
    // The trio, ascending, and its group: visitors 1 to 3 of group 1, or a
    // split wave's second group of three.
    std::array<int, 3> members = {1, 2, 3};
    int group = 1;
    bool ease = false;  // "decrease" for whoever the facing services release
    // The survivors stand before the facing services take them on; two
    // whose comrade was mourned before go on as they are all the same.
    bool stands = false;
    // A lone survivor with nobody to mourn: its word as it walks on (cast
    // {s, d1, d2}; not waited for). Empty: silent.
    std::array<Chain, 7> exclamation;    // by survivor
    std::array<Chain, 7> lone_mourning;  // by survivor; cast {s, d1, d2}
    Chain pair_mourning;                 // cast {a, b, d}
    // Said instead while group 1 lives when the conclusion begins (group
    // 2's words); empty: the lines above.
    std::array<Chain, 7> lone_mourning_waiting;
    Chain pair_mourning_waiting;
    // All three alive: the first talk of the wave while the group has had
    // none (which it then marks), else the later talk. Both empty: handed
    // back at once.
    Chain trio_first, trio_later;
    // Two survivors: the rows are tested in order, each on what the one
    // before left, so that mourning the comrade here (which clears its
    // room) goes on into the row of a comrade mourned before.
    bool rows_follow = false;
    // Group 2's first two by their third's body stand "Calm" there, turned
    // the way the room goes, and wait for group 1 (the join, or group 1's
    // wipe, lets them go); with group 1 gone already they walk on.
    bool first_two_wait_for_group1 = false;
};
void trio_conclusion(const TrioConclusionSpec& spec);

// ---------------------------------------------------------------- shared pieces

// The survivor of group 2 waits for the join while group 1 lives; true
// when it does (it is marked as waiting).
bool wait_for_group1(int survivor);

// A survivor's facing as it is handed back.
void resume_facing(int who, Resume rule, int partner, int group = 1);
// Both alive: the second takes the room facing in rooms 1, 10 and 15 and
// the first keeps its own; elsewhere the first takes the second's.
void pair_facing(int first, int second, int group = 1);
// "decrease" for the living among them.
void ease(const std::vector<int>& who);
// The walk to a fallen partner's body and what follows at it.
script::Step mourning_walk(int survivor, int dead);

}  // namespace castle::family
