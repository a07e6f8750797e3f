// Every line level 16's visitors say, branch by branch, played: the amulets
// placed, the trap built and the monster summoned by taps, the wave started
// by its button and its intro skipped by a tap (or played out), the groups
// apart or met, each brought to the room, the dead killed where the branch
// needs them; then what was said, by whom, for how long and how it wrapped,
// and the statuses the speakers take, against the table.
#include <algorithm>
#include <optional>

#include "tests/support/case_name.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/line_table.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;

enum class Meets { intro, trap, harvest, amulet, monster, lord, locked, join, crazy };

constexpr int kTrapRoom = 8, kAmuletRoom = 4, kMonsterRoom = 9, kJoinRoom = 14;
constexpr int kDeathSpike = 6, kBloodHarvest = 10, kImp = 1;

struct Row {
    const char* name;
    int wave;
    int group;  // 1 or 2: that group while the groups are apart; 0: the one group, or the groups once met
    Meets meets;
    Who dead;             // dead before the meeting
    bool before = false;  // the group has met its kind before (a trap shown, a harvest, a fallen amulet)
    std::vector<Spoken> meeting;  // from the meeting to the first blow (the intro: to the hand-over)
    Who fall;                     // killed at the first blow, where they stand
    bool first_end = true;        // the group's first such conclusion (no trap talked of, no death at an amulet)
    std::vector<Spoken> end;
    std::optional<Status> speaking = std::nullopt;  // the speakers', while the conclusion speaks
    const char* unreachable = nullptr;              // why the row's event is raised by its flag
};

// A line on one line, or wrapped at `wrap` as the layout lays it out; its
// timer in the speaker's slot unless given (-1: kept nowhere).
Spoken L(int who, double ms, double wrap = 0, int slot = 0) {
    return {.speaker = who, .ms = ms, .wrap = wrap, .lines = wrap ? 0 : 1, .words = nullptr,
            .slot = slot ? slot : who};
}

// A cry said with the others' in one frame: whose timer is whose cannot be told apart.
Spoken C(int who, double ms = 1400, double wrap = 0) {
    return {.speaker = who, .ms = ms, .wrap = wrap, .lines = wrap ? 0 : 1, .words = nullptr, .slot = -1};
}

constexpr Status kRlvd = Status::Rlvd, kRlved = Status::Rlved, kSad = Status::Sad;
constexpr Status kAttrctd = Status::Attrctd, kPanic = Status::Panic;
constexpr const char* kDoorShut = "a way shuts only on the other group's working trap; its flag raised";
constexpr const char* kApart = "the two ways cross before the lord's room, so a group meets the other there first; "
                                "its flag raised";
constexpr const char* kMadness = "a visitor goes mad in group 2's crazy-gas room and finds group 1 by its own wandering; "
                                  "its status and room set";

// ---------------------------------------------------------------- wave 1: three soldiers with new pistols
const Row kWave1[] = {
    {"w1 intro", 1, 0, Meets::intro, {}, false,
     {L(1, 4500, 0, 1), L(3, 4500, 240, 1), L(1, 4500, 0, 1), L(3, 3500, 0, 1), L(1, 3500, 240, 1), L(3, 3500, 0, 1),
      L(1, 3500, 0, 1)}},

    // Traps: all three, the leader speaks (visitor 2 at a first harvest, its
    // timer in visitor 3's slot); two, the door opener (its partner at a
    // first harvest); one, nobody.
    {"w1 first trap", 1, 0, Meets::trap, {}, false, {L(1, 3500)}, {}, true, {L(1, 3500, 240), L(2, 3500)}, kAttrctd},
    {"w1 later trap", 1, 0, Meets::trap, {}, true, {L(1, 3500)}, {}, false, {L(1, 3500)}, kAttrctd},
    {"w1 first harvest", 1, 0, Meets::harvest, {}, false, {L(2, 3500, 0, 3)}},
    {"w1 later harvest", 1, 0, Meets::harvest, {}, true, {L(1, 3500)}},
    {"w1 first trap, 1 dead", 1, 0, Meets::trap, {1}, false, {L(2, 3500)}},
    {"w1 later trap, 3 dead", 1, 0, Meets::trap, {3}, true, {L(1, 3500)}},
    {"w1 first harvest, 2 dead", 1, 0, Meets::harvest, {2}, false, {L(3, 3500)}},
    {"w1 later harvest, 2 dead", 1, 0, Meets::harvest, {2}, true, {L(1, 3500)}},
    {"w1 trap, 3 falls", 1, 0, Meets::trap, {}, false, {L(1, 3500)}, {3}, true, {}},
    {"w1 trap, 2 and 3 fall", 1, 0, Meets::trap, {}, false, {L(1, 3500)}, {2, 3}, true, {}},
    {"w1 trap, 1 alone", 1, 0, Meets::trap, {2, 3}, false, {}, {}, true, {}},

    // Amulets: the opener orders fire while no amulet has fallen.
    {"w1 amulet", 1, 0, Meets::amulet, {}, false, {L(1, 4500, 240)}, {}, true, {}},
    {"w1 amulet after a fall", 1, 0, Meets::amulet, {}, true, {}, {}, true, {}},
    {"w1 amulet, 1 dead", 1, 0, Meets::amulet, {1}, false, {L(2, 4500, 240)}},
    {"w1 amulet, 2 dead", 1, 0, Meets::amulet, {2}, false, {L(1, 4500, 240)}},
    {"w1 amulet, 1 alone", 1, 0, Meets::amulet, {2, 3}, false, {}, {}, true, {}},
    {"w1 amulet, 2 falls", 1, 0, Meets::amulet, {}, false, {L(1, 4500, 240)}, {2}, true, {L(1, 3500, 240, 3)},
     kAttrctd},
    {"w1 amulet, 2 and 3 fall", 1, 0, Meets::amulet, {}, false, {L(1, 4500, 240)}, {2, 3}, true, {L(1, 3500, 240)},
     kAttrctd},

    // The monster.
    {"w1 monster", 1, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {}, true, {L(1, 2000)}, kRlved},
    {"w1 monster, 2 falls", 1, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {2}, true, {L(1, 3500)}, kRlved},
    {"w1 monster, 1 falls", 1, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {1}, true, {L(2, 3500)}, kRlved},
    {"w1 monster, 1 alone", 1, 0, Meets::monster, {2, 3}, false, {C(1)}, {}, true, {L(1, 2000)}, kPanic},

    {"w1 game over", 1, 0, Meets::lord, {}, false, {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1)}},
    {"w1 game over, 2 dead", 1, 0, Meets::lord, {2}, false, {L(1, 1000, 0, -1), L(3, 1000, 0, -1)}},
};

