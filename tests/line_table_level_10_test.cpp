// Level 10's lines, branch by branch: every row is one branch of one handler
// (or an intro), reached by playing the wave, and states what is said there:
// speaker, time, wrap, how many lines the player reads, the timer's slot,
// and the statuses the speakers take while they talk and after.
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_play.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;
using Lines = std::vector<Spoken>;

enum class Step { intro, reaction, conclusion };
constexpr int kOther = 2, kHarvest = 10;  // trap cards: killer pendulum, blood harvest

struct Row {
    const char* name;
    int wave;
    Meet meet;
    Step step;
    int trap = kOther;   // the trap's card, for trap rows
    bool later = false;  // an episode of the same sort came first in the wave
    Who dead_before;     // dead before the episode, elsewhere
    Who dead_during;     // killed in the episode's room before its end
    Lines said;
    std::optional<Status> during;  // the speakers', while they speak
    std::optional<Status> after;   // the living's, once the handler is done
    Who dead_earlier = {};         // killed in the earlier episode's room before its end
    std::vector<Stands> stands = {};
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

constexpr auto Calm = Status::Calm, Attrctd = Status::Attrctd, Rlved = Status::Rlved, Panic = Status::Panic,
               Sad = Status::Sad;
constexpr auto intro = Step::intro, reaction = Step::reaction, conclusion = Step::conclusion;
constexpr auto trap = Meet::trap, amulet = Meet::amulet, monster = Meet::monster, lords = Meet::lords_room;
constexpr auto none = std::nullopt;

// A line: speaker, time, wrap (0: none), the slot that keeps its timer (0:
// none; -1: not told); lines read: one unwrapped, as the words make it
// wrapped.
Spoken L(int who, double ms, double wrap, int slot) { return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, nullptr, slot}; }
// The same with the words the line must say.
Spoken Q(int who, double ms, double wrap, int slot, const char* words) {
    return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, words, slot};
}

