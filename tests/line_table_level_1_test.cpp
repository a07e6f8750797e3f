// Level 1's lines, branch by branch: every row is one branch of one handler
// (or an intro), reached by playing the wave, and states what is said there:
// speaker, time, wrap, how many lines the player reads, the timer's slot,
// and the statuses the speakers take while they talk and after.
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_play.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;
using Lines = std::vector<Spoken>;

// How far into an encounter a row is played. An intro row watches the talk at the start of the
// wave. A reaction row stops while the visitors are still in the episode, so its statuses are read
// before anything ends. A conclusion row plays on, kills whoever must fall, ends the episode and
// waits until the wave has its visitors back.
enum class Step { intro, reaction, conclusion };
// Wave 1 tries its trap reactions with each of the three cards and expects the same lines from all
// of them. Waves 2 to 4 have no gas room rows and tell only harvest from the rest, so kOther
// stands there for the branch that isn't harvest. Trap conclusions are played with kOther alone.
constexpr int kGas = 1, kOther = 2, kHarvest = 10;  // trap cards: gas room, killer pendulum, blood harvest

// An aggregate filled by position, so the order of the fields is the format of the table: a field
// put in the middle shifts the meaning of every row below. A row may stop early and leave the tail
// at its defaults, as the lord's room rows do after their lines, but it can't skip a field on the
// way to a later one.
struct Row {
    // Printed as the parameter's value and, through case_name_of, made into the name of the test
    // case. Two rows must not come out with the same case name, since googletest refuses
    // duplicates within a suite.
    const char* name;
    // Picks both the wave that is started and, through n_of, the number of visitors that the
    // helpers and the final checks go over.
    int wave;
    // What the visitors run into. Intro rows have to put something here and say trap, but reach
    // tests the step as well, so no trap is built for them.
    Meet meet;
    // Decides where reach returns. The lord's room has reaction rows only, because its case
    // returns before any conclusion could be played.
    Step step;
    // Intro, amulet, monster and lord's room rows pass 0 here. The value is not used for them, as
    // build gets it only when the meeting is a trap and the step is not an intro.
    int trap = kOther;     // the trap's card, for trap rows
    // Chooses between the full talk and the short one. With "w1 trap pair gas room first" the
    // couple say four lines; with the later row the same card is built in two rooms, the first
    // episode is played through, and the second gets a single line. Only trap and amulet rows set
    // it.
    bool later = false;    // an episode of the same sort, all alive, came first in the wave
    // Killed after any earlier episode and before the survivors enter the room under test. The
    // handler then finds a smaller party but nobody who fell in its own room: "w1 trap end husband
    // alone wife died elsewhere" gets one line, where the row in which he mourns gets two.
    Who dead_before;       // dead before the episode, elsewhere
    // Read by conclusion rows alone: reach kills these once the reaction is over and before it
    // ends the episode. Together with dead_before it makes a lone mourner: {3} before and {2}
    // during sends hunters 1 and 2 in and leaves hunter 1 to speak.
    Who dead_during;       // killed in the episode's room before its end
    // An empty list is a statement too: the branch is expected to stay silent, as when an amulet
    // ends with the whole party alive.
    Lines said;
    // Left empty where nobody speaks, since there is no speaker to take a status from, and in the
    // lord's room rows, which do have lines but state no status for them.
    std::optional<Status> during;  // the speakers', while they speak
    // Read at the point where reach stops. For a reaction that is still inside the episode, hence
    // Attrctd or Panic; for intros and conclusions it is Calm. Empty means that no status is
    // checked afterwards.
    std::optional<Status> after;   // the living's, once the handler is done
    // A reason given here makes the test skip the row and print that reason. Rows that fill
    // mourned_before have to write nullptr here first, because the fields go by position.
    const char* unreachable = nullptr;
    // Differs from dead_before in that the survivors have already had a conclusion about these
    // dead. With {3}, hunters 1 and 2 end a later trap or amulet in silence, while after the
    // monster they say the same three lines as when 3 falls in the fight. No row sets this
    // together with later, as both would play in kPriorTrapRoom.
    Who mourned_before;    // killed in a trap episode before, and mourned there
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing case would show the row as a dump of its bytes instead of its name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Short names let the table write a status without its enum. They must stay above the table, and
// their types are Status, so each converts into the optional fields of a row.
constexpr auto Calm = Status::Calm, Attrctd = Status::Attrctd, Rlved = Status::Rlved, Panic = Status::Panic,
               Sad = Status::Sad;
// Step is a scoped enum, so its own intro, reaction and conclusion don't collide with these
// constants of the same names.
constexpr auto intro = Step::intro, reaction = Step::reaction, conclusion = Step::conclusion;
// From here on a bare trap means the kind of meeting, while the card is reached only as r.trap. A
// test such as r.meet == trap therefore compares two Meet values and has nothing to do with the
// card.
constexpr auto trap = Meet::trap, amulet = Meet::amulet, monster = Meet::monster, lords = Meet::lords_room;

// A line: speaker, time, wrap (0: none), the slot that keeps its timer
// (-1: not kept or not told); lines read: one unwrapped, as the words make
// it wrapped.
Spoken L(int who, double ms, double wrap, int slot) { return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, nullptr, slot}; }
// An unwrapped line the text itself breaks into `n` lines.
Spoken Broken(Spoken s, int n) {
    // The line comes in by value, so the change stays in this copy. L counts an unwrapped line as
    // 1; Broken(L(1, 3500, 0, 1), 2) replaces that with 2 and keeps the wrap at 0, which sets it
    // apart from a line broken by its wrap width.
    s.lines = n;
    return s;
}
// The same with its words, where they are fixed.
Spoken W(int who, double ms, double wrap, int slot, const char* words) {
    // Built on L, so the count of lines follows the same rule: W(2, 2000, 0, 1, "Y-yes,Boss!") has
    // wrap 0 and therefore 1 line read. A line made by L alone carries nullptr for its words, and
    // the row then states nothing about the wording.
    Spoken s = L(who, ms, wrap, slot);
    s.words = words;
    return s;
}