// ---------------------------------------------------------------- wave 3: the leader and the two brothers
const Row kWave3[] = {
    {"w3 intro", 3, 0, Meets::intro, {}, false,
     {L(3, 3500, 240, 1), L(2, 3500, 0, 3), L(1, 4500, 240, 2), L(3, 4500, 240, 1), L(2, 3500, 0, 1),
      L(3, 3500, 330, 1), L(1, 3500, 260, 1), L(3, 3500, 260, 1), L(1, 3500, 260, 1), L(3, 3500, 260, 1)}},

    // Traps, apart: only group 1's pair talks, every timer in the leader's slot.
    {"w3 g1 first trap", 3, 1, Meets::trap, {}, false, {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1)}, {},
     true, {}},
    {"w3 g1 later trap", 3, 1, Meets::trap, {}, true, {}, {}, false, {}},
    {"w3 g1 first harvest", 3, 1, Meets::harvest, {}, false, {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1)}},
    {"w3 g1 later harvest", 3, 1, Meets::harvest, {}, true, {}},
    {"w3 g1 trap, 1 mourns 2", 3, 1, Meets::trap, {}, false, {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1)},
     {2}, true, {L(1, 3500)}, kAttrctd},
    {"w3 g1 trap, 2 mourns 1", 3, 1, Meets::trap, {}, false, {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1)},
     {1}, true, {L(2, 3500)}, kAttrctd},
    {"w3 g1 trap, 2 alone", 3, 1, Meets::trap, {1}, false, {}, {}, true, {}},
    {"w3 g2 trap", 3, 2, Meets::trap, {}, false, {}, {}, true, {}},
    {"w3 g2 first harvest", 3, 2, Meets::harvest, {}, false, {}},

    // Traps, met: the leader's alarm; the laments after a loss.
    {"w3 met first trap", 3, 0, Meets::trap, {}, false, {L(1, 3500)}, {}, true, {}},
    {"w3 met later trap", 3, 0, Meets::trap, {}, true, {}, {}, false, {}},
    {"w3 met first harvest", 3, 0, Meets::harvest, {}, false, {}},
    {"w3 met trap, 3 falls", 3, 0, Meets::trap, {}, false, {L(1, 3500)}, {3}, true, {L(2, 3500)}, kAttrctd},
    {"w3 met trap, 2 falls", 3, 0, Meets::trap, {}, false, {L(1, 3500)}, {2}, true, {L(3, 3500)}, kAttrctd},
    {"w3 met trap, 1 falls", 3, 0, Meets::trap, {}, false, {L(1, 3500)}, {1}, true, {L(2, 3500, 0, 3)}, kAttrctd},
    {"w3 met trap, 2 and 3 fall", 3, 0, Meets::trap, {}, false, {L(1, 3500)}, {2, 3}, true, {L(1, 3500, 240)},
     kAttrctd},
    {"w3 met trap, 1 and 3 fall", 3, 0, Meets::trap, {}, false, {L(1, 3500)}, {1, 3}, true, {L(2, 3500)}, kAttrctd},
    {"w3 met trap, 1 and 2 fall", 3, 0, Meets::trap, {}, false, {L(1, 3500)}, {1, 2}, true, {L(3, 3500, 240)},
     kAttrctd},

    // Amulets.
    {"w3 g1 amulet", 3, 1, Meets::amulet, {}, false, {L(1, 3500, 240, 1), L(2, 3500, 0, 1)}, {}, true, {}},
    {"w3 g1 amulet after a fall", 3, 1, Meets::amulet, {}, true, {}, {}, true, {}},
    {"w3 g1 amulet, 1 mourns 2", 3, 1, Meets::amulet, {}, false, {L(1, 3500, 240, 1), L(2, 3500, 0, 1)}, {2}, true,
     {L(1, 2000)}, kAttrctd},
    {"w3 g1 amulet, 2 mourns 1", 3, 1, Meets::amulet, {}, false, {L(1, 3500, 240, 1), L(2, 3500, 0, 1)}, {1}, true,
     {L(2, 2000)}, kAttrctd},
    {"w3 g1 amulet, 1 alone", 3, 1, Meets::amulet, {2}, false, {}, {}, true, {}},
    {"w3 g2 amulet", 3, 2, Meets::amulet, {}, false, {}, {}, true, {}},
    {"w3 met amulet", 3, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {}, true, {}},
    {"w3 met amulet after a fall", 3, 0, Meets::amulet, {}, true, {}, {}, true, {}},
    {"w3 met amulet, 3 falls", 3, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {3}, true, {L(2, 3500)}, kAttrctd},
    {"w3 met amulet, 2 falls", 3, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {2}, true, {L(3, 3500)}, kAttrctd},
    {"w3 met amulet, 1 falls", 3, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {1}, true, {L(2, 3500, 0, 3)},
     kAttrctd},
    {"w3 met amulet, 2 and 3 fall", 3, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {2, 3}, true,
     {L(1, 3500, 240)}, kAttrctd},
    {"w3 met amulet, 1 and 3 fall", 3, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {1, 3}, true, {L(2, 3500)},
     kAttrctd},
    {"w3 met amulet, 1 and 2 fall", 3, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {1, 2}, true,
     {L(3, 3500, 240)}, kAttrctd},

    // The monster.
    {"w3 g1 monster", 3, 1, Meets::monster, {}, false, {C(1), C(2)}, {}, true, {L(1, 3500, 240, 1), L(2, 3500, 0, 1)},
     kRlved},
    {"w3 g1 monster, 1 mourns 2", 3, 1, Meets::monster, {}, false, {C(1), C(2)}, {2}, true, {L(1, 3500)}, kSad},
    {"w3 g1 monster, 2 mourns 1", 3, 1, Meets::monster, {}, false, {C(1), C(2)}, {1}, true, {L(2, 4000)}, kSad},
    {"w3 g1 monster, 2 alone", 3, 1, Meets::monster, {1}, false, {C(2)}, {}, true, {}},
    {"w3 g2 monster", 3, 2, Meets::monster, {}, false, {L(3, 1500)}, {}, true, {L(3, 3500)}, kRlved},
    {"w3 met monster", 3, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {}, true, {L(1, 2000)}, kRlved},
    {"w3 met monster, 3 falls", 3, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {3}, true, {L(2, 3500, 0, 1)},
     kRlved},
    {"w3 met monster, 2 falls", 3, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {2}, true, {L(3, 3500, 0, 1)},
     kRlved},
    {"w3 met monster, 1 falls", 3, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {1}, true, {L(2, 3500)}, kRlved},
    {"w3 met monster, 2 and 3 fall", 3, 0, Meets::monster, {}, false, {C(1), C(2), C(3)}, {2, 3}, true, {}},

    // Locked doors, the meeting and the quarrel, the crazed brother, the game over.
    {"w3 g1 locked door", 3, 1, Meets::locked, {}, false, {L(1, 3500, 240)}, {}, true, {}, {}, kDoorShut},
    {"w3 g1 locked door, 1 dead", 3, 1, Meets::locked, {1}, false, {L(2, 3500, 240)}, {}, true, {}, {}, kDoorShut},
    {"w3 g2 locked door", 3, 2, Meets::locked, {}, false, {L(3, 3500)}, {}, true, {}, {}, kDoorShut},
    {"w3 meeting, all three", 3, 0, Meets::join, {}, false,
     {L(2, 3500, 0, 2), L(3, 3500, 0, 2), L(2, 3500, 0, 3), L(3, 3500, 0, 2), L(1, 3500, 240, 2)}, {}, true, {},
     kRlvd},
    {"w3 meeting, 1 dead", 3, 0, Meets::join, {1}, false,
     {L(2, 3500, 0, 2), L(3, 3500, 0, 2), L(2, 3500, 0, 3), L(3, 3500, 240, 2), L(2, 3500, 240, 2),
      L(3, 3500, 240, 3)},
     {}, true, {}, kRlvd},
    {"w3 meeting, 3 dead", 3, 0, Meets::join, {3}, false, {L(2, 3500, 0, 2), L(1, 3500, 240, 1)}, {}, true, {}, kRlvd},
    {"w3 meeting, 1 and 3 dead", 3, 0, Meets::join, {1, 3}, false, {L(2, 3500, 0, 2)}, {}, true, {}, kRlvd},
    {"w3 meeting, 2 and 3 dead", 3, 0, Meets::join, {2, 3}, false, {L(1, 3500, 240, 1)}, {}, true, {}, kRlvd},
    {"w3 meeting, 2 dead: the quarrel", 3, 0, Meets::join, {2}, false,
     {L(3, 3500, 0, 3), L(1, 3500, 0, 1), L(3, 3500, 240, 1), L(1, 3500, 0, 1), L(3, 3500, 240, 1),
      L(1, 3500, 240, 1), L(3, 3500, 240, 1), L(1, 3500, 240, 1), L(3, 1000, 0, 1), L(1, 2000, 0, -1)},
     {}, true, {}, kRlvd},
    {"w3 crazed 3", 3, 1, Meets::crazy, {}, false, {C(1), C(2, 1400, 240)},
     {}, true, {}, kPanic, kMadness},
    {"w3 crazed 3, 1 dead", 3, 1, Meets::crazy, {1}, false, {L(2, 1400, 240)}, {}, true, {}, kPanic, kMadness},
    {"w3 game over, met", 3, 0, Meets::lord, {}, false, {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1)}},
    {"w3 game over, group 1", 3, 1, Meets::lord, {}, false, {L(1, 1000, 0, -1), L(2, 1000, 0, -1)}, {}, true, {}, {},
     kApart},
    {"w3 game over, group 2", 3, 2, Meets::lord, {}, false, {L(3, 1000, 0, -1)}, {}, true, {}, {}, kApart},
};

