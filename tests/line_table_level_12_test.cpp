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

// Picks the path through reach(). intro, join, locked_door and crazy each have a branch of their
// own that returns early. The others go through the switch at its end, where trap and amulet share
// the default case. A new value without a case of its own would land in that default and be played
// as an amulet, because the default tests for trap and takes everything else as amulet.
enum class Meet { intro, trap, amulet, monster, lords_room, locked_door, join, crazy };
// Tells reach() where to stop in the trap, amulet and monster episodes. A reaction row ends once
// the visitors have met the thing and are still busy with it. A conclusion row goes on to end the
// episode and waits for the handler to give the group back. The intro, lords room, join, door and
// crazy branches do not read the step, so their rows just carry reaction.
enum class Step { reaction, conclusion };
// The number goes to open_level() as the card of a trap room, so it has to be a real card number
// and not a mere label. kOther represents the traps without special lines, kHarvest the trap that
// has its own. Rows that are not about traps write 0 here, which is harmless because reach() looks
// at the row's card for trap rows alone.
constexpr int kOther = 2, kHarvest = 10;  // trap cards: killer pendulum, blood harvest

// Wave 3's sides: the pair once joined (and the one-group waves), or one
// hunter while they search apart.
constexpr int kJoined = 0, kWest = 1, kEast = 2;

// An aggregate filled by position, so the order of the fields is part of the table's format: a
// field added in the middle shifts the values of the rows. dead_before and dead_during have the
// same type, and swapping them compiles but selects another branch. With {2}, {} the younger
// brother dies elsewhere and the elder ends the trap in silence; with {}, {2} he dies in the trap
// room and the elder mourns him.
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
    std::vector<Stands> stands{};  // the living, once the lines are over
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's own namespace.
// Without it a failing case would print the parameter as a dump of raw bytes instead of the row's
// name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Short names keep the table's columns narrow. Rlved and Rlvd are separate enumerators that differ
// by one letter: the rows that end a trap or a monster use Rlved, while Rlvd belongs to the two
// join rows of wave 3. A mix-up compiles and shows as a wrong status when the row is played.
constexpr auto Calm = Status::Calm, Attrctd = Status::Attrctd, Rlved = Status::Rlved, Rlvd = Status::Rlvd,
               Panic = Status::Panic, Sad = Status::Sad;
// These are plain constants and not a using-declaration, so that lords and door can be shorter
// than the enumerators they stand for. The fixture's methods use them too, which is why a local
// variable named trap or door there would hide the constant.
constexpr auto intro = Meet::intro, trap = Meet::trap, amulet = Meet::amulet, monster = Meet::monster,
               lords = Meet::lords_room, door = Meet::locked_door, join = Meet::join, crazy = Meet::crazy;
// Kept next to the Meet names because a row writes the two side by side, as in "trap, conclusion".
constexpr auto reaction = Step::reaction, conclusion = Step::conclusion;
// An empty optional, written where a row states no status. Rows in which nothing is said use it
// for the status while speaking, since there is no speaker to look at, and the lords room rows use
// it for both columns. It has to be defined above the table, because the rows copy it while they
// are being initialised and objects in one source file are initialised from top to bottom.
const std::optional<Status> any;



// The reason carried by the row "w3 crazy battle", the one row whose handler reach() calls itself
// instead of letting play arrive at it. If the way the hunters turn or meet changes in the game,
// this text and the crazy branch of reach() have to change together.
const char* const kByCrazyGas =
    "the eastern hunter turns only in a crazy-gas room he works himself, and the two then meet in one room, "
    "where they join first; the handler is called with him crazed beside the western hunter";

