// Level 12's lines, branch by branch: every row is one branch of one handler
// (or an intro), reached by playing the wave, and states what is said there:
// speaker, time, wrap, how many lines the player reads, the timer's slot,
// the name or words a line must carry, and the statuses the speakers take
// while they talk and after.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/played_lines.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;
using Lines = std::vector<Spoken>;

enum class Meet { intro, trap, amulet, monster, lords_room, locked_door, join, crazy };
enum class Step { reaction, conclusion };
constexpr int kOther = 2, kHarvest = 10;  // trap cards: killer pendulum, blood harvest

// Wave 3's sides: the pair once joined (and the one-group waves), or one
// hunter while they search apart.
constexpr int kJoined = 0, kWest = 1, kEast = 2;

struct Row {
    const char* name;
    int wave;
    int side;
    Meet meet;
    Step step = Step::reaction;
    int trap = kOther;   // the trap's card, for trap rows
    bool later = false;  // an episode of the same sort came first in the wave, all alive
    Who dead_before;     // dead before the episode, elsewhere
    Who dead_during;     // killed in the episode's room before its end
    Lines said;
    std::optional<Status> during;  // the speakers', while they speak
    std::optional<Status> after;   // the living's, once the handler is done
    const char* unreachable = nullptr;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

constexpr auto Calm = Status::Calm, Attrctd = Status::Attrctd, Rlved = Status::Rlved, Rlvd = Status::Rlvd,
               Panic = Status::Panic, Sad = Status::Sad;
constexpr auto intro = Meet::intro, trap = Meet::trap, amulet = Meet::amulet, monster = Meet::monster,
               lords = Meet::lords_room, door = Meet::locked_door, join = Meet::join, crazy = Meet::crazy;
constexpr auto reaction = Step::reaction, conclusion = Step::conclusion;
const std::optional<Status> any;

// A line: speaker, time, wrap (0: none), the slot that keeps its timer
// (-1: kept nowhere); read on one line when unwrapped, as the words make it
// when wrapped; `has`: a name ("{k}") or words it must carry.
Spoken L(int who, double ms, double wrap, int slot, const char* has = nullptr) {
    return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, nullptr, slot, has};
}

const char* const kByCrazyGas =
    "the eastern hunter turns only in a crazy-gas room he works himself, and the two then meet in one room, "
    "where they join first; the handler is called with him crazed beside the western hunter";