// ---------------------------------------------------------------- wave 4: two soldiers, two priests of the holy sword
const Row kWave4[] = {
    {"w4 intro", 4, 0, Meets::intro, {}, false, {L(1, 3500, 240, 1), L(1, 3500, 260, 1)}},

    // Traps: the first living speaks; after a loss the two lowest living.
    {"w4 first trap", 4, 0, Meets::trap, {}, false, {L(1, 3500)}, {}, true, {}},
    {"w4 first trap, 1 falls", 4, 0, Meets::trap, {}, false, {L(1, 3500)}, {1}, true, {L(3, 3500)}, kAttrctd},
    {"w4 later trap, 2 falls", 4, 0, Meets::trap, {}, true, {}, {2}, false, {L(1, 3500)}, kAttrctd},
    {"w4 first trap, 1 dead", 4, 0, Meets::trap, {1}, false, {L(2, 3500)}, {}, true, {}},
    {"w4 first trap, 3 falls, 4 left", 4, 0, Meets::trap, {1, 2}, false, {L(3, 3500)}, {3}, true, {L(4, 3500)},
     kAttrctd},
    {"w4 later trap, 3 falls, 4 left", 4, 0, Meets::trap, {1, 2}, true, {}, {3}, false, {L(4, 3500)}, kAttrctd},
    {"w4 trap, 4 alone", 4, 0, Meets::trap, {1, 2, 3}, false, {}, {}, true, {}},
    {"w4 first harvest", 4, 0, Meets::harvest, {}, false, {L(1, 3500, 240)}},
    {"w4 first harvest, 4 alone", 4, 0, Meets::harvest, {1, 2, 3}, false, {L(4, 3500)}},
    {"w4 later harvest", 4, 0, Meets::harvest, {}, true, {}},

    // Amulets.
    {"w4 amulet", 4, 0, Meets::amulet, {}, false, {L(1, 3500)}, {}, true, {}},
    {"w4 amulet, 1 and 2 fall", 4, 0, Meets::amulet, {}, false, {L(1, 3500)}, {1, 2}, true, {L(4, 3500)}, kAttrctd},
    {"w4 amulet, 3 falls after an earlier death", 4, 0, Meets::amulet, {}, false, {L(1, 3500)}, {3}, false,
     {L(1, 3500)}, kAttrctd},
    {"w4 amulet, 4 alone", 4, 0, Meets::amulet, {1, 2, 3}, false, {L(4, 3500, 240)}, {}, true, {}},
    {"w4 amulet, 3 falls, 4 left", 4, 0, Meets::amulet, {1, 2}, false, {L(3, 3500)}, {3}, true, {L(4, 3500, 240)},
     kAttrctd},
    {"w4 amulet after a fall", 4, 0, Meets::amulet, {}, true, {}, {}, true, {}},

    // The monster.
    {"w4 monster", 4, 0, Meets::monster, {}, false, {C(1), C(2), C(3), C(4)}, {}, true, {L(2, 3500)}, kPanic},
    {"w4 monster, 1 falls", 4, 0, Meets::monster, {}, false, {C(1), C(2), C(3), C(4)}, {1}, true, {L(3, 3500)},
     kPanic},
    {"w4 monster, 4 alone", 4, 0, Meets::monster, {1, 2, 3}, false, {C(4)}, {}, true, {L(4, 3500)}, kPanic},
    {"w4 monster, 3 falls, 4 left", 4, 0, Meets::monster, {1, 2}, false, {C(3), C(4)}, {3}, true, {L(4, 3500)},
     kPanic},

    {"w4 game over", 4, 0, Meets::lord, {}, false,
     {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1), L(4, 1000, 0, -1)}},
    {"w4 game over, 2 dead", 4, 0, Meets::lord, {2}, false, {L(1, 1000, 0, -1), L(3, 1000, 0, -1), L(4, 1000, 0, -1)}},
};