// The slot need not be the speaker's number. In "w2 trap end hunters 1 and 2 mourn 3" the first
// line is L(1, 3500, 0, 2): visitor 1 speaks while slot 2 keeps the time. A wrapped L carries 0
// for its lines, as L(1, 3500, 260, 1) does; where a row states the count of a wrapped line, it
// spells out Spoken with the number, such as 2. Read such rows by position: speaker, time, wrap,
// lines, words, slot.
const Row rows[] = {
    // ------------------------------------------------------------ the intros
    {"w1 intro", 1, trap, intro, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Calm, Calm},
    {"w2 intro", 2, trap, intro, 0, false, {}, {},
     {L(1, 3500, 240, 1), L(3, 3500, 240, 3), L(2, 3500, 240, 2), L(1, 3500, 240, 1), L(1, 3500, 260, 1)}, Calm, Calm},
    {"w3 intro", 3, trap, intro, 0, false, {}, {},
     {L(1, 3500, 240, 1), L(2, 3500, 0, 3), L(3, 3500, 240, 1), L(1, 4500, 240, 1), L(1, 4500, 240, 1),
      L(2, 3500, 240, 1), L(1, 3500, 240, 1), L(1, 3500, 260, 1)},
     Calm, Calm},
    {"w4 intro", 4, trap, intro, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 240, 3), L(3, 3500, 0, 1), L(1, 4500, 0, 1), L(1, 4500, 0, 1),
      L(1, 4500, 0, 1), L(2, 3500, 0, 2)},
     Calm, Calm},

    // ------------------------------------------------------------ wave 1, the couple: trap reactions
    {"w1 trap wife alone gas room first", 1, trap, reaction, kGas, false, {1}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap wife alone gas room later", 1, trap, reaction, kGas, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap wife alone other first", 1, trap, reaction, kOther, false, {1}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap wife alone other later", 1, trap, reaction, kOther, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap wife alone harvest first", 1, trap, reaction, kHarvest, false, {1}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap wife alone harvest later", 1, trap, reaction, kHarvest, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap husband alone gas room first", 1, trap, reaction, kGas, false, {2}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap husband alone gas room later", 1, trap, reaction, kGas, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap husband alone other first", 1, trap, reaction, kOther, false, {2}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap husband alone other later", 1, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap husband alone harvest first", 1, trap, reaction, kHarvest, false, {2}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap husband alone harvest later", 1, trap, reaction, kHarvest, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair gas room first", 1, trap, reaction, kGas, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair gas room later", 1, trap, reaction, kGas, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair other first", 1, trap, reaction, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair other later", 1, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair harvest first", 1, trap, reaction, kHarvest, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair harvest later", 1, trap, reaction, kHarvest, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},

    // ------------------------------------------------------------ wave 1: trap conclusions
    {"w1 trap end pair first", 1, trap, conclusion, kOther, false, {}, {},
     {L(1, 2000, 0, 1), L(2, 2000, 0, 1), L(1, 4000, 0, 1)}, Rlved, Calm},
    {"w1 trap end pair later", 1, trap, conclusion, kOther, true, {}, {}, {L(1, 2000, 0, 1)}, Rlved, Calm},
    {"w1 trap end husband alone wife died elsewhere", 1, trap, conclusion, kOther, false, {2}, {}, {L(1, 2000, 0, 1)}, Attrctd, Calm},
    {"w1 trap end wife alone husband died elsewhere", 1, trap, conclusion, kOther, false, {1}, {}, {L(2, 2000, 0, 2)}, Attrctd, Calm},
    {"w1 trap end husband mourns the wife", 1, trap, conclusion, kOther, false, {}, {2},
     {L(1, 2000, 0, 1), L(1, 4000, 0, 1)}, Attrctd, Calm},
    {"w1 trap end wife mourns the husband", 1, trap, conclusion, kOther, false, {}, {1},
     {L(2, 2000, 0, 2), L(2, 4000, 0, 2)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 1: amulets
    {"w1 amulet wife alone first", 1, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 amulet wife alone later", 1, amulet, reaction, 0, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 amulet husband alone first", 1, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet husband alone later", 1, amulet, reaction, 0, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet pair first", 1, amulet, reaction, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet pair later", 1, amulet, reaction, 0, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet end pair", 1, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm},
    {"w1 amulet end husband alone wife died elsewhere", 1, amulet, conclusion, 0, false, {2}, {}, {}, std::nullopt, Calm},
    {"w1 amulet end wife alone husband died elsewhere", 1, amulet, conclusion, 0, false, {1}, {}, {}, std::nullopt, Calm},
    {"w1 amulet end husband mourns the wife", 1, amulet, conclusion, 0, false, {}, {2},
     {L(1, 2000, 0, 1), L(1, 4000, 0, 1)}, Attrctd, Calm},
    {"w1 amulet end wife mourns the husband", 1, amulet, conclusion, 0, false, {}, {1},
     {L(2, 2000, 0, 2), L(2, 4000, 0, 2)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 1: the monster and the lord's room
    {"w1 monster pair", 1, monster, reaction, 0, false, {}, {}, {L(1, 1400, 0, -1), L(2, 1400, 0, -1)}, Panic, Panic},
    {"w1 monster husband alone", 1, monster, reaction, 0, false, {2}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w1 monster wife alone", 1, monster, reaction, 0, false, {1}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w1 monster end pair", 1, monster, conclusion, 0, false, {}, {},
     {L(1, 2000, 0, 1), L(2, 2000, 0, 1), L(1, 4000, 0, 1)}, Rlved, Calm},
    {"w1 monster end husband alone wife died elsewhere", 1, monster, conclusion, 0, false, {2}, {}, {L(1, 2000, 0, 1)}, Panic, Calm},
    {"w1 monster end wife alone husband died elsewhere", 1, monster, conclusion, 0, false, {1}, {}, {L(2, 2000, 0, 2)}, Panic, Calm},
    {"w1 monster end husband mourns the wife", 1, monster, conclusion, 0, false, {}, {2},
     {L(1, 2000, 0, 1), L(1, 4000, 0, 1)}, Sad, Calm},
    {"w1 monster end wife mourns the husband", 1, monster, conclusion, 0, false, {}, {1},
     {L(2, 2000, 0, 2), L(2, 4000, 0, 2)}, Sad, Calm},
    {"w1 lords room pair", 1, lords, reaction, 0, false, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 0, -1)}},
    {"w1 lords room husband alone", 1, lords, reaction, 0, false, {2}, {}, {L(1, 1000, 0, -1)}},
    {"w1 lords room wife alone", 1, lords, reaction, 0, false, {1}, {}, {L(2, 1000, 0, -1)}},

    // ------------------------------------------------------------ wave 2, the hunters: trap reactions
    {"w2 trap hunter 1 alone first", 2, trap, reaction, kOther, false, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunter 1 alone later", 2, trap, reaction, kOther, true, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunter 1 alone harvest first", 2, trap, reaction, kHarvest, false, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w2 trap hunter 1 alone harvest later", 2, trap, reaction, kHarvest, true, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunter 2 alone first", 2, trap, reaction, kOther, false, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap hunter 2 alone later", 2, trap, reaction, kOther, true, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap hunter 2 alone harvest first", 2, trap, reaction, kHarvest, false, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap hunter 2 alone harvest later", 2, trap, reaction, kHarvest, true, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap hunter 3 alone first", 2, trap, reaction, kOther, false, {1, 2}, {}, {L(3, 3500, 0, 3), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap hunter 3 alone later", 2, trap, reaction, kOther, true, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap hunter 3 alone harvest first", 2, trap, reaction, kHarvest, false, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap hunter 3 alone harvest later", 2, trap, reaction, kHarvest, true, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap hunters 1 and 2 first", 2, trap, reaction, kOther, false, {3}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 260, 2), L(1, 3500, 260, 2), L(2, 3500, 260, 2), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunters 1 and 3 first", 2, trap, reaction, kOther, false, {2}, {},
     {L(1, 3500, 0, 1), L(3, 3500, 260, 3), L(1, 3500, 260, 3), L(3, 3500, 260, 3), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunters 2 and 3 first", 2, trap, reaction, kOther, false, {1}, {},
     {L(2, 3500, 0, 2), L(3, 3500, 260, 3), L(2, 3500, 260, 3), L(3, 3500, 260, 3), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap hunters 1 and 2 later", 2, trap, reaction, kOther, true, {3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunters 2 and 3 later", 2, trap, reaction, kOther, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap hunters 1 and 3 harvest first", 2, trap, reaction, kHarvest, false, {2}, {},
     {L(1, 3500, 0, 1), L(3, 3500, 260, 3), L(1, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w2 trap hunters 2 and 3 harvest first", 2, trap, reaction, kHarvest, false, {1}, {},
     {L(2, 3500, 0, 2), L(3, 3500, 260, 3), L(2, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w2 trap hunters 1 and 2 harvest later", 2, trap, reaction, kHarvest, true, {3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap three first", 2, trap, reaction, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 260, 3), L(3, 3500, 260, 3), L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap three later", 2, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap three harvest first", 2, trap, reaction, kHarvest, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 3), L(3, 3500, 0, 3), L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap three harvest later", 2, trap, reaction, kHarvest, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},

    // ------------------------------------------------------------ wave 2: trap conclusions
    {"w2 trap end hunter 1 alone others died elsewhere", 2, trap, conclusion, kOther, false, {2, 3}, {}, {L(1, 2000, 0, 1)}, Calm, Calm},
    {"w2 trap end hunter 2 alone others died elsewhere", 2, trap, conclusion, kOther, false, {1, 3}, {}, {L(2, 2000, 0, 2)}, Calm, Calm},
    {"w2 trap end hunter 3 alone others died elsewhere", 2, trap, conclusion, kOther, false, {1, 2}, {}, {L(3, 2000, 0, 3)}, Calm, Calm},
    {"w2 trap end hunter 1 mourns", 2, trap, conclusion, kOther, false, {3}, {2}, {L(1, 3500, 260, 1), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w2 trap end hunter 2 mourns", 2, trap, conclusion, kOther, false, {3}, {1}, {L(2, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w2 trap end hunter 3 mourns", 2, trap, conclusion, kOther, false, {1}, {2}, {L(3, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w2 trap end hunters 1 and 2 mourn 3", 2, trap, conclusion, kOther, false, {}, {3},
     {L(1, 3500, 0, 2), L(2, 3500, 0, 2), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w2 trap end hunters 1 and 3 mourn 2", 2, trap, conclusion, kOther, false, {}, {2},
     {L(1, 3500, 0, 3), L(3, 3500, 0, 3), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w2 trap end hunters 2 and 3 mourn 1", 2, trap, conclusion, kOther, false, {}, {1},
     {L(2, 3500, 0, 3), L(3, 3500, 0, 3), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w2 trap end hunters 1 and 2 the dead fell elsewhere", 2, trap, conclusion, kOther, false, {3}, {}, {}, std::nullopt, Calm},
    {"w2 trap end three first", 2, trap, conclusion, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(3, 3500, 260, 3), L(1, 3500, 260, 1), L(3, 3500, 260, 3), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w2 trap end three later", 2, trap, conclusion, kOther, true, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(3, 3500, 0, 1)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 2: amulets
    {"w2 amulet hunter 1 alone first", 2, amulet, reaction, 0, false, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 amulet hunter 1 alone later", 2, amulet, reaction, 0, true, {2, 3}, {}, {L(1, 3500, 360, 1)}, Attrctd, Attrctd},
    {"w2 amulet hunter 2 alone first", 2, amulet, reaction, 0, false, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 amulet hunter 2 alone later", 2, amulet, reaction, 0, true, {1, 3}, {}, {}, std::nullopt, Attrctd},
    {"w2 amulet hunter 3 alone first", 2, amulet, reaction, 0, false, {1, 2}, {}, {L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w2 amulet hunter 3 alone later", 2, amulet, reaction, 0, true, {1, 2}, {}, {}, std::nullopt, Attrctd},
    {"w2 amulet hunters 1 and 2 first", 2, amulet, reaction, 0, false, {3}, {}, {L(1, 3500, 260, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w2 amulet hunters 1 and 3 first", 2, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 260, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w2 amulet hunters 2 and 3 first", 2, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Attrctd},
    {"w2 amulet hunters 2 and 3 later", 2, amulet, reaction, 0, true, {1}, {}, {}, std::nullopt, Attrctd},
    {"w2 amulet three first", 2, amulet, reaction, 0, false, {}, {},
     {L(1, 3500, 240, 1), L(2, 3500, 0, 3), L(3, 3500, 240, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w2 amulet three later", 2, amulet, reaction, 0, true, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet end hunter 2 alone others died elsewhere", 2, amulet, conclusion, 0, false, {1, 3}, {}, {}, std::nullopt, Calm},
    {"w2 amulet end hunter 1 mourns", 2, amulet, conclusion, 0, false, {3}, {2}, {L(1, 3500, 260, 1), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w2 amulet end hunter 3 mourns", 2, amulet, conclusion, 0, false, {2}, {1}, {L(3, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w2 amulet end hunters 1 and 2 mourn 3", 2, amulet, conclusion, 0, false, {}, {3}, {L(1, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w2 amulet end hunters 2 and 3 mourn 1", 2, amulet, conclusion, 0, false, {}, {1}, {L(2, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w2 amulet end three", 2, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm},

    // ------------------------------------------------------------ wave 2: the monster and the lord's room
    {"w2 monster three", 2, monster, reaction, 0, false, {}, {}, {L(1, 1400, 0, -1), L(2, 1400, 0, -1), L(3, 1400, 0, -1)}, Panic, Panic},
    {"w2 monster hunters 2 and 3", 2, monster, reaction, 0, false, {1}, {}, {L(2, 1400, 0, -1), L(3, 1400, 0, -1)}, Panic, Panic},
    {"w2 monster hunter 3 alone", 2, monster, reaction, 0, false, {1, 2}, {}, {L(3, 1400, 0, 3)}, Panic, Panic},
    {"w2 monster end three", 2, monster, conclusion, 0, false, {}, {}, {L(1, 2000, 0, 1), L(2, 2000, 0, 1), L(1, 4000, 0, 1)}, Rlved, Calm},
    {"w2 monster end hunter 2 alone", 2, monster, conclusion, 0, false, {1, 3}, {}, {L(2, 2000, 0, 2)}, Panic, Calm},
    {"w2 monster end hunters 1 and 3 mourn 2", 2, monster, conclusion, 0, false, {}, {2},
     {L(1, 3500, 0, 1), L(3, 3500, 0, 3), L(1, 3500, 260, 1)}, Rlved, Calm},
    {"w2 monster end hunters 2 and 3 mourn 1", 2, monster, conclusion, 0, false, {}, {1},
     {L(2, 3500, 0, 2), L(3, 3500, 0, 3), L(2, 3500, 260, 2)}, Rlved, Calm},
    {"w2 lords room three", 2, lords, reaction, 0, false, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1)}},
    {"w2 lords room hunter 2 alone", 2, lords, reaction, 0, false, {1, 3}, {}, {L(2, 1000, 0, -1)}},
    // ------------------------------------------------------------ wave 2: the rest of the pairs
    {"w2 trap end hunters 1 and 2 the dead mourned before", 2, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {3}},
    {"w2 trap end hunters 1 and 3 the dead mourned before", 2, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {2}},
    {"w2 trap end hunters 2 and 3 the dead mourned before", 2, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {1}},
    {"w2 amulet end hunters 1 and 3 mourn 2", 2, amulet, conclusion, 0, false, {}, {2}, {L(1, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w2 amulet end hunters 1 and 2 the dead mourned before", 2, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {3}},
    {"w2 amulet end hunters 1 and 3 the dead mourned before", 2, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {2}},
    {"w2 amulet end hunters 2 and 3 the dead mourned before", 2, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {1}},
    {"w2 monster hunters 1 and 2", 2, monster, reaction, 0, false, {3}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster hunters 1 and 3", 2, monster, reaction, 0, false, {2}, {}, {L(1, 1400, 0, 1), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w2 monster hunter 1 alone", 2, monster, reaction, 0, false, {2, 3}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w2 monster hunter 2 alone", 2, monster, reaction, 0, false, {1, 3}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster end hunters 1 and 2 mourn 3", 2, monster, conclusion, 0, false, {}, {3},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 2), L(1, 3500, 260, 1)}, Rlved, Calm},
    {"w2 monster end hunters 1 and 2 the dead mourned before", 2, monster, conclusion, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 2), L(1, 3500, 260, 1)}, Rlved, Calm, nullptr, {3}},
    {"w2 monster end hunter 1 alone", 2, monster, conclusion, 0, false, {2, 3}, {}, {L(1, 2000, 0, 1)}, Panic, Calm},
    {"w2 monster end hunter 3 alone", 2, monster, conclusion, 0, false, {1, 2}, {}, {L(3, 2000, 0, 3)}, Panic, Calm},
    {"w2 lords room hunters 1 and 2", 2, lords, reaction, 0, false, {3}, {}, {L(1, 1000, 0, 0), L(2, 1000, 0, 0)}},
    {"w2 lords room hunters 1 and 3", 2, lords, reaction, 0, false, {2}, {}, {L(1, 1000, 0, 0), L(3, 1000, 0, 0)}},
    {"w2 lords room hunters 2 and 3", 2, lords, reaction, 0, false, {1}, {}, {L(2, 1000, 0, 0), L(3, 1000, 0, 0)}},
    {"w2 lords room hunter 1 alone", 2, lords, reaction, 0, false, {2, 3}, {}, {L(1, 1000, 0, 0)}},
    {"w2 lords room hunter 3 alone", 2, lords, reaction, 0, false, {1, 2}, {}, {L(3, 1000, 0, 0)}},
    {"w2 trap hunters 1 and 3 later", 2, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunters 1 and 2 harvest first", 2, trap, reaction, kHarvest, false, {3}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 260, 2), L(1, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Attrctd},
    {"w2 trap hunters 1 and 3 harvest later", 2, trap, reaction, kHarvest, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap hunters 2 and 3 harvest later", 2, trap, reaction, kHarvest, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 amulet hunters 1 and 2 later", 2, amulet, reaction, 0, true, {3}, {}, {}, std::nullopt, Attrctd},
    {"w2 amulet hunters 1 and 3 later", 2, amulet, reaction, 0, true, {2}, {}, {}, std::nullopt, Attrctd},
    {"w2 amulet end hunter 1 alone others died elsewhere", 2, amulet, conclusion, 0, false, {2, 3}, {}, {}, std::nullopt, Calm},
    {"w2 amulet end hunter 3 alone others died elsewhere", 2, amulet, conclusion, 0, false, {1, 2}, {}, {}, std::nullopt, Calm},
    {"w2 amulet end hunter 2 mourns", 2, amulet, conclusion, 0, false, {3}, {1}, {L(2, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w2 monster end hunters 2 and 3 the dead mourned before", 2, monster, conclusion, 0, false, {}, {},
     {L(2, 3500, 0, 2), L(3, 3500, 0, 3), L(2, 3500, 260, 2)}, Rlved, Calm, nullptr, {1}},

    // ------------------------------------------------------------ wave 3, the travellers: trap reactions
    {"w3 trap traveller 1 alone first", 3, trap, reaction, kOther, false, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap traveller 1 alone later", 3, trap, reaction, kOther, true, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap traveller 1 alone harvest first", 3, trap, reaction, kHarvest, false, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w3 trap traveller 1 alone harvest later", 3, trap, reaction, kHarvest, true, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap traveller 2 alone first", 3, trap, reaction, kOther, false, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap traveller 2 alone later", 3, trap, reaction, kOther, true, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap traveller 2 alone harvest first", 3, trap, reaction, kHarvest, false, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap traveller 2 alone harvest later", 3, trap, reaction, kHarvest, true, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap traveller 3 alone first", 3, trap, reaction, kOther, false, {1, 2}, {}, {L(3, 3500, 0, 3), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap traveller 3 alone later", 3, trap, reaction, kOther, true, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap traveller 3 alone harvest first", 3, trap, reaction, kHarvest, false, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap traveller 3 alone harvest later", 3, trap, reaction, kHarvest, true, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 2 first", 3, trap, reaction, kOther, false, {3}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 260, 2), L(1, 3500, 260, 2), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 3 first", 3, trap, reaction, kOther, false, {2}, {},
     {L(1, 3500, 0, 1), L(3, 3500, 260, 3), L(1, 3500, 260, 3), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap travellers 2 and 3 first", 3, trap, reaction, kOther, false, {1}, {},
     {L(2, 3500, 0, 2), L(3, 3500, 260, 3), L(2, 3500, 260, 3), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 2 later", 3, trap, reaction, kOther, true, {3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 3 later", 3, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap travellers 2 and 3 later", 3, trap, reaction, kOther, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 2 harvest first", 3, trap, reaction, kHarvest, false, {3}, {},
     {L(1, 3500, 260, 1), L(2, 3500, 260, 2), L(1, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 3 harvest first", 3, trap, reaction, kHarvest, false, {2}, {},
     {L(1, 3500, 260, 1), L(3, 3500, 260, 3), L(1, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w3 trap travellers 2 and 3 harvest first", 3, trap, reaction, kHarvest, false, {1}, {},
     {L(2, 3500, 260, 2), L(3, 3500, 260, 3), L(2, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 2 harvest later", 3, trap, reaction, kHarvest, true, {3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap travellers 1 and 3 harvest later", 3, trap, reaction, kHarvest, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap travellers 2 and 3 harvest later", 3, trap, reaction, kHarvest, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap three first", 3, trap, reaction, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 3), L(1, 3500, 260, 1), L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap three later", 3, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap three harvest first", 3, trap, reaction, kHarvest, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 3), L(3, 3500, 0, 3), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap three harvest later", 3, trap, reaction, kHarvest, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},

    // ------------------------------------------------------------ wave 3: trap conclusions
    {"w3 trap end traveller 1 alone others died elsewhere", 3, trap, conclusion, kOther, false, {2, 3}, {}, {L(1, 2000, 0, 1)}, Calm, Calm},
    {"w3 trap end traveller 2 alone others died elsewhere", 3, trap, conclusion, kOther, false, {1, 3}, {}, {L(2, 2000, 0, 2)}, Calm, Calm},
    {"w3 trap end traveller 3 alone others died elsewhere", 3, trap, conclusion, kOther, false, {1, 2}, {}, {L(3, 2000, 0, 3)}, Calm, Calm},
    {"w3 trap end traveller 1 mourns", 3, trap, conclusion, kOther, false, {3}, {2}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w3 trap end traveller 2 mourns", 3, trap, conclusion, kOther, false, {3}, {1}, {L(2, 3500, 0, 2), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w3 trap end traveller 3 mourns", 3, trap, conclusion, kOther, false, {1}, {2}, {L(3, 3500, 0, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w3 trap end travellers 1 and 2 mourn 3", 3, trap, conclusion, kOther, false, {}, {3},
     {L(1, 3500, 0, 2), L(2, 3500, 0, 2), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w3 trap end travellers 1 and 3 mourn 2", 3, trap, conclusion, kOther, false, {}, {2},
     {L(1, 3500, 0, 3), L(3, 3500, 0, 3), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w3 trap end travellers 2 and 3 mourn 1", 3, trap, conclusion, kOther, false, {}, {1},
     {L(2, 3500, 0, 3), L(3, 3500, 0, 3), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w3 trap end travellers 1 and 2 the dead mourned before", 3, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {3}},
    {"w3 trap end travellers 1 and 3 the dead mourned before", 3, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {2}},
    {"w3 trap end travellers 2 and 3 the dead mourned before", 3, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {1}},
    {"w3 trap end travellers 1 and 2 the dead fell elsewhere", 3, trap, conclusion, kOther, false, {3}, {}, {}, std::nullopt, Calm},
    {"w3 trap end three first", 3, trap, conclusion, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 260, 2), L(1, 3500, 260, 1), L(2, 3500, 260, 2), L(1, 3500, 260, 1),
      L(2, 3500, 260, 1), L(1, 3500, 260, 1)},
     Attrctd, Calm},
    {"w3 trap end three later", 3, trap, conclusion, kOther, true, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 0, 1), L(3, 3500, 0, 1)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 3: amulets
    {"w3 amulet traveller 1 alone first", 3, amulet, reaction, 0, false, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 amulet traveller 1 alone later", 3, amulet, reaction, 0, true, {2, 3}, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet traveller 2 alone first", 3, amulet, reaction, 0, false, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 amulet traveller 2 alone later", 3, amulet, reaction, 0, true, {1, 3}, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet traveller 3 alone first", 3, amulet, reaction, 0, false, {1, 2}, {}, {L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w3 amulet traveller 3 alone later", 3, amulet, reaction, 0, true, {1, 2}, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet travellers 1 and 2 first", 3, amulet, reaction, 0, false, {3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w3 amulet travellers 1 and 3 first", 3, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w3 amulet travellers 2 and 3 first", 3, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 0, 2), L(2, 3500, 260, 2)}, Attrctd, Attrctd},
    {"w3 amulet travellers 1 and 2 later", 3, amulet, reaction, 0, true, {3}, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet travellers 1 and 3 later", 3, amulet, reaction, 0, true, {2}, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet travellers 2 and 3 later", 3, amulet, reaction, 0, true, {1}, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet three first", 3, amulet, reaction, 0, false, {}, {},
     {L(1, 3500, 240, 1), L(2, 3500, 260, 3), L(3, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w3 amulet three later", 3, amulet, reaction, 0, true, {}, {}, {}, std::nullopt, Attrctd},
    {"w3 amulet end traveller 1 alone others died elsewhere", 3, amulet, conclusion, 0, false, {2, 3}, {}, {}, std::nullopt, Calm},
    {"w3 amulet end traveller 2 alone others died elsewhere", 3, amulet, conclusion, 0, false, {1, 3}, {}, {}, std::nullopt, Calm},
    {"w3 amulet end traveller 3 alone others died elsewhere", 3, amulet, conclusion, 0, false, {1, 2}, {}, {}, std::nullopt, Calm},
    {"w3 amulet end traveller 1 mourns", 3, amulet, conclusion, 0, false, {3}, {2}, {L(1, 3500, 260, 1), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w3 amulet end traveller 2 mourns", 3, amulet, conclusion, 0, false, {3}, {1}, {L(2, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w3 amulet end traveller 3 mourns", 3, amulet, conclusion, 0, false, {1}, {2}, {L(3, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w3 amulet end travellers 1 and 2 mourn 3", 3, amulet, conclusion, 0, false, {}, {3},
     {L(1, 3500, 260, 2), L(2, 3500, 260, 2), L(1, 3500, 260, 2)}, Attrctd, Calm},
    {"w3 amulet end travellers 1 and 3 mourn 2", 3, amulet, conclusion, 0, false, {}, {2},
     {L(1, 3500, 260, 3), L(3, 3500, 260, 3), L(1, 3500, 260, 3)}, Attrctd, Calm},
    {"w3 amulet end travellers 2 and 3 mourn 1", 3, amulet, conclusion, 0, false, {}, {1},
     {L(2, 3500, 260, 3), L(3, 3500, 260, 3), L(2, 3500, 260, 3)}, Attrctd, Calm},
    {"w3 amulet end travellers 1 and 2 the dead mourned before", 3, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {3}},
    {"w3 amulet end travellers 1 and 3 the dead mourned before", 3, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {2}},
    {"w3 amulet end travellers 2 and 3 the dead mourned before", 3, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {1}},
    {"w3 amulet end three", 3, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm},

    // ------------------------------------------------------------ wave 3: the monster and the lord's room
    {"w3 monster three", 3, monster, reaction, 0, false, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster travellers 1 and 2", 3, monster, reaction, 0, false, {3}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w3 monster travellers 1 and 3", 3, monster, reaction, 0, false, {2}, {}, {L(1, 1400, 0, 1), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster travellers 2 and 3", 3, monster, reaction, 0, false, {1}, {}, {L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster traveller 1 alone", 3, monster, reaction, 0, false, {2, 3}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w3 monster traveller 2 alone", 3, monster, reaction, 0, false, {1, 3}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w3 monster traveller 3 alone", 3, monster, reaction, 0, false, {1, 2}, {}, {L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster end three", 3, monster, conclusion, 0, false, {}, {}, {L(1, 2000, 0, 1), L(2, 2000, 0, 1), L(1, 4000, 260, 1)}, Rlved, Calm},
    {"w3 monster end travellers 1 and 2 mourn 3", 3, monster, conclusion, 0, false, {}, {3},
     {L(1, 3500, 0, 1), L(2, 3500, 0, 2), L(1, 3500, 260, 1)}, Rlved, Calm},
    {"w3 monster end travellers 1 and 3 mourn 2", 3, monster, conclusion, 0, false, {}, {2},
     {L(1, 3500, 0, 1), L(3, 3500, 0, 3), L(1, 3500, 260, 1)}, Rlved, Calm},
    {"w3 monster end travellers 2 and 3 mourn 1", 3, monster, conclusion, 0, false, {}, {1},
     {L(2, 3500, 0, 2), L(3, 3500, 0, 3), L(2, 3500, 260, 2)}, Rlved, Calm},
    {"w3 monster end travellers 1 and 3 the dead mourned before", 3, monster, conclusion, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(3, 3500, 0, 3), L(1, 3500, 260, 1)}, Rlved, Calm, nullptr, {2}},
    {"w3 monster end traveller 1 alone", 3, monster, conclusion, 0, false, {2, 3}, {}, {L(1, 2000, 0, 1)}, Panic, Calm},
    {"w3 monster end traveller 2 alone", 3, monster, conclusion, 0, false, {1, 3}, {}, {L(2, 2000, 0, 2)}, Panic, Calm},
    {"w3 monster end traveller 3 alone", 3, monster, conclusion, 0, false, {1, 2}, {}, {L(3, 2000, 0, 3)}, Panic, Calm},
    {"w3 lords room three", 3, lords, reaction, 0, false, {}, {}, {L(1, 1000, 0, 0), L(2, 1000, 0, 0), L(3, 1000, 0, 0)}},
    {"w3 lords room travellers 1 and 2", 3, lords, reaction, 0, false, {3}, {}, {L(1, 1000, 0, 0), L(2, 1000, 0, 0)}},
    {"w3 lords room travellers 1 and 3", 3, lords, reaction, 0, false, {2}, {}, {L(1, 1000, 0, 0), L(3, 1000, 0, 0)}},
    {"w3 lords room travellers 2 and 3", 3, lords, reaction, 0, false, {1}, {}, {L(2, 1000, 0, 0), L(3, 1000, 0, 0)}},
    {"w3 lords room traveller 1 alone", 3, lords, reaction, 0, false, {2, 3}, {}, {L(1, 1000, 0, 0)}},
    {"w3 lords room traveller 2 alone", 3, lords, reaction, 0, false, {1, 3}, {}, {L(2, 1000, 0, 0)}},
    {"w3 lords room traveller 3 alone", 3, lords, reaction, 0, false, {1, 2}, {}, {L(3, 1000, 0, 0)}},

    // ------------------------------------------------------------ wave 4, the nobleman and his servants: trap reactions
    {"w4 trap nobleman alone first", 4, trap, reaction, kOther, false, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap nobleman alone later", 4, trap, reaction, kOther, true, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap nobleman alone harvest first", 4, trap, reaction, kHarvest, false, {2, 3}, {}, {L(1, 3500, 260, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w4 trap nobleman alone harvest later", 4, trap, reaction, kHarvest, true, {2, 3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap servant 2 alone first", 4, trap, reaction, kOther, false, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w4 trap servant 2 alone later", 4, trap, reaction, kOther, true, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w4 trap servant 2 alone harvest first", 4, trap, reaction, kHarvest, false, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w4 trap servant 2 alone harvest later", 4, trap, reaction, kHarvest, true, {1, 3}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w4 trap servant 3 alone first", 4, trap, reaction, kOther, false, {1, 2}, {}, {L(3, 3500, 0, 3), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w4 trap servant 3 alone later", 4, trap, reaction, kOther, true, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w4 trap servant 3 alone harvest first", 4, trap, reaction, kHarvest, false, {1, 2}, {}, {L(3, 3500, 0, 3), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w4 trap servant 3 alone harvest later", 4, trap, reaction, kHarvest, true, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 2 first", 4, trap, reaction, kOther, false, {3}, {},
     {L(1, 3500, 0, 1), L(1, 3500, 260, 2), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 3 first", 4, trap, reaction, kOther, false, {2}, {},
     {L(1, 3500, 0, 1), L(1, 3500, 260, 3), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap servants first", 4, trap, reaction, kOther, false, {1}, {},
     {L(2, 3500, 0, 2), L(2, 3500, 260, 3), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 2 later", 4, trap, reaction, kOther, true, {3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 3 later", 4, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap servants later", 4, trap, reaction, kOther, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 2 harvest first", 4, trap, reaction, kHarvest, false, {3}, {},
     {L(1, 3500, 260, 1), L(2, 3500, 260, 2), L(1, 3500, 260, 2), L(2, 3500, 260, 2)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 3 harvest first", 4, trap, reaction, kHarvest, false, {2}, {},
     {L(1, 3500, 260, 1), L(3, 3500, 260, 3), L(1, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w4 trap servants harvest first", 4, trap, reaction, kHarvest, false, {1}, {},
     {L(2, 3500, 260, 2), L(3, 3500, 260, 3), L(2, 3500, 260, 3), L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 2 harvest later", 4, trap, reaction, kHarvest, true, {3}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap nobleman and servant 3 harvest later", 4, trap, reaction, kHarvest, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap servants harvest later", 4, trap, reaction, kHarvest, true, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w4 trap three first", 4, trap, reaction, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(3, 3500, 0, 3), L(1, 3500, 0, 1), Broken(L(1, 3500, 0, 1), 2)}, Attrctd, Attrctd},
    {"w4 trap three later", 4, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap three harvest first", 4, trap, reaction, kHarvest, false, {}, {}, {L(1, 3500, 260, 1), Broken(L(1, 3500, 0, 1), 3)}, Attrctd, Attrctd},
    {"w4 trap three harvest later", 4, trap, reaction, kHarvest, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},

    // ------------------------------------------------------------ wave 4: trap conclusions
    {"w4 trap end nobleman alone others died elsewhere", 4, trap, conclusion, kOther, false, {2, 3}, {}, {L(1, 2000, 0, 1)}, Calm, Calm},
    {"w4 trap end servant 2 alone others died elsewhere", 4, trap, conclusion, kOther, false, {1, 3}, {}, {L(2, 2000, 0, 2)}, Calm, Calm},
    {"w4 trap end servant 3 alone others died elsewhere", 4, trap, conclusion, kOther, false, {1, 2}, {}, {L(3, 2000, 0, 3)}, Calm, Calm},
    {"w4 trap end nobleman mourns", 4, trap, conclusion, kOther, false, {3}, {2}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w4 trap end servant 2 mourns", 4, trap, conclusion, kOther, false, {3}, {1}, {L(2, 3500, 0, 2), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w4 trap end servant 3 mourns", 4, trap, conclusion, kOther, false, {1}, {2}, {L(3, 3500, 0, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w4 trap end nobleman and servant 2 mourn 3", 4, trap, conclusion, kOther, false, {}, {3},
     {L(1, 3500, 0, 2), L(2, 3500, 0, 2), Spoken{1, 3500, 260, 2, nullptr, 1}}, Attrctd, Calm},
    {"w4 trap end nobleman and servant 3 mourn 2", 4, trap, conclusion, kOther, false, {}, {2},
     {L(1, 3500, 0, 3), L(3, 3500, 0, 3), Spoken{1, 3500, 260, 2, nullptr, 1}}, Attrctd, Calm},
    {"w4 trap end servants mourn the nobleman", 4, trap, conclusion, kOther, false, {}, {1},
     {L(2, 3500, 0, 3), L(3, 3500, 0, 3), Spoken{2, 3500, 260, 2, nullptr, 2}}, Attrctd, Calm},
    {"w4 trap end nobleman and servant 2 the dead mourned before", 4, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {3}},
    {"w4 trap end nobleman and servant 3 the dead mourned before", 4, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {2}},
    {"w4 trap end servants the nobleman mourned before", 4, trap, conclusion, kOther, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {1}},
    {"w4 trap end nobleman and servant 2 the dead fell elsewhere", 4, trap, conclusion, kOther, false, {3}, {}, {}, std::nullopt, Calm},
    {"w4 trap end three first", 4, trap, conclusion, kOther, false, {}, {},
     {L(1, 3500, 260, 1), Broken(L(2, 3500, 0, 2), 2), L(1, 3500, 260, 1), L(2, 3500, 0, 2)}, Attrctd, Calm},
    {"w4 trap end three later", 4, trap, conclusion, kOther, true, {}, {}, {L(1, 3500, 260, 1)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 4: amulets
    {"w4 amulet nobleman alone first", 4, amulet, reaction, 0, false, {2, 3}, {}, {Broken(L(1, 3500, 0, 1), 2)}, Attrctd, Attrctd},
    {"w4 amulet nobleman alone later", 4, amulet, reaction, 0, true, {2, 3}, {}, {}, std::nullopt, Attrctd},
    {"w4 amulet servant 2 alone first", 4, amulet, reaction, 0, false, {1, 3}, {}, {L(2, 3500, 260, 2)}, Attrctd, Attrctd},
    {"w4 amulet servant 2 alone later", 4, amulet, reaction, 0, true, {1, 3}, {}, {}, std::nullopt, Attrctd},
    {"w4 amulet servant 3 alone first", 4, amulet, reaction, 0, false, {1, 2}, {}, {L(3, 3500, 260, 3)}, Attrctd, Attrctd},
    {"w4 amulet servant 3 alone later", 4, amulet, reaction, 0, true, {1, 2}, {}, {}, std::nullopt, Attrctd},
    {"w4 amulet nobleman and servant 2 first", 4, amulet, reaction, 0, false, {3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w4 amulet nobleman and servant 3 first", 4, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w4 amulet servants first", 4, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 0, 2), L(2, 3500, 260, 2)}, Attrctd, Attrctd},
    {"w4 amulet nobleman and servant 2 later", 4, amulet, reaction, 0, true, {3}, {}, {}, std::nullopt, Attrctd},
    {"w4 amulet nobleman and servant 3 later", 4, amulet, reaction, 0, true, {2}, {}, {}, std::nullopt, Attrctd},
    {"w4 amulet servants later", 4, amulet, reaction, 0, true, {1}, {}, {}, std::nullopt, Attrctd},
    {"w4 amulet three first", 4, amulet, reaction, 0, false, {}, {},
     {L(1, 3500, 240, 1), L(2, 3500, 260, 1), L(1, 3500, 260, 1)}, Attrctd, Attrctd},
    {"w4 amulet three later", 4, amulet, reaction, 0, true, {}, {}, {}, std::nullopt, Attrctd},
    {"w4 amulet end nobleman alone others died elsewhere", 4, amulet, conclusion, 0, false, {2, 3}, {}, {}, std::nullopt, Calm},
    {"w4 amulet end servant 2 alone others died elsewhere", 4, amulet, conclusion, 0, false, {1, 3}, {}, {}, std::nullopt, Calm},
    {"w4 amulet end servant 3 alone others died elsewhere", 4, amulet, conclusion, 0, false, {1, 2}, {}, {}, std::nullopt, Calm},
    {"w4 amulet end nobleman mourns", 4, amulet, conclusion, 0, false, {3}, {2},
     {W(1, 3500, 0, 1, "Hey!! What's going on?!"), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w4 amulet end servant 2 mourns", 4, amulet, conclusion, 0, false, {3}, {1},
     {W(2, 3500, 0, 2, "Hey!! What's going on?!"), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w4 amulet end servant 3 mourns", 4, amulet, conclusion, 0, false, {1}, {2},
     {W(3, 3500, 0, 3, "Hey!! What's going on?!"), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w4 amulet end nobleman and servant 2 mourn 3", 4, amulet, conclusion, 0, false, {}, {3},
     {W(1, 3500, 0, 2, "What was that?!"), W(2, 3500, 0, 2, "He-he's a goner!"), L(1, 3500, 260, 2)}, Attrctd, Calm},
    {"w4 amulet end nobleman and servant 3 mourn 2", 4, amulet, conclusion, 0, false, {}, {2},
     {W(1, 3500, 0, 3, "What was that?!"), W(3, 3500, 0, 3, "He-he's a goner!"), L(1, 3500, 260, 3)}, Attrctd, Calm},
    {"w4 amulet end servants mourn the nobleman", 4, amulet, conclusion, 0, false, {}, {1},
     {W(2, 3500, 0, 3, "What was that?!"), W(3, 3500, 0, 3, "He-he's a goner!"), L(2, 3500, 260, 3)}, Attrctd, Calm},
    {"w4 amulet end nobleman and servant 2 the dead mourned before", 4, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {3}},
    {"w4 amulet end nobleman and servant 3 the dead mourned before", 4, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {2}},
    {"w4 amulet end servants the nobleman mourned before", 4, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm,
     nullptr, {1}},
    {"w4 amulet end three", 4, amulet, conclusion, 0, false, {}, {}, {}, std::nullopt, Calm},

    // ------------------------------------------------------------ wave 4: the monster and the lord's room
    {"w4 monster three", 4, monster, reaction, 0, false, {}, {},
     {W(1, 1400, 0, 1, "Holy shit!"), W(2, 1400, 0, 2, "Monster!"), W(3, 1400, 0, 3, "Oh man..!")}, Panic, Panic},
    {"w4 monster nobleman and servant 2", 4, monster, reaction, 0, false, {3}, {},
     {W(1, 1400, 0, 1, "Holy shit!"), W(2, 1400, 0, 2, "Monster!")}, Panic, Panic},
    {"w4 monster nobleman and servant 3", 4, monster, reaction, 0, false, {2}, {},
     {W(1, 1400, 0, 1, "Holy shit!"), W(3, 1400, 0, 3, "Oh man..!")}, Panic, Panic},
    {"w4 monster servants", 4, monster, reaction, 0, false, {1}, {},
     {W(2, 1400, 0, 2, "Monster!"), W(3, 1400, 0, 3, "Oh man..!")}, Panic, Panic},
    {"w4 monster nobleman alone", 4, monster, reaction, 0, false, {2, 3}, {}, {W(1, 1400, 0, 1, "Holy shit!")}, Panic, Panic},
    {"w4 monster servant 2 alone", 4, monster, reaction, 0, false, {1, 3}, {}, {W(2, 1400, 0, 2, "Monster!")}, Panic, Panic},
    {"w4 monster servant 3 alone", 4, monster, reaction, 0, false, {1, 2}, {}, {W(3, 1400, 0, 3, "Oh man..!")}, Panic, Panic},
    {"w4 monster end three", 4, monster, conclusion, 0, false, {}, {},
     {L(1, 2000, 0, 1), W(2, 2000, 0, 1, "Y-yes,Boss!"), Spoken{1, 4000, 260, 2, nullptr, 1}}, Rlved, Calm},
    {"w4 monster end nobleman and servant 2 mourn 3", 4, monster, conclusion, 0, false, {}, {3},
     {L(1, 3500, 0, 1), W(2, 3500, 0, 2, "I-it's dead now!"), L(1, 3500, 260, 1)}, Rlved, Calm},
    {"w4 monster end nobleman and servant 3 mourn 2", 4, monster, conclusion, 0, false, {}, {2},
     {L(1, 3500, 0, 1), W(3, 3500, 0, 3, "I-it's dead now!"), L(1, 3500, 260, 1)}, Rlved, Calm},
    {"w4 monster end servants mourn the boss", 4, monster, conclusion, 0, false, {}, {1},
     {L(2, 3500, 0, 2), W(3, 3500, 0, 3, "I-it's dead now!"), L(2, 3500, 260, 2)}, Rlved, Calm},
    {"w4 monster end nobleman and servant 2 the dead mourned before", 4, monster, conclusion, 0, false, {}, {},
     {L(1, 3500, 0, 1), W(2, 3500, 0, 2, "I-it's dead now!"), L(1, 3500, 260, 1)}, Rlved, Calm, nullptr, {3}},
    {"w4 monster end nobleman and servant 3 the dead mourned before", 4, monster, conclusion, 0, false, {}, {},
     {L(1, 3500, 0, 1), W(3, 3500, 0, 3, "I-it's dead now!"), L(1, 3500, 260, 1)}, Rlved, Calm, nullptr, {2}},
    {"w4 monster end servants the boss mourned before", 4, monster, conclusion, 0, false, {}, {},
     {L(2, 3500, 0, 2), W(3, 3500, 0, 3, "I-it's dead now!"), L(2, 3500, 260, 2)}, Rlved, Calm, nullptr, {1}},
    {"w4 monster end nobleman alone", 4, monster, conclusion, 0, false, {2, 3}, {}, {Broken(L(1, 2000, 0, 1), 2)}, Panic, Calm},
    {"w4 monster end servant 2 alone", 4, monster, conclusion, 0, false, {1, 3}, {}, {W(2, 2000, 0, 2, "I'm not afraid!!")}, Panic, Calm},
    {"w4 monster end servant 3 alone", 4, monster, conclusion, 0, false, {1, 2}, {}, {W(3, 2000, 0, 3, "I'm not afraid!!")}, Panic, Calm},
    {"w4 lords room three", 4, lords, reaction, 0, false, {}, {},
     {L(1, 1000, 0, 0), W(2, 1000, 0, 0, "Careful Boss!"), L(3, 1000, 0, 0)}},
    {"w4 lords room nobleman and servant 2", 4, lords, reaction, 0, false, {3}, {}, {L(1, 1000, 0, 0), W(2, 1000, 0, 0, "Careful Boss!")}},
    {"w4 lords room nobleman and servant 3", 4, lords, reaction, 0, false, {2}, {}, {L(1, 1000, 0, 0), L(3, 1000, 0, 0)}},
    {"w4 lords room servants", 4, lords, reaction, 0, false, {1}, {}, {W(2, 1000, 0, 0, "Careful Boss!"), L(3, 1000, 0, 0)}},
    {"w4 lords room nobleman alone", 4, lords, reaction, 0, false, {2, 3}, {}, {L(1, 1000, 0, 0)}},
    {"w4 lords room servant 2 alone", 4, lords, reaction, 0, false, {1, 3}, {}, {W(2, 1000, 0, 0, "Careful Boss!")}},
    {"w4 lords room servant 3 alone", 4, lords, reaction, 0, false, {1, 2}, {}, {L(3, 1000, 0, 0)}},
};

// Plays one row per test. reach brings the wave to the moment the row describes and clears the ear
// just before the part that counts; the test body then compares what was heard and the statuses.
// Both methods return void, which the ASSERT macros require, so a failure inside them only leaves
// that method and the caller has to ask for it. The leading :: on ::testing is needed, because
// inside castle a plain testing names castle::testing.
class LineTableLevel1 : public LineTablePlay<Level1Test>, public ::testing::WithParamInterface<Row> {
protected:
    // A trap episode of the living in which `who` fall, and its conclusion
    // mourns them: their rooms are cleared for the rest of the wave.
    void play_mourning(const Who& who, int n) {
        // Everybody still living goes in, those about to fall included, since they have to die
        // inside this episode to be mourned by it. The trap in this room was built by reach before
        // the wave began.
        put_living_in(kPriorTrapRoom, n);
        // The deaths must not come before the trap has taken hold of the party, so the play is
        // stepped through the same stages as in reach: attracted first, then attacking. A wave
        // that gets stuck fails here with its state in the message.
        ASSERT_TRUE(play_until([&] { return all_attracted(n); }, 5000)) << wave_stand();
        // The same 1100 of lure that reach allows its trap and amulet rows before it waits for the
        // attack.
        play_for(1100);
        ASSERT_TRUE(play_until([&] { return all_attack(n); })) << wave_stand();
        // Killed between the attack and the end of the trap. Earlier, they would not have fallen
        // in a running episode; later, the conclusion would already have been chosen with them
        // alive.
        kill_now(who);
        // Ending the trap sets off the conclusion in which the survivors mourn. What they say here
        // is not compared: reach empties the ear after this method returns.
        end_trap(kPriorTrapRoom);
        // The conclusion takes its time over several lines, so the method waits for the visitors
        // to be handed back instead of counting on a fixed span.
        ASSERT_TRUE(play_until([&] { return handed_back(n); })) << wave_stand();
        // Checks the very state that the row depends on. A cleared room position shows that the
        // conclusion has dealt with this death; if one were still set, the next episode would be
        // played from a different start and the row would test another branch than its name says.
        for (int d : who) ASSERT_FALSE(gs().enemy_room_pos[d]) << "visitor " << d << " not mourned";
        // A pause after the visitors are handed back, so that the next episode doesn't start on
        // the heels of this one.
        play_for(3000);
    }
    // Works in a fixed order: open the level, put up what the row needs, start the wave, play any
    // earlier episode, kill the dead_before, and only then play the episode itself. Take "w2 trap
    // end hunter 1 mourns": hunter 3 is killed first, 1 and 2 enter the trap, 2 is killed during
    // the attack, the ear is cleared, the trap ends, and the two lines left to hear are hunter
    // 1's.
    void reach(const Row& r) {
        // The size of the whole party, not of the survivors. It is not lowered after a kill; the
        // helpers take it as the range to go over and pick out the living themselves.
        const int n = n_of(r.wave);
        // Comes before every build and summon, which need an opened level to put things into.
        open_level();
        // The test of the step keeps intro rows out: they carry trap as their meeting but 0 as
        // their card, and nothing is to be built from that.
        if (r.meet == trap && r.step != intro) {
            build(r.trap, kTrapRoom);
            // The same card goes into the second room, so that the earlier episode is of the same
            // sort as the one under test. An earlier trap with another card would not match what a
            // later row promises.
            if (r.later) build(r.trap, kPriorTrapRoom);
        }
        // Not tied to the kind of meeting: amulet and monster rows with a mourned death also need
        // a trap, because play_mourning always stages the death in one. Any card would do for the
        // death itself, and kOther keeps clear of the harvest branches.
        if (!r.mourned_before.empty()) build(kOther, kPriorTrapRoom);
        // Only monster rows get a monster, put in its room before the wave starts. The visitors
        // are sent to it later by put_living_in.
        if (r.meet == monster) summon(1, kMonsterRoom);
        // An intro is the talk at the start of the wave, so these rows take their own way of
        // starting it and leave before any episode. The other rows go through start_skipped.
        if (r.step == intro) {
            start_wave_k(r.wave);
            // Cleared right after the start and before any time is played, so that the transcript
            // holds the intro from its first line on.
            ear.clear();
            // Both signs are awaited together: the flag that the harvest has started and the skip
            // button being gone. Either one alone could hold while the talk is still on, and the
            // transcript would then be cut short.
            ASSERT_TRUE(play_until([] { return gs().blood_harvest_start && !gs().skip_button; }));
            // A little extra play after the intro, so that the statuses expected afterwards have
            // settled when the test reads them.
            play_for(500);
            return;
        }
        // What is heard from here up to the next clearing of the ear belongs to the preparation
        // and is dropped.
        start_skipped(r.wave);
        // Played with the whole party alive, because dead_before is killed further down. Only trap
        // and amulet rows ask for this, so the other arm of the choice always means the amulet
        // room.
        if (r.later) play_episode(r.meet, r.meet == trap ? kPriorTrapRoom : kPriorAmuletRoom, n);
        // Like the earlier episode, this runs before the ear is cleared, so the mourning lines
        // can't be mistaken for those of the branch under test.
        if (!r.mourned_before.empty()) play_mourning(r.mourned_before, n);
        // An ASSERT that fails inside play_mourning leaves only that method. Without this check
        // the row would go on from a half-played wave and report follow-up failures that hide the
        // first one.
        if (HasFatalFailure()) return;
        // Done outside the episode's room and after any earlier episode. "w2 trap hunter 1 alone
        // later" needs this order: all the hunters go through the first trap, then 2 and 3 die,
        // and hunter 1 meets the second trap alone.
        kill_now(r.dead_before);
        // Has to follow the kills, so that last words and lines from earlier episodes don't count.
        // For reaction rows this is the last clearing, and everything said from here on is
        // compared.
        ear.clear();
        // The lord's room and all reactions return from inside the switch. Conclusions break out
        // of it and share the wait at the bottom.
        switch (r.meet) {
            case Meet::lords_room:
                // No wait for a state here: the living are put in room 20 and are expected to
                // speak at once.
                put_living_in(20, n);
                // Longer than the 1000 that the rows give each line in this room. There is no
                // conclusion to play, so the method ends here, and these rows leave the statuses
                // unstated.
                play_for(1800);
                return;
            case Meet::monster:
                // Visitors already killed stay out, so a row with {1, 2} dead sends hunter 3 to
                // the monster alone.
                put_living_in(kMonsterRoom, n);
                // The shouts belong to the start of the fight, so the clock for them may only run
                // once the fight is on. If it never starts, the row fails here with a plain
                // message instead of with missing lines.
                ASSERT_TRUE(play_until([] { return gs().monster_battle_parallel[1]; }, 5000)) << "no fight";
                // Somewhat longer than the 1400 of each shout, so the reaction has had its time
                // before the row is judged or the fight is ended.
                play_for(1600);
                // The fight is left running for a reaction row, which is why its status afterwards
                // is Panic and not Calm.
                if (r.step == reaction) return;
                // These die while the fight is still on, so its end finds them dead in this very
                // room. That is what separates the mourning rows from those whose dead were killed
                // before they came in.
                kill_now(r.dead_during);
                // Between the kill and the end, on purpose: it drops the shouts of the reaction
                // and whatever the deaths brought, and still catches the first line of the
                // conclusion.
                ear.clear();
                end_fight();
                break;
            case Meet::trap:
            case Meet::amulet: {
                // Traps and amulets take the same path through the stages below and differ only in
                // the room and in how the episode is ended.
                const int room = r.meet == trap ? kTrapRoom : kAmuletRoom;
                put_living_in(room, n);
                // The party has to be attracted before the time of the lure is counted. Played
                // without this wait, the pause below would partly go by while the visitors are
                // still on their way.
                ASSERT_TRUE(play_until([&] { return all_attracted(n); }, 5000)) << wave_stand();
                play_for(1100);  // the lure: then they walk up
                // By the time all of them attack, the talk of the reaction is over. A waiting
                // condition suits rows of any length, from the silent ones to those with five
                // lines of 3500 each.
                ASSERT_TRUE(play_until([&] { return all_attack(n); })) << wave_stand();
                // A short margin past the change of state, so that neither the check of a reaction
                // nor the kills of a conclusion fall on the same moment as the change.
                play_for(100);
                // The visitors are still at the trap or amulet here, so these rows expect Attrctd
                // afterwards, the silent ones included.
                if (r.step == reaction) return;
                // The dead must fall after the attack has begun and before the episode ends, for
                // the conclusion picks its branch by who is left and who fell in this room. With
                // {3} hunters 1 and 2 speak three lines after a trap; with nobody fallen, all
                // three alive hold the longer talk of five.
                kill_now(r.dead_during);
                // The reaction was needed only to get here. Clearing now leaves the conclusion
                // alone in the transcript; clearing after the end could lose its opening line.
                ear.clear();
                // Each kind has its own way to end, and each leads to its own conclusion: with the
                // couple alive, a first trap ends in three lines and an amulet in none.
                if (r.meet == trap) end_trap(room);
                else end_amulet(room);
                break;
            }
        }
        // Reached by conclusion rows alone. Being handed back marks the end of the handler,
        // whether it spoke or not, so a silent branch is given as fair a chance to be heard as a
        // talking one, and the status afterwards is read only when the handler is done.
        ASSERT_TRUE(play_until([&] { return handed_back(n); })) << wave_stand();
    }
};

// One case per row. The order matters: the scene is played first, the transcript is taken once it
// is complete, and the checks then only read, so that one failing check still lets the others
// report.
TEST_P(LineTableLevel1, SaysWhatTheBranchSays) {
    const Row& r = GetParam();
    // Skipping returns from the test body at once, before the level is opened, and the reason
    // shows up in the report.
    if (r.unreachable) GTEST_SKIP() << r.unreachable;
    reach(r);
    // A failed ASSERT in reach returns here as if nothing had happened. Comparing the lines of a
    // scene that was never reached would only add noise to the real failure.
    if (HasFatalFailure()) return;
    // The trace holds until the end of the body, so every failed comparison below, of lines or of
    // statuses, is printed with all that was heard.
    SCOPED_TRACE(ear.transcript());
    // The dead's last words are theirs, not the branch's.
    expect_said(ear, r.said, living(n_of(r.wave)));
    // Looks at the statuses noted while the lines were spoken, not at the present ones. In "w1
    // trap end pair first" the speakers are Rlved during the talk although they are Calm by the
    // time this runs.
    expect_statuses(ear, r.during);
    // Guards the comparison: an empty optional is not equal to any status, so without the check
    // each lord's room row would fail on every visitor it looks at.
    if (r.after) {
        // The list is taken after the scene, so visitors killed on the way are left out and only
        // the survivors must have the status. Failures name the visitor, and the loop goes on to
        // the next one, since EXPECT doesn't return.
        for (int i : living(n_of(r.wave))) EXPECT_EQ(gs().enemy_status[i], r.after) << "visitor " << i << " after";
    }
}

// The row names contain spaces, which googletest doesn't accept in the name of a case, so each is
// passed through case_name_of. Without the generator the cases would be numbered, and adding a row
// in the middle would rename all those after it.
INSTANTIATE_TEST_SUITE_P(Rows, LineTableLevel1, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(info.param.name); });

}  // namespace
}  // namespace castle::testing