const Row rows[] = {
    // ================================================================ wave 1, the acolyte brothers
    {"w1 intro", 1, kJoined, intro, reaction, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 240, 1), L(1, 3500, 240, 1), L(2, 4500, 240, 1), L(1, 4500, 240, 1),
      L(2, 3500, 0, 1), L(1, 3500, 240, 1), L(1, 3500, 240, 1)},
     Calm, Calm},

    {"w1 trap younger alone first", 1, kJoined, trap, reaction, kOther, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w1 trap younger alone later", 1, kJoined, trap, reaction, kOther, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap younger alone harvest first", 1, kJoined, trap, reaction, kHarvest, false, {1}, {},
     {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap younger alone harvest later", 1, kJoined, trap, reaction, kHarvest, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap elder alone first", 1, kJoined, trap, reaction, kOther, false, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap elder alone later", 1, kJoined, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap elder alone harvest first", 1, kJoined, trap, reaction, kHarvest, false, {2}, {},
     {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap elder alone harvest later", 1, kJoined, trap, reaction, kHarvest, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair first", 1, kJoined, trap, reaction, kOther, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 0, 2), L(2, 3500, 0, 1, "{1}"), L(1, 3500, 0, 1, "{2}"), L(2, 3500, 0, 1),
      L(1, 3500, 240, 1)},
     Attrctd, Attrctd},
    {"w1 trap pair later", 1, kJoined, trap, reaction, kOther, true, {}, {}, {L(2, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair harvest first", 1, kJoined, trap, reaction, kHarvest, false, {}, {},
     {L(2, 3500, 240, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair harvest later", 1, kJoined, trap, reaction, kHarvest, true, {}, {}, {L(2, 3500, 0, 1)}, Attrctd, Attrctd},

    {"w1 trap end pair first", 1, kJoined, trap, conclusion, kOther, false, {}, {},
     {L(2, 3500, 240, 1), L(1, 3500, 0, 1), L(2, 5000, 0, 1), L(1, 3500, 240, 1), L(2, 5500, 240, 1)}, Rlved, Calm},
    {"w1 trap end pair later", 1, kJoined, trap, conclusion, kOther, true, {}, {}, {L(1, 2000, 0, 2)}, Rlved, Calm},
    {"w1 trap end elder alone younger died elsewhere", 1, kJoined, trap, conclusion, kOther, false, {2}, {}, {}, any, Calm},
    {"w1 trap end younger alone elder died elsewhere", 1, kJoined, trap, conclusion, kOther, false, {1}, {}, {}, any, Calm},
    {"w1 trap end elder mourns the younger", 1, kJoined, trap, conclusion, kOther, false, {}, {2},
     {L(1, 3500, 240, 1, "{2}")}, Attrctd, Calm},
    {"w1 trap end younger mourns the elder", 1, kJoined, trap, conclusion, kOther, false, {}, {1},
     {L(2, 2000, 240, 2, "{1}")}, Attrctd, Calm},

    {"w1 amulet younger alone first", 1, kJoined, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w1 amulet younger alone further", 1, kJoined, amulet, reaction, 0, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 amulet elder alone first", 1, kJoined, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w1 amulet elder alone further", 1, kJoined, amulet, reaction, 0, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet pair first", 1, kJoined, amulet, reaction, 0, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 240, 1), L(2, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet pair further", 1, kJoined, amulet, reaction, 0, true, {}, {}, {L(2, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet end pair", 1, kJoined, amulet, conclusion, 0, false, {}, {}, {}, any, Calm},
    {"w1 amulet end elder alone younger died elsewhere", 1, kJoined, amulet, conclusion, 0, false, {2}, {}, {}, any, Calm},
    {"w1 amulet end younger alone elder died elsewhere", 1, kJoined, amulet, conclusion, 0, false, {1}, {}, {}, any, Calm},
    {"w1 amulet end elder mourns the younger", 1, kJoined, amulet, conclusion, 0, false, {}, {2},
     {L(1, 2000, 240, 1, "{2}")}, Attrctd, Calm},
    {"w1 amulet end younger mourns the elder", 1, kJoined, amulet, conclusion, 0, false, {}, {1},
     {L(2, 2000, 240, 2, "{1}")}, Attrctd, Calm},

    {"w1 monster pair", 1, kJoined, monster, reaction, 0, false, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w1 monster elder alone", 1, kJoined, monster, reaction, 0, false, {2}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w1 monster younger alone", 1, kJoined, monster, reaction, 0, false, {1}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w1 monster end pair", 1, kJoined, monster, conclusion, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 2), L(1, 3500, 240, 1)}, Rlved, Calm},
    {"w1 monster end elder alone younger died elsewhere", 1, kJoined, monster, conclusion, 0, false, {2}, {}, {}, any, Calm},
    {"w1 monster end younger alone elder died elsewhere", 1, kJoined, monster, conclusion, 0, false, {1}, {}, {}, any, Calm},
    {"w1 monster end elder mourns the younger", 1, kJoined, monster, conclusion, 0, false, {}, {2},
     {L(1, 3500, 240, 1, "{2}")}, Sad, Calm},
    {"w1 monster end younger mourns the elder", 1, kJoined, monster, conclusion, 0, false, {}, {1},
     {L(2, 4000, 240, 2, "{1}")}, Sad, Calm},

    {"w1 lords room pair", 1, kJoined, lords, reaction, 0, false, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 0, -1)}},
    {"w1 lords room elder alone", 1, kJoined, lords, reaction, 0, false, {2}, {}, {L(1, 1000, 0, -1)}},
    {"w1 lords room younger alone", 1, kJoined, lords, reaction, 0, false, {1}, {}, {L(2, 1000, 0, -1)}},

    // ================================================================ wave 2, the healing priests
    {"w2 intro", 2, kJoined, intro, reaction, 0, false, {}, {},
     {L(1, 3500, 0, 1, "{2}"), L(2, 4500, 240, 1), L(1, 3500, 240, 1), L(2, 3500, 0, 1), L(1, 4500, 240, 1),
      L(1, 4500, 240, 1)},
     Calm, Calm},

    {"w2 trap second alone first", 2, kJoined, trap, reaction, kOther, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w2 trap second alone later", 2, kJoined, trap, reaction, kOther, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap second alone harvest first", 2, kJoined, trap, reaction, kHarvest, false, {1}, {},
     {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap second alone harvest later", 2, kJoined, trap, reaction, kHarvest, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap first alone first", 2, kJoined, trap, reaction, kOther, false, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap first alone later", 2, kJoined, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap first alone harvest first", 2, kJoined, trap, reaction, kHarvest, false, {2}, {},
     {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap first alone harvest later", 2, kJoined, trap, reaction, kHarvest, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap pair first", 2, kJoined, trap, reaction, kOther, false, {}, {},
     {L(2, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap pair later", 2, kJoined, trap, reaction, kOther, true, {}, {}, {L(2, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap pair harvest first", 2, kJoined, trap, reaction, kHarvest, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap pair harvest later", 2, kJoined, trap, reaction, kHarvest, true, {}, {}, {L(2, 3500, 0, 1)}, Attrctd, Attrctd},

    {"w2 trap end pair first", 2, kJoined, trap, conclusion, kOther, false, {}, {},
     {L(2, 3500, 240, 1), L(1, 3500, 240, 1), L(2, 5000, 240, 1), L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w2 trap end pair later", 2, kJoined, trap, conclusion, kOther, true, {}, {}, {L(1, 2000, 0, 2)}, Rlved, Calm},
    {"w2 trap end first alone second died elsewhere", 2, kJoined, trap, conclusion, kOther, false, {2}, {}, {}, any, Calm},
    {"w2 trap end second alone first died elsewhere", 2, kJoined, trap, conclusion, kOther, false, {1}, {}, {}, any, Calm},
    {"w2 trap end first mourns the second", 2, kJoined, trap, conclusion, kOther, false, {}, {2},
     {L(1, 4500, 240, 1, "{2}")}, Attrctd, Calm},
    {"w2 trap end second mourns the first", 2, kJoined, trap, conclusion, kOther, false, {}, {1},
     {L(2, 4500, 240, 2, "{1}")}, Attrctd, Calm},

    {"w2 amulet second alone first", 2, kJoined, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w2 amulet second alone further", 2, kJoined, amulet, reaction, 0, true, {1}, {}, {}, any, Attrctd},
    {"w2 amulet first alone first", 2, kJoined, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet first alone further", 2, kJoined, amulet, reaction, 0, true, {2}, {}, {}, any, Attrctd},
    {"w2 amulet pair first", 2, kJoined, amulet, reaction, 0, false, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet pair further", 2, kJoined, amulet, reaction, 0, true, {}, {}, {}, any, Attrctd},
    {"w2 amulet end pair", 2, kJoined, amulet, conclusion, 0, false, {}, {}, {}, any, Calm},
    {"w2 amulet end first alone second died elsewhere", 2, kJoined, amulet, conclusion, 0, false, {2}, {}, {}, any, Calm},
    {"w2 amulet end second alone first died elsewhere", 2, kJoined, amulet, conclusion, 0, false, {1}, {}, {}, any, Calm},
    {"w2 amulet end first mourns the second", 2, kJoined, amulet, conclusion, 0, false, {}, {2},
     {L(1, 4500, 240, 1, "{2}")}, Attrctd, Calm},
    {"w2 amulet end second mourns the first", 2, kJoined, amulet, conclusion, 0, false, {}, {1},
     {L(2, 4500, 240, 2, "{1}")}, Attrctd, Calm},

    {"w2 monster pair", 2, kJoined, monster, reaction, 0, false, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster first alone", 2, kJoined, monster, reaction, 0, false, {2}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w2 monster second alone", 2, kJoined, monster, reaction, 0, false, {1}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster end pair", 2, kJoined, monster, conclusion, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 2, "{1}"), L(1, 4500, 240, 1), L(2, 3500, 0, 2)}, Rlved, Calm},
    {"w2 monster end first alone second died elsewhere", 2, kJoined, monster, conclusion, 0, false, {2}, {}, {}, any, Calm},
    {"w2 monster end second alone first died elsewhere", 2, kJoined, monster, conclusion, 0, false, {1}, {}, {}, any, Calm},
    {"w2 monster end first mourns the second", 2, kJoined, monster, conclusion, 0, false, {}, {2},
     {L(1, 4500, 240, 1, "{2}")}, Sad, Calm},
    {"w2 monster end second mourns the first", 2, kJoined, monster, conclusion, 0, false, {}, {1},
     {L(2, 4000, 240, 2, "{1}")}, Sad, Calm},

    {"w2 lords room pair", 2, kJoined, lords, reaction, 0, false, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 0, -1)}},
    {"w2 lords room first alone", 2, kJoined, lords, reaction, 0, false, {2}, {}, {L(1, 1000, 0, -1)}},
    {"w2 lords room second alone", 2, kJoined, lords, reaction, 0, false, {1}, {}, {L(2, 1000, 0, -1)}},

    // ================================================================ wave 3, the rival demon hunters
    {"w3 intro", 3, kJoined, intro, reaction, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 2), L(1, 3500, 0, 2), L(2, 3500, 240, 1), L(1, 3500, 240, 2),
      L(2, 4500, 240, 1), L(1, 4500, 240, 1), L(1, 3500, 260, 1)},
     Calm, Calm},

    // ---------------------------------------------------------------- apart, each hunter alone
    {"w3 west trap first", 3, kWest, trap, reaction, kOther, false, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 west trap later", 3, kWest, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 west trap harvest first", 3, kWest, trap, reaction, kHarvest, false, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 west trap harvest later", 3, kWest, trap, reaction, kHarvest, true, {}, {}, {}, any, Attrctd},
    {"w3 east trap first", 3, kEast, trap, reaction, kOther, false, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 east trap later", 3, kEast, trap, reaction, kOther, true, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 east trap harvest first", 3, kEast, trap, reaction, kHarvest, false, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 east trap harvest later", 3, kEast, trap, reaction, kHarvest, true, {}, {}, {}, any, Attrctd},
    {"w3 west trap end first", 3, kWest, trap, conclusion, kOther, false, {}, {}, {L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w3 west trap end later", 3, kWest, trap, conclusion, kOther, true, {}, {}, {}, any, Calm},
    {"w3 east trap end first", 3, kEast, trap, conclusion, kOther, false, {}, {}, {L(2, 5500, 0, 2)}, Rlved, Calm},
    {"w3 east trap end later", 3, kEast, trap, conclusion, kOther, true, {}, {}, {}, any, Calm},
    {"w3 west amulet first", 3, kWest, amulet, reaction, 0, false, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 west amulet further", 3, kWest, amulet, reaction, 0, true, {}, {}, {}, any, Attrctd},
    {"w3 east amulet first", 3, kEast, amulet, reaction, 0, false, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w3 east amulet further", 3, kEast, amulet, reaction, 0, true, {}, {}, {}, any, Attrctd},
    {"w3 west amulet end", 3, kWest, amulet, conclusion, 0, false, {}, {}, {}, any, Calm},
    {"w3 east amulet end", 3, kEast, amulet, conclusion, 0, false, {}, {}, {}, any, Calm},
    {"w3 west monster", 3, kWest, monster, reaction, 0, false, {}, {}, {L(1, 1500, 0, 1)}, Panic, Panic},
    {"w3 east monster", 3, kEast, monster, reaction, 0, false, {}, {}, {L(2, 1500, 0, 2)}, Panic, Panic},
    {"w3 west monster end", 3, kWest, monster, conclusion, 0, false, {}, {}, {L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w3 east monster end", 3, kEast, monster, conclusion, 0, false, {}, {}, {L(2, 3500, 0, 2)}, Rlved, Calm},
    {"w3 west lords room", 3, kWest, lords, reaction, 0, false, {}, {}, {L(1, 1000, 0, -1)}},
    {"w3 east lords room", 3, kEast, lords, reaction, 0, false, {}, {}, {L(2, 1000, 240, -1)}},
    {"w3 west locked door", 3, kWest, door, reaction, 0, false, {}, {}, {L(1, 3500, 240, 1)}, Calm, Calm},
    {"w3 east locked door", 3, kEast, door, reaction, 0, false, {}, {}, {L(2, 3500, 0, 2)}, Calm, Calm},

    // ---------------------------------------------------------------- the join, and the crazed hunter
    {"w3 join both living", 3, kJoined, join, reaction, 0, false, {}, {},
     {L(2, 3500, 240, 2), L(1, 3500, 0, 2), L(2, 3500, 240, 2), L(1, 3500, 240, 2), L(2, 3500, 240, 2)}, Rlvd, Calm},
    {"w3 join over the eastern hunters body", 3, kJoined, join, reaction, 0, false, {2}, {}, {L(1, 3500, 240, 1)}, Rlvd, Calm},
    {"w3 crazy battle", 3, kWest, crazy, reaction, 0, false, {}, {}, {L(1, 1400, 0, 1)}, Panic, Panic, kByCrazyGas},

    // ---------------------------------------------------------------- joined
    {"w3 joined trap east alone first", 3, kJoined, trap, reaction, kOther, false, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 joined trap east alone later", 3, kJoined, trap, reaction, kOther, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 joined trap east alone harvest first", 3, kJoined, trap, reaction, kHarvest, false, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 joined trap east alone harvest later", 3, kJoined, trap, reaction, kHarvest, true, {1}, {}, {}, any, Attrctd},
    {"w3 joined trap west alone first", 3, kJoined, trap, reaction, kOther, false, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 joined trap west alone later", 3, kJoined, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 joined trap west alone harvest first", 3, kJoined, trap, reaction, kHarvest, false, {2}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w3 joined trap west alone harvest later", 3, kJoined, trap, reaction, kHarvest, true, {2}, {}, {}, any, Attrctd},
    {"w3 joined trap pair first", 3, kJoined, trap, reaction, kOther, false, {}, {}, {L(1, 3500, 0, 2), L(2, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w3 joined trap pair later", 3, kJoined, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 joined trap pair harvest first", 3, kJoined, trap, reaction, kHarvest, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 joined trap pair harvest later", 3, kJoined, trap, reaction, kHarvest, true, {}, {}, {}, any, Attrctd},

    {"w3 joined trap end pair first", 3, kJoined, trap, conclusion, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 4000, 0, 1)}, Rlved, Calm},
    {"w3 joined trap end pair later", 3, kJoined, trap, conclusion, kOther, true, {}, {}, {L(1, 2000, 0, 1)}, Rlved, Calm},
    {"w3 joined trap end west alone east died elsewhere", 3, kJoined, trap, conclusion, kOther, false, {2}, {}, {}, any, Calm},
    {"w3 joined trap end east alone west died elsewhere", 3, kJoined, trap, conclusion, kOther, false, {1}, {}, {}, any, Calm},
    {"w3 joined trap end west kneels by the east", 3, kJoined, trap, conclusion, kOther, false, {}, {2},
     {L(1, 3500, 240, 1), L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w3 joined trap end east kneels by the west", 3, kJoined, trap, conclusion, kOther, false, {}, {1},
     {L(2, 2000, 0, 2), L(2, 4000, 240, 2)}, Attrctd, Calm},

    {"w3 joined amulet east alone first", 3, kJoined, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w3 joined amulet east alone further", 3, kJoined, amulet, reaction, 0, true, {1}, {}, {}, any, Attrctd},
    {"w3 joined amulet west alone first", 3, kJoined, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 joined amulet west alone further", 3, kJoined, amulet, reaction, 0, true, {2}, {}, {}, any, Attrctd},
    {"w3 joined amulet pair first", 3, kJoined, amulet, reaction, 0, false, {}, {},
     {L(1, 3500, 240, 1), L(2, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w3 joined amulet pair further", 3, kJoined, amulet, reaction, 0, true, {}, {}, {}, any, Attrctd},
    {"w3 joined amulet end pair", 3, kJoined, amulet, conclusion, 0, false, {}, {}, {}, any, Calm},
    {"w3 joined amulet end west alone east died elsewhere", 3, kJoined, amulet, conclusion, 0, false, {2}, {}, {}, any, Calm},
    {"w3 joined amulet end east alone west died elsewhere", 3, kJoined, amulet, conclusion, 0, false, {1}, {}, {}, any, Calm},
    {"w3 joined amulet end west kneels by the east", 3, kJoined, amulet, conclusion, 0, false, {}, {2},
     {L(1, 4500, 240, 1)}, Attrctd, Calm},
    {"w3 joined amulet end east kneels by the west", 3, kJoined, amulet, conclusion, 0, false, {}, {1},
     {L(2, 4500, 240, 2)}, Attrctd, Calm},

    {"w3 joined monster pair", 3, kJoined, monster, reaction, 0, false, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w3 joined monster west alone", 3, kJoined, monster, reaction, 0, false, {2}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w3 joined monster east alone", 3, kJoined, monster, reaction, 0, false, {1}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w3 joined monster end pair", 3, kJoined, monster, conclusion, 0, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 240, 1), L(2, 3500, 0, 1)}, Rlved, Calm},
    {"w3 joined monster end west alone east died elsewhere", 3, kJoined, monster, conclusion, 0, false, {2}, {}, {}, any, Calm},
    {"w3 joined monster end east alone west died elsewhere", 3, kJoined, monster, conclusion, 0, false, {1}, {}, {}, any, Calm},
    {"w3 joined monster end west kneels by the east", 3, kJoined, monster, conclusion, 0, false, {}, {2},
     {L(1, 3500, 240, 1)}, Sad, Calm},
    {"w3 joined monster end east kneels by the west", 3, kJoined, monster, conclusion, 0, false, {}, {1},
     {L(2, 4000, 240, 2)}, Sad, Calm},

    {"w3 joined lords room pair", 3, kJoined, lords, reaction, 0, false, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 240, -1)}},
    {"w3 joined lords room west alone", 3, kJoined, lords, reaction, 0, false, {2}, {}, {L(1, 1000, 0, -1)}},
    {"w3 joined lords room east alone", 3, kJoined, lords, reaction, 0, false, {1}, {}, {L(2, 1000, 240, -1)}},

    // ================================================================ wave 4, the demon-hunter leader
    {"w4 intro", 4, kJoined, intro, reaction, 0, false, {}, {},
     {L(1, 4500, 240, 1), L(1, 4500, 0, 1), L(1, 3500, 240, 1)}, Calm, Calm},
    {"w4 trap first", 4, kJoined, trap, reaction, kOther, false, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w4 trap later", 4, kJoined, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap harvest first", 4, kJoined, trap, reaction, kHarvest, false, {}, {},
     {L(1, 3500, 0, 1), L(1, 3500, 240, 1, "Heshu Dorva Pel")}, Attrctd, Attrctd},
    {"w4 trap harvest later", 4, kJoined, trap, reaction, kHarvest, true, {}, {}, {L(1, 3500, 0, 1, "Heshu Dorva Pel")}, Attrctd, Attrctd},
    {"w4 trap end first", 4, kJoined, trap, conclusion, kOther, false, {}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Calm},
    {"w4 trap end later", 4, kJoined, trap, conclusion, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Calm},
    {"w4 amulet first", 4, kJoined, amulet, reaction, 0, false, {}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 amulet further", 4, kJoined, amulet, reaction, 0, true, {}, {}, {}, any, Attrctd},
    {"w4 amulet end", 4, kJoined, amulet, conclusion, 0, false, {}, {}, {}, any, Calm},
    {"w4 monster", 4, kJoined, monster, reaction, 0, false, {}, {}, {L(1, 1400, 0, 1, "Heshu Dorva Pel")}, Panic, Panic},
    {"w4 monster end", 4, kJoined, monster, conclusion, 0, false, {}, {}, {L(1, 3000, 0, 1), L(1, 3000, 240, 1)}, Rlved, Calm},
    {"w4 lords room", 4, kJoined, lords, reaction, 0, false, {}, {}, {L(1, 2000, 240, -1)}},
};

class LineTableLevel12 : public PlayedLines<Level12Test>, public ::testing::WithParamInterface<Row> {
protected:
    static constexpr int kMeetingRoom = 9, kAsideRoom = 2;
    // A trap room that shuts the way of a hunter walking on from the room
    // before it.
    static constexpr int kShutRoom = 14, kBeforeShutRoom = 13;

    // The side's visitors and group: a hunter alone while apart, else the
    // wave's whole group.
    static Who members(const Row& r) {
        if (r.side != kJoined) return {r.side};
        return r.wave == 4 ? Who{1} : Who{1, 2};
    }
    static int group_of(const Row& r) { return r.side == kJoined ? 1 : r.side; }
    void put_living_in(int room, const Row& r) { put_in(room, living(members(r)), group_of(r)); }
    static bool handed_back(const Row& r) { return PlayedLines::handed_back(members(r), group_of(r)); }

    // The hunters apart, the other one held out of the way.
    void set_aside(const Row& r) {
        if (r.wave == 3 && r.side != kJoined) put_in(kAsideRoom, {3 - r.side}, 3 - r.side);
    }
    // The hunters met in one room and joined, talked out, held.
    void joined_up() {
        put_in(kMeetingRoom, {1}, 1);
        put_in(kMeetingRoom, {2}, 2);
        ASSERT_TRUE(play_until([] { return !gs().enemy_group_separated; }, 5000)) << "no join";
        ASSERT_TRUE(play_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 30000))
            << "the join's talk goes on";
    }
    // A whole episode of the living in `room`, ended once they attack, and
    // its conclusion played out.
    void play_episode(const Row& r, int room) {
        put_living_in(room, r);
        ASSERT_TRUE(play_until_they_attack(members(r))) << "no attack in room " << room << ": " << wave_stand();
        if (r.meet == trap) end_trap(room);
        else end_amulet(room);
        ASSERT_TRUE(play_until([&] { return handed_back(r); })) << "not handed back after room " << room << ": "
                                                                << wave_stand();
    }

    void reach(const Row& r) {
        std::vector<std::pair<int, int>> traps;
        if (r.meet == trap) traps.push_back({r.trap, kTrapRoom});
        if (r.meet == trap && r.later) traps.push_back({r.trap, kPriorTrapRoom});
        if (r.meet == door) traps.push_back({kOther, kShutRoom});
        open_level(traps, r.meet == monster);
        if (r.meet == intro) {
            play_intro(r.wave);
            return;
        }
        start_skipped(r.wave);
        auto& s = gs();
        if (r.meet == join) {
            put_in(kMeetingRoom, {2}, 2);
            kill_now(r.dead_before);
            ear.clear();
            put_in(kMeetingRoom, {1}, 1);
            ASSERT_TRUE(play_until([] { return !gs().enemy_group_separated; }, 5000)) << "no join";
            ASSERT_TRUE(play_until([&] { return handed_back(r); }, 30000)) << wave_stand();
            play_for(500);
            return;
        }
        if (r.meet == door) {
            // The other hunter at his trap, its door shut; this one walks on
            // up to that door.
            const int other = 3 - r.side;
            put_in(kShutRoom, {other}, other);
            ASSERT_TRUE(play_until_they_attack({other})) << wave_stand();
            put_in(kBeforeShutRoom, {r.side}, r.side);
            set_facing(r.side, +1);
            ear.clear();
            s.enemy_action_parallel[static_cast<size_t>(r.side)] = true;
            ASSERT_TRUE(play_until([&] { return bool(gs().enemy_text[r.side]); }, 15000)) << wave_stand();
            play_for(4000);
            return;
        }
        if (r.meet == crazy) {
            put_in(kMeetingRoom, {2}, 2);
            put_in(kMeetingRoom + 1, {1}, 1);
            s.enemy_status[2] = Status::Crazy;
            ear.clear();
            controller()->split_wave(3).handlers.crazy_battle();
            play_for(1600);
            return;
        }
        if (r.wave == 3 && r.side == kJoined) joined_up();
        if (HasFatalFailure()) return;
        set_aside(r);
        if (r.later) play_episode(r, r.meet == trap ? kPriorTrapRoom : kPriorAmuletRoom);
        if (HasFatalFailure()) return;
        kill_now(r.dead_before);
        ear.clear();
        switch (r.meet) {
            case Meet::lords_room:
                put_living_in(layout::last_room(s.castle_size_upgraded), r);
                play_for(1800);
                return;
            case Meet::monster: {
                put_living_in(kMonsterRoom, r);
                const int g = group_of(r);
                ASSERT_TRUE(play_until([&] { return gs().monster_battle_parallel[g]; }, 5000)) << "no fight";
                play_for(1700);
                if (r.step == reaction) return;
                kill_now(r.dead_during);
                ear.clear();
                end_fight();
                break;
            }
            default: {
                const int room = r.meet == trap ? kTrapRoom : kAmuletRoom;
                put_living_in(room, r);
                ASSERT_TRUE(play_until_they_attack(members(r))) << wave_stand();
                play_for(100);
                if (r.step == reaction) return;
                kill_now(r.dead_during);
                ear.clear();
                if (r.meet == trap) end_trap(room);
                else end_amulet(room);
                break;
            }
        }
        ASSERT_TRUE(play_until([&] { return handed_back(r); })) << wave_stand();
        play_for(500);
    }
};

TEST_P(LineTableLevel12, SaysWhatTheBranchSays) {
    const Row& r = GetParam();
    reach(r);
    if (HasFatalFailure()) return;
    expect_row(r.said, r.during, r.after, members(r));
}

INSTANTIATE_TEST_SUITE_P(Rows, LineTableLevel12, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(info.param.name); });

}  // namespace
}  // namespace castle::testing
