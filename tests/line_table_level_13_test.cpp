// Level 13's lines, branch by branch: every row is one branch of one handler
// (or an intro), reached by playing the wave, and states what is said there:
// speaker, time, wrap, how many lines the player reads, the timer's slot,
// the name a line must carry, and the statuses the speakers take while they
// talk and after.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level13_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/played_lines.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;
using Lines = std::vector<Spoken>;

// Plays one wave per table row through the level 13 fixture and compares what was heard with that
// row. The fields of a row work as a script: `reach` lays the traps, opens the level, plays an
// earlier episode if the row needs one, kills whoever must be dead and stops at the moment the row
// is about. The test body then hands the row's lines and statuses to `expect_row`. Everything runs
// on the game state behind `gs()` and on `ear`, which is cleared shortly before the part under
// test, so the order of kills, clears and waits decides which lines a row sees.
enum class Meet { intro, trap, amulet, monster, lords_room };
// The two halves of an episode. A reaction row stops while the group is still in the room with the
// episode open; a conclusion row goes on to end the trap, amulet or fight and waits until the
// group is handed back. Intro and lord's room rows never look at this value and carry `reaction`
// as a filler.
enum class Step { reaction, conclusion };
// Two cards are enough for the table because its trap reactions differ between blood harvest and
// the other card: in wave 1, speaker 2 alone says one line wrapped at 240 for `kOther`, but two
// unwrapped lines for a first `kHarvest`. `kOther` is also the card of the earlier trap in rows
// with `mourned`.
constexpr int kOther = 2, kHarvest = 10;  // trap cards: killer pendulum, blood harvest

// One script and its expected result. Rows are filled by position, so the order of the fields is
// part of the table: a field added in the middle shifts the values after it in every row, while
// one added at the end with a default leaves them as they are. It must stay an aggregate, without
// constructors, for the brace lists to work.
struct Row {
    // Also becomes the test's name through `case_name_of`, so two rows must not end up with the
    // same text: GoogleTest wants the names within a suite to be unique.
    const char* name;
    // Runs from 1 to 4. It selects the wave to play and also the group: three members in waves 1
    // to 3, only speaker 1 in wave 4.
    int wave;
    // Chooses the path through `reach`: intros return early, the monster and the lord's room have
    // cases of their own, and traps and amulets share the default case.
    Meet meet;
    // Read only in the monster, trap and amulet paths, where it decides whether `reach` returns
    // early or plays the ending too.
    Step step = Step::reaction;
    // Read only when `meet` is `trap`; the other rows write 0 here and no trap is laid from it.
    // The earlier trap of a `mourned` row does not use it either, since that one is laid with
    // `kOther`.
    int trap = kOther;   // the trap's card, for trap rows
    // Makes `reach` play a full trap or amulet episode in the prior room first, with the same card
    // for traps. Only trap and amulet rows set it, and none of them sets `mourned` as well,
    // because both would claim `kPriorTrapRoom`.
    bool later = false;  // an episode of the same sort came first in the wave, all alive
    // Killed after any earlier episode and before the group is put into the room under test, so
    // these members never enter it. This is what separates "alone goes on" from "laments": with
    // {2, 3} here, speaker 1 ends a wave 1 trap with one line of 2000, and with {2, 3} in
    // `dead_during` he says two lines of 3500.
    Who dead_before;     // dead before the episode, elsewhere
    // These members do enter the room and are killed after the reaction, just before the episode
    // is ended. Reaction rows return before this list is read, so filling it there would have no
    // effect.
    Who dead_during;     // killed in the episode's room before its end
    // Killed in an earlier trap episode that is played to its end, so the survivors have had their
    // conclusion for them before the row's own episode starts. After that a trap or amulet
    // conclusion lists no lines, while a monster conclusion still lists the same ones as for a
    // death in the fight.
    Who mourned;         // killed at an earlier trap of the wave and mourned there
    // In the order they are spoken, counting only what is heard after the last `ear.clear()`. An
    // empty list is a result in its own right: it stands for a branch that stays silent, as when a
    // lone member meets an amulet.
    Lines said;
    // Left as `any` in every row without lines, since there is no speaker whose status could be
    // named, and in the lord's room rows too.
    std::optional<Status> during;  // the speakers', while they speak
    // For a reaction this is the status with the episode still open, such as Attrctd at a trap or
    // Panic at the monster. For a conclusion it is the status after the hand-back, which is Calm
    // throughout the table.
    std::optional<Status> after;   // the living's, once the handler is done
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// `Row`. Without it a failing case would show its parameter as a dump of raw bytes instead of the
// row's name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Short names keep a row on one line. They are declared after `Row`, which is why the default
// values inside the struct use the full `Step::reaction` form.
constexpr auto Calm = Status::Calm, Attrctd = Status::Attrctd, Rlved = Status::Rlved, Panic = Status::Panic;
// Mind the two meanings of `trap`: the bare name is the kind of meeting, while `r.trap` is the
// number of a card. In `r.meet == trap` it is the constant that is compared.
constexpr auto intro = Meet::intro, trap = Meet::trap, amulet = Meet::amulet, monster = Meet::monster,
               lords = Meet::lords_room;
constexpr auto reaction = Step::reaction, conclusion = Step::conclusion;
// An empty optional, which names no status at all. It is not the same as Calm: a row uses it where
// it makes no statement about the status. Leaving out the last two fields has the same effect, as
// the wave 4 lord's room row does.
const std::optional<Status> any;

// A line: speaker, time, wrap (0: none), the slot that keeps its timer
// (-1: kept nowhere); read on one line when unwrapped, as the words make it
// when wrapped; `has`: a name ("{k}") it must carry.
Spoken L(int who, double ms, double wrap, int slot, const char* has = nullptr) {
    // The count of read lines follows from the wrap, so rows don't state it: `L(1, 3500, 0, 1)`
    // gives a count of 1, and `L(2, 4500, 280, 3)` gives 0, which leaves the count to the words.
    // Comparing a double with 0 is exact here because the rows pass literal values. `has` stays
    // null unless the line must carry a name, as "{2}" does in the wave 2 laments.
    return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, nullptr, slot, has};
}