// ---------------------------------------------------------------- wave 2: two priests, two demon hunters
const Row kWave2[] = {
    {"w2 intro", 2, 0, Meets::intro, {}, false, {L(1, 3500, 0, 1)}},

    // Traps, apart.
    {"w2 g1 first trap", 2, 1, Meets::trap, {}, false, {L(1, 3500)}, {}, true, {L(2, 3500, 0, 1)}, kRlved},
    {"w2 g1 later trap", 2, 1, Meets::trap, {}, true, {L(1, 3500)}, {}, false, {}},
    {"w2 g1 trap, 1 mourns 2", 2, 1, Meets::trap, {}, false, {L(1, 3500)}, {2}, true, {L(1, 3500, 240)}, kAttrctd},
    {"w2 g1 trap, 2 mourns 1", 2, 1, Meets::trap, {}, false, {L(1, 3500)}, {1}, true, {L(2, 3500, 240)}, kAttrctd},
    {"w2 g1 trap, 2 alone", 2, 1, Meets::trap, {1}, false, {}, {}, true, {}},
    {"w2 g1 first harvest", 2, 1, Meets::harvest, {}, false, {L(1, 3500, 240)}},
    {"w2 g1 later harvest", 2, 1, Meets::harvest, {}, true, {}},
    {"w2 g1 first harvest, 2 alone", 2, 1, Meets::harvest, {1}, false, {}},
    {"w2 g2 first trap", 2, 2, Meets::trap, {}, false, {L(3, 3500)}, {}, true, {L(3, 3500)}, kRlved},
    {"w2 g2 later trap", 2, 2, Meets::trap, {}, true, {L(3, 3500)}, {}, false, {}},
    {"w2 g2 trap, 3 mourns 4, group 1 lives", 2, 2, Meets::trap, {}, false, {L(3, 3500)}, {4}, true,
     {L(3, 3500, 240)}, kAttrctd},
    {"w2 g2 trap, 4 mourns 3, group 1 lives", 2, 2, Meets::trap, {}, false, {L(3, 3500)}, {3}, true,
     {L(4, 3500, 240)}, kAttrctd},
    {"w2 g2 trap, 3 mourns 4, group 1 gone", 2, 2, Meets::trap, {1, 2}, false, {L(3, 3500)}, {4}, true,
     {L(3, 3500)}, kAttrctd},
    {"w2 g2 trap, 4 mourns 3, group 1 gone", 2, 2, Meets::trap, {1, 2}, false, {L(3, 3500)}, {3}, true,
     {L(4, 3500)}, kAttrctd},
    {"w2 g2 first harvest", 2, 2, Meets::harvest, {}, false, {L(3, 3500)}},
    {"w2 g2 first harvest, 4 alone", 2, 2, Meets::harvest, {3}, false, {L(4, 3500)}},
    {"w2 g2 first harvest, 3 alone", 2, 2, Meets::harvest, {4}, false, {}},

    // Traps, met.
    {"w2 met first trap", 2, 0, Meets::trap, {}, false, {L(1, 3500)}, {}, true, {}},
    {"w2 met first trap, 1 and 2 fall", 2, 0, Meets::trap, {}, false, {L(1, 3500)}, {1, 2}, true,
     {L(4, 3500), L(3, 3500)}, kAttrctd},
    {"w2 met later trap, 2 falls", 2, 0, Meets::trap, {}, true, {}, {2}, false, {L(1, 3500, 240)}, kAttrctd},
    {"w2 met first trap, 3 falls, 4 left", 2, 0, Meets::trap, {1, 2}, false, {L(3, 3500)}, {3}, true, {L(4, 3500)},
     kAttrctd},
    {"w2 met later trap, 3 falls, 4 left", 2, 0, Meets::trap, {1, 2}, true, {}, {3}, false, {L(4, 3500)}, kAttrctd},
    {"w2 met trap, 4 alone", 2, 0, Meets::trap, {1, 2, 3}, false, {}, {}, true, {}},
    {"w2 met first harvest", 2, 0, Meets::harvest, {}, false, {L(1, 3500, 240)}},
    {"w2 met first harvest, 4 alone", 2, 0, Meets::harvest, {1, 2, 3}, false, {L(4, 3500)}},

    // Amulets, apart.
    {"w2 g1 amulet", 2, 1, Meets::amulet, {}, false, {L(1, 3500)}, {}, true, {}},
    {"w2 g1 amulet, 1 alone", 2, 1, Meets::amulet, {2}, false, {L(1, 3500)}, {}, true, {}},
    {"w2 g1 amulet, 2 alone", 2, 1, Meets::amulet, {1}, false, {L(2, 3500)}, {}, true, {}},
    {"w2 g1 amulet, 1 mourns 2", 2, 1, Meets::amulet, {}, false, {L(1, 3500)}, {2}, true, {L(1, 3500, 240)},
     kAttrctd},
    {"w2 g1 amulet, 2 mourns 1", 2, 1, Meets::amulet, {}, false, {L(1, 3500)}, {1}, true, {L(2, 3500, 240)},
     kAttrctd},
    {"w2 g1 amulet after a fall", 2, 1, Meets::amulet, {}, true, {}, {}, true, {}},
    {"w2 g2 amulet", 2, 2, Meets::amulet, {}, false, {L(3, 3500, 240)}, {}, true, {}},
    {"w2 g2 amulet, 3 alone", 2, 2, Meets::amulet, {4}, false, {L(3, 3500)}, {}, true, {}},
    {"w2 g2 amulet, 4 alone", 2, 2, Meets::amulet, {3}, false, {L(4, 3500)}, {}, true, {}},
    {"w2 g2 amulet, 3 mourns 4, group 1 lives", 2, 2, Meets::amulet, {}, false, {L(3, 3500, 240)}, {4}, true,
     {L(3, 3500, 240)}, kAttrctd},
    {"w2 g2 amulet, 4 mourns 3, group 1 gone", 2, 2, Meets::amulet, {1, 2}, false, {L(3, 3500, 240)}, {3}, true,
     {L(4, 3500)}, kAttrctd},

    // Amulets, met.
    {"w2 met amulet", 2, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {}, true, {}},
    {"w2 met amulet, 1 and 2 fall", 2, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {1, 2}, true,
     {L(4, 3500), L(3, 3500, 260)}, kAttrctd},
    {"w2 met amulet, 2 falls after an earlier death", 2, 0, Meets::amulet, {}, false, {L(1, 3500, 240)}, {2}, false,
     {L(1, 3500)}, kAttrctd},
    {"w2 met amulet, 4 alone", 2, 0, Meets::amulet, {1, 2, 3}, false, {L(4, 3500)}, {}, true, {}},
    {"w2 met amulet, 3 falls, 4 left", 2, 0, Meets::amulet, {1, 2}, false, {L(3, 3500, 240)}, {3}, true,
     {L(4, 3500)}, kAttrctd},
    {"w2 met amulet after a fall", 2, 0, Meets::amulet, {}, true, {}, {}, true, {}},

    // The monster, apart.
    {"w2 g1 monster", 2, 1, Meets::monster, {}, false, {C(1), C(2)}, {}, true, {L(1, 3500)}, kRlved},
    {"w2 g1 monster, 1 mourns 2", 2, 1, Meets::monster, {}, false, {C(1), C(2)}, {2}, true,
     {L(1, 3500, 240)}, kSad},
    {"w2 g1 monster, 2 mourns 1", 2, 1, Meets::monster, {}, false, {C(1), C(2)}, {1}, true,
     {L(2, 3500, 240)}, kSad},
    {"w2 g1 monster, 2 alone", 2, 1, Meets::monster, {1}, false, {C(2)}, {}, true, {}},
    {"w2 g2 monster", 2, 2, Meets::monster, {}, false, {C(3), C(4)}, {}, true, {L(3, 3500)}, kRlved},
    {"w2 g2 monster, 3 mourns 4, group 1 lives", 2, 2, Meets::monster, {}, false, {C(3), C(4)}, {4},
     true, {L(3, 3500, 240)}, kSad},
    {"w2 g2 monster, 4 mourns 3, group 1 lives", 2, 2, Meets::monster, {}, false, {C(3), C(4)}, {3},
     true, {L(4, 3500, 240)}, kSad},
    {"w2 g2 monster, 3 mourns 4, group 1 gone", 2, 2, Meets::monster, {1, 2}, false, {C(3), C(4)}, {4},
     true, {L(3, 3500)}, kSad},
    {"w2 g2 monster, 4 mourns 3, group 1 gone", 2, 2, Meets::monster, {1, 2}, false, {C(3), C(4)}, {3},
     true, {L(4, 3500)}, kSad},

    // The monster, met.
    {"w2 met monster", 2, 0, Meets::monster, {}, false, {C(1), C(2), C(3), C(4)}, {}, true,
     {L(2, 3500)}, kPanic},
    {"w2 met monster, 1 and 2 fall", 2, 0, Meets::monster, {}, false,
     {C(1), C(2), C(3), C(4)}, {1, 2}, true, {L(4, 3500), L(3, 3500, 240)}, kPanic},
    {"w2 met monster, 4 alone", 2, 0, Meets::monster, {1, 2, 3}, false, {C(4)}, {}, true, {L(4, 3500)},
     kPanic},
    {"w2 met monster, 3 falls, 4 left", 2, 0, Meets::monster, {1, 2}, false, {C(3), C(4)}, {3}, true,
     {L(4, 3500)}, kPanic},

    // Locked doors, the meeting, the crazed visitor, the game over.
    {"w2 g1 locked door", 2, 1, Meets::locked, {}, false, {L(1, 3500, 240)}, {}, true, {}, {}, kDoorShut},
    {"w2 g1 locked door, 1 dead", 2, 1, Meets::locked, {1}, false, {L(2, 3500, 240)}, {}, true, {}, {}, kDoorShut},
    {"w2 g2 locked door", 2, 2, Meets::locked, {}, false, {L(3, 3500)}, {}, true, {}, {}, kDoorShut},
    {"w2 g2 locked door, 3 dead", 2, 2, Meets::locked, {3}, false, {L(4, 3500)}, {}, true, {}, {}, kDoorShut},
    {"w2 meeting, all four", 2, 0, Meets::join, {}, false, {L(1, 3500, 240), L(3, 3500, 240), L(1, 3500, 240)}, {},
     true, {}, kRlvd},
    {"w2 meeting, 4 dead", 2, 0, Meets::join, {4}, false, {L(1, 3500, 240), L(3, 3500, 240), L(1, 3500)}, {}, true,
     {}, kRlvd},
    {"w2 meeting, 3 dead", 2, 0, Meets::join, {3}, false, {L(1, 3500, 240), L(4, 3500, 240), L(1, 3500)}, {}, true,
     {}, kRlvd},
    {"w2 meeting, 1 dead", 2, 0, Meets::join, {1}, false, {L(2, 3500, 240), L(3, 3500, 240), L(2, 3500, 240)}, {},
     true, {}, kRlvd},
    {"w2 meeting, group 2 dead", 2, 0, Meets::join, {3, 4}, false, {L(1, 3500, 240)}, {}, true, {}, kRlvd},
    {"w2 crazed 4", 2, 1, Meets::crazy, {}, false, {C(1, 1400, 240), C(2)}, {}, true, {}, kPanic, kMadness},
    {"w2 crazed 4, 1 dead", 2, 1, Meets::crazy, {1}, false, {C(2)}, {}, true, {}, kPanic, kMadness},
    {"w2 game over, met", 2, 0, Meets::lord, {}, false,
     {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1), L(4, 1000, 0, -1)}},
    {"w2 game over, group 1", 2, 1, Meets::lord, {}, false, {L(1, 1000, 0, -1), L(2, 1000, 0, -1)}, {}, true, {}, {},
     kApart},
    {"w2 game over, group 2", 2, 2, Meets::lord, {}, false, {L(3, 1000, 0, -1), L(4, 1000, 0, -1)}, {}, true, {}, {},
     kApart},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