// Each row is one test, and its name becomes the test's name, so names must be unique. To trace
// "w1 trap end elder mourns the younger": wave 1 joined gives visitors 1 and 2; card 2 is laid in
// the trap room; both attack; visitor 2 is killed there; what was heard so far is dropped and the
// trap is ended. One line by visitor 1 must then follow, carrying "{2}", with Attrctd while he
// speaks and Calm afterwards. The closing list places visitor 1 alone, as the dead have no entry.
const Row rows[] = {
    // ================================================================ wave 1, the acolyte brothers
    {"w1 intro", 1, kJoined, intro, reaction, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "Scared, little brother?", "teases his little brother for still being afraid"),
      spoken(2, 3500, 240, 1, "I am not! But are we really the right ones for the church's errand?",
          "protests; doubts they are the right ones for the church's errand"),
      spoken(1, 3500, 240, 1, "And who else would they send, if not us?", "turns the doubt around: who else but them"),
      spoken(2, 4500, 240, 1, "I'd rather sit in a tavern in town and drink the day away.",
          "would rather idle away the time in town over a drink"),
      spoken(1, 4500, 240, 1, "Hold your tongue! Beg forgiveness for that later.",
          "scolds him, tells him to seek forgiveness later"),
      spoken(2, 3500, 0, 1, "Sorry. What if the demon is real?", "apologises, afraid the demon might exist"),
      spoken(1, 3500, 240, 1, "God protects us. Let's get the task done.",
          "trusts in divine protection, urges him to get the task done"),
      spoken(1, 3500, 240, 1, "We only check the rumour. Stay close, I'll look after you.",
          "reassures him: only check the rumour, he will look after him")},
     Calm, Calm, nullptr,
     {at(1, 0, Calm), at(2, 0, Calm)}},

    {"w1 trap younger alone first", 1, kJoined, trap, reaction, kOther, false, {1}, {},
     {spoken(2, 3500, 240, 2, "Lord, protect me in my fight against evil!",
          "prays for protection in his fight against evil")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w1 trap younger alone later", 1, kJoined, trap, reaction, kOther, true, {1}, {},
     {spoken(2, 3500, 0, 2, "Lord, save my soul!", "fears for his soul")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w1 trap younger alone harvest first", 1, kJoined, trap, reaction, kHarvest, false, {1}, {},
     {spoken(2, 3500, 0, 2, "The devil's work!", "horror at the devil's work"),
      spoken(2, 3500, 0, 2, "Begone, devil!", "defies the devil")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w1 trap younger alone harvest later", 1, kJoined, trap, reaction, kHarvest, true, {1}, {},
     {spoken(2, 3500, 0, 2, "Back to hell, devil!", "vows to drive the devil back")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w1 trap elder alone first", 1, kJoined, trap, reaction, kOther, false, {2}, {},
     {spoken(1, 3500, 0, 1, "Oh God, what is this?!", "a cry of alarm to God")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w1 trap elder alone later", 1, kJoined, trap, reaction, kOther, true, {2}, {},
     {spoken(1, 3500, 0, 1, "Lord, grant me favour!", "begs for divine favour")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w1 trap elder alone harvest first", 1, kJoined, trap, reaction, kHarvest, false, {2}, {},
     {spoken(1, 3500, 0, 1, "Good God...", "stunned invocation of God"),
      spoken(1, 3500, 0, 1, "It's hopeless...", "despair")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w1 trap elder alone harvest later", 1, kJoined, trap, reaction, kHarvest, true, {2}, {},
     {spoken(1, 3500, 0, 1, "It's hopeless...", "despair")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w1 trap pair first", 1, kJoined, trap, reaction, kOther, false, {}, {},
     {spoken(2, 3500, 0, 1, "It's so cold in here...", "senses a chill in the room"),
      spoken(1, 3500, 0, 2, "I feel nothing.", "the elder notices nothing"),
      spoken(2, 3500, 0, 1, "{1}! The door's closing!", "warns the elder about the closing door", "{1}"),
      spoken(1, 3500, 0, 1, "Pray, {2}! Pray!", "urges his brother to pray", "{2}"),
      spoken(2, 3500, 0, 1, "What is that vile thing?", "asks about the vile thing in the room"),
      spoken(1, 3500, 240, 1, "Strike it, with a prayer on your lips!", "strike it as well, prayers on their lips")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w1 trap pair later", 1, kJoined, trap, reaction, kOther, true, {}, {},
     {spoken(2, 3500, 0, 1, "God, help us!", "calls on God for help")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w1 trap pair harvest first", 1, kJoined, trap, reaction, kHarvest, false, {}, {},
     {spoken(2, 3500, 240, 1, "The d-devil is here! Look at his work!",
          "stammers that the devil is here, pointing at his work"),
      spoken(1, 3500, 0, 1, "Calm. God protects us.", "stay calm under God's protection")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w1 trap pair harvest later", 1, kJoined, trap, reaction, kHarvest, true, {}, {},
     {spoken(2, 3500, 0, 1, "Lord, protect us!", "begs for protection")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},

    {"w1 trap end pair first", 1, kJoined, trap, conclusion, kOther, false, {}, {},
     {spoken(2, 3500, 240, 1, "The rumours were true. This place is evil.", "the rumours were true: the place is evil"),
      spoken(1, 3500, 0, 1, "No... God help us.", "stunned disbelief, a plea to God"),
      spoken(2, 5000, 0, 1, "Brother, what now?", "asks his brother for guidance"),
      spoken(1, 3500, 240, 1, "First we must be certain. We go on exploring.",
          "first they need certainty, so they go on exploring"),
      spoken(2, 5500, 240, 1, "All right... Lord, protect us.", "agrees and prays for protection")},
     Rlved, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "standby")}},
    {"w1 trap end pair later", 1, kJoined, trap, conclusion, kOther, true, {}, {},
     {spoken(1, 2000, 0, 2, "Lord, guide us.", "a short prayer for guidance")},
     Rlved, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "standby")}},
    {"w1 trap end elder alone younger died elsewhere", 1, kJoined, trap, conclusion, kOther, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w1 trap end younger alone elder died elsewhere", 1, kJoined, trap, conclusion, kOther, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w1 trap end elder mourns the younger", 1, kJoined, trap, conclusion, kOther, false, {}, {2},
     {spoken(1, 3500, 240, 1, "{2}! My little brother! With God's help I will destroy this evil!",
          "cries out for his fallen little brother, vows with God's help to destroy the evil", "{2}")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w1 trap end younger mourns the elder", 1, kJoined, trap, conclusion, kOther, false, {}, {1},
     {spoken(2, 2000, 240, 2, "{1}! Brother! With God's help I will destroy this evil!",
          "cries out for his fallen brother, vows with God's help to destroy the evil", "{1}")},
     Attrctd, Calm, nullptr,
     {at(2, -1, Calm)}},

    {"w1 amulet younger alone first", 1, kJoined, amulet, reaction, 0, false, {1}, {},
     {spoken(2, 3500, 240, 2, "I must bring this thing to the church.", "wants to bring the object to the church")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w1 amulet younger alone further", 1, kJoined, amulet, reaction, 0, true, {1}, {},
     {spoken(2, 3500, 0, 2, "Another one?!", "surprise at finding another")},
     Attrctd, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w1 amulet elder alone first", 1, kJoined, amulet, reaction, 0, false, {2}, {},
     {spoken(1, 3500, 240, 1, "With God's help I'll smash this cursed thing!",
          "resolves, with God's help, to smash the cursed object")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w1 amulet elder alone further", 1, kJoined, amulet, reaction, 0, true, {2}, {},
     {spoken(1, 3500, 0, 1, "Hmph.", "a grunt")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w1 amulet pair first", 1, kJoined, amulet, reaction, 0, false, {}, {},
     {spoken(2, 3500, 0, 1, "What is this thing?", "wonders aloud what the object is"),
      spoken(1, 3500, 240, 1, "A cursed object. The church should see it.",
          "suspects a cursed object the church should see"),
      spoken(2, 3500, 0, 1, "Let's pry it loose!", "agrees to pry it loose")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w1 amulet pair further", 1, kJoined, amulet, reaction, 0, true, {}, {},
     {spoken(2, 3500, 0, 1, "There's another one!", "spots another one")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack"), at(2, +1, Attrctd, "attack")}},
    {"w1 amulet end pair", 1, kJoined, amulet, conclusion, 0, false, {}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "attack")}},
    {"w1 amulet end elder alone younger died elsewhere", 1, kJoined, amulet, conclusion, 0, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w1 amulet end younger alone elder died elsewhere", 1, kJoined, amulet, conclusion, 0, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w1 amulet end elder mourns the younger", 1, kJoined, amulet, conclusion, 0, false, {}, {2},
     {spoken(1, 2000, 240, 1, "{2}! My little brother! With God's help I will destroy this evil!",
          "cries out for his fallen little brother, vows with God's help to destroy the evil", "{2}")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w1 amulet end younger mourns the elder", 1, kJoined, amulet, conclusion, 0, false, {}, {1},
     {spoken(2, 2000, 240, 2, "{1}! Brother! With God's help I will destroy this evil!",
          "cries out for his fallen brother, vows with God's help to destroy the evil", "{1}")},
     Attrctd, Calm, nullptr,
     {at(2, -1, Calm)}},

    {"w1 monster pair", 1, kJoined, monster, reaction, 0, false, {}, {},
     {spoken(1, 1400, 0, 1, "What in God's name?!", "a cry of fright"),
      spoken(2, 1400, 0, 2, "Lord, save us!", "a frightened cry to God")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic), at(2, -1, Panic)}},
    {"w1 monster elder alone", 1, kJoined, monster, reaction, 0, false, {2}, {},
     {spoken(1, 1400, 0, 1, "What in God's name?!", "a cry of fright")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic)}},
    {"w1 monster younger alone", 1, kJoined, monster, reaction, 0, false, {1}, {},
     {spoken(2, 1400, 0, 2, "Lord, save us!", "a frightened cry to God")},
     Panic, Panic, nullptr,
     {at(2, -1, Panic)}},
    {"w1 monster end pair", 1, kJoined, monster, conclusion, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "Are you hurt, brother?", "checks on his brother"),
      spoken(2, 3500, 0, 2, "Only a scratch.", "shrugs off a small wound"),
      spoken(1, 3500, 240, 1, "That beast bears out the rumour. Still, we need more proof.",
          "the monster bears out the rumour, yet they want more proof")},
     Rlved, Calm, nullptr,
     {at(1, +1, Calm), at(2, +1, Calm)}},
    {"w1 monster end elder alone younger died elsewhere", 1, kJoined, monster, conclusion, 0, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w1 monster end younger alone elder died elsewhere", 1, kJoined, monster, conclusion, 0, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, +1, Calm)}},
    {"w1 monster end elder mourns the younger", 1, kJoined, monster, conclusion, 0, false, {}, {2},
     {spoken(1, 3500, 240, 1, "{2}! My little brother! With God's help I will destroy this evil!",
          "cries out for his fallen little brother, vows with God's help to destroy the evil", "{2}")},
     Sad, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w1 monster end younger mourns the elder", 1, kJoined, monster, conclusion, 0, false, {}, {1},
     {spoken(2, 4000, 240, 2, "{1}! Brother! With God's help I will destroy this evil!",
          "cries out for his fallen brother, vows with God's help to destroy the evil", "{1}")},
     Sad, Calm, nullptr,
     {at(2, +1, Calm)}},

    {"w1 lords room pair", 1, kJoined, lords, reaction, 0, false, {}, {},
     {spoken(1, 1000, 0, -1, "No...!", "a cry of dismay"),
      spoken(2, 1000, 0, -1, "What was that?!", "a startled shout")},
     any, any, nullptr,
     {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")}},
    {"w1 lords room elder alone", 1, kJoined, lords, reaction, 0, false, {2}, {},
     {spoken(1, 1000, 0, -1, "No...!", "a cry of dismay")},
     any, any, nullptr,
     {at(1, -1, Calm, "standby")}},
    {"w1 lords room younger alone", 1, kJoined, lords, reaction, 0, false, {1}, {},
     {spoken(2, 1000, 0, -1, "What was that?!", "a startled shout")},
     any, any, nullptr,
     {at(2, -1, Calm, "standby")}},

    // ================================================================ wave 2, the healing priests
    {"w2 intro", 2, kJoined, intro, reaction, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "Your view, Father {2}?", "asks visitor 2, addressed as father, for his view", "{2}"),
      spoken(2, 4500, 240, 1, "I doubt those boys ever came here. A tavern on the way, more likely.",
          "doubts the acolytes came at all; suspects a tavern detour"),
      spoken(1, 3500, 240, 1, "I'm not sure. It worries me that they are still missing.",
          "unsure, uneasy that they are still missing"),
      spoken(2, 3500, 0, 1, "Empty? Then I was right.", "finding nobody inside would prove him right"),
      spoken(1, 4500, 240, 1, "They are young, that's all. Come, let us go in.",
          "blames the acolytes' youth; proposes going in"),
      spoken(1, 4500, 240, 1, "I doubt any evil lives here, but let us be careful.",
          "doubts any evil is here but asks for caution")},
     Calm, Calm, nullptr,
     {at(1, 0, Calm), at(2, 0, Calm)}},

    {"w2 trap second alone first", 2, kJoined, trap, reaction, kOther, false, {1}, {},
     {spoken(2, 3500, 240, 2, "We're shut in! Lord, help us!", "realises he is shut in; prays for help")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w2 trap second alone later", 2, kJoined, trap, reaction, kOther, true, {1}, {},
     {spoken(2, 3500, 0, 2, "This can't be!", "a short cry of disbelief")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w2 trap second alone harvest first", 2, kJoined, trap, reaction, kHarvest, false, {1}, {},
     {spoken(2, 3500, 0, 2, "I... I...", "falters"),
      spoken(2, 3500, 0, 2, "Lord, protect me!", "prays for protection")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w2 trap second alone harvest later", 2, kJoined, trap, reaction, kHarvest, true, {1}, {},
     {spoken(2, 3500, 0, 2, "Lord, protect me!", "the same prayer for protection")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w2 trap first alone first", 2, kJoined, trap, reaction, kOther, false, {2}, {},
     {spoken(1, 3500, 0, 1, "What is happening?", "a bewildered question")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w2 trap first alone later", 2, kJoined, trap, reaction, kOther, true, {2}, {},
     {spoken(1, 3500, 0, 1, "Lord, give me strength!", "prays for strength against the evil")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w2 trap first alone harvest first", 2, kJoined, trap, reaction, kHarvest, false, {2}, {},
     {spoken(1, 3500, 0, 1, "Dear God...", "a horrified murmur"),
      spoken(1, 3500, 0, 1, "God, help me!", "a cry to God")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w2 trap first alone harvest later", 2, kJoined, trap, reaction, kHarvest, true, {2}, {},
     {spoken(1, 3500, 0, 1, "God, help me!", "the same cry to God")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w2 trap pair first", 2, kJoined, trap, reaction, kOther, false, {}, {},
     {spoken(2, 3500, 0, 1, "No sign of the boys...", "no sign of the acolytes"),
      spoken(2, 3500, 0, 1, "Look! A trap!", "spots the trap"),
      spoken(1, 3500, 0, 1, "Evil! Strike its heart!", "names the evil, calls for an attack on the heart")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w2 trap pair later", 2, kJoined, trap, reaction, kOther, true, {}, {},
     {spoken(2, 3500, 0, 1, "Oh no!", "a short cry")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w2 trap pair harvest first", 2, kJoined, trap, reaction, kHarvest, false, {}, {},
     {spoken(2, 3500, 0, 1, "Horrible!", "horrified"),
      spoken(1, 3500, 0, 1, "Evil locks us in!", "warns that the evil is locking them in")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w2 trap pair harvest later", 2, kJoined, trap, reaction, kHarvest, true, {}, {},
     {spoken(2, 3500, 0, 1, "Lord, guide us.", "a prayer for guidance")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},

    {"w2 trap end pair first", 2, kJoined, trap, conclusion, kOther, false, {}, {},
     {spoken(2, 3500, 240, 1, "Are you all right? Evil is here, no doubt.",
          "checks on visitor 1; warns that evil is present"),
      spoken(1, 3500, 240, 1, "I'm unhurt. But the boys... I fear for them.", "unhurt, worried for the acolytes"),
      spoken(2, 5000, 240, 1, "You are right. They may be in danger.", "agrees they may be in danger"),
      spoken(1, 3500, 0, 1, "Let us search for them.", "proposes a search")},
     Rlved, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "standby")}},
    {"w2 trap end pair later", 2, kJoined, trap, conclusion, kOther, true, {}, {},
     {spoken(1, 2000, 0, 2, "Keep praying.", "urges continued prayer")},
     Rlved, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "standby")}},
    {"w2 trap end first alone second died elsewhere", 2, kJoined, trap, conclusion, kOther, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w2 trap end second alone first died elsewhere", 2, kJoined, trap, conclusion, kOther, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w2 trap end first mourns the second", 2, kJoined, trap, conclusion, kOther, false, {}, {2},
     {spoken(1, 4500, 240, 1, "{2}... I will pray for you. I must find the boys.",
          "laments him, promises prayers, resolves to find the acolytes", "{2}")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w2 trap end second mourns the first", 2, kJoined, trap, conclusion, kOther, false, {}, {1},
     {spoken(2, 4500, 240, 2, "{1}... Rest now. I must hurry after the boys.",
          "laments him, resolves to hurry after the youths", "{1}")},
     Attrctd, Calm, nullptr,
     {at(2, -1, Calm)}},

    {"w2 amulet second alone first", 2, kJoined, amulet, reaction, 0, false, {1}, {},
     {spoken(2, 3500, 240, 2, "A dark aura... I must smash this thing!",
          "sees a dark aura around the amulet; resolves to smash it")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w2 amulet second alone further", 2, kJoined, amulet, reaction, 0, true, {1}, {},
     {},
     any, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w2 amulet first alone first", 2, kJoined, amulet, reaction, 0, false, {2}, {},
     {spoken(1, 3500, 240, 1, "This thing reeks of evil. It must be destroyed!", "the same resolve in his own words")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w2 amulet first alone further", 2, kJoined, amulet, reaction, 0, true, {2}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w2 amulet pair first", 2, kJoined, amulet, reaction, 0, false, {}, {},
     {spoken(1, 3500, 240, 1, "Do you see that aura? We must destroy it!",
          "points the aura out; they must destroy the amulet")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w2 amulet pair further", 2, kJoined, amulet, reaction, 0, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack"), at(2, +1, Attrctd, "attack")}},
    {"w2 amulet end pair", 2, kJoined, amulet, conclusion, 0, false, {}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "attack")}},
    {"w2 amulet end first alone second died elsewhere", 2, kJoined, amulet, conclusion, 0, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w2 amulet end second alone first died elsewhere", 2, kJoined, amulet, conclusion, 0, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w2 amulet end first mourns the second", 2, kJoined, amulet, conclusion, 0, false, {}, {2},
     {spoken(1, 4500, 240, 1, "{2}... I will pray for you. I must find the boys.",
          "laments him, promises prayers, resolves to find the acolytes", "{2}")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w2 amulet end second mourns the first", 2, kJoined, amulet, conclusion, 0, false, {}, {1},
     {spoken(2, 4500, 240, 2, "{1}... Rest now. I must hurry after the boys.",
          "laments him, resolves to hurry after the youths", "{1}")},
     Attrctd, Calm, nullptr,
     {at(2, -1, Calm)}},

    {"w2 monster pair", 2, kJoined, monster, reaction, 0, false, {}, {},
     {spoken(1, 1400, 0, 1, "What is that creature?!", "asks what the creature is"),
      spoken(2, 1400, 0, 2, "Aaaaah!", "a scream")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic), at(2, -1, Panic)}},
    {"w2 monster first alone", 2, kJoined, monster, reaction, 0, false, {2}, {},
     {spoken(1, 1400, 0, 1, "What is that creature?!", "asks what the creature is")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic)}},
    {"w2 monster second alone", 2, kJoined, monster, reaction, 0, false, {1}, {},
     {spoken(2, 1400, 0, 2, "Aaaaah!", "a scream")},
     Panic, Panic, nullptr,
     {at(2, -1, Panic)}},
    {"w2 monster end pair", 2, kJoined, monster, conclusion, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "Say it wasn't real.", "hopes it was not real"),
      spoken(2, 3500, 0, 2, "{1}, what is this place?", "asks what this place is", "{1}"),
      spoken(1, 4500, 240, 1, "This is why the church sent the boys. People vanish here.",
          "why the church sent the acolytes: people vanish here"),
      spoken(2, 3500, 0, 2, "We must find them, fast!", "they must find them quickly")},
     Rlved, Calm, nullptr,
     {at(1, +1, Calm), at(2, +1, Calm)}},
    {"w2 monster end first alone second died elsewhere", 2, kJoined, monster, conclusion, 0, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w2 monster end second alone first died elsewhere", 2, kJoined, monster, conclusion, 0, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, +1, Calm)}},
    {"w2 monster end first mourns the second", 2, kJoined, monster, conclusion, 0, false, {}, {2},
     {spoken(1, 4500, 240, 1, "{2}... I will pray for you. I must find the boys.",
          "laments him, promises prayers, resolves to find the acolytes", "{2}")},
     Sad, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w2 monster end second mourns the first", 2, kJoined, monster, conclusion, 0, false, {}, {1},
     {spoken(2, 4000, 240, 2, "{1}... Rest now. I must hurry after the boys.",
          "laments him, resolves to hurry after the youths", "{1}")},
     Sad, Calm, nullptr,
     {at(2, +1, Calm)}},

    {"w2 lords room pair", 2, kJoined, lords, reaction, 0, false, {}, {},
     {spoken(1, 1000, 0, -1, "What is this place?", "asks what this place is"),
      spoken(2, 1000, 0, -1, "A coffin...?", "notices a coffin")},
     any, any, nullptr,
     {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")}},
    {"w2 lords room first alone", 2, kJoined, lords, reaction, 0, false, {2}, {},
     {spoken(1, 1000, 0, -1, "What is this place?", "asks what this place is")},
     any, any, nullptr,
     {at(1, -1, Calm, "standby")}},
    {"w2 lords room second alone", 2, kJoined, lords, reaction, 0, false, {1}, {},
     {spoken(2, 1000, 0, -1, "A coffin...?", "notices a coffin")},
     any, any, nullptr,
     {at(2, -1, Calm, "standby")}},

    // ================================================================ wave 3, the rival demon hunters
    {"w3 intro", 3, kJoined, intro, reaction, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "Stop following me!", "asks the other to stop following him"),
      spoken(2, 3500, 0, 2, "Who's following you?", "denies following him"),
      spoken(1, 3500, 0, 2, "Then why are you here?", "asks what he is doing here, then"),
      spoken(2, 3500, 240, 1, "I've come to kill the demon of this castle.", "has come to kill the demon of the castle"),
      spoken(1, 3500, 240, 2, "Ha! Go home, boy, before you get hurt.", "laughs at him, tells him to go home"),
      spoken(2, 4500, 240, 1, "I am the famous best demon hunter of the East!",
          "boasts he is the famous best demon hunter from the east"),
      spoken(1, 4500, 240, 1, "We'll see who the best demon hunter really is.",
          "vows to show who the best demon hunter really is"),
      spoken(1, 3500, 260, 1, "Let's see who finds and kills the demon first!",
          "let us see who finds and kills the demon first")},
     Calm, Calm, nullptr,
     {at(1, 0, Calm), at(2, 0, Calm)}},

    // ---------------------------------------------------------------- apart, each hunter alone
    {"w3 west trap first", 3, kWest, trap, reaction, kOther, false, {}, {},
     {spoken(1, 3500, 0, 1, "It has begun.", "announces that it has begun")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 west trap later", 3, kWest, trap, reaction, kOther, true, {}, {},
     {spoken(1, 3500, 0, 1, "Show yourself, demon!", "challenges the demon")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 west trap harvest first", 3, kWest, trap, reaction, kHarvest, false, {}, {},
     {spoken(1, 3500, 0, 1, "The demon's work!", "exclaims at the demon's work")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 west trap harvest later", 3, kWest, trap, reaction, kHarvest, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 east trap first", 3, kEast, trap, reaction, kOther, false, {}, {},
     {spoken(2, 3500, 0, 2, "Is this it?", "wonders whether this is it")},
     Attrctd, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w3 east trap later", 3, kEast, trap, reaction, kOther, true, {}, {},
     {spoken(2, 3500, 0, 2, "I'm ready.", "says he is ready")},
     Attrctd, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w3 east trap harvest first", 3, kEast, trap, reaction, kHarvest, false, {}, {},
     {spoken(2, 3500, 0, 2, "This is insane!", "calls the scene insane")},
     Attrctd, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w3 east trap harvest later", 3, kEast, trap, reaction, kHarvest, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w3 west trap end first", 3, kWest, trap, conclusion, kOther, false, {}, {},
     {spoken(1, 3500, 0, 1, "That was something.", "remarks that that was quite something")},
     Rlved, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w3 west trap end later", 3, kWest, trap, conclusion, kOther, true, {}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w3 east trap end first", 3, kEast, trap, conclusion, kOther, false, {}, {},
     {spoken(2, 5500, 0, 2, "This demon is tough.", "remarks that the demon is tough")},
     Rlved, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w3 east trap end later", 3, kEast, trap, conclusion, kOther, true, {}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w3 west amulet first", 3, kWest, amulet, reaction, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "The demon's amulet!", "recognises the demon's amulet")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 west amulet further", 3, kWest, amulet, reaction, 0, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w3 east amulet first", 3, kEast, amulet, reaction, 0, false, {}, {},
     {spoken(2, 3500, 240, 2, "Could this be the demon's source of power?",
          "takes the thing for the demon's source of power")},
     Attrctd, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w3 east amulet further", 3, kEast, amulet, reaction, 0, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w3 west amulet end", 3, kWest, amulet, conclusion, 0, false, {}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w3 east amulet end", 3, kEast, amulet, conclusion, 0, false, {}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w3 west monster", 3, kWest, monster, reaction, 0, false, {}, {},
     {spoken(1, 1500, 0, 1, "The demon's pet!", "takes the monster for the demon's pet")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic)}},
    {"w3 east monster", 3, kEast, monster, reaction, 0, false, {}, {},
     {spoken(2, 1500, 0, 2, "A monster!", "cries out at a monster")},
     Panic, Panic, nullptr,
     {at(2, -1, Panic)}},
    {"w3 west monster end", 3, kWest, monster, conclusion, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "Just a few scratches.", "shrugs off a few scratches")},
     Rlved, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w3 east monster end", 3, kEast, monster, conclusion, 0, false, {}, {},
     {spoken(2, 3500, 0, 2, "What a monster!", "marvels at the monster")},
     Rlved, Calm, nullptr,
     {at(2, +1, Calm)}},
    {"w3 west lords room", 3, kWest, lords, reaction, 0, false, {}, {},
     {spoken(1, 1000, 0, -1, "I did it!", "claims he has done it")},
     any, any, nullptr,
     {at(1, -1, Calm, "standby")}},
    {"w3 east lords room", 3, kEast, lords, reaction, 0, false, {}, {},
     {spoken(2, 1000, 240, -1, "The best demon hunter of the East!", "boasts of the title he is known by")},
     any, any, nullptr,
     {at(2, +1, Calm, "standby")}},
    {"w3 west locked door", 3, kWest, door, reaction, 0, false, {}, {},
     {spoken(1, 3500, 240, 1, "Open up! You want the demon for yourself!",
          "shouts at the rival to open up; accuses him of wanting the demon")},
     Calm, Calm, nullptr,
     {at(1, +1, Calm, "standby")}},
    {"w3 east locked door", 3, kEast, door, reaction, 0, false, {}, {},
     {spoken(2, 3500, 0, 2, "Is something in there?", "wonders whether something is inside")},
     Calm, Calm, nullptr,
     {at(2, +1, Calm, "standby")}},

    // ---------------------------------------------------------------- the join, and the crazed hunter
    {"w3 join both living", 3, kJoined, join, reaction, 0, false, {}, {},
     {spoken(2, 3500, 240, 2, "Still here? I thought you'd run home.", "surprised the rival has not run home yet"),
      spoken(1, 3500, 0, 2, "I thought you were dead.", "had thought the other already dead"),
      spoken(2, 3500, 240, 2, "Mind your big mouth, westerner.", "tells the westerner to mind his big mouth"),
      spoken(1, 3500, 240, 2, "I'll come along, to see how poor your skill is.",
          "will go along to see how poor the other's skill is"),
      spoken(2, 3500, 240, 2, "Afraid to be alone, are you?", "teases him for being afraid to be alone")},
     Rlvd, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "standby")}},
    {"w3 join over the eastern hunters body", 3, kJoined, join, reaction, 0, false, {2}, {},
     {spoken(1, 3500, 240, 1, "Ha! You never had the strength, great hunter of the East.",
          "laughs over the rival's body; mocks his famous title")},
     Rlvd, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w3 crazy battle", 3, kWest, crazy, reaction, 0, false, {}, {},
     {spoken(1, 1400, 0, 1, "What are you doing?!", "protests at what the crazed rival is doing")},
     Panic, Panic, kByCrazyGas,
     {at(1, -1, Panic, "standby")}},

    // ---------------------------------------------------------------- joined
    {"w3 joined trap east alone first", 3, kJoined, trap, reaction, kOther, false, {1}, {},
     {spoken(2, 3500, 0, 2, "Is this it?", "wonders whether this is it")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w3 joined trap east alone later", 3, kJoined, trap, reaction, kOther, true, {1}, {},
     {spoken(2, 3500, 0, 2, "I'm ready.", "says he is ready")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w3 joined trap east alone harvest first", 3, kJoined, trap, reaction, kHarvest, false, {1}, {},
     {spoken(2, 3500, 0, 2, "This is insane!", "calls the scene insane")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w3 joined trap east alone harvest later", 3, kJoined, trap, reaction, kHarvest, true, {1}, {},
     {},
     any, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w3 joined trap west alone first", 3, kJoined, trap, reaction, kOther, false, {2}, {},
     {spoken(1, 3500, 0, 1, "It has begun.", "announces that it has begun")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 joined trap west alone later", 3, kJoined, trap, reaction, kOther, true, {2}, {},
     {spoken(1, 3500, 0, 1, "Show yourself, demon!", "challenges the demon")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 joined trap west alone harvest first", 3, kJoined, trap, reaction, kHarvest, false, {2}, {},
     {spoken(1, 3500, 240, 1, "The demon's work!", "exclaims at the demon's work")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 joined trap west alone harvest later", 3, kJoined, trap, reaction, kHarvest, true, {2}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 joined trap pair first", 3, kJoined, trap, reaction, kOther, false, {}, {},
     {spoken(1, 3500, 0, 2, "Go home. Not your place.", "advises the other to go home, no place for him"),
      spoken(2, 3500, 240, 1, "Quiet! Watch: the demon has come.", "tells him to be quiet and watch: the demon has come")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w3 joined trap pair later", 3, kJoined, trap, reaction, kOther, true, {}, {},
     {spoken(1, 3500, 0, 1, "Go hide. I've got this.", "the other may hide, he can do this alone")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w3 joined trap pair harvest first", 3, kJoined, trap, reaction, kHarvest, false, {}, {},
     {spoken(2, 3500, 0, 1, "What a horrific scene!", "what a horrific scene"),
      spoken(1, 3500, 0, 1, "Well, here it comes.", "well, here it comes")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w3 joined trap pair harvest later", 3, kJoined, trap, reaction, kHarvest, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},

    {"w3 joined trap end pair first", 3, kJoined, trap, conclusion, kOther, false, {}, {},
     {spoken(1, 3500, 0, 1, "Giving up already?", "asks whether the other is giving up"),
      spoken(2, 3500, 0, 1, "Never!", "refuses"),
      spoken(1, 4000, 0, 1, "Then see how far you get.", "then they will see how far he gets")},
     Rlved, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "standby")}},
    {"w3 joined trap end pair later", 3, kJoined, trap, conclusion, kOther, true, {}, {},
     {spoken(1, 2000, 0, 1, "Ugh...", "a groan")},
     Rlved, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "standby")}},
    {"w3 joined trap end west alone east died elsewhere", 3, kJoined, trap, conclusion, kOther, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w3 joined trap end east alone west died elsewhere", 3, kJoined, trap, conclusion, kOther, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w3 joined trap end west kneels by the east", 3, kJoined, trap, conclusion, kOther, false, {}, {2},
     {spoken(1, 3500, 240, 1, "Ha! You never had the strength for this.",
          "laughs that the other never had the strength for this"),
      spoken(1, 3500, 240, 1, "The beast of the East? What a boast.", "scoffs at the boast of the beast from the east")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w3 joined trap end east kneels by the west", 3, kJoined, trap, conclusion, kOther, false, {}, {1},
     {spoken(2, 2000, 0, 2, "Fool. Big mouth.", "calls the dead one a fool with a big mouth"),
      spoken(2, 4000, 240, 2, "May this teach you a lesson in your next life.",
          "hopes this death teaches him a lesson in his next life")},
     Attrctd, Calm, nullptr,
     {at(2, -1, Calm)}},

    {"w3 joined amulet east alone first", 3, kJoined, amulet, reaction, 0, false, {1}, {},
     {spoken(2, 3500, 240, 2, "Could this be the demon's source of power?",
          "takes the thing for the demon's source of power")},
     Attrctd, Attrctd, nullptr,
     {at(2, -1, Attrctd, "attack")}},
    {"w3 joined amulet east alone further", 3, kJoined, amulet, reaction, 0, true, {1}, {},
     {},
     any, Attrctd, nullptr,
     {at(2, +1, Attrctd, "attack")}},
    {"w3 joined amulet west alone first", 3, kJoined, amulet, reaction, 0, false, {2}, {},
     {spoken(1, 3500, 0, 1, "The demon's amulet!", "recognises the demon's amulet")},
     Attrctd, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack")}},
    {"w3 joined amulet west alone further", 3, kJoined, amulet, reaction, 0, true, {2}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w3 joined amulet pair first", 3, kJoined, amulet, reaction, 0, false, {}, {},
     {spoken(1, 3500, 240, 1, "Stand back while I destroy this demonic thing.",
          "tells the other to stand back while he destroys the demonic thing"),
      spoken(2, 3500, 240, 1, "You lack the power. I'll show you how.", "he lacks the power and will be shown how")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")}},
    {"w3 joined amulet pair further", 3, kJoined, amulet, reaction, 0, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, -1, Attrctd, "attack"), at(2, +1, Attrctd, "attack")}},
    {"w3 joined amulet end pair", 3, kJoined, amulet, conclusion, 0, false, {}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm), at(2, -1, Calm, "attack")}},
    {"w3 joined amulet end west alone east died elsewhere", 3, kJoined, amulet, conclusion, 0, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w3 joined amulet end east alone west died elsewhere", 3, kJoined, amulet, conclusion, 0, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, -1, Calm)}},
    {"w3 joined amulet end west kneels by the east", 3, kJoined, amulet, conclusion, 0, false, {}, {2},
     {spoken(1, 4500, 240, 1, "Ha! You never had the strength, great hunter of the East.",
          "laughs over the rival's body; mocks his famous title")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w3 joined amulet end east kneels by the west", 3, kJoined, amulet, conclusion, 0, false, {}, {1},
     {spoken(2, 4500, 240, 2, "Fool with a big mouth. Learn from it in your next life.",
          "a fool with a big mouth; may he learn from it in his next life")},
     Attrctd, Calm, nullptr,
     {at(2, -1, Calm)}},

    {"w3 joined monster pair", 3, kJoined, monster, reaction, 0, false, {}, {},
     {spoken(1, 1400, 0, 1, "The demon's pet!", "takes the monster for the demon's pet"),
      spoken(2, 1400, 0, 2, "A monster!", "cries out at a monster")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic), at(2, -1, Panic)}},
    {"w3 joined monster west alone", 3, kJoined, monster, reaction, 0, false, {2}, {},
     {spoken(1, 1400, 0, 1, "The demon's pet!", "takes the monster for the demon's pet")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic)}},
    {"w3 joined monster east alone", 3, kJoined, monster, reaction, 0, false, {1}, {},
     {spoken(2, 1400, 0, 2, "A monster!", "cries out at a monster")},
     Panic, Panic, nullptr,
     {at(2, -1, Panic)}},
    {"w3 joined monster end pair", 3, kJoined, monster, conclusion, 0, false, {}, {},
     {spoken(2, 3500, 0, 1, "I got it!", "claims the kill"),
      spoken(1, 3500, 240, 1, "Stupid! The final blow was mine.", "calls him stupid, claims the final blow"),
      spoken(2, 3500, 0, 1, "You and your big mouth...", "grumbles about his big mouth")},
     Rlved, Calm, nullptr,
     {at(1, +1, Calm), at(2, +1, Calm)}},
    {"w3 joined monster end west alone east died elsewhere", 3, kJoined, monster, conclusion, 0, false, {2}, {},
     {},
     any, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w3 joined monster end east alone west died elsewhere", 3, kJoined, monster, conclusion, 0, false, {1}, {},
     {},
     any, Calm, nullptr,
     {at(2, +1, Calm)}},
    {"w3 joined monster end west kneels by the east", 3, kJoined, monster, conclusion, 0, false, {}, {2},
     {spoken(1, 3500, 240, 1, "Ha! You never had the strength, great hunter of the East.",
          "laughs over the rival's body; mocks his famous title")},
     Sad, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w3 joined monster end east kneels by the west", 3, kJoined, monster, conclusion, 0, false, {}, {1},
     {spoken(2, 4000, 240, 2, "Fool with a big mouth. Learn from it in your next life.",
          "a fool with a big mouth; may he learn from it in his next life")},
     Sad, Calm, nullptr,
     {at(2, +1, Calm)}},

    {"w3 joined lords room pair", 3, kJoined, lords, reaction, 0, false, {}, {},
     {spoken(1, 1000, 0, -1, "I did it!", "claims he has done it"),
      spoken(2, 1000, 240, -1, "The best demon hunter of the East!", "boasts of the title he is known by")},
     any, any, nullptr,
     {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")}},
    {"w3 joined lords room west alone", 3, kJoined, lords, reaction, 0, false, {2}, {},
     {spoken(1, 1000, 0, -1, "I did it!", "claims he has done it")},
     any, any, nullptr,
     {at(1, -1, Calm, "standby")}},
    {"w3 joined lords room east alone", 3, kJoined, lords, reaction, 0, false, {1}, {},
     {spoken(2, 1000, 240, -1, "The best demon hunter of the East!", "boasts of the title he is known by")},
     any, any, nullptr,
     {at(2, -1, Calm, "standby")}},

    // ================================================================ wave 4, the demon-hunter leader
    {"w4 intro", 4, kJoined, intro, reaction, 0, false, {}, {},
     {spoken(1, 4500, 240, 1, "Zhège dìfang zhēn shìhé móguǐ jūzhù.", "how fitting the place is for a demon's life"),
      spoken(1, 4500, 0, 1, "Wǒ lái le!", "announces that he is coming"),
      spoken(1, 3500, 240, 1, "Zǒu nǎ biān ne? Gēnzhe zhíjué zǒu ba.", "which way to go; decides to follow his instinct")},
     Calm, Calm, nullptr,
     {at(1, 0, Calm)}},
    {"w4 trap first", 4, kJoined, trap, reaction, kOther, false, {}, {},
     {spoken(1, 3500, 240, 1, "Zhè shì guǐhún bù de xiànjǐng!", "recognises a trap that a ghost has laid")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w4 trap later", 4, kJoined, trap, reaction, kOther, true, {}, {},
     {spoken(1, 3500, 0, 1, "Bǎochí lěngjìng...", "tells himself to keep calm")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w4 trap harvest first", 4, kJoined, trap, reaction, kHarvest, false, {}, {},
     {spoken(1, 3500, 0, 1, "Xié'è de huànxiàng!", "a brief remark on an evil illusion"),
      spoken(1, 3500, 240, 1, "Heshu Dorva Pel, jiāyóu!",
          "encourages himself, beginning with his full name", "Heshu Dorva Pel")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w4 trap harvest later", 4, kJoined, trap, reaction, kHarvest, true, {}, {},
     {spoken(1, 3500, 0, 1, "Heshu Dorva Pel, jiāyóu!",
          "the same words as the first harvest's second line, unwrapped", "Heshu Dorva Pel")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w4 trap end first", 4, kJoined, trap, conclusion, kOther, false, {}, {},
     {spoken(1, 3500, 0, 1, "Bǐ dōngfāng ruò duō le!", "scoffs: nothing beside his battles in the East"),
      spoken(1, 3500, 0, 1, "Wǒ hái yào chéngmíng.", "he still has to make his name")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w4 trap end later", 4, kJoined, trap, conclusion, kOther, true, {}, {},
     {spoken(1, 3500, 0, 1, "Zhè shāng bù liǎo wǒ!", "boasts that it cannot hurt him")},
     Attrctd, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w4 amulet first", 4, kJoined, amulet, reaction, 0, false, {}, {},
     {spoken(1, 3500, 0, 1, "Zhè shì hùshēnfú ma?", "asks whether this is an amulet"),
      spoken(1, 3500, 0, 1, "Wǒ yào cuīhuǐ tā!", "resolves to destroy it")},
     Attrctd, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w4 amulet further", 4, kJoined, amulet, reaction, 0, true, {}, {},
     {},
     any, Attrctd, nullptr,
     {at(1, +1, Attrctd, "attack")}},
    {"w4 amulet end", 4, kJoined, amulet, conclusion, 0, false, {}, {},
     {},
     any, Calm, nullptr,
     {at(1, -1, Calm)}},
    {"w4 monster", 4, kJoined, monster, reaction, 0, false, {}, {},
     {spoken(1, 1400, 0, 1, "Lěngjìng, Heshu Dorva Pel!",
          "tells himself to keep calm, ending with his full name", "Heshu Dorva Pel")},
     Panic, Panic, nullptr,
     {at(1, -1, Panic)}},
    {"w4 monster end", 4, kJoined, monster, conclusion, 0, false, {}, {},
     {spoken(1, 3000, 0, 1, "Nà shì shénme guàiwù?", "wonders what kind of monster that was"),
      spoken(1, 3000, 240, 1, "Xīfāng zhè piàn tǔdì zhēn qíguài.", "the strange things of these western lands")},
     Rlved, Calm, nullptr,
     {at(1, +1, Calm)}},
    {"w4 lords room", 4, kJoined, lords, reaction, 0, false, {}, {},
     {spoken(1, 2000, 240, -1, "Bù hǎo! Wǒ gǎnjué dào móguǐ le!", "alarmed, senses the demon's presence")},
     any, any, nullptr,
     {at(1, +1, Calm, "standby")}},
};

// Plays the level up to the branch a row names and leaves what was heard for the test body to
// compare. reach() does the steering: it opens the level, brings the visitors into position, makes
// the deaths the row asks for, and clears the ear just before the part under test so that earlier
// talk does not count. GoogleTest builds a new fixture for each row, so stood starts as false
// every time.
class LineTableLevel12 : public PlayedLines<Level12Test>, public ::testing::WithParamInterface<Row> {
protected:
    // The meeting room is where the two hunters of wave 3 are brought together, and the crazy
    // branch uses the room after it as well, so 9 and 10 both have to be free of the row's traps.
    // The aside room must differ from any room the row's own hunter is put in, or the two would
    // meet and join in the middle of an episode that is meant for one of them.
    static constexpr int kMeetingRoom = 9, kAsideRoom = 2;
    // The survivors were checked as the handler gave them back, before
    // they walked on.
    bool stood = false;
    // A trap room that shuts the way of a hunter walking on from the room
    // before it.
    static constexpr int kShutRoom = 14, kBeforeShutRoom = 13;

    // The side's visitors and group: a hunter alone while apart, else the
    // wave's whole group.
    static Who members(const Row& r) {
        // This works because the side constants are also visitor numbers: kWest is 1 and gives
        // {1}, kEast is 2 and gives {2}. Renumbering the sides would test the wrong man.
        if (r.side != kJoined) return {r.side};
        // Reached for joined rows. Wave 4 has a single visitor, while waves 1 to 3 have two, so a
        // row for a new wave with another head count needs its own case here. The dead are
        // included; callers that need the living filter the list themselves.
        return r.wave == 4 ? Who{1} : Who{1, 2};
    }
    // The group number under which the visitors are placed and looked up in the game's per-group
    // state. A joined pair and the western hunter alone are both group 1, and the eastern hunter
    // alone is group 2. After a join both hunters therefore have to be addressed as group 1,
    // whichever of them is still alive.
    static int group_of(const Row& r) { return r.side == kJoined ? 1 : r.side; }
    // The list of the living is taken at the moment of the call, so the order matters: called
    // after kill_now() it moves the survivors and leaves the bodies where they fell. That is how a
    // row keeps a death "elsewhere".
    void put_living_in(int room, const Row& r) { put_in(room, living(members(r)), group_of(r)); }
    // The qualified name is needed. This one-argument version hides the two-argument one of the
    // base class, so an unqualified call would find no match and fail to compile.
    static bool handed_back(const Row& r) { return PlayedLines::handed_back(members(r), group_of(r)); }

    // The hunters apart, the other one held out of the way.
    void set_aside(const Row& r) {
        // 3 minus the side gives the other hunter: 3 - 1 = 2 and 3 - 2 = 1. The same number serves
        // as his group, because while apart each hunter is a group of his own. Joined rows and the
        // other waves skip this, since their whole group takes part.
        if (r.wave == 3 && r.side != kJoined) put_in(kAsideRoom, {3 - r.side}, 3 - r.side);
    }
    // The hunters met in one room and joined, talked out, held.
    void joined_up() {
        // The two enter as separate groups, 1 and 2, because meeting in one room is what makes the
        // game join them. Placing them as one group from the start would skip the join and leave
        // the state that the joined handlers build on unset.
        put_in(kMeetingRoom, {1}, 1);
        put_in(kMeetingRoom, {2}, 2);
        // The cleared flag is the sign that the join has happened. A failed ASSERT leaves this
        // helper alone and not its caller, so reach() has to check for a fatal failure after the
        // call.
        ASSERT_TRUE(play_until([] { return !gs().enemy_group_separated; }, 5000)) << "no join";
        // Waiting for both to be calm lets the join's own conversation run out. Should it still be
        // going when the row's episode starts, its lines would be heard after the ear is cleared
        // and counted as the episode's. The limit has to cover the whole talk: the row "w3 join
        // both living" lists five lines of 3500, which is 17500 and well within 30000.
        ASSERT_TRUE(play_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 30000))
            << "the join's talk goes on";
    }
    // A whole episode of the living in `room`, ended once they attack, and
    // its conclusion played out.
    void play_episode(const Row& r, int room) {
        // At this point nobody has died yet, so the whole side takes part in the earlier episode,
        // even in rows where one of them is dead by the time of the second.
        put_living_in(room, r);
        // The attack marks the end of the reaction. Ending the trap or amulet before it would cut
        // into the lines still being spoken and skip part of the handler.
        ASSERT_TRUE(play_until_they_attack(members(r))) << "no attack in room " << room << ": " << wave_stand();
        // Trap and amulet are the two kinds that rows mark as later, so a plain either-or is
        // enough. Any other kind would be ended as an amulet.
        if (r.meet == trap) end_trap(room);
        else end_amulet(room);
        // The group must be given back before it is moved on. Otherwise the first episode's
        // conclusion could still be speaking when the second one begins, and the two handlers
        // would work on the same visitors at once.
        ASSERT_TRUE(play_until([&] { return handed_back(r); })) << "not handed back after room " << room << ": "
                                                                << wave_stand();
    }

    // Brings the game to the point the row describes and returns with the evidence ready for the
    // test body. The branches that need a special set-up come first and return on their own; the
    // rest share one sequence: join or separate the hunters, play an earlier episode if asked,
    // make the first deaths, clear the ear, enter the room, and for a conclusion end the episode
    // and wait. The ASSERTs return from here early, so the caller must look for a fatal failure
    // before it compares anything.
    void reach(const Row& r) {
        // Pairs of card and room. The complete list is needed before the level opens, because
        // open_level() takes it as an argument, so the traps for earlier episodes and for the shut
        // door are gathered here and not where they are used.
        std::vector<std::pair<int, int>> traps;
        if (r.meet == trap) traps.push_back({r.trap, kTrapRoom});
        // The earlier trap gets the same card as the one under test, since first and later are
        // told apart for each sort of trap. For "w1 trap pair harvest later" both rooms hold card
        // 10; with a different card in the earlier room, the second episode would be the first
        // blood harvest and bring other lines.
        if (r.meet == trap && r.later) traps.push_back({r.trap, kPriorTrapRoom});
        // A door row carries no trap card of its own (its column is 0), yet it needs a trap whose
        // room shuts on the other hunter, so the card is given here directly.
        if (r.meet == door) traps.push_back({kOther, kShutRoom});
        // The second argument is true for monster rows alone, which keeps a fight from breaking
        // into the lines of the other rows.
        open_level(traps, r.meet == monster);
        // The intro is the start of the wave itself, so this has to branch off before
        // start_skipped() is called. No deaths, rooms or earlier episodes apply, and the ear is
        // not cleared because everything said from the beginning belongs to the row.
        if (r.meet == intro) {
            play_intro(r.wave);
            return;
        }
        // From here on the wave's opening talk is not under test, so the rows begin past it and go
        // straight to the rooms.
        start_skipped(r.wave);
        // A reference to the live state, not a copy: the door and crazy branches write through it,
        // and the handlers must see those writes.
        auto& s = gs();
        // Handled apart from joined_up(), although the set-up looks alike, because here the join's
        // conversation is the thing being tested and must be heard, while there it is waited out
        // and dropped.
        if (r.meet == join) {
            // The eastern hunter goes in first so that he can be killed in this very room before
            // the western one arrives. That is what turns the same meeting into the join over his
            // body.
            put_in(kMeetingRoom, {2}, 2);
            // For "w3 join both living" the list is empty and nobody dies. For the row over the
            // body it is {2}, and the hunter just placed falls here, where his rival is about to
            // enter.
            kill_now(r.dead_before);
            // Must stand between the death and the second entry. Any later and the first words of
            // the meeting could be lost; any earlier and sounds of the wait or the death would
            // count as part of it.
            ear.clear();
            put_in(kMeetingRoom, {1}, 1);
            ASSERT_TRUE(play_until([] { return !gs().enemy_group_separated; }, 5000)) << "no join";
            // The separation flag falls when the two join, which is before they have finished
            // talking, so the end of the handler is a second wait. It gets the longer limit
            // because the conversation takes place inside it.
            ASSERT_TRUE(play_until([&] { return handed_back(r); }, 30000)) << wave_stand();
            // Checked right now, since the group is free to walk on as soon as it is given back,
            // and a moment later facing and action could be different.
            expect_stands(r.stands);
            // Tells the test body to leave the stands alone. By the time it runs, the survivors
            // may have moved.
            stood = true;
            // Playing on a little gives a line too many the time to be heard, so that the
            // comparison in the test body catches it instead of ending before it is spoken.
            play_for(500);
            return;
        }
        if (r.meet == door) {
            // The other hunter at his trap, its door shut; this one walks on
            // up to that door.
            const int other = 3 - r.side;
            // The other hunter has to be in the trap room first, in his own group, because it is
            // his episode that shuts the door the row's hunter will run into.
            put_in(kShutRoom, {other}, other);
            // Once he attacks, his reaction is over and the trap has hold of the room. Sending the
            // second hunter earlier could let him walk in through a door that is still open, and
            // the two would join instead.
            ASSERT_TRUE(play_until_they_attack({other})) << wave_stand();
            // Room 13 lies directly before room 14, so the next step of this hunter leads to the
            // shut door and to no other room in between.
            put_in(kBeforeShutRoom, {r.side}, r.side);
            // Facing +1 points him towards the higher room numbers, from 13 to 14. The stands of
            // both door rows expect the same +1 afterwards.
            set_facing(r.side, +1);
            // Drops what the other hunter said at his trap, for instance "Is this it?" in the
            // western row. Without this his words would appear in front of the line spoken at the
            // door.
            ear.clear();
            // The state is indexed by group, and while they are apart a hunter's group equals his
            // side, so the side can be used directly. The other hunter's entry is left as it is,
            // because he is still in his own episode.
            s.enemy_action_parallel[static_cast<size_t>(r.side)] = true;
            // There is no handler result to wait for at a door, so the appearance of the hunter's
            // text is taken as the sign that he has reached it. The limit has to leave room for
            // the walk as well.
            ASSERT_TRUE(play_until([&] { return bool(gs().enemy_text[r.side]); }, 15000)) << wave_stand();
            // The line at the door lasts 3500, so 4000 carries the game past its end and lets the
            // status after it be seen. stood remains false here, and the stands are checked by the
            // test body.
            play_for(4000);
            return;
        }
        // The handler is called by hand with its precondition set up first: one hunter crazed, the
        // other next to him.
        if (r.meet == crazy) {
            // The hunters go into neighbouring rooms, 9 and 10, and not into the same one. In a
            // shared room they would join first, and the handler would no longer find two separate
            // hunters.
            put_in(kMeetingRoom, {2}, 2);
            put_in(kMeetingRoom + 1, {1}, 1);
            // The status is written straight into the state and has to be in place before the
            // handler runs, since the crazed rival is what the western hunter's line is about.
            s.enemy_status[2] = Status::Crazy;
            ear.clear();
            // Calls the handler of wave 3 directly, so no wait for an entry or a group coming back
            // applies to this row.
            controller()->split_wave(3).handlers.crazy_battle();
            // The protest lasts 1400, so 1600 covers it with 200 to spare. Playing much longer
            // would let the fight itself develop and could change the stand the row expects.
            play_for(1600);
            return;
        }
        // Joined rows of wave 3 need the real join behind them, because the wave starts with the
        // hunters in two groups. The other waves are one group from the start and need nothing
        // here.
        if (r.wave == 3 && r.side == kJoined) joined_up();
        // A failed ASSERT inside a helper returns from the helper alone. Without this check the
        // rest would play on with hunters who were not joined and report misleading failures.
        if (HasFatalFailure()) return;
        // Does nothing for joined rows, so for wave 3 exactly one of the two takes effect:
        // joined_up() for the pair, or this for a hunter alone.
        set_aside(r);
        // Must come before the deaths below, as the earlier episode is played with everybody
        // alive. In "w1 trap younger alone later" both brothers go through the first trap, then
        // the elder is killed, and the younger meets the second one alone. The prior room differs
        // from the room under test, so each trap or amulet is met fresh.
        if (r.later) play_episode(r, r.meet == trap ? kPriorTrapRoom : kPriorAmuletRoom);
        // Needed again after play_episode(), whose waits can fail in the same way.
        if (HasFatalFailure()) return;
        // These deaths happen before anyone enters the room under test, so the body lies
        // elsewhere. The conclusion then finds nobody to mourn and stays silent, as in the rows
        // named "died elsewhere".
        kill_now(r.dead_before);
        // Separates the set-up from the test: the join, the earlier episode and the deaths have
        // all been heard up to this point and must not be matched against the row's lines.
        ear.clear();
        switch (r.meet) {
            case Meet::lords_room:
                // The last room depends on how far the castle has been extended, so it is asked
                // for by the current size and not written as a fixed number.
                put_living_in(layout::last_room(s.castle_size_upgraded), r);
                // The row states no conclusion for this room, so play simply runs for a fixed span
                // and stops. The visitors are still standing there when the test body checks them.
                play_for(1800);
                return;
            case Meet::monster: {
                put_living_in(kMonsterRoom, r);
                // The fight's flag is kept per group, so the eastern hunter alone has to be looked
                // up under 2; under 1 the wait would watch the group of his rival, who is held in
                // another room.
                const int g = group_of(r);
                // Entering the room does not start the fight at once. Waiting for the flag ties
                // the time that follows to the start of the fight and not to the moment of entry.
                ASSERT_TRUE(play_until([&] { return gs().monster_battle_parallel[g]; }, 5000)) << "no fight";
                // The longest single cry in the monster rows is 1500, for the hunters apart, so
                // 1700 outlasts it. The fight has to be still under way at the end, because the
                // reaction rows expect the visitors to be in Panic.
                play_for(1700);
                if (r.step == reaction) return;
                // Killed while the fight is on, in the monster's own room, which is what makes the
                // survivor mourn when it ends.
                kill_now(r.dead_during);
                // The cries at the start of the fight belong to the reaction rows, so a conclusion
                // row drops them and keeps just what is said after the fight.
                ear.clear();
                // Starts the conclusion. The deaths must already be in place, since the handler
                // chooses its lines by who is alive and who fell here.
                end_fight();
                break;
            }
            // Trap and amulet follow the same course and differ in the room and in how the episode
            // is ended.
            default: {
                // Both rooms are separate from the ones used for an earlier episode, so a later
                // row can play its first one without touching this one.
                const int room = r.meet == trap ? kTrapRoom : kAmuletRoom;
                put_living_in(room, r);
                // Waiting for the attack and not for a fixed time suits rows of very different
                // length: "w1 trap pair first" has six lines before it, while "w2 amulet pair
                // further" has none.
                ASSERT_TRUE(play_until_they_attack(members(r))) << wave_stand();
                // A short margin after the attack begins, so that facing, status and action have
                // settled before they are compared.
                play_for(100);
                // The visitors are still at work on the trap or amulet, which is why the reaction
                // rows expect Attrctd and "attack" at the end.
                if (r.step == reaction) return;
                // Has to come after the attack and before the end of the episode. The body then
                // lies in this room, and the conclusion takes its mourning branch.
                kill_now(r.dead_during);
                // Without this the lines of the reaction would be counted in front of the
                // conclusion, and even the silent rows would show several lines.
                ear.clear();
                if (r.meet == trap) end_trap(room);
                else end_amulet(room);
                break;
            }
        }
        // The common end of the conclusion rows; reaction rows have returned before this. It waits
        // for the handler to finish and not for the lines, so it holds for the silent rows too.
        ASSERT_TRUE(play_until([&] { return handed_back(r); })) << wave_stand();
        // Taken before any further play, while the survivors are still as the handler left them;
        // after the 500 below they may be on their way to the next room.
        expect_stands(r.stands);
        stood = true;
        // Time for a surplus line to show itself. In a silent row this is the part that gives
        // meaning to the empty list, since a line spoken just after the group is given back would
        // still be heard.
        play_for(500);
    }
};

// Runs once for each row. The order is fixed: the branch has to be played before its lines can be
// compared.
TEST_P(LineTableLevel12, SaysWhatTheBranchSays) {
    const Row& r = GetParam();
    reach(r);
    // The waits in reach() abort by returning, not by ending the test. Going on would compare the
    // lines of a half-played wave and bury the real cause under further failures.
    if (HasFatalFailure()) return;
    // Gets the full list of the side's visitors, with the dead among them. For a hunter apart that
    // is him alone, so the rival held aside is not measured against the row.
    expect_row(r.said, r.during, r.after, members(r));
    // Intro, reaction, lords room, door and crazy rows arrive here with stood still false, and
    // their visitors are checked where play stopped. Join and conclusion rows were checked inside
    // reach() at the right moment and are skipped.
    if (!stood) expect_stands(r.stands);
}

// GoogleTest accepts letters, digits and underscores in a test name and refuses duplicates, so the
// row names, which contain spaces, pass through case_name_of() first. Two rows whose names become
// the same after that would stop the whole program at start-up, not just fail one case.
INSTANTIATE_TEST_SUITE_P(Rows, LineTableLevel12, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(info.param.name); });

}  // namespace
}  // namespace castle::testing