// Read a row as a script followed by its result. In "w1 trap end 1 and 2 mourn 3" nobody is dead
// beforehand, 3 is killed in the room, then 1 and 2 speak for 3500 each, both with their timer in
// slot 2, and the status goes from Attrctd to Calm. The slot need not match the speaker, so it has
// to be written out for each line. Moving the 3 one list further, to `mourned`, gives the "3
// mourned before" row with no lines. The waves look alike but differ in wraps, times and names, so
// a row copied to another wave needs its values checked.
const Row rows[] = {
    // ---------------------------------------------------------------- the intros
    {"w1 intro", 1, intro, reaction, 0, false, {}, {}, {},
     {L(1, 3500, 0, 1), L(2, 4500, 280, 3), L(3, 4500, 240, 1), L(1, 4500, 240, 1), L(2, 4500, 240, 2),
      L(2, 3500, 0, 1), L(1, 4500, 240, 1), L(1, 3500, 0, 1)},
     Calm, Calm},
    {"w2 intro", 2, intro, reaction, 0, false, {}, {}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Calm, Calm},
    {"w3 intro", 3, intro, reaction, 0, false, {}, {}, {},
     {L(1, 4500, 240, 1), L(3, 4500, 240, 1), L(1, 3500, 240, 1), L(1, 3500, 0, 1)}, Calm, Calm},
    {"w4 intro", 4, intro, reaction, 0, false, {}, {}, {}, {L(1, 4500, 0, 1), L(1, 3500, 0, 1)}, Calm, Calm},

    // ---------------------------------------------------------------- wave 1: trap reactions
    {"w1 trap 2 alone first", 1, trap, reaction, kOther, false, {1, 3}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w1 trap 2 alone later", 1, trap, reaction, kOther, true, {1, 3}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w1 trap 2 alone harvest first", 1, trap, reaction, kHarvest, false, {1, 3}, {}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap 2 alone harvest later", 1, trap, reaction, kHarvest, true, {1, 3}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap 3 alone first", 1, trap, reaction, kOther, false, {1, 2}, {}, {}, {L(3, 3500, 240, 3)}, Attrctd, Attrctd},
    {"w1 trap 3 alone later", 1, trap, reaction, kOther, true, {1, 2}, {}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w1 trap 3 alone harvest first", 1, trap, reaction, kHarvest, false, {1, 2}, {}, {}, {L(3, 3500, 240, 3)}, Attrctd, Attrctd},
    {"w1 trap 3 alone harvest later", 1, trap, reaction, kHarvest, true, {1, 2}, {}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w1 trap 1 alone first", 1, trap, reaction, kOther, false, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 alone later", 1, trap, reaction, kOther, true, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 alone harvest first", 1, trap, reaction, kHarvest, false, {2, 3}, {}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 alone harvest later", 1, trap, reaction, kHarvest, true, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 and 2 first", 1, trap, reaction, kOther, false, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 and 2 later", 1, trap, reaction, kOther, true, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 and 2 harvest first", 1, trap, reaction, kHarvest, false, {3}, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap 1 and 2 harvest later", 1, trap, reaction, kHarvest, true, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 and 3 first", 1, trap, reaction, kOther, false, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 and 3 later", 1, trap, reaction, kOther, true, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 1 and 3 harvest first", 1, trap, reaction, kHarvest, false, {2}, {}, {}, {L(1, 3500, 0, 1), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w1 trap 1 and 3 harvest later", 1, trap, reaction, kHarvest, true, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap 2 and 3 first", 1, trap, reaction, kOther, false, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap 2 and 3 later", 1, trap, reaction, kOther, true, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap 2 and 3 harvest first", 1, trap, reaction, kHarvest, false, {1}, {}, {}, {L(2, 3500, 0, 2), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w1 trap 2 and 3 harvest later", 1, trap, reaction, kHarvest, true, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap trio first", 1, trap, reaction, kOther, false, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap trio later", 1, trap, reaction, kOther, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap trio harvest first", 1, trap, reaction, kHarvest, false, {}, {}, {}, {L(1, 3500, 240, 1), L(2, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w1 trap trio harvest later", 1, trap, reaction, kHarvest, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    // ---------------------------------------------------------------- wave 1: trap conclusions
    {"w1 trap end trio first", 1, trap, conclusion, kOther, false, {}, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 0, 2)}, Attrctd, Calm},
    {"w1 trap end trio later", 1, trap, conclusion, kOther, true, {}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w1 trap end 1 laments", 1, trap, conclusion, kOther, false, {}, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w1 trap end 1 alone goes on", 1, trap, conclusion, kOther, false, {2, 3}, {}, {}, {L(1, 2000, 0, 1)}, Calm, Calm},
    {"w1 trap end 2 laments", 1, trap, conclusion, kOther, false, {}, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 260, 2)}, Attrctd, Calm},
    {"w1 trap end 2 alone goes on", 1, trap, conclusion, kOther, false, {1, 3}, {}, {}, {L(2, 2000, 0, 2)}, Calm, Calm},
    {"w1 trap end 3 laments", 1, trap, conclusion, kOther, false, {}, {1, 2}, {}, {L(3, 3500, 0, 3), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w1 trap end 3 alone goes on", 1, trap, conclusion, kOther, false, {1, 2}, {}, {}, {L(3, 2000, 0, 3)}, Calm, Calm},
    {"w1 trap end 1 and 2 mourn 3", 1, trap, conclusion, kOther, false, {}, {3}, {}, {L(1, 3500, 0, 2), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w1 trap end 1 and 2 3 mourned before", 1, trap, conclusion, kOther, false, {}, {}, {3}, {}, any, Calm},
    {"w1 trap end 1 and 3 mourn 2", 1, trap, conclusion, kOther, false, {}, {2}, {}, {L(1, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w1 trap end 1 and 3 2 mourned before", 1, trap, conclusion, kOther, false, {}, {}, {2}, {}, any, Calm},
    {"w1 trap end 2 and 3 mourn 1", 1, trap, conclusion, kOther, false, {}, {1}, {}, {L(2, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w1 trap end 2 and 3 1 mourned before", 1, trap, conclusion, kOther, false, {}, {}, {1}, {}, any, Calm},
    // ---------------------------------------------------------------- wave 1: amulets
    {"w1 amulet 1 alone", 1, amulet, reaction, 0, false, {2, 3}, {}, {}, {}, any, Attrctd},
    {"w1 amulet 2 alone", 1, amulet, reaction, 0, false, {1, 3}, {}, {}, {}, any, Attrctd},
    {"w1 amulet 3 alone", 1, amulet, reaction, 0, false, {1, 2}, {}, {}, {}, any, Attrctd},
    {"w1 amulet 1 and 2 first", 1, amulet, reaction, 0, false, {3}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w1 amulet 1 and 3 first", 1, amulet, reaction, 0, false, {2}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w1 amulet 2 and 3 first", 1, amulet, reaction, 0, false, {1}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w1 amulet 1 and 2 further", 1, amulet, reaction, 0, true, {3}, {}, {}, {}, any, Attrctd},
    {"w1 amulet trio first", 1, amulet, reaction, 0, false, {}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w1 amulet trio further", 1, amulet, reaction, 0, true, {}, {}, {}, {}, any, Attrctd},
    {"w1 amulet end trio", 1, amulet, conclusion, 0, false, {}, {}, {}, {}, any, Calm},
    {"w1 amulet end 1 alone others died elsewhere", 1, amulet, conclusion, 0, false, {2, 3}, {}, {}, {}, any, Calm},
    {"w1 amulet end 1 laments", 1, amulet, conclusion, 0, false, {}, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w1 amulet end 2 alone others died elsewhere", 1, amulet, conclusion, 0, false, {1, 3}, {}, {}, {}, any, Calm},
    {"w1 amulet end 2 laments", 1, amulet, conclusion, 0, false, {}, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w1 amulet end 3 alone others died elsewhere", 1, amulet, conclusion, 0, false, {1, 2}, {}, {}, {}, any, Calm},
    {"w1 amulet end 3 laments", 1, amulet, conclusion, 0, false, {}, {1, 2}, {}, {L(3, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w1 amulet end 1 and 2 mourn 3", 1, amulet, conclusion, 0, false, {}, {3}, {}, {L(1, 3500, 0, 2), L(2, 3500, 0, 2), L(1, 3500, 240, 2)}, Attrctd, Calm},
    {"w1 amulet end 1 and 2 3 mourned before", 1, amulet, conclusion, 0, false, {}, {}, {3}, {}, any, Calm},
    {"w1 amulet end 1 and 3 mourn 2", 1, amulet, conclusion, 0, false, {}, {2}, {}, {L(1, 3500, 0, 3), L(3, 3500, 0, 3), L(1, 3500, 240, 3)}, Attrctd, Calm},
    {"w1 amulet end 1 and 3 2 mourned before", 1, amulet, conclusion, 0, false, {}, {}, {2}, {}, any, Calm},
    {"w1 amulet end 2 and 3 mourn 1", 1, amulet, conclusion, 0, false, {}, {1}, {}, {L(2, 3500, 0, 3), L(3, 3500, 0, 3), L(2, 3500, 240, 3)}, Attrctd, Calm},
    {"w1 amulet end 2 and 3 1 mourned before", 1, amulet, conclusion, 0, false, {}, {}, {1}, {}, any, Calm},
    // ---------------------------------------------------------------- wave 1: the monster and the lord's room
    {"w1 monster trio", 1, monster, reaction, 0, false, {}, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w1 monster 1 and 2", 1, monster, reaction, 0, false, {3}, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w1 monster 1 and 3", 1, monster, reaction, 0, false, {2}, {}, {}, {L(1, 1400, 0, 1), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w1 monster 2 and 3", 1, monster, reaction, 0, false, {1}, {}, {}, {L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w1 monster 1 alone", 1, monster, reaction, 0, false, {2, 3}, {}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w1 monster 2 alone", 1, monster, reaction, 0, false, {1, 3}, {}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w1 monster 3 alone", 1, monster, reaction, 0, false, {1, 2}, {}, {}, {L(3, 1400, 0, 3)}, Panic, Panic},
    {"w1 monster end trio", 1, monster, conclusion, 0, false, {}, {}, {}, {L(1, 2000, 0, 1), L(2, 2000, 0, 1)}, Rlved, Calm},
    {"w1 monster end 1 and 2 over 3", 1, monster, conclusion, 0, false, {}, {3}, {}, {L(1, 3500, 260, 1), L(2, 3500, 0, 2)}, Rlved, Calm},
    {"w1 monster end 1 and 2 3 mourned before", 1, monster, conclusion, 0, false, {}, {}, {3}, {L(1, 3500, 260, 1), L(2, 3500, 0, 2)}, Rlved, Calm},
    {"w1 monster end 1 and 3 over 2", 1, monster, conclusion, 0, false, {}, {2}, {}, {L(1, 3500, 260, 1), L(3, 3500, 0, 3)}, Rlved, Calm},
    {"w1 monster end 1 and 3 2 mourned before", 1, monster, conclusion, 0, false, {}, {}, {2}, {L(1, 3500, 260, 1), L(3, 3500, 0, 3)}, Rlved, Calm},
    {"w1 monster end 2 and 3 over 1", 1, monster, conclusion, 0, false, {}, {1}, {}, {L(2, 3500, 260, 2), L(3, 3500, 0, 3)}, Rlved, Calm},
    {"w1 monster end 2 and 3 1 mourned before", 1, monster, conclusion, 0, false, {}, {}, {1}, {L(2, 3500, 260, 2), L(3, 3500, 0, 3)}, Rlved, Calm},
    {"w1 monster end 1 alone", 1, monster, conclusion, 0, false, {2, 3}, {}, {}, {L(1, 2000, 240, 1)}, Panic, Calm},
    {"w1 monster end 2 alone", 1, monster, conclusion, 0, false, {1, 3}, {}, {}, {L(2, 2000, 240, 2)}, Panic, Calm},
    {"w1 monster end 3 alone", 1, monster, conclusion, 0, false, {1, 2}, {}, {}, {L(3, 2000, 240, 3)}, Panic, Calm},
    {"w1 lords room trio", 1, lords, reaction, 0, false, {}, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1)}, any, any},
    {"w1 lords room 2 and 3", 1, lords, reaction, 0, false, {1}, {}, {}, {L(2, 1000, 0, -1), L(3, 1000, 0, -1)}, any, any},
    {"w1 lords room 1 alone", 1, lords, reaction, 0, false, {2, 3}, {}, {}, {L(1, 1000, 0, -1)}, any, any},
    // ---------------------------------------------------------------- wave 2: trap reactions
    {"w2 trap 2 alone first", 2, trap, reaction, kOther, false, {1, 3}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w2 trap 2 alone later", 2, trap, reaction, kOther, true, {1, 3}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w2 trap 2 alone harvest first", 2, trap, reaction, kHarvest, false, {1, 3}, {}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap 2 alone harvest later", 2, trap, reaction, kHarvest, true, {1, 3}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap 3 alone first", 2, trap, reaction, kOther, false, {1, 2}, {}, {}, {L(3, 3500, 240, 3)}, Attrctd, Attrctd},
    {"w2 trap 3 alone later", 2, trap, reaction, kOther, true, {1, 2}, {}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap 3 alone harvest first", 2, trap, reaction, kHarvest, false, {1, 2}, {}, {}, {L(3, 3500, 240, 3)}, Attrctd, Attrctd},
    {"w2 trap 3 alone harvest later", 2, trap, reaction, kHarvest, true, {1, 2}, {}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap 1 alone first", 2, trap, reaction, kOther, false, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 alone later", 2, trap, reaction, kOther, true, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 alone harvest first", 2, trap, reaction, kHarvest, false, {2, 3}, {}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 alone harvest later", 2, trap, reaction, kHarvest, true, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 and 2 first", 2, trap, reaction, kOther, false, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 and 2 later", 2, trap, reaction, kOther, true, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 and 2 harvest first", 2, trap, reaction, kHarvest, false, {3}, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap 1 and 2 harvest later", 2, trap, reaction, kHarvest, true, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 and 3 first", 2, trap, reaction, kOther, false, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 and 3 later", 2, trap, reaction, kOther, true, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 1 and 3 harvest first", 2, trap, reaction, kHarvest, false, {2}, {}, {}, {L(1, 3500, 0, 1), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap 1 and 3 harvest later", 2, trap, reaction, kHarvest, true, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap 2 and 3 first", 2, trap, reaction, kOther, false, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap 2 and 3 later", 2, trap, reaction, kOther, true, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap 2 and 3 harvest first", 2, trap, reaction, kHarvest, false, {1}, {}, {}, {L(2, 3500, 0, 2), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap 2 and 3 harvest later", 2, trap, reaction, kHarvest, true, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap trio first", 2, trap, reaction, kOther, false, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap trio later", 2, trap, reaction, kOther, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap trio harvest first", 2, trap, reaction, kHarvest, false, {}, {}, {}, {L(1, 3500, 240, 1), L(2, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w2 trap trio harvest later", 2, trap, reaction, kHarvest, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    // ---------------------------------------------------------------- wave 2: trap conclusions
    {"w2 trap end trio first", 2, trap, conclusion, kOther, false, {}, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w2 trap end trio later", 2, trap, conclusion, kOther, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Calm},
    {"w2 trap end 1 laments", 2, trap, conclusion, kOther, false, {}, {2, 3}, {}, {L(1, 3500, 0, 1, "{2}"), L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w2 trap end 1 alone goes on", 2, trap, conclusion, kOther, false, {2, 3}, {}, {}, {L(1, 2000, 0, 1)}, Calm, Calm},
    {"w2 trap end 2 laments", 2, trap, conclusion, kOther, false, {}, {1, 3}, {}, {L(2, 3500, 0, 2, "{1}"), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w2 trap end 2 alone goes on", 2, trap, conclusion, kOther, false, {1, 3}, {}, {}, {L(2, 2000, 0, 2)}, Calm, Calm},
    {"w2 trap end 3 laments", 2, trap, conclusion, kOther, false, {}, {1, 2}, {}, {L(3, 3500, 0, 3, "{1}"), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w2 trap end 3 alone goes on", 2, trap, conclusion, kOther, false, {1, 2}, {}, {}, {L(3, 2000, 0, 3)}, Calm, Calm},
    {"w2 trap end 1 and 2 mourn 3", 2, trap, conclusion, kOther, false, {}, {3}, {}, {L(1, 3500, 0, 2), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w2 trap end 1 and 2 3 mourned before", 2, trap, conclusion, kOther, false, {}, {}, {3}, {}, any, Calm},
    {"w2 trap end 1 and 3 mourn 2", 2, trap, conclusion, kOther, false, {}, {2}, {}, {L(1, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w2 trap end 1 and 3 2 mourned before", 2, trap, conclusion, kOther, false, {}, {}, {2}, {}, any, Calm},
    {"w2 trap end 2 and 3 mourn 1", 2, trap, conclusion, kOther, false, {}, {1}, {}, {L(2, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w2 trap end 2 and 3 1 mourned before", 2, trap, conclusion, kOther, false, {}, {}, {1}, {}, any, Calm},
    // ---------------------------------------------------------------- wave 2: amulets
    {"w2 amulet 1 alone", 2, amulet, reaction, 0, false, {2, 3}, {}, {}, {}, any, Attrctd},
    {"w2 amulet 2 alone", 2, amulet, reaction, 0, false, {1, 3}, {}, {}, {}, any, Attrctd},
    {"w2 amulet 3 alone", 2, amulet, reaction, 0, false, {1, 2}, {}, {}, {}, any, Attrctd},
    {"w2 amulet 1 and 2 first", 2, amulet, reaction, 0, false, {3}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet 1 and 3 first", 2, amulet, reaction, 0, false, {2}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet 2 and 3 first", 2, amulet, reaction, 0, false, {1}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w2 amulet 1 and 2 further", 2, amulet, reaction, 0, true, {3}, {}, {}, {}, any, Attrctd},
    {"w2 amulet trio first", 2, amulet, reaction, 0, false, {}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet trio further", 2, amulet, reaction, 0, true, {}, {}, {}, {}, any, Attrctd},
    {"w2 amulet end trio", 2, amulet, conclusion, 0, false, {}, {}, {}, {}, any, Calm},
    {"w2 amulet end 1 alone others died elsewhere", 2, amulet, conclusion, 0, false, {2, 3}, {}, {}, {}, any, Calm},
    {"w2 amulet end 1 laments", 2, amulet, conclusion, 0, false, {}, {2, 3}, {}, {L(1, 3500, 0, 1, "{2}"), L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w2 amulet end 2 alone others died elsewhere", 2, amulet, conclusion, 0, false, {1, 3}, {}, {}, {}, any, Calm},
    {"w2 amulet end 2 laments", 2, amulet, conclusion, 0, false, {}, {1, 3}, {}, {L(2, 3500, 0, 2, "{1}"), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w2 amulet end 3 alone others died elsewhere", 2, amulet, conclusion, 0, false, {1, 2}, {}, {}, {}, any, Calm},
    {"w2 amulet end 3 laments", 2, amulet, conclusion, 0, false, {}, {1, 2}, {}, {L(3, 3500, 0, 3, "{1}"), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w2 amulet end 1 and 2 mourn 3", 2, amulet, conclusion, 0, false, {}, {3}, {}, {L(1, 3500, 0, 2, "{3}"), L(2, 3500, 0, 2), L(1, 3500, 240, 2)}, Attrctd, Calm},
    {"w2 amulet end 1 and 2 3 mourned before", 2, amulet, conclusion, 0, false, {}, {}, {3}, {}, any, Calm},
    {"w2 amulet end 1 and 3 mourn 2", 2, amulet, conclusion, 0, false, {}, {2}, {}, {L(1, 3500, 0, 3, "{2}"), L(3, 3500, 0, 3), L(1, 3500, 240, 3)}, Attrctd, Calm},
    {"w2 amulet end 1 and 3 2 mourned before", 2, amulet, conclusion, 0, false, {}, {}, {2}, {}, any, Calm},
    {"w2 amulet end 2 and 3 mourn 1", 2, amulet, conclusion, 0, false, {}, {1}, {}, {L(2, 3500, 0, 3, "{1}"), L(3, 3500, 0, 3), L(2, 3500, 240, 3)}, Attrctd, Calm},
    {"w2 amulet end 2 and 3 1 mourned before", 2, amulet, conclusion, 0, false, {}, {}, {1}, {}, any, Calm},
    // ---------------------------------------------------------------- wave 2: the monster and the lord's room
    {"w2 monster trio", 2, monster, reaction, 0, false, {}, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w2 monster 1 and 2", 2, monster, reaction, 0, false, {3}, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster 1 and 3", 2, monster, reaction, 0, false, {2}, {}, {}, {L(1, 1400, 0, 1), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w2 monster 2 and 3", 2, monster, reaction, 0, false, {1}, {}, {}, {L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w2 monster 1 alone", 2, monster, reaction, 0, false, {2, 3}, {}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w2 monster 2 alone", 2, monster, reaction, 0, false, {1, 3}, {}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster 3 alone", 2, monster, reaction, 0, false, {1, 2}, {}, {}, {L(3, 1400, 0, 3)}, Panic, Panic},
    {"w2 monster end trio", 2, monster, conclusion, 0, false, {}, {}, {}, {L(1, 2000, 0, 1), L(2, 2000, 0, 1)}, Rlved, Calm},
    {"w2 monster end 1 and 2 over 3", 2, monster, conclusion, 0, false, {}, {3}, {}, {L(1, 3500, 0, 1, "{3}"), L(2, 3500, 240, 2)}, Rlved, Calm},
    {"w2 monster end 1 and 2 3 mourned before", 2, monster, conclusion, 0, false, {}, {}, {3}, {L(1, 3500, 0, 1, "{3}"), L(2, 3500, 240, 2)}, Rlved, Calm},
    {"w2 monster end 1 and 3 over 2", 2, monster, conclusion, 0, false, {}, {2}, {}, {L(1, 3500, 0, 1, "{2}"), L(3, 3500, 240, 3)}, Rlved, Calm},
    {"w2 monster end 1 and 3 2 mourned before", 2, monster, conclusion, 0, false, {}, {}, {2}, {L(1, 3500, 0, 1, "{2}"), L(3, 3500, 240, 3)}, Rlved, Calm},
    {"w2 monster end 2 and 3 over 1", 2, monster, conclusion, 0, false, {}, {1}, {}, {L(2, 3500, 0, 2, "{1}"), L(3, 3500, 240, 3)}, Rlved, Calm},
    {"w2 monster end 2 and 3 1 mourned before", 2, monster, conclusion, 0, false, {}, {}, {1}, {L(2, 3500, 0, 2, "{1}"), L(3, 3500, 240, 3)}, Rlved, Calm},
    {"w2 monster end 1 alone", 2, monster, conclusion, 0, false, {2, 3}, {}, {}, {L(1, 2000, 0, 1)}, Panic, Calm},
    {"w2 monster end 2 alone", 2, monster, conclusion, 0, false, {1, 3}, {}, {}, {L(2, 2000, 0, 2)}, Panic, Calm},
    {"w2 monster end 3 alone", 2, monster, conclusion, 0, false, {1, 2}, {}, {}, {L(3, 2000, 0, 3)}, Panic, Calm},
    {"w2 lords room trio", 2, lords, reaction, 0, false, {}, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1)}, any, any},
    {"w2 lords room 2 and 3", 2, lords, reaction, 0, false, {1}, {}, {}, {L(2, 1000, 0, -1), L(3, 1000, 0, -1)}, any, any},
    {"w2 lords room 1 alone", 2, lords, reaction, 0, false, {2, 3}, {}, {}, {L(1, 1000, 0, -1)}, any, any},
    // ---------------------------------------------------------------- wave 3: trap reactions
    {"w3 trap 2 alone first", 3, trap, reaction, kOther, false, {1, 3}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w3 trap 2 alone later", 3, trap, reaction, kOther, true, {1, 3}, {}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w3 trap 2 alone harvest first", 3, trap, reaction, kHarvest, false, {1, 3}, {}, {}, {L(2, 3500, 0, 2), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap 2 alone harvest later", 3, trap, reaction, kHarvest, true, {1, 3}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap 3 alone first", 3, trap, reaction, kOther, false, {1, 2}, {}, {}, {L(3, 3500, 240, 3)}, Attrctd, Attrctd},
    {"w3 trap 3 alone later", 3, trap, reaction, kOther, true, {1, 2}, {}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap 3 alone harvest first", 3, trap, reaction, kHarvest, false, {1, 2}, {}, {}, {L(3, 3500, 240, 3)}, Attrctd, Attrctd},
    {"w3 trap 3 alone harvest later", 3, trap, reaction, kHarvest, true, {1, 2}, {}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap 1 alone first", 3, trap, reaction, kOther, false, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 alone later", 3, trap, reaction, kOther, true, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 alone harvest first", 3, trap, reaction, kHarvest, false, {2, 3}, {}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 alone harvest later", 3, trap, reaction, kHarvest, true, {2, 3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 and 2 first", 3, trap, reaction, kOther, false, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 and 2 later", 3, trap, reaction, kOther, true, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 and 2 harvest first", 3, trap, reaction, kHarvest, false, {3}, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap 1 and 2 harvest later", 3, trap, reaction, kHarvest, true, {3}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 and 3 first", 3, trap, reaction, kOther, false, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 and 3 later", 3, trap, reaction, kOther, true, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 1 and 3 harvest first", 3, trap, reaction, kHarvest, false, {2}, {}, {}, {L(1, 3500, 0, 1), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap 1 and 3 harvest later", 3, trap, reaction, kHarvest, true, {2}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap 2 and 3 first", 3, trap, reaction, kOther, false, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap 2 and 3 later", 3, trap, reaction, kOther, true, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap 2 and 3 harvest first", 3, trap, reaction, kHarvest, false, {1}, {}, {}, {L(2, 3500, 0, 2), L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap 2 and 3 harvest later", 3, trap, reaction, kHarvest, true, {1}, {}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 trap trio first", 3, trap, reaction, kOther, false, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap trio later", 3, trap, reaction, kOther, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 trap trio harvest first", 3, trap, reaction, kHarvest, false, {}, {}, {}, {L(1, 3500, 0, 1), L(2, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 trap trio harvest later", 3, trap, reaction, kHarvest, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    // ---------------------------------------------------------------- wave 3: trap conclusions
    {"w3 trap end trio first", 3, trap, conclusion, kOther, false, {}, {}, {}, {L(1, 3500, 240, 1), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w3 trap end trio later", 3, trap, conclusion, kOther, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Calm},
    {"w3 trap end 1 laments", 3, trap, conclusion, kOther, false, {}, {2, 3}, {}, {L(1, 3500, 0, 1), L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w3 trap end 1 alone goes on", 3, trap, conclusion, kOther, false, {2, 3}, {}, {}, {L(1, 2000, 0, 1)}, Calm, Calm},
    {"w3 trap end 2 laments", 3, trap, conclusion, kOther, false, {}, {1, 3}, {}, {L(2, 3500, 0, 2), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w3 trap end 2 alone goes on", 3, trap, conclusion, kOther, false, {1, 3}, {}, {}, {L(2, 2000, 0, 2)}, Calm, Calm},
    {"w3 trap end 3 laments", 3, trap, conclusion, kOther, false, {}, {1, 2}, {}, {L(3, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w3 trap end 3 alone goes on", 3, trap, conclusion, kOther, false, {1, 2}, {}, {}, {L(3, 2000, 0, 3)}, Calm, Calm},
    {"w3 trap end 1 and 2 mourn 3", 3, trap, conclusion, kOther, false, {}, {3}, {}, {L(1, 3500, 0, 2), L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w3 trap end 1 and 2 3 mourned before", 3, trap, conclusion, kOther, false, {}, {}, {3}, {}, any, Calm},
    {"w3 trap end 1 and 3 mourn 2", 3, trap, conclusion, kOther, false, {}, {2}, {}, {L(1, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w3 trap end 1 and 3 2 mourned before", 3, trap, conclusion, kOther, false, {}, {}, {2}, {}, any, Calm},
    {"w3 trap end 2 and 3 mourn 1", 3, trap, conclusion, kOther, false, {}, {1}, {}, {L(2, 3500, 0, 3), L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w3 trap end 2 and 3 1 mourned before", 3, trap, conclusion, kOther, false, {}, {}, {1}, {}, any, Calm},
    // ---------------------------------------------------------------- wave 3: amulets
    {"w3 amulet 1 alone", 3, amulet, reaction, 0, false, {2, 3}, {}, {}, {}, any, Attrctd},
    {"w3 amulet 2 alone", 3, amulet, reaction, 0, false, {1, 3}, {}, {}, {}, any, Attrctd},
    {"w3 amulet 3 alone", 3, amulet, reaction, 0, false, {1, 2}, {}, {}, {}, any, Attrctd},
    {"w3 amulet 1 and 2 first", 3, amulet, reaction, 0, false, {3}, {}, {}, {L(1, 4500, 240, 1)}, Attrctd, Attrctd},
    {"w3 amulet 1 and 3 first", 3, amulet, reaction, 0, false, {2}, {}, {}, {L(1, 4500, 240, 1)}, Attrctd, Attrctd},
    {"w3 amulet 2 and 3 first", 3, amulet, reaction, 0, false, {1}, {}, {}, {L(2, 4500, 240, 2)}, Attrctd, Attrctd},
    {"w3 amulet 1 and 2 further", 3, amulet, reaction, 0, true, {3}, {}, {}, {}, any, Attrctd},
    {"w3 amulet trio first", 3, amulet, reaction, 0, false, {}, {}, {}, {L(1, 4500, 240, 1)}, Attrctd, Attrctd},
    {"w3 amulet trio further", 3, amulet, reaction, 0, true, {}, {}, {}, {}, any, Attrctd},
    {"w3 amulet end trio", 3, amulet, conclusion, 0, false, {}, {}, {}, {}, any, Calm},
    {"w3 amulet end 1 alone others died elsewhere", 3, amulet, conclusion, 0, false, {2, 3}, {}, {}, {}, any, Calm},
    {"w3 amulet end 1 laments", 3, amulet, conclusion, 0, false, {}, {2, 3}, {}, {L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w3 amulet end 2 alone others died elsewhere", 3, amulet, conclusion, 0, false, {1, 3}, {}, {}, {}, any, Calm},
    {"w3 amulet end 2 laments", 3, amulet, conclusion, 0, false, {}, {1, 3}, {}, {L(2, 3500, 240, 2)}, Attrctd, Calm},
    {"w3 amulet end 3 alone others died elsewhere", 3, amulet, conclusion, 0, false, {1, 2}, {}, {}, {}, any, Calm},
    {"w3 amulet end 3 laments", 3, amulet, conclusion, 0, false, {}, {1, 2}, {}, {L(3, 3500, 240, 3)}, Attrctd, Calm},
    {"w3 amulet end 1 and 2 mourn 3", 3, amulet, conclusion, 0, false, {}, {3}, {}, {L(1, 3500, 240, 2)}, Attrctd, Calm},
    {"w3 amulet end 1 and 2 3 mourned before", 3, amulet, conclusion, 0, false, {}, {}, {3}, {}, any, Calm},
    {"w3 amulet end 1 and 3 mourn 2", 3, amulet, conclusion, 0, false, {}, {2}, {}, {L(1, 3500, 240, 3)}, Attrctd, Calm},
    {"w3 amulet end 1 and 3 2 mourned before", 3, amulet, conclusion, 0, false, {}, {}, {2}, {}, any, Calm},
    {"w3 amulet end 2 and 3 mourn 1", 3, amulet, conclusion, 0, false, {}, {1}, {}, {L(2, 3500, 240, 3)}, Attrctd, Calm},
    {"w3 amulet end 2 and 3 1 mourned before", 3, amulet, conclusion, 0, false, {}, {}, {1}, {}, any, Calm},
    // ---------------------------------------------------------------- wave 3: the monster and the lord's room
    {"w3 monster trio", 3, monster, reaction, 0, false, {}, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster 1 and 2", 3, monster, reaction, 0, false, {3}, {}, {}, {L(1, 1400, 0, 1), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w3 monster 1 and 3", 3, monster, reaction, 0, false, {2}, {}, {}, {L(1, 1400, 0, 1), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster 2 and 3", 3, monster, reaction, 0, false, {1}, {}, {}, {L(2, 1400, 0, 2), L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster 1 alone", 3, monster, reaction, 0, false, {2, 3}, {}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w3 monster 2 alone", 3, monster, reaction, 0, false, {1, 3}, {}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w3 monster 3 alone", 3, monster, reaction, 0, false, {1, 2}, {}, {}, {L(3, 1400, 0, 3)}, Panic, Panic},
    {"w3 monster end trio", 3, monster, conclusion, 0, false, {}, {}, {}, {L(1, 2000, 0, 1), L(2, 2000, 0, 1)}, Rlved, Calm},
    {"w3 monster end 1 and 2 over 3", 3, monster, conclusion, 0, false, {}, {3}, {}, {L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w3 monster end 1 and 2 3 mourned before", 3, monster, conclusion, 0, false, {}, {}, {3}, {L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w3 monster end 1 and 3 over 2", 3, monster, conclusion, 0, false, {}, {2}, {}, {L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w3 monster end 1 and 3 2 mourned before", 3, monster, conclusion, 0, false, {}, {}, {2}, {L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w3 monster end 2 and 3 over 1", 3, monster, conclusion, 0, false, {}, {1}, {}, {L(2, 3500, 0, 2)}, Rlved, Calm},
    {"w3 monster end 2 and 3 1 mourned before", 3, monster, conclusion, 0, false, {}, {}, {1}, {L(2, 3500, 0, 2)}, Rlved, Calm},
    {"w3 monster end 1 alone", 3, monster, conclusion, 0, false, {2, 3}, {}, {}, {L(1, 2000, 0, 1)}, Panic, Calm},
    {"w3 monster end 2 alone", 3, monster, conclusion, 0, false, {1, 3}, {}, {}, {L(2, 2000, 0, 2)}, Panic, Calm},
    {"w3 monster end 3 alone", 3, monster, conclusion, 0, false, {1, 2}, {}, {}, {L(3, 2000, 0, 3)}, Panic, Calm},
    {"w3 lords room trio", 3, lords, reaction, 0, false, {}, {}, {}, {L(1, 1000, 0, -1), L(2, 1000, 0, -1), L(3, 1000, 0, -1)}, any, any},
    {"w3 lords room 2 and 3", 3, lords, reaction, 0, false, {1}, {}, {}, {L(2, 1000, 0, -1), L(3, 1000, 0, -1)}, any, any},
    {"w3 lords room 1 alone", 3, lords, reaction, 0, false, {2, 3}, {}, {}, {L(1, 1000, 0, -1)}, any, any},


    // ---------------------------------------------------------------- wave 4: the acolyte leader
    {"w4 trap first", 4, trap, reaction, kOther, false, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap later", 4, trap, reaction, kOther, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap harvest first", 4, trap, reaction, kHarvest, false, {}, {}, {}, {L(1, 3500, 0, 1), L(1, 3500, 0, 1)},
     Attrctd, Attrctd},
    {"w4 trap harvest later", 4, trap, reaction, kHarvest, true, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap end first", 4, trap, conclusion, kOther, false, {}, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Calm},
    {"w4 trap end later", 4, trap, conclusion, kOther, true, {}, {}, {}, {L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w4 amulet", 4, amulet, reaction, 0, false, {}, {}, {}, {}, any, Attrctd},
    {"w4 amulet end", 4, amulet, conclusion, 0, false, {}, {}, {}, {}, any, Calm},
    {"w4 monster", 4, monster, reaction, 0, false, {}, {}, {}, {L(1, 1400, 0, 1)}, Panic, Panic},
    {"w4 monster end", 4, monster, conclusion, 0, false, {}, {}, {}, {L(1, 3000, 240, 1)}, Rlved, Calm},
    {"w4 lords room", 4, lords, reaction, 0, false, {}, {}, {}, {L(1, 2000, 240, -1)}},
};

// Joins the level 13 fixture, with its means to play and listen, to GoogleTest's parameter
// interface, which is what makes `GetParam()` return a `Row`. The helpers below narrow the
// fixture's calls to the group of the row at hand.
class LineTableLevel13 : public PlayedLines<Level13Test>, public ::testing::WithParamInterface<Row> {
protected:
    // The full group of the wave, dead or alive. Wave 4 has speaker 1 alone, so a list of three
    // there would make the waits and checks ask about members who are not part of that wave's
    // group.
    static Who members(const Row& r) { return r.wave == 4 ? Who{1} : Who{1, 2, 3}; }
    // The living are worked out at the moment of the call, so kills must come first to keep
    // somebody out of the room. For "w1 trap 2 alone first", 1 and 3 are already dead and only 2
    // is put in.
    void put_living_in(int room, const Row& r) { put_in(room, living(members(r)), 1); }
    // The qualification is needed: this one-argument function hides the inherited one of the same
    // name, so an unqualified call with two arguments would not compile.
    static bool handed_back(const Row& r) { return PlayedLines::handed_back(members(r), 1); }

    // A whole episode of the living in `room`, ended once they attack (those
    // of `fall` killed there first), and its conclusion played out.
    void play_episode(const Row& r, Meet m, int room, const Who& fall = {}) {
        // In an earlier episode everybody still lives, because `dead_before` is applied only after
        // this method has returned.
        put_living_in(room, r);
        // A failed ASSERT leaves only this method, not its caller, so `reach` has to ask for fatal
        // failures itself before it goes on.
        ASSERT_TRUE(play_until_they_attack(members(r))) << "no attack in room " << room << ": " << wave_stand();
        // The kills fall between the attack and the end of the episode, so the conclusion meets
        // them as deaths in this room. Killed before the group was placed, they would never have
        // been in the room; killed after the end, they would come too late for its lines. The call
        // for a `later` row leaves `fall` empty, so nobody is lost there.
        kill_now(fall);
        // Tests the argument `m` and not `r.meet`, since the two can differ: an amulet or monster
        // row with `mourned` plays a trap here. Any other kind is ended as an amulet, so callers
        // may pass only these two.
        if (m == trap) end_trap(room);
        else end_amulet(room);
        // Waiting for the hand-back means that the conclusion's handler is done before the next
        // episode begins. Otherwise the group could be put into the next room while the old
        // episode is still running, and its lines could reach the row's own part.
        ASSERT_TRUE(play_until([&] { return handed_back(r); })) << "not handed back after room " << room << ": "
                                                                << wave_stand();
    }

    // Brings the game to the moment the row describes and leaves the lines in `ear` for the test
    // body. Reactions and lord's room rows return from inside the switch; conclusions break out of
    // it and share the wait at the end. Any failed ASSERT returns early with the wave half played,
    // so the caller must check before it compares.
    void reach(const Row& r) {
        // Pairs of card and room. The list must be complete before `open_level`, which takes all
        // the traps at once.
        std::vector<std::pair<int, int>> traps;
        if (r.meet == trap) traps.push_back({r.trap, kTrapRoom});
        // The earlier trap gets the same card, so that a "harvest later" row has really met a
        // harvest before. "w1 trap 2 alone harvest later" lays card 10 in both rooms.
        if (r.meet == trap && r.later) traps.push_back({r.trap, kPriorTrapRoom});
        // Done for every kind of row, not only traps, because the death always happens at a trap.
        // "w1 monster end 1 and 2 3 mourned before" thus opens with card 2 in the prior room and
        // no other trap.
        if (!r.mourned.empty()) traps.push_back({kOther, kPriorTrapRoom});
        // The second argument is true only for monster rows, the only ones that wait for a fight.
        open_level(traps, r.meet == monster);
        // Intro rows leave here: they need no episode and no deaths, and nothing is cleared from
        // `ear`, so all the lines of the intro count.
        if (r.meet == intro) {
            play_intro(r.wave);
            return;
        }
        // All the other rows start the wave this way instead of through `play_intro`, as their
        // lists hold only the lines of the episode itself.
        start_skipped(r.wave);
        // A reference, so the castle size used below is read from the live state at that point and
        // not from a copy taken here.
        auto& s = gs();
        // `trap` is passed outright and not `r.meet`, as the mourned always die at a trap,
        // whatever the row goes on to test. Those killed are then missing from every later
        // `put_living_in`.
        if (!r.mourned.empty()) play_episode(r, trap, kPriorTrapRoom, r.mourned);
        // The same kind of meeting is played once to its end, which turns the row's own episode
        // into a later one. For "w1 amulet trio further" the group has been through the amulet in
        // `kPriorAmuletRoom`, and the second amulet then draws no line.
        if (r.later) play_episode(r, r.meet, r.meet == trap ? kPriorTrapRoom : kPriorAmuletRoom);
        // Catches an ASSERT that failed inside `play_episode`. Without it the row would go on from
        // a wave whose earlier episode never finished, and the failures that followed would hide
        // the first cause.
        if (HasFatalFailure()) return;
        // Must follow the earlier episode and precede the placing below. In "w1 trap 2 alone
        // later" all three go through the first trap, then 1 and 3 die, and only 2 enters the
        // second.
        kill_now(r.dead_before);
        // Drops what was said in the earlier episode and up to the deaths, so that `said` covers
        // the row's own meeting alone.
        ear.clear();
        // Intros have already returned, so the default case is left with traps and amulets.
        switch (r.meet) {
            case Meet::lords_room:
                // This room has no fixed number: it is derived from the current size of the
                // castle, so the row still finds it if the level is opened with another size.
                put_living_in(layout::last_room(s.castle_size_upgraded), r);
                // A fixed stretch of play takes the place of a wait, since these rows look for
                // neither an attack nor a hand-back. They return at once afterwards and leave both
                // statuses open.
                play_for(1800);
                return;
            case Meet::monster:
                put_living_in(kMonsterRoom, r);
                // The fight starts some time after the group has been placed, so the flag is
                // awaited with a limit of 5000; if it is never set, the row fails here and not
                // later with missing lines. The lambda asks `gs()` anew at each call and captures
                // nothing.
                ASSERT_TRUE(play_until([] { return gs().monster_battle_parallel[1]; }, 5000)) << "no fight";
                // The monster reactions in the table last 1400 each, so 1700 is more than the
                // length of any one of them.
                play_for(1700);
                // Reaction rows end with the fight still on, which is why their `after` is Panic
                // and not Calm.
                if (r.step == reaction) return;
                // Only now do the fallen of this fight die, having entered the room and met the
                // monster with the others. In "w1 monster end 1 and 2 over 3" the three go in, 3
                // is killed here, and the two left speak once the fight is over.
                kill_now(r.dead_during);
                // Removes the reaction's lines, so a conclusion row lists just what follows
                // `end_fight`. Clearing after that call could lose lines spoken at once.
                ear.clear();
                end_fight();
                break;
            default: {
                // Both rooms differ from the prior ones used by `play_episode`, so a later episode
                // starts in a room the group has not used yet in this wave.
                const int room = r.meet == trap ? kTrapRoom : kAmuletRoom;
                put_living_in(room, r);
                // The reaction is checked from the point where the members attack what is in the
                // room, so the wait covers the whole group of the wave, and the state of the wave
                // is printed if it never happens.
                ASSERT_TRUE(play_until_they_attack(members(r))) << wave_stand();
                // Plays on a little past the start of the attack, for reactions and conclusions
                // alike, so both are measured from the same point.
                play_for(100);
                // The trap or amulet is left standing, so the group is still held by it: every
                // reaction row of this path expects Attrctd afterwards, even the silent ones.
                if (r.step == reaction) return;
                // The same order as in the fight above: kill, clear, then end. With 2 and 3 killed
                // here speaker 1 laments; had they been in `dead_before`, he would go on with
                // another line at a trap and say nothing at an amulet.
                kill_now(r.dead_during);
                // The reaction has been heard by now and has rows of its own, so it is dropped
                // before the ending is triggered.
                ear.clear();
                // The ending has to match what stands in the room. Here `r.meet` can be tested
                // directly, since this is the row's own episode and not an earlier one.
                if (r.meet == trap) end_trap(room);
                else end_amulet(room);
                break;
            }
        }
        // Only conclusions get this far. The hand-back marks the end of the handler, so the lines
        // of the ending are due by then and the living have their final status.
        ASSERT_TRUE(play_until([&] { return handed_back(r); })) << wave_stand();
        // Plays 500 more after the hand-back before anything is compared, so `after` is the status
        // that lasts and not one that holds just for that instant.
        play_for(500);
    }
};

// Runs once for each row, each time on a fresh fixture object as GoogleTest does for every case,
// so a row can't count on anything that another row has played.
TEST_P(LineTableLevel13, SaysWhatTheBranchSays) {
    // The reference is to the parameter that GoogleTest keeps for the whole case, so the lambdas
    // in `reach` can capture it by reference without it going away.
    const Row& r = GetParam();
    reach(r);
    // An ASSERT in `reach` returns only from there. Going on would compare the lines of an
    // unfinished wave and add misleading failures to the real one.
    if (HasFatalFailure()) return;
    // Passes the full group and not only the living, so it is left to `expect_row` to tell who is
    // still alive when it looks at `after`.
    expect_row(r.said, r.during, r.after, members(r));
}

// Turns the table into separate cases, so one wrong line fails only its own row and a new row
// needs no further code. The names pass through `case_name_of` because GoogleTest accepts only
// letters, digits and underscores, while the rows are named with spaces.
INSTANTIATE_TEST_SUITE_P(Rows, LineTableLevel13, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(info.param.name); });

}  // namespace
}  // namespace castle::testing