bool split(int wave) { return wave == 2 || wave == 3; }
// The visitors the row's group holds.
Who members_of(int wave, int group) {
    if (wave == 1) return {1, 2, 3};
    if (wave == 4) return {1, 2, 3, 4};
    const Who g1 = {1, 2}, g2 = wave == 2 ? Who{3, 4} : Who{3};
    if (group == 1) return g1;
    if (group == 2) return g2;
    Who all = g1;
    all.insert(all.end(), g2.begin(), g2.end());
    return all;
}

class LineTableLevel16 : public Level16Test, public ::testing::WithParamInterface<Row> {
protected:
    Ear ear;
    // Once one of these has died the ear is shut: its last words are not the
    // talk's.
    Who hear_while_alive;

    void step() {
        plat::step_frame();
        for (int i : hear_while_alive)
            if (is_dead(i)) return;
        ear.listen();
    }
    template <class F>
    bool step_until(F done, double limit_ms) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            step();
        }
        return true;
    }
    static const Row& row() { return GetParam(); }
    static Who group() { return members_of(row().wave, row().group); }
    static Who everyone() { return members_of(row().wave, 0); }
    static int gid() { return row().group == 2 ? 2 : 1; }
    static Who alive() {
        Who v;
        for (int i : group())
            if (!is_dead(i)) v.push_back(i);
        return v;
    }
    static bool any_attacks() {
        for (int i : alive())
            if (gs().enemy[i]->sequence() == "attack") return true;
        return false;
    }
    static bool quiet_and_calm() {
        for (int i : group())
            if (gs().enemy_text[i]) return false;
        const Who a = alive();
        return std::all_of(a.begin(), a.end(), [](int i) { return has_status(i, Status::Calm); });
    }
    static void hold_all() {
        const Who all = everyone();
        hold(all, 1);
        hold(all, 2);
    }

    // The build phase by taps: the amulets, and the row's trap or monster.
    void build_phase() {
        const Row& r = row();
        auto& s = gs();
        if (r.meets == Meets::intro || r.meets == Meets::lord) {
            enter();
            s.wave_number = r.wave - 1;
            return;
        }
        enter_and_place_amulets(kAmuletRoom, 7, 12);
        s.gold = 50000;
        s.magic_blood = 999;
        s.skull = 500;
        if (r.meets == Meets::trap) build(kDeathSpike, kTrapRoom);
        if (r.meets == Meets::harvest) build(kBloodHarvest, kTrapRoom);
        if (r.meets == Meets::monster) summon(kImp, kMonsterRoom);
        s.wave_number = r.wave - 1;
    }
    // The groups of a split wave meet and talk; then they stand, one group.
    void meet() {
        ASSERT_TRUE(split(row().wave));
        put_in(kJoinRoom, members_of(row().wave, 1), 1);
        put_in(kJoinRoom, members_of(row().wave, 2), 2);
        ASSERT_TRUE(step_until([] { return !gs().enemy_group_separated; }, 2000));
        ASSERT_TRUE(step_until([this] {
            if (gs().game_state != Phase::LevelRunning) return true;
            for (int i : everyone())
                if (gs().enemy_text[i] || (!is_dead(i) && !has_status(i, Status::Calm))) return false;
            return true;
        }, 40000)) << ear.transcript();
        hold_all();
    }
    static int trap_slot() {
        for (int k = 1; k <= 25; ++k)
            if (gs().trap[k].image && gs().trap[k].room_number == kTrapRoom) return k;
        return 0;
    }
    static void weaken() {
        auto& s = gs();
        const Row& r = row();
        if (r.meets == Meets::trap) s.trap_currentHP[trap_slot()] = 300.0;
        if (r.meets == Meets::amulet) s.amulet_destruction_healthbar.health = 300.0;
        if (r.meets == Meets::monster) s.monster_healthbar.health = 300.0;
    }
    // The group has met its kind before in this wave.
    static void met_before() {
        auto& s = gs();
        const Row& r = row();
        auto& seen = gid() == 2 ? s.trap_triggered_group2 : s.trap_triggered;
        if (r.before && r.meets == Meets::trap) seen[1] = true;
        if (r.before && r.meets == Meets::harvest) seen[10] = true;
        if (r.before && r.meets == Meets::amulet) s.amulet_bounds_cleared[2] = true;
        if (!r.first_end) {
            s.trap_destroyed[gid()] = true;
            s.killed_in_amulet = true;
        }
    }
    static void expect_status(const std::vector<Heard>& heard, const Who& who, std::optional<Status> want) {
        if (!want) return;
        for (const Heard& h : heard)
            if (from(h, who)) {
                EXPECT_EQ(h.status, want) << h.text;
            }
    }
};