const Row rows[] = {
    // ------------------------------------------------------------ the intros
    {"w1 intro", 1, trap, intro, 0, false, {}, {},
     {L(2, 3500, 0, 2), L(1, 3500, 240, 1), L(1, 3500, 240, 1), L(2, 3500, 240, 1), L(1, 3500, 240, 1),
      Q(1, 1000, 0, 0, "Flagrare!"), Q(1, 1000, 0, 0, "Congelo!"), Q(1, 1000, 0, 0, "Fulmen!"), L(1, 3500, 0, 2),
      Q(2, 3500, 0, 2, "Flagrare!"), Q(2, 3500, 0, 2, "FLAGRARE!"), Q(2, 3500, 0, 2, "FLAGRARE BASTARD!"),
      L(1, 3500, 240, 2), L(1, 3500, 0, 1)},
     Calm, Calm},
    {"w2 intro", 2, trap, intro, 0, false, {}, {},
     {L(1, 3500, 240, 1), L(2, 3500, 0, 1), L(1, 4500, 240, 1), L(1, 4500, 240, 1), L(1, 3500, 0, 1),
      L(1, 3500, 240, 1)},
     Calm, Calm},
    {"w3 intro", 3, trap, intro, 0, false, {}, {}, {L(1, 3500, 240, 1), L(1, 3500, 260, 1)}, Calm, Calm},
    {"w4 intro", 4, trap, intro, 0, false, {}, {},
     {L(1, 4500, 0, 1), L(1, 4500, 240, 1), Q(1, 3500, 0, 1, "Hmm...")}, Calm, Calm},

    // ------------------------------------------------------------ wave 1, the teacher and his pupil: traps
    {"w1 trap pupil alone first", 1, trap, reaction, kOther, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w1 trap pupil alone later", 1, trap, reaction, kOther, true, {1}, {},
     {Q(2, 3500, 0, 2, "This is dangerous!")}, Attrctd, Attrctd},
    {"w1 trap pupil alone harvest first", 1, trap, reaction, kHarvest, false, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w1 trap pupil alone harvest later", 1, trap, reaction, kHarvest, true, {1}, {}, {}, none, Attrctd},
    {"w1 trap teacher alone first", 1, trap, reaction, kOther, false, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap teacher alone later", 1, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap teacher alone harvest first", 1, trap, reaction, kHarvest, false, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap teacher alone harvest later", 1, trap, reaction, kHarvest, true, {2}, {}, {}, none, Attrctd},
    {"w1 trap pair first", 1, trap, reaction, kOther, false, {}, {},
     {Q(1, 3500, 0, 1, "It's happening!"), L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w1 trap pair later", 1, trap, reaction, kOther, true, {}, {}, {Q(2, 3500, 0, 1, "Get ready!")}, Attrctd, Attrctd},
    {"w1 trap pair harvest first", 1, trap, reaction, kHarvest, false, {}, {},
     {L(2, 3500, 0, 1), L(2, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 trap pair harvest later", 1, trap, reaction, kHarvest, true, {}, {}, {Q(2, 3500, 0, 1, "Another?!")}, Attrctd, Attrctd},
    {"w1 trap end pair first", 1, trap, conclusion, kOther, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 240, 1), L(2, 3500, 240, 1), L(1, 3500, 240, 1), L(2, 3500, 0, 1),
      L(1, 3500, 240, 1)},
     Rlved, Calm},
    {"w1 trap end pair later", 1, trap, conclusion, kOther, true, {}, {}, {L(1, 2000, 0, 2)}, Rlved, Calm},
    {"w1 trap end teacher alone pupil died elsewhere", 1, trap, conclusion, kOther, false, {2}, {}, {}, none, Calm, {},
     {{1, 0, Calm, "attack"}}},
    {"w1 trap end teacher mourns the pupil", 1, trap, conclusion, kOther, false, {}, {2}, {L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w1 trap end pupil alone teacher died elsewhere", 1, trap, conclusion, kOther, false, {1}, {}, {}, none, Calm, {},
     {{2, 0, Calm, "attack"}}},
    {"w1 trap end pupil mourns the teacher", 1, trap, conclusion, kOther, false, {}, {1}, {L(2, 2000, 240, 2)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 1: amulets
    {"w1 amulet pair first", 1, amulet, reaction, 0, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 240, 2), L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w1 amulet pair later", 1, amulet, reaction, 0, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w1 amulet pupil alone first", 1, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w1 amulet pupil alone later", 1, amulet, reaction, 0, true, {1}, {}, {Q(2, 3500, 0, 2, "Ugh!")}, Attrctd, Attrctd},
    {"w1 amulet teacher alone first", 1, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w1 amulet teacher alone later", 1, amulet, reaction, 0, true, {2}, {}, {Q(1, 3500, 0, 1, "Yeah!")}, Attrctd, Attrctd},
    {"w1 amulet end pair", 1, amulet, conclusion, 0, false, {}, {}, {}, none, Calm},
    {"w1 amulet end teacher alone pupil died elsewhere", 1, amulet, conclusion, 0, false, {2}, {}, {}, none, Calm},
    {"w1 amulet end teacher mourns the pupil", 1, amulet, conclusion, 0, false, {}, {2}, {L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w1 amulet end pupil alone teacher died elsewhere", 1, amulet, conclusion, 0, false, {1}, {}, {}, none, Calm},
    {"w1 amulet end pupil mourns the teacher", 1, amulet, conclusion, 0, false, {}, {1}, {L(2, 3500, 240, 2)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 1: the monster and the lord's room
    {"w1 monster pair", 1, monster, reaction, 0, false, {}, {},
     {Q(1, 1400, 0, 1, "Holy shit!"), Q(2, 1400, 0, 2, "Uwaa!!")}, Panic, Panic},
    {"w1 monster teacher alone", 1, monster, reaction, 0, false, {2}, {}, {Q(1, 1400, 0, 1, "Holy shit!")}, Panic, Panic},
    {"w1 monster pupil alone", 1, monster, reaction, 0, false, {1}, {}, {Q(2, 1400, 0, 2, "Uwaa!!")}, Panic, Panic},
    {"w1 monster end pair", 1, monster, conclusion, 0, false, {}, {},
     {L(2, 3500, 240, 1), L(1, 3500, 240, 1), L(2, 3500, 240, 1), L(1, 3500, 0, 1)}, Rlved, Calm},
    {"w1 monster end teacher alone pupil died elsewhere", 1, monster, conclusion, 0, false, {2}, {}, {}, none, Calm},
    {"w1 monster end teacher mourns the pupil", 1, monster, conclusion, 0, false, {}, {2}, {L(1, 3500, 240, 1)}, Sad, Calm},
    {"w1 monster end pupil alone teacher died elsewhere", 1, monster, conclusion, 0, false, {1}, {}, {}, none, Calm},
    {"w1 monster end pupil mourns the teacher", 1, monster, conclusion, 0, false, {}, {1}, {L(2, 4000, 240, 2)}, Sad, Calm},
    {"w1 lords room pair", 1, lords, reaction, 0, false, {}, {}, {Q(1, 1000, 0, 0, "Hey!"), Q(2, 1000, 0, 0, "Ahh!")}},
    {"w1 lords room teacher alone", 1, lords, reaction, 0, false, {2}, {}, {Q(1, 1000, 0, 0, "Hey!")}},
    {"w1 lords room pupil alone", 1, lords, reaction, 0, false, {1}, {}, {Q(2, 1000, 0, 0, "Ahh!")}},

    // ------------------------------------------------------------ wave 2, the reporter and the artist: traps
    {"w2 trap artist alone first", 2, trap, reaction, kOther, false, {1}, {},
     {Q(2, 3500, 0, 2, "Oh no,no!"), L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w2 trap artist alone later", 2, trap, reaction, kOther, true, {1}, {}, {Q(2, 3500, 0, 2, "Aaaaa!!!")}, Attrctd, Attrctd},
    {"w2 trap artist alone harvest first", 2, trap, reaction, kHarvest, false, {1}, {},
     {Q(2, 3500, 0, 2, "God help me!"), Q(2, 3500, 0, 2, "Hey! Open the door!")}, Attrctd, Attrctd},
    {"w2 trap artist alone harvest later", 2, trap, reaction, kHarvest, true, {1}, {},
     {Q(2, 3500, 0, 2, "Hey! Open the door!")}, Attrctd, Attrctd},
    {"w2 trap reporter alone first", 2, trap, reaction, kOther, false, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap reporter alone later", 2, trap, reaction, kOther, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap reporter alone harvest first", 2, trap, reaction, kHarvest, false, {2}, {},
     {L(1, 3500, 0, 1), Q(1, 3500, 0, 1, "Whoa,hey!")}, Attrctd, Attrctd},
    {"w2 trap reporter alone harvest later", 2, trap, reaction, kHarvest, true, {2}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    // The photo shoot.
    {"w2 trap pair first", 2, trap, reaction, kOther, false, {}, {},
     {L(1, 3500, 0, 1), L(2, 3500, 240, 2), L(1, 3500, 0, 1), L(1, 3500, 0, 1), L(1, 3500, 0, 1), L(2, 3500, 0, 1),
      L(1, 3500, 0, 1), L(1, 3500, 0, 1)},
     Attrctd, Attrctd},
    {"w2 trap pair later", 2, trap, reaction, kOther, true, {}, {},
     {Q(2, 3500, 0, 1, "Uh oh,another trap!")}, Attrctd, Attrctd},
    {"w2 trap pair harvest first", 2, trap, reaction, kHarvest, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w2 trap pair harvest later", 2, trap, reaction, kHarvest, true, {}, {}, {Q(2, 3500, 0, 1, "Dammit!")}, Attrctd, Attrctd},
    {"w2 trap end pair first", 2, trap, conclusion, kOther, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 0, 1), L(2, 5000, 240, 1), L(1, 3500, 240, 1), L(2, 5500, 240, 1),
      L(1, 3500, 0, 1)},
     Rlved, Calm},
    {"w2 trap end pair later", 2, trap, conclusion, kOther, true, {}, {}, {L(1, 2000, 0, 2)}, Rlved, Calm},
    {"w2 trap end reporter alone artist died elsewhere", 2, trap, conclusion, kOther, false, {2}, {}, {}, none, Calm, {},
     {{1, 0, Calm, "attack"}}},
    {"w2 trap end reporter mourns the artist", 2, trap, conclusion, kOther, false, {}, {2}, {L(1, 3500, 240, 1)}, Attrctd, Calm},
    {"w2 trap end artist alone reporter died elsewhere", 2, trap, conclusion, kOther, false, {1}, {}, {}, none, Calm, {},
     {{2, 0, Calm, "attack"}}},
    {"w2 trap end artist mourns the reporter", 2, trap, conclusion, kOther, false, {}, {1}, {L(2, 2000, 240, 2)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 2: amulets
    {"w2 amulet pair first", 2, amulet, reaction, 0, false, {}, {},
     {L(2, 3500, 240, 1), L(1, 3500, 240, 1), L(2, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet pair later", 2, amulet, reaction, 0, true, {}, {}, {Q(2, 3500, 0, 1, "Uh beautiful!")}, Attrctd, Attrctd},
    {"w2 amulet artist alone first", 2, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 240, 2)}, Attrctd, Attrctd},
    {"w2 amulet artist alone later", 2, amulet, reaction, 0, true, {1}, {}, {Q(2, 3500, 0, 2, "Waw,another?")}, Attrctd, Attrctd},
    {"w2 amulet reporter alone first", 2, amulet, reaction, 0, false, {2}, {}, {L(1, 3500, 240, 1)}, Attrctd, Attrctd},
    {"w2 amulet reporter alone later", 2, amulet, reaction, 0, true, {2}, {}, {Q(1, 3500, 0, 1, "Aw crap!")}, Attrctd, Attrctd},
    {"w2 amulet end pair", 2, amulet, conclusion, 0, false, {}, {}, {}, none, Calm},
    {"w2 amulet end reporter alone artist died elsewhere", 2, amulet, conclusion, 0, false, {2}, {}, {}, none, Calm},
    {"w2 amulet end reporter mourns the artist", 2, amulet, conclusion, 0, false, {}, {2}, {L(1, 2000, 240, 1)}, Attrctd, Calm},
    {"w2 amulet end artist alone reporter died elsewhere", 2, amulet, conclusion, 0, false, {1}, {}, {}, none, Calm},
    {"w2 amulet end artist mourns the reporter", 2, amulet, conclusion, 0, false, {}, {1}, {L(2, 2000, 240, 2)}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 2: the monster and the lord's room
    {"w2 monster pair", 2, monster, reaction, 0, false, {}, {},
     {Q(1, 1400, 0, 1, "NO,this isn't happening!"), L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster reporter alone", 2, monster, reaction, 0, false, {2}, {},
     {Q(1, 1400, 0, 1, "NO,this isn't happening!")}, Panic, Panic},
    {"w2 monster artist alone", 2, monster, reaction, 0, false, {1}, {}, {L(2, 1400, 0, 2)}, Panic, Panic},
    {"w2 monster end pair", 2, monster, conclusion, 0, false, {}, {},
     {L(2, 3500, 0, 1), L(1, 3500, 0, 1), L(2, 3500, 240, 1)}, Rlved, Calm},
    {"w2 monster end reporter alone artist died elsewhere", 2, monster, conclusion, 0, false, {2}, {}, {}, none, Calm},
    {"w2 monster end reporter mourns the artist", 2, monster, conclusion, 0, false, {}, {2}, {L(1, 3500, 240, 1)}, Sad, Calm},
    {"w2 monster end artist alone reporter died elsewhere", 2, monster, conclusion, 0, false, {1}, {}, {}, none, Calm},
    {"w2 monster end artist mourns the reporter", 2, monster, conclusion, 0, false, {}, {1}, {L(2, 4000, 240, 2)}, Sad, Calm},
    {"w2 lords room pair", 2, lords, reaction, 0, false, {}, {},
     {Q(1, 1000, 0, 0, "Shit!"), Q(2, 1000, 0, 0, "Ahh!! This is madness!!")}},
    {"w2 lords room reporter alone", 2, lords, reaction, 0, false, {2}, {}, {Q(1, 1000, 0, 0, "Shit!")}},
    {"w2 lords room artist alone", 2, lords, reaction, 0, false, {1}, {}, {Q(2, 1000, 0, 0, "Ahh!! This is madness!!")}},

    // ------------------------------------------------------------ wave 3, the four wardens: traps
    {"w3 trap four first", 3, trap, reaction, kOther, false, {}, {},
     {Q(1, 3500, 0, 1, "They activated the trap!")}, Attrctd, Attrctd},
    {"w3 trap four later", 3, trap, reaction, kOther, true, {}, {}, {}, none, Attrctd},
    {"w3 trap four harvest first", 3, trap, reaction, kHarvest, false, {}, {},
     {Q(1, 3500, 0, 1, "Holy shit..")}, Attrctd, Attrctd},
    {"w3 trap four harvest later", 3, trap, reaction, kHarvest, true, {}, {}, {}, none, Attrctd},
    {"w3 trap three first warden 2 dead", 3, trap, reaction, kOther, false, {2}, {},
     {Q(1, 3500, 0, 1, "They activated the trap!")}, Attrctd, Attrctd},
    {"w3 trap three first warden 1 dead", 3, trap, reaction, kOther, false, {1}, {},
     {Q(2, 3500, 0, 2, "They activated the trap!")}, Attrctd, Attrctd},
    {"w3 trap two first", 3, trap, reaction, kOther, false, {1, 2}, {},
     {Q(3, 3500, 0, 3, "They activated the trap!")}, Attrctd, Attrctd},
    {"w3 trap two harvest first", 3, trap, reaction, kHarvest, false, {1, 3}, {},
     {Q(2, 3500, 0, 2, "Holy shit..")}, Attrctd, Attrctd},
    {"w3 trap warden 4 alone first", 3, trap, reaction, kOther, false, {1, 2, 3}, {}, {}, none, Attrctd},
    {"w3 trap warden 4 alone later", 3, trap, reaction, kOther, true, {1, 2, 3}, {}, {}, none, Attrctd},
    {"w3 trap warden 3 alone harvest first", 3, trap, reaction, kHarvest, false, {1, 2, 4}, {},
     {Q(3, 3500, 0, 3, "Oh the smell..!")}, Attrctd, Attrctd},
    {"w3 trap warden 3 alone harvest later", 3, trap, reaction, kHarvest, true, {1, 2, 4}, {}, {}, none, Attrctd},
    {"w3 trap end no losses", 3, trap, conclusion, kOther, false, {}, {}, {}, none, Calm},
    {"w3 trap end warden 4 alone no losses", 3, trap, conclusion, kOther, false, {1, 2, 3}, {}, {}, none, Calm},
    {"w3 trap end losses first", 3, trap, conclusion, kOther, false, {}, {4},
     {Q(2, 3500, 0, 2, "Man down!"), Q(1, 3500, 260, 1, "Damn it!")}, Attrctd, Calm},
    {"w3 trap end losses first wardens 3 and 4 left", 3, trap, conclusion, kOther, false, {}, {1, 2},
     {Q(4, 3500, 0, 4, "Man down!"), Q(3, 3500, 260, 3, "Damn it!")}, Attrctd, Calm},
    {"w3 trap end losses later", 3, trap, conclusion, kOther, true, {}, {3},
     {Q(1, 3500, 0, 1, "Shit!"), L(2, 3500, 0, 2)}, Attrctd, Calm},
    {"w3 trap end warden 4 alone after losses first", 3, trap, conclusion, kOther, false, {1, 2}, {3},
     {Q(4, 3500, 0, 4, "God,please!")}, Attrctd, Calm},
    {"w3 trap end warden 4 alone after losses later", 3, trap, conclusion, kOther, true, {1, 2}, {3},
     {Q(4, 3500, 0, 4, "Ugh!")}, Attrctd, Calm},

    // ------------------------------------------------------------ wave 3: amulets
    {"w3 amulet four first", 3, amulet, reaction, 0, false, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w3 amulet four later", 3, amulet, reaction, 0, true, {}, {}, {}, none, Attrctd},
    {"w3 amulet three first", 3, amulet, reaction, 0, false, {1}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 amulet two first", 3, amulet, reaction, 0, false, {1, 2}, {}, {L(3, 3500, 0, 3)}, Attrctd, Attrctd},
    {"w3 amulet two later", 3, amulet, reaction, 0, true, {1, 2}, {}, {}, none, Attrctd},
    {"w3 amulet warden 4 alone first", 3, amulet, reaction, 0, false, {1, 2, 3}, {}, {L(4, 3500, 0, 4)}, Attrctd, Attrctd},
    {"w3 amulet warden 2 alone first", 3, amulet, reaction, 0, false, {1, 3, 4}, {}, {L(2, 3500, 0, 2)}, Attrctd, Attrctd},
    {"w3 amulet warden 4 alone later", 3, amulet, reaction, 0, true, {1, 2, 3}, {}, {}, none, Attrctd},
    {"w3 amulet end no losses", 3, amulet, conclusion, 0, false, {}, {}, {}, none, Calm},
    {"w3 amulet end first death", 3, amulet, conclusion, 0, false, {}, {4},
     {Q(2, 3500, 0, 2, "Officer killed!"), L(1, 3500, 260, 1)}, Attrctd, Calm},
    {"w3 amulet end first death wardens 3 and 4 left", 3, amulet, conclusion, 0, false, {}, {1, 2},
     {Q(4, 3500, 0, 4, "Officer killed!"), L(3, 3500, 260, 3)}, Attrctd, Calm},
    {"w3 amulet end later death", 3, amulet, conclusion, 0, true, {}, {3}, {Q(1, 3500, 0, 1, "Dammit!")}, Attrctd, Calm,
     {4}},
    {"w3 amulet end warden 4 alone after losses", 3, amulet, conclusion, 0, false, {1, 2}, {3}, {L(4, 3500, 240, 4)},
     Attrctd, Calm},
    {"w3 amulet end warden 3 alone after losses", 3, amulet, conclusion, 0, true, {}, {2, 4}, {L(3, 3500, 240, 3)},
     Attrctd, Calm, {1}},

    // ------------------------------------------------------------ wave 3: the monster and the lord's room
    {"w3 monster four", 3, monster, reaction, 0, false, {}, {},
     {Q(1, 1400, 0, 1, "What?!"), Q(2, 1400, 0, 2, "Mo-monster?!"), Q(3, 1400, 0, 3, "Ahh shit!"),
      Q(4, 1400, 0, 4, "This can't be real!")},
     Panic, Panic},
    {"w3 monster warden 1 dead", 3, monster, reaction, 0, false, {1}, {},
     {Q(2, 1400, 0, 2, "Mo-monster?!"), Q(3, 1400, 0, 3, "Ahh shit!"), Q(4, 1400, 0, 4, "This can't be real!")},
     Panic, Panic},
    {"w3 monster end died", 3, monster, conclusion, 0, false, {}, {2},
     {Q(3, 3500, 0, 3, "We got men down!"), Q(1, 3500, 260, 1, "Those bastard!")}, Panic, Calm},
    {"w3 monster end died warden 4 alone", 3, monster, conclusion, 0, false, {1, 2}, {3}, {L(4, 3500, 0, 4)}, Panic, Calm},
    {"w3 monster end nobody died", 3, monster, conclusion, 0, false, {}, {}, {Q(2, 3500, 0, 2, "Those animal!")}, Panic, Calm},
    {"w3 monster end nobody died wardens 2 and 4", 3, monster, conclusion, 0, false, {1, 3}, {},
     {Q(4, 3500, 0, 4, "Those animal!")}, Panic, Calm},
    {"w3 monster end nobody died warden 4 alone", 3, monster, conclusion, 0, false, {1, 2, 3}, {},
     {Q(4, 3500, 0, 4, "Ugh!")}, Panic, Calm},
    {"w3 lords room four", 3, lords, reaction, 0, false, {}, {},
     {Q(1, 1000, 0, 0, "What? Nobody here?!"), Q(2, 1000, 0, 0, "Huh?!"), Q(3, 1000, 0, 0, "What's going on?! Hey!"),
      Q(4, 1000, 0, 0, "Whoa!")}},
    {"w3 lords room wardens 1 and 3", 3, lords, reaction, 0, false, {2, 4}, {},
     {Q(1, 1000, 0, 0, "What? Nobody here?!"), Q(3, 1000, 0, 0, "What's going on?! Hey!")}},

    // ------------------------------------------------------------ wave 4, the head warden
    {"w4 trap first", 4, trap, reaction, kOther, false, {}, {},
     {Q(1, 3500, 0, 1, "Oh really? Hmph!"), L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap later", 4, trap, reaction, kOther, true, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Attrctd},
    {"w4 trap harvest first", 4, trap, reaction, kHarvest, false, {}, {},
     {L(1, 3500, 0, 1), L(1, 3500, 240, 1), Q(1, 3500, 0, 1, "Oh?! Haha!")}, Attrctd, Attrctd},
    {"w4 trap harvest later", 4, trap, reaction, kHarvest, true, {}, {}, {Q(1, 3500, 0, 1, "Hmph!")}, Attrctd, Attrctd},
    {"w4 trap end first", 4, trap, conclusion, kOther, false, {}, {}, {L(1, 3500, 0, 1)}, Attrctd, Calm},
    {"w4 trap end later", 4, trap, conclusion, kOther, true, {}, {}, {Q(1, 3500, 0, 1, "Stupid fools!")}, Attrctd, Calm},
    {"w4 amulet first", 4, amulet, reaction, 0, false, {}, {},
     {L(1, 3500, 0, 1), Q(1, 3500, 0, 1, "I'm not stupid!")}, Attrctd, Attrctd},
    {"w4 amulet later", 4, amulet, reaction, 0, true, {}, {}, {}, none, Attrctd},
    {"w4 amulet end", 4, amulet, conclusion, 0, false, {}, {}, {}, none, Calm},
    {"w4 monster", 4, monster, reaction, 0, false, {}, {}, {Q(1, 1400, 0, 1, "What? What is this?")}, Panic, Panic},
    {"w4 monster end", 4, monster, conclusion, 0, false, {}, {}, {L(1, 2000, 240, 1)}, Rlved, Calm},
    {"w4 lords room", 4, lords, reaction, 0, false, {}, {}, {L(1, 2000, 240, 0)}},
};

class LineTableLevel10 : public LineTablePlay<Level10Test>, public ::testing::WithParamInterface<Row> {
protected:
    static int room_of(Meet m) { return m == trap ? kTrapRoom : kAmuletRoom; }
    static int earlier_room_of(Meet m) { return m == trap ? kPriorTrapRoom : kPriorAmuletRoom; }

    // The trap or amulet episode in `room` up to the attack: drawn in,
    // lured, walked up, and every living member striking.
    void up_to_the_attack(int room, int n) {
        put_living_in(room, n);
        ASSERT_TRUE(play_until([&] { return all_attracted(n); }, 5000)) << wave_stand();
        play_for(1100);  // the lure: then they walk up
        ASSERT_TRUE(play_until([&] { return all_attack(n); })) << wave_stand();
    }
    void end_episode(Meet m, int room) {
        if (m == trap) end_trap(room);
        else end_amulet(room);
    }
    // An earlier episode of the row's sort, played out, with its deaths.
    void earlier_episode(const Row& r, int n) {
        if (r.dead_earlier.empty()) {
            play_episode(r.meet, earlier_room_of(r.meet), n);
            return;
        }
        const int room = earlier_room_of(r.meet);
        up_to_the_attack(room, n);
        if (HasFatalFailure()) return;
        kill_now(r.dead_earlier);
        end_episode(r.meet, room);
        ASSERT_TRUE(play_until([&] { return handed_back(n); })) << wave_stand();
        play_for(3000);
    }

    void reach(const Row& r) {
        const int n = n_of(r.wave);
        open_level();
        if (r.meet == trap && r.step != intro) {
            build(r.trap, kTrapRoom);
            if (r.later) build(r.trap, kPriorTrapRoom);
        }
        if (r.meet == monster) summon(1, kMonsterRoom);
        if (r.step == intro) {
            start_wave_k(r.wave);
            ear.clear();
            ASSERT_TRUE(play_until([] { return gs().blood_harvest_start && !gs().skip_button; }, 120000));
            play_for(500);
            return;
        }
        start_skipped(r.wave);
        if (r.later) earlier_episode(r, n);
        if (HasFatalFailure()) return;
        kill_now(r.dead_before);
        ear.clear();
        switch (r.meet) {
            case Meet::lords_room:
                put_living_in(20, n);
                play_for(2600);
                return;
            case Meet::monster:
                put_living_in(kMonsterRoom, n);
                ASSERT_TRUE(play_until([] { return gs().monster_battle_parallel[1]; }, 5000)) << "no fight";
                play_for(1600);
                if (r.step == reaction) return;
                kill_now(r.dead_during);
                ear.clear();
                end_fight();
                break;
            case Meet::trap:
            case Meet::amulet: {
                const int room = room_of(r.meet);
                up_to_the_attack(room, n);
                if (HasFatalFailure()) return;
                play_for(100);
                if (r.step == reaction) return;
                kill_now(r.dead_during);
                ear.clear();
                end_episode(r.meet, room);
                break;
            }
        }
        ASSERT_TRUE(play_until([&] { return handed_back(n); })) << wave_stand();
    }
};

TEST_P(LineTableLevel10, SaysWhatTheBranchSays) {
    const Row& r = GetParam();
    reach(r);
    if (HasFatalFailure()) return;
    SCOPED_TRACE(ear.transcript());
    // The dead's last words are theirs, not the branch's.
    expect_said(ear, r.said, living(n_of(r.wave)));
    expect_statuses(ear, r.during);
    if (r.after) {
        for (int i : living(n_of(r.wave))) EXPECT_EQ(gs().enemy_status[i], r.after) << "visitor " << i << " after";
    }
    expect_stands(r.stands);
}

INSTANTIATE_TEST_SUITE_P(Rows, LineTableLevel10, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(info.param.name); });

}  // namespace
}  // namespace castle::testing