TEST_P(LineTableLevel16, Branch) {
    const Row& r = GetParam();
    auto& s = gs();
    if (r.unreachable) RecordProperty("unreachable", r.unreachable);
    build_phase();
    start();
    if (r.meets == Meets::intro) {
        ear.clear();
        ASSERT_TRUE(step_until([&] { return s.blood_harvest_start; }, 120000)) << ear.transcript();
        step();
        expect_said(ear, r.meeting);
        return;
    }
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    hold_all();
    if (r.meets == Meets::join) {
        kill(r.dead);
        step();
        run_ms(3000);  // the last words are over
        ear.clear();
        hear_while_alive = alive();
        meet();
        expect_said(ear, r.meeting);
        expect_status(ear.heard(), everyone(), r.speaking);
        return;
    }
    if (split(r.wave) && r.group == 0) meet();
    kill(r.dead);
    step();
    run_ms(3000);
    ear.clear();
    if (r.meets == Meets::lord) {
        if (r.unreachable) {
            s.game_over_parallel[gid()] = true;
        } else {
            s.enemy_action_parallel[gid()] = true;
        }
        ASSERT_TRUE(step_until([&] { return s.game_state != Phase::LevelRunning; }, 900000)) << wave_stand();
        ASSERT_EQ(s.game_state, Phase::GameOver);
        step_until([] { return false; }, 2500);
        expect_said(ear, r.meeting, alive());
        return;
    }
    if (r.meets == Meets::locked) {
        s.locked_door_scenario[gid()] = true;
        step_until([] { return false; }, 5000);
        expect_said(ear, r.meeting, alive());
        return;
    }
    if (r.meets == Meets::crazy) {
        const int mad = r.wave == 2 ? 4 : 3;
        put_in(kTrapRoom, alive(), 1);
        // It walks on its own: its group stays where it was.
        const auto own = s.enemy_group_current_room[2];
        put_in(kTrapRoom, {mad}, 2);
        s.enemy_group_current_room[2] = own;
        s.enemy_status[mad] = Status::Crazy;
        s.crazy_enemy_group_current_room = kTrapRoom;
        step_until([] { return false; }, 2500);
        expect_said(ear, r.meeting, alive());
        expect_status(ear.heard(), alive(), r.speaking);
        return;
    }
    met_before();
    const int room = r.meets == Meets::amulet ? kAmuletRoom : r.meets == Meets::monster ? kMonsterRoom : kTrapRoom;
    put_in(room, alive(), gid());
    // The monster stands the cries out; it falls once weakened.
    if (r.meets == Meets::monster) s.monster_healthbar.health = 1e7;
    ASSERT_TRUE(step_until([] { return any_attacks() || gs().monster_battle_parallel[gid()]; }, 30000))
        << wave_stand() << "\n" << ear.transcript();
    if (r.meets == Meets::monster) step_until([] { return false; }, 2000);
    expect_said(ear, r.meeting, alive());
    expect_status(ear.heard(), alive(), r.meets == Meets::monster ? kPanic : kAttrctd);
    if (r.meets == Meets::harvest) return;

    // The conclusion.
    kill(r.fall);
    if (r.meets == Meets::monster && !r.fall.empty()) s.enemy_killed_by_monster = true;
    step();
    const Who left = alive();
    weaken();
    ear.clear();
    ASSERT_TRUE(step_until([] { return quiet_and_calm(); }, 120000)) << wave_stand() << "\n" << ear.transcript();
    step_until([] { return false; }, 4000);
    expect_said(ear, r.end, left);
    expect_status(ear.heard(), left, r.speaking);
    for (int i : alive()) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
}

std::vector<Row> all_rows() {
    std::vector<Row> out;
    out.insert(out.end(), std::begin(kWave1), std::end(kWave1));
    out.insert(out.end(), std::begin(kWave2), std::end(kWave2));
    out.insert(out.end(), std::begin(kWave3), std::end(kWave3));
    out.insert(out.end(), std::begin(kWave4), std::end(kWave4));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Level16, LineTableLevel16, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
