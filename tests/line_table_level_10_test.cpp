// Level 10's lines, branch by branch: every row is one branch of one handler
// (or an intro), reached by playing the wave, and states what is said there:
// speaker, time, wrap, how many lines the player reads, the timer's slot,
// the words beside what they are to say, the statuses the speakers take
// while they talk and after, and how each living visitor stands once the
// branch is over.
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

// How far a row's play goes: an intro is played through from the wave's start, a reaction stops
// while the visitors are still striking or fighting, and a conclusion ends the episode and waits
// until the survivors are handed back. In the lord's room the step changes nothing, since that
// path returns before the step is looked at.
enum class Step { intro, reaction, conclusion };
// These are card numbers handed to build(), so they must match the cards the level knows. The rows
// use the first for the common trap branches and the second for the branches that have their own
// words.
constexpr int kOther = 2, kHarvest = 10;  // trap cards: killer pendulum, blood harvest

// The rows fill this struct by position, so a field put in the middle shifts the values after it
// in the whole table. A new field belongs at the end with a default, as the last two have: rows
// that don't name it then keep compiling. A row that gives its stands must still write {} for
// dead_earlier in front of them.
struct Row {
    // Becomes the test's name, so no two rows may share one: gtest refuses a parameterised suite
    // whose names repeat.
    const char* name;
    // Also settles how many visitors there are, through n_of(): the table has two in waves 1 and
    // 2, four in wave 3 and one in wave 4. The numbers in the death lists and the speakers count
    // from 1 within that wave.
    int wave;
    // Picks the room and the path in reach(). Intro rows carry trap here merely to fill the place:
    // no trap is built for them. It must not be monster in an intro row, as the summoning doesn't
    // look at the step.
    Meet meet;
    Step step;
    // Read only for trap rows past the intro; amulet, monster and lord's room rows write 0, which
    // is never built.
    int trap = kOther;   // the trap's card, for trap rows
    // Makes reach() play a whole episode in the prior room before the row's own. Meant for trap
    // and amulet rows alone: the room helpers know just these two and would send a monster row to
    // the prior amulet room.
    bool later = false;  // an episode of the same sort came first in the wave
    // These visitors live through the earlier episode, if there is one, and die only after it. In
    // "w1 trap pupil alone later" both meet the first trap, then the teacher is killed, and the
    // pupil walks into the second one alone.
    Who dead_before;     // dead before the episode, elsewhere
    // Takes effect in conclusion rows only; a reaction row returns before these deaths, so a list
    // given there would be ignored without a word. Together with dead_before it separates "died
    // elsewhere", where the survivor says nothing in waves 1 and 2, from "mourns", where he speaks
    // over the body.
    Who dead_during;     // killed in the episode's room before its end
    // In the order they are heard, counted from the last time the ear was cleared. Empty for a
    // branch that passes in silence, which is a result to be checked like any other: in wave 3 the
    // later traps draw no word from the four.
    Lines said;
    // None where nobody speaks, and in the lord's room rows, which leave the speakers' status
    // open.
    std::optional<Status> during;  // the speakers', while they speak
    // None switches the check off. Only the lord's room rows do so; they state the status through
    // their stands instead.
    std::optional<Status> after;   // the living's, once the handler is done
    // Read only when later is true, as without it no earlier episode is played. "w3 amulet end
    // later death" uses it: warden 4 dies at the first amulet and warden 3 at the second, so the
    // words are those of a later death, and wardens 1 and 2 are left standing.
    Who dead_earlier = {};         // killed in the earlier episode's room before its end
    // Lists survivors only, so it has to agree with the three death lists: a wave of four with {1,
    // 2} dead before and {3} during leaves one entry, for warden 4. The intro rows give no
    // animation.
    std::vector<Stands> stands = {};  // each living visitor afterwards
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing test would print the row as raw bytes instead of its name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Short names that keep a row of the table readable; they stand at namespace scope, after Row, and
// are used by the fixture below as well.
constexpr auto Calm = Status::Calm, Attrctd = Status::Attrctd, Rlved = Status::Rlved, Panic = Status::Panic,
               Sad = Status::Sad;
// The same words as the enumerators, which are scoped and so don't clash with these. A new step
// needs a name here and a look at the returns in reach(), which ask for intro and reaction by name
// and treat the rest as a conclusion.
constexpr auto intro = Step::intro, reaction = Step::reaction, conclusion = Step::conclusion;
// The name trap means two things: inside Row it is the field with the card's number, while out
// here and in the fixture it is the kind of meeting. r.trap and trap are therefore not
// interchangeable, although they stand side by side in reach().
constexpr auto trap = Meet::trap, amulet = Meet::amulet, monster = Meet::monster, lords = Meet::lords_room;
// For the two optional statuses of a row: "not stated", which is different from stating Calm.
constexpr auto none = std::nullopt;

// A line: speaker, time, wrap (0: none), the slot that keeps its timer (0:
// none; -1: not told), its words and what it is to say ("quoted": the words
// are the game's own); lines read: one unwrapped, as the words make it
// wrapped.
Spoken S(int who, double ms, double wrap, int slot, const char* words, const char* gist) {
    // The count of lines read follows from the wrap: S(1, 3500, 0, 1, ...) expects exactly 1 line,
    // while S(1, 3500, 240, 1, ...) passes 0, leaving the count open, because it depends on how
    // the words break at width 240. A change of the words then needs no new number here, but an
    // unwrapped line has to stay on one line.
    return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, words, slot, nullptr, gist};
}

// Grouped by wave, then by trap, amulet, and monster with lord's room, with reactions before
// conclusions. Each row is played from a fresh level, so the order has no effect on the results
// and a row can be added anywhere. When a handler gets a new branch, it needs a row whose deaths,
// card and later flag lead into that branch and no other; the words alone don't choose the path.
const Row rows[] = {
    // ------------------------------------------------------------ the intros
    {"w1 intro", 1, trap, intro, 0, false, {}, {},
     {S(2, 3500, 0, 2, "W-why bring me here, m-m-master?", "stammers, asking why the teacher leads him here"),
      S(1, 3500, 240, 1, "Because you must be trained, boy. Back to your prime shape!", "he must be trained and brought back to his prime shape"),
      S(1, 3500, 240, 1, "A black magician who cannot cast is a shame. An embarrassment. A waste of a robe.", "a black magician who cannot cast is a shame and an embarrassment"),
      S(2, 3500, 240, 1, "But how will you bring my memory back? The amnesia ate every spell I had.", "asks how his memory will come back; his amnesia took all his spellcasting"),
      S(1, 3500, 240, 1, "Watch me first. I will shout each spell's name loud, so you can follow later.", "he will cast first, shouting each spell's name so the pupil can follow"),
      S(1, 1000, 0, 0, "Flagrare!", "quoted"),
      S(1, 1000, 0, 0, "Congelo!", "quoted"),
      S(1, 1000, 0, 0, "Fulmen!", "quoted"),
      S(1, 3500, 0, 2, "That's how it's done. Your turn.", "that is how magic is cast; now it is the pupil's turn"),
      S(2, 3500, 0, 2, "Flagrare!", "quoted"),
      S(2, 3500, 0, 2, "FLAGRARE!", "quoted"),
      S(2, 3500, 0, 2, "FLAGRARE BASTARD!", "quoted"),
      S(1, 3500, 240, 2, "Enough. It's not working. I know another way to bring your memory back. Follow me inside.", "enough, it does not work; he knows another way to bring the memory back; follow him inside"),
      S(1, 3500, 0, 1, "Just follow me.", "tells the pupil just to follow him")},
     Calm, Calm, {},
     {{1, 0, Calm}, {2, 0, Calm}}},
    {"w2 intro", 2, trap, intro, 0, false, {}, {},
     {S(1, 3500, 240, 1, "Here we are! Ready for the photo shoot, darling?", "they have arrived; is she ready for the photo shoot"),
      S(2, 3500, 0, 1, "This place is so scary...", "finds the place scary"),
      S(1, 4500, 240, 1, "That's the point! Our special Halloween edition of the magazine comes out next week.", "that is the point: their special Halloween edition is coming out"),
      S(1, 4500, 240, 1, "We need a pretty girl posing somewhere scary like this. Beautiful. Elegant. In we go.", "they need a pretty girl posing somewhere scary; beautiful, elegant; in they go"),
      S(1, 3500, 0, 1, "What a behind... THAT goes on the cover.", "a crude remark on the artist's behind"),
      S(1, 3500, 240, 1, "Let's find a good spot for the photo shoot.", "they should find a good spot for the photo shoot")},
     Calm, Calm, {},
     {{1, 0, Calm}, {2, 0, Calm}}},
    {"w3 intro", 3, trap, intro, 0, false, {}, {},
     {S(1, 3500, 240, 1, "Remember: whoever hides in here is really dangerous. Use your weapons whenever you need to.", "their quarry is really dangerous; use weapons whenever needed"),
      S(1, 3500, 260, 1, "Move together, and move fast. Nobody wanders off.", "urges them to move together, and quickly")},
     Calm, Calm, {},
     {{1, 0, Calm}, {2, 0, Calm}, {3, 0, Calm}, {4, 0, Calm}}},
    {"w4 intro", 4, trap, intro, 0, false, {}, {},
     {S(1, 4500, 0, 1, "Come out, or I'll find you all!", "shouts at whoever hides to come out, or he will find them all"),
      S(1, 4500, 240, 1, "Nobody? Fine. Let's see how well you hide from me.", "since nobody comes, he will see how they hide from him"),
      S(1, 3500, 0, 1, "Hmm...", "quoted")},
     Calm, Calm, {},
     {{1, 0, Calm}}},

    // ------------------------------------------------------------ wave 1, the teacher and his pupil: traps
    {"w1 trap pupil alone first", 1, trap, reaction, kOther, false, {1}, {},
     {S(2, 3500, 240, 2, "Damn! Damn! I have to use all my power!", "startled, curses and says he must use all his power")},
     Attrctd, Attrctd, {},
     {{2, -1, Attrctd, "attack"}}},
    {"w1 trap pupil alone later", 1, trap, reaction, kOther, true, {1}, {},
     {S(2, 3500, 0, 2, "This is dangerous!", "quoted")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}}},
    {"w1 trap pupil alone harvest first", 1, trap, reaction, kHarvest, false, {1}, {},
     {S(2, 3500, 0, 2, "What's going on?! I'll smash the heart!", "asks what is going on and resolves to destroy the heart")},
     Attrctd, Attrctd, {},
     {{2, -1, Attrctd, "attack"}}},
    {"w1 trap pupil alone harvest later", 1, trap, reaction, kHarvest, true, {1}, {},
     {},
     none, Attrctd, {},
     {{2, +1, Attrctd, "attack"}}},
    {"w1 trap teacher alone first", 1, trap, reaction, kOther, false, {2}, {},
     {S(1, 3500, 0, 1, "Blast!", "a one-word curse")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w1 trap teacher alone later", 1, trap, reaction, kOther, true, {2}, {},
     {S(1, 3500, 0, 1, "Ugh... how many traps are there?!", "groans at how many traps there are")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w1 trap teacher alone harvest first", 1, trap, reaction, kHarvest, false, {2}, {},
     {S(1, 3500, 0, 1, "Ugh... that smell...", "groans at the smell")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w1 trap teacher alone harvest later", 1, trap, reaction, kHarvest, true, {2}, {},
     {},
     none, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w1 trap pair first", 1, trap, reaction, kOther, false, {}, {},
     {S(1, 3500, 0, 1, "It's happening!", "quoted"),
      S(1, 3500, 240, 1, "Focus, boy! Use your magic! Our lives are at stake!", "tells the trainee to focus and use his magic: their lives are at stake")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {"w1 trap pair later", 1, trap, reaction, kOther, true, {}, {},
     {S(2, 3500, 0, 1, "Get ready!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}}},
    {"w1 trap pair harvest first", 1, trap, reaction, kHarvest, false, {}, {},
     {S(2, 3500, 0, 1, "Eww... that is disgusting...", "finds the sight disgusting"),
      S(2, 3500, 0, 1, "Ugh, the smell! Trapped! Magic, now!", "groans at the smell, says they are trapped and calls for magic now")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {"w1 trap pair harvest later", 1, trap, reaction, kHarvest, true, {}, {},
     {S(2, 3500, 0, 1, "Another?!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}}},
    {"w1 trap end pair first", 1, trap, conclusion, kOther, false, {}, {},
     {S(2, 3500, 0, 1, "I... I just cast magic!", "astonished that he has just cast magic"),
      S(1, 3500, 240, 1, "You did. In danger the human mind works much harder than usual.", "confirms it: in danger the human mind works much harder than usual"),
      S(2, 3500, 240, 1, "I see! Thank you, master. But... what is this place?", "understands, thanks him and asks what this place is"),
      S(1, 3500, 240, 1, "You don't know? This is the castle where our leader was supposed to be killed.", "surprised he does not know; the castle where their leader was to be killed"),
      S(2, 3500, 0, 1, "THIS is that place?!", "astonished that this is that place"),
      S(1, 3500, 240, 1, "We must train you more. Let's explore further.", "they must train him more; proposes exploring further")},
     Rlved, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {"w1 trap end pair later", 1, trap, conclusion, kOther, true, {}, {},
     {S(1, 2000, 0, 2, "You all right? Keep moving.", "asks whether his partner is all right and urges moving on")},
     Rlved, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {"w1 trap end teacher alone pupil died elsewhere", 1, trap, conclusion, kOther, false, {2}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}}},
    {"w1 trap end teacher mourns the pupil", 1, trap, conclusion, kOther, false, {}, {2},
     {S(1, 3500, 240, 1, "He's dead?! Damn... Now I must find the amulet alone.", "shocked that his partner is dead; now he must find the amulet alone")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}}},
    {"w1 trap end pupil alone teacher died elsewhere", 1, trap, conclusion, kOther, false, {1}, {},
     {},
     none, Calm, {},
     {{2, -1, Calm, "attack"}}},
    {"w1 trap end pupil mourns the teacher", 1, trap, conclusion, kOther, false, {}, {1},
     {S(2, 2000, 240, 2, "Master! Forgive me for being so weak! I'll try harder, I'll make you proud. Rest in peace.", "calls to the fallen mentor, apologises, promises to make him proud, bids him rest in peace")},
     Attrctd, Calm, {},
     {{2, -1, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 1: amulets
    {"w1 amulet pair first", 1, amulet, reaction, 0, false, {}, {},
     {S(1, 3500, 0, 1, "At last! I found it!", "exclaims that he has found it at last"),
      S(2, 3500, 240, 2, "This glowing thing? Is that what you were looking for?", "asks whether this strange glowing thing is what he was looking for"),
      S(1, 3500, 240, 1, "Never mind. Stand near it too long and it drains our magic. We must destroy it!", "brushes it off: near it too long it drains their magic; they must destroy it")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {"w1 amulet pair later", 1, amulet, reaction, 0, true, {}, {},
     {S(1, 3500, 0, 1, "Another one?! How many are there?", "another one; wonders how many amulets there are")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}}},
    {"w1 amulet pupil alone first", 1, amulet, reaction, 0, false, {1}, {},
     {S(2, 3500, 240, 2, "What is this thing? I feel it sucking my power out!", "asks what this thing is and feels it draining his power")},
     Attrctd, Attrctd, {},
     {{2, -1, Attrctd, "attack"}}},
    {"w1 amulet pupil alone later", 1, amulet, reaction, 0, true, {1}, {},
     {S(2, 3500, 0, 2, "Ugh!", "quoted")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}}},
    {"w1 amulet teacher alone first", 1, amulet, reaction, 0, false, {2}, {},
     {S(1, 3500, 240, 1, "Found it at last! And good thing the boy is dead. I won't have to share its power.", "glad to have found it, and that his partner is dead: no sharing its power")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w1 amulet teacher alone later", 1, amulet, reaction, 0, true, {2}, {},
     {S(1, 3500, 0, 1, "Yeah!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w1 amulet end pair", 1, amulet, conclusion, 0, false, {}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}, {2, -1, Calm, "attack"}}},
    {"w1 amulet end teacher alone pupil died elsewhere", 1, amulet, conclusion, 0, false, {2}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}}},
    {"w1 amulet end teacher mourns the pupil", 1, amulet, conclusion, 0, false, {}, {2},
     {S(1, 3500, 240, 1, "Dead? That amulet is powerful... Fine. All of it for me, then.", "shocked he is dead; the amulet is powerful, and all his now")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}}},
    {"w1 amulet end pupil alone teacher died elsewhere", 1, amulet, conclusion, 0, false, {1}, {},
     {},
     none, Calm, {},
     {{2, -1, Calm, "attack"}}},
    {"w1 amulet end pupil mourns the teacher", 1, amulet, conclusion, 0, false, {}, {1},
     {S(2, 3500, 240, 2, "Master, what's wrong?! Forgive me for being so weak. I'll make you proud. Rest in peace, my friend.", "asks what is wrong, apologises, promises to make him proud, bids his friend rest in peace")},
     Attrctd, Calm, {},
     {{2, -1, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 1: the monster and the lord's room
    {"w1 monster pair", 1, monster, reaction, 0, false, {}, {},
     {S(1, 1400, 0, 1, "Holy shit!", "quoted"),
      S(2, 1400, 0, 2, "Uwaa!!", "quoted")},
     Panic, Panic, {},
     {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}}},
    {"w1 monster teacher alone", 1, monster, reaction, 0, false, {2}, {},
     {S(1, 1400, 0, 1, "Holy shit!", "quoted")},
     Panic, Panic, {},
     {{1, -1, Panic, "attack"}}},
    {"w1 monster pupil alone", 1, monster, reaction, 0, false, {1}, {},
     {S(2, 1400, 0, 2, "Uwaa!!", "quoted")},
     Panic, Panic, {},
     {{2, -1, Panic, "attack"}}},
    {"w1 monster end pair", 1, monster, conclusion, 0, false, {}, {},
     {S(2, 3500, 240, 1, "Yikes! What the hell was that?!", "yelps and curses at what just happened"),
      S(1, 3500, 240, 1, "Calm down. And look: your power has just come back.", "tells him to calm down: his power has just come back"),
      S(2, 3500, 240, 1, "You're right! Help me practise more, master!", "agrees and asks for help to practise more"),
      S(1, 3500, 0, 1, "Just stay calm.", "tells him to stay calm")},
     Rlved, Calm, {},
     {{1, +1, Calm, "standby"}, {2, +1, Calm, "standby"}}},
    {"w1 monster end teacher alone pupil died elsewhere", 1, monster, conclusion, 0, false, {2}, {},
     {},
     none, Calm, {},
     {{1, +1, Calm, "standby"}}},
    {"w1 monster end teacher mourns the pupil", 1, monster, conclusion, 0, false, {}, {2},
     {S(1, 3500, 240, 1, "What?! He's dead... Now I must look for the amulet alone.", "shocked that his companion is dead; he must look for the amulet alone now")},
     Sad, Calm, {},
     {{1, +1, Calm, "standby"}}},
    {"w1 monster end pupil alone teacher died elsewhere", 1, monster, conclusion, 0, false, {1}, {},
     {},
     none, Calm, {},
     {{2, +1, Calm, "standby"}}},
    {"w1 monster end pupil mourns the teacher", 1, monster, conclusion, 0, false, {}, {1},
     {S(2, 4000, 240, 2, "Master! Forgive me for being so weak. I'll try harder to make you proud. Rest in peace, my friend.", "calls to him, apologises, promises to try harder, bids his friend rest in peace")},
     Sad, Calm, {},
     {{2, +1, Calm, "standby"}}},
    {"w1 lords room pair", 1, lords, reaction, 0, false, {}, {},
     {S(1, 1000, 0, 0, "Hey!", "quoted"),
      S(2, 1000, 0, 0, "Ahh!", "quoted")},
     none, none, {},
     {{1, 0, Calm, "standby"}, {2, 0, Calm, "standby"}}},
    {"w1 lords room teacher alone", 1, lords, reaction, 0, false, {2}, {},
     {S(1, 1000, 0, 0, "Hey!", "quoted")},
     none, none, {},
     {{1, 0, Calm, "standby"}}},
    {"w1 lords room pupil alone", 1, lords, reaction, 0, false, {1}, {},
     {S(2, 1000, 0, 0, "Ahh!", "quoted")},
     none, none, {},
     {{2, 0, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 2, the reporter and the artist: traps
    {"w2 trap artist alone first", 2, trap, reaction, kOther, false, {1}, {},
     {S(2, 3500, 0, 2, "Oh no,no!", "quoted"),
      S(2, 3500, 0, 2, "What is going on?!", "asks what is going on")},
     Attrctd, Attrctd, {},
     {{2, -1, Attrctd, "attack"}}},
    {"w2 trap artist alone later", 2, trap, reaction, kOther, true, {1}, {},
     {S(2, 3500, 0, 2, "Aaaaa!!!", "quoted")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}}},
    {"w2 trap artist alone harvest first", 2, trap, reaction, kHarvest, false, {1}, {},
     {S(2, 3500, 0, 2, "God help me!", "quoted"),
      S(2, 3500, 0, 2, "Hey! Open the door!", "quoted")},
     Attrctd, Attrctd, {},
     {{2, -1, Attrctd, "attack"}}},
    {"w2 trap artist alone harvest later", 2, trap, reaction, kHarvest, true, {1}, {},
     {S(2, 3500, 0, 2, "Hey! Open the door!", "quoted")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}}},
    {"w2 trap reporter alone first", 2, trap, reaction, kOther, false, {2}, {},
     {S(1, 3500, 0, 1, "I hate this place!", "says he hates this place")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w2 trap reporter alone later", 2, trap, reaction, kOther, true, {2}, {},
     {S(1, 3500, 0, 1, "Daaaaamn it!", "a drawn-out curse")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w2 trap reporter alone harvest first", 2, trap, reaction, kHarvest, false, {2}, {},
     {S(1, 3500, 0, 1, "Is this... real?", "asks whether this is real"),
      S(1, 3500, 0, 1, "Whoa,hey!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w2 trap reporter alone harvest later", 2, trap, reaction, kHarvest, true, {2}, {},
     {S(1, 3500, 0, 1, "Whoever is doing this, please stop!", "begs whoever is doing this to stop")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    // The photo shoot.
    {"w2 trap pair first", 2, trap, reaction, kOther, false, {}, {},
     {S(1, 3500, 0, 1, "This spot will do!", "this spot will do"),
      S(2, 3500, 240, 2, "What kind of pose should I strike?", "asks what kind of pose she should strike"),
      S(1, 3500, 0, 1, "Your most daring one!", "asks for her most daring pose"),
      S(1, 3500, 0, 1, "Perfect! Hold it!", "praises the pose and tells her to hold it"),
      S(1, 3500, 0, 1, "Now something more revealing!", "announces more revealing shots"),
      S(2, 3500, 0, 1, "This is embarrassing...", "says it is embarrassing"),
      S(1, 3500, 0, 1, "You look great! Keep going!", "reassures her and urges her on"),
      S(1, 3500, 0, 1, "Uh... something bad is happening!", "cries out that something bad is happening")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {"w2 trap pair later", 2, trap, reaction, kOther, true, {}, {},
     {S(2, 3500, 0, 1, "Uh oh,another trap!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}}},
    {"w2 trap pair harvest first", 2, trap, reaction, kHarvest, false, {}, {},
     {S(2, 3500, 0, 1, "What the hell is going on?!", "asks in horror what is going on"),
      S(1, 3500, 0, 1, "Shut in! Kill the heart to get out!", "sees the shut door: they must kill the heart to get out")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {"w2 trap pair harvest later", 2, trap, reaction, kHarvest, true, {}, {},
     {S(2, 3500, 0, 1, "Dammit!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}}},
    {"w2 trap end pair first", 2, trap, conclusion, kOther, false, {}, {},
     {S(2, 3500, 0, 1, "My skin! My SKIN!", "cries out over her skin"),
      S(1, 3500, 0, 1, "W-we should get out of here...", "stammers that they should get out of here"),
      S(2, 5000, 240, 1, "No way! These scratches will leave scars forever. Somebody has to pay for this!", "refuses: the scratches will scar for good; somebody has to pay"),
      S(1, 3500, 240, 1, "We nearly died and you're thinking about your skin?!", "cannot believe she thinks of her skin when they nearly died"),
      S(2, 5500, 240, 1, "Quiet! I want double pay. And I'll sue whoever set this trap. And your company too!", "tells him to be quiet, demands double pay, threatens to sue the trap-setter and his company"),
      S(1, 3500, 0, 1, "D-d-damn it...", "a stammered curse")},
     Rlved, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {"w2 trap end pair later", 2, trap, conclusion, kOther, true, {}, {},
     {S(1, 2000, 0, 2, "I can't take this any more...", "says he cannot take this any more")},
     Rlved, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {"w2 trap end reporter alone artist died elsewhere", 2, trap, conclusion, kOther, false, {2}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}}},
    {"w2 trap end reporter mourns the artist", 2, trap, conclusion, kOther, false, {}, {2},
     {S(1, 3500, 240, 1, "She's dead! People will blame me for this... I'll find who did it!", "shocked she is dead; fears the blame; vows to find who did this")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}}},
    {"w2 trap end artist alone reporter died elsewhere", 2, trap, conclusion, kOther, false, {1}, {},
     {},
     none, Calm, {},
     {{2, -1, Calm, "attack"}}},
    {"w2 trap end artist mourns the reporter", 2, trap, conclusion, kOther, false, {}, {1},
     {S(2, 2000, 240, 2, "My skin... ruined! I'll sue whoever set this trap!", "laments her skin and vows to sue whoever set the trap")},
     Attrctd, Calm, {},
     {{2, -1, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 2: amulets
    {"w2 amulet pair first", 2, amulet, reaction, 0, false, {}, {},
     {S(2, 3500, 240, 1, "So bright, so beautiful! Is that a precious gem?", "admires how bright and beautiful it is; asks whether it is a precious gem"),
      S(1, 3500, 240, 1, "No idea. Strange thing to find in a place like this.", "has no idea, but finds it strange for such a thing to be here"),
      S(2, 3500, 240, 1, "With what you pay me for this job, I'm taking it. Help me break it to pieces!", "his pay being so small, she takes the gem; asks him to help break it")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {"w2 amulet pair later", 2, amulet, reaction, 0, true, {}, {},
     {S(2, 3500, 0, 1, "Uh beautiful!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}}},
    {"w2 amulet artist alone first", 2, amulet, reaction, 0, false, {1}, {},
     {S(2, 3500, 240, 2, "Oh! That gem would pay for half my next cosmetic surgery, at least!", "startled; the gem would pay for half her next cosmetic surgery")},
     Attrctd, Attrctd, {},
     {{2, -1, Attrctd, "attack"}}},
    {"w2 amulet artist alone later", 2, amulet, reaction, 0, true, {1}, {},
     {S(2, 3500, 0, 2, "Waw,another?", "quoted")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}}},
    {"w2 amulet reporter alone first", 2, amulet, reaction, 0, false, {2}, {},
     {S(1, 3500, 240, 1, "Damn, what is this? It's hurting me!", "curses, asks what this is, says it is hurting him")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w2 amulet reporter alone later", 2, amulet, reaction, 0, true, {2}, {},
     {S(1, 3500, 0, 1, "Aw crap!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w2 amulet end pair", 2, amulet, conclusion, 0, false, {}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}, {2, -1, Calm, "attack"}}},
    {"w2 amulet end reporter alone artist died elsewhere", 2, amulet, conclusion, 0, false, {2}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}}},
    {"w2 amulet end reporter mourns the artist", 2, amulet, conclusion, 0, false, {}, {2},
     {S(1, 2000, 240, 1, "She's dead?! What happened? They'll blame me for this... I'll find who did it!", "shocked she is dead, asks what happened, fears the blame, vows to find who did it")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}}},
    {"w2 amulet end artist alone reporter died elsewhere", 2, amulet, conclusion, 0, false, {1}, {},
     {},
     none, Calm, {},
     {{2, -1, Calm, "attack"}}},
    {"w2 amulet end artist mourns the reporter", 2, amulet, conclusion, 0, false, {}, {1},
     {S(2, 2000, 240, 2, "No... this isn't real! What do I do now? I'll find who did this!", "refuses to believe it, asks what to do now, vows to find who did it")},
     Attrctd, Calm, {},
     {{2, -1, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 2: the monster and the lord's room
    {"w2 monster pair", 2, monster, reaction, 0, false, {}, {},
     {S(1, 1400, 0, 1, "NO,this isn't happening!", "quoted"),
      S(2, 1400, 0, 2, "This can't be real!", "a short cry that this cannot be real")},
     Panic, Panic, {},
     {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}}},
    {"w2 monster reporter alone", 2, monster, reaction, 0, false, {2}, {},
     {S(1, 1400, 0, 1, "NO,this isn't happening!", "quoted")},
     Panic, Panic, {},
     {{1, -1, Panic, "attack"}}},
    {"w2 monster artist alone", 2, monster, reaction, 0, false, {1}, {},
     {S(2, 1400, 0, 2, "This can't be real!", "a short cry that this cannot be real")},
     Panic, Panic, {},
     {{2, -1, Panic, "attack"}}},
    {"w2 monster end pair", 2, monster, conclusion, 0, false, {}, {},
     {S(2, 3500, 0, 1, "What was that?!", "asks what that was"),
      S(1, 3500, 0, 1, "Impossible! A monster!", "cries that this is impossible, a monster"),
      S(2, 3500, 240, 1, "I can't believe it... a real monster!", "cannot believe it was a real monster")},
     Rlved, Calm, {},
     {{1, +1, Calm, "standby"}, {2, +1, Calm, "standby"}}},
    {"w2 monster end reporter alone artist died elsewhere", 2, monster, conclusion, 0, false, {2}, {},
     {},
     none, Calm, {},
     {{1, +1, Calm, "standby"}}},
    {"w2 monster end reporter mourns the artist", 2, monster, conclusion, 0, false, {}, {2},
     {S(1, 3500, 240, 1, "She's dead! People will blame me for it... I swear I'll find who did this!", "shocked she is dead; fears the blame; vows to find who did it")},
     Sad, Calm, {},
     {{1, +1, Calm, "standby"}}},
    {"w2 monster end artist alone reporter died elsewhere", 2, monster, conclusion, 0, false, {1}, {},
     {},
     none, Calm, {},
     {{2, +1, Calm, "standby"}}},
    {"w2 monster end artist mourns the reporter", 2, monster, conclusion, 0, false, {}, {1},
     {S(2, 4000, 240, 2, "No, no, no! What do I do now?! I'll find who did this!", "refuses to believe it, asks what to do now, vows to find who did it")},
     Sad, Calm, {},
     {{2, +1, Calm, "standby"}}},
    {"w2 lords room pair", 2, lords, reaction, 0, false, {}, {},
     {S(1, 1000, 0, 0, "Shit!", "quoted"),
      S(2, 1000, 0, 0, "Ahh!! This is madness!!", "quoted")},
     none, none, {},
     {{1, 0, Calm, "standby"}, {2, 0, Calm, "standby"}}},
    {"w2 lords room reporter alone", 2, lords, reaction, 0, false, {2}, {},
     {S(1, 1000, 0, 0, "Shit!", "quoted")},
     none, none, {},
     {{1, 0, Calm, "standby"}}},
    {"w2 lords room artist alone", 2, lords, reaction, 0, false, {1}, {},
     {S(2, 1000, 0, 0, "Ahh!! This is madness!!", "quoted")},
     none, none, {},
     {{2, 0, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 3, the four wardens: traps
    {"w3 trap four first", 3, trap, reaction, kOther, false, {}, {},
     {S(1, 3500, 0, 1, "They activated the trap!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {"w3 trap four later", 3, trap, reaction, kOther, true, {}, {},
     {},
     none, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}, {3, +1, Attrctd, "attack"}, {4, +1, Attrctd, "attack"}}},
    {"w3 trap four harvest first", 3, trap, reaction, kHarvest, false, {}, {},
     {S(1, 3500, 0, 1, "Holy shit..", "quoted")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {"w3 trap four harvest later", 3, trap, reaction, kHarvest, true, {}, {},
     {},
     none, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}, {3, +1, Attrctd, "attack"}, {4, +1, Attrctd, "attack"}}},
    {"w3 trap three first warden 2 dead", 3, trap, reaction, kOther, false, {2}, {},
     {S(1, 3500, 0, 1, "They activated the trap!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {3, +1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {"w3 trap three first warden 1 dead", 3, trap, reaction, kOther, false, {1}, {},
     {S(2, 3500, 0, 2, "They activated the trap!", "quoted")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}, {3, +1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {"w3 trap two first", 3, trap, reaction, kOther, false, {1, 2}, {},
     {S(3, 3500, 0, 3, "They activated the trap!", "quoted")},
     Attrctd, Attrctd, {},
     {{3, -1, Attrctd, "attack"}, {4, +1, Attrctd, "attack"}}},
    {"w3 trap two harvest first", 3, trap, reaction, kHarvest, false, {1, 3}, {},
     {S(2, 3500, 0, 2, "Holy shit..", "quoted")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {"w3 trap warden 4 alone first", 3, trap, reaction, kOther, false, {1, 2, 3}, {},
     {},
     none, Attrctd, {},
     {{4, +1, Attrctd, "attack"}}},
    {"w3 trap warden 4 alone later", 3, trap, reaction, kOther, true, {1, 2, 3}, {},
     {},
     none, Attrctd, {},
     {{4, +1, Attrctd, "attack"}}},
    {"w3 trap warden 3 alone harvest first", 3, trap, reaction, kHarvest, false, {1, 2, 4}, {},
     {S(3, 3500, 0, 3, "Oh the smell..!", "quoted")},
     Attrctd, Attrctd, {},
     {{3, +1, Attrctd, "attack"}}},
    {"w3 trap warden 3 alone harvest later", 3, trap, reaction, kHarvest, true, {1, 2, 4}, {},
     {},
     none, Attrctd, {},
     {{3, +1, Attrctd, "attack"}}},
    {"w3 trap end no losses", 3, trap, conclusion, kOther, false, {}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {"w3 trap end warden 4 alone no losses", 3, trap, conclusion, kOther, false, {1, 2, 3}, {},
     {},
     none, Calm, {},
     {{4, -1, Calm, "standby"}}},
    {"w3 trap end losses first", 3, trap, conclusion, kOther, false, {}, {4},
     {S(2, 3500, 0, 2, "Man down!", "quoted"),
      S(1, 3500, 260, 1, "Damn it!", "quoted")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {"w3 trap end losses first wardens 3 and 4 left", 3, trap, conclusion, kOther, false, {}, {1, 2},
     {S(4, 3500, 0, 4, "Man down!", "quoted"),
      S(3, 3500, 260, 3, "Damn it!", "quoted")},
     Attrctd, Calm, {},
     {{3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {"w3 trap end losses later", 3, trap, conclusion, kOther, true, {}, {3},
     {S(1, 3500, 0, 1, "Shit!", "quoted"),
      S(2, 3500, 0, 2, "Yeah. Shit. Keep moving, men.", "agrees and urges the others to go on")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {"w3 trap end warden 4 alone after losses first", 3, trap, conclusion, kOther, false, {1, 2}, {3},
     {S(4, 3500, 0, 4, "God,please!", "quoted")},
     Attrctd, Calm, {},
     {{4, -1, Calm, "standby"}}},
    {"w3 trap end warden 4 alone after losses later", 3, trap, conclusion, kOther, true, {1, 2}, {3},
     {S(4, 3500, 0, 4, "Ugh!", "quoted")},
     Attrctd, Calm, {},
     {{4, -1, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 3: amulets
    {"w3 amulet four first", 3, amulet, reaction, 0, false, {}, {},
     {S(1, 3500, 0, 1, "It's dangerous! Smash it!", "calls the thing dangerous and tells the others to smash it")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}, {2, +1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {"w3 amulet four later", 3, amulet, reaction, 0, true, {}, {},
     {},
     none, Attrctd, {},
     {{1, -1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}, {3, +1, Attrctd, "attack"}, {4, +1, Attrctd, "attack"}}},
    {"w3 amulet three first", 3, amulet, reaction, 0, false, {1}, {},
     {S(2, 3500, 0, 2, "It's dangerous! Smash it!", "calls the thing dangerous and tells the others to smash it")},
     Attrctd, Attrctd, {},
     {{2, +1, Attrctd, "attack"}, {3, +1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {"w3 amulet two first", 3, amulet, reaction, 0, false, {1, 2}, {},
     {S(3, 3500, 0, 3, "It's dangerous! Smash it!", "calls the thing dangerous and tells the others to smash it")},
     Attrctd, Attrctd, {},
     {{3, -1, Attrctd, "attack"}, {4, +1, Attrctd, "attack"}}},
    {"w3 amulet two later", 3, amulet, reaction, 0, true, {1, 2}, {},
     {},
     none, Attrctd, {},
     {{3, -1, Attrctd, "attack"}, {4, +1, Attrctd, "attack"}}},
    {"w3 amulet warden 4 alone first", 3, amulet, reaction, 0, false, {1, 2, 3}, {},
     {S(4, 3500, 0, 4, "Trap me with THIS? Ha!", "scoffs that somebody wants to trap him with this")},
     Attrctd, Attrctd, {},
     {{4, +1, Attrctd, "attack"}}},
    {"w3 amulet warden 2 alone first", 3, amulet, reaction, 0, false, {1, 3, 4}, {},
     {S(2, 3500, 0, 2, "Trap me with THIS? Ha!", "scoffs that somebody wants to trap him with this")},
     Attrctd, Attrctd, {},
     {{2, -1, Attrctd, "attack"}}},
    {"w3 amulet warden 4 alone later", 3, amulet, reaction, 0, true, {1, 2, 3}, {},
     {},
     none, Attrctd, {},
     {{4, +1, Attrctd, "attack"}}},
    {"w3 amulet end no losses", 3, amulet, conclusion, 0, false, {}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}, {2, -1, Calm, "attack"}, {3, -1, Calm, "attack"}, {4, -1, Calm, "attack"}}},
    {"w3 amulet end first death", 3, amulet, conclusion, 0, false, {}, {4},
     {S(2, 3500, 0, 2, "Officer killed!", "quoted"),
      S(1, 3500, 260, 1, "Damn them! Tighten up, men! Watch each other's backs!", "curses and orders the others to strengthen their defences")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {"w3 amulet end first death wardens 3 and 4 left", 3, amulet, conclusion, 0, false, {}, {1, 2},
     {S(4, 3500, 0, 4, "Officer killed!", "quoted"),
      S(3, 3500, 260, 3, "Damn them! Tighten up, men! Watch each other's backs!", "curses and orders the others to strengthen their defences")},
     Attrctd, Calm, {},
     {{3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {"w3 amulet end later death", 3, amulet, conclusion, 0, true, {}, {3},
     {S(1, 3500, 0, 1, "Dammit!", "quoted")},
     Attrctd, Calm, {4},
     {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {"w3 amulet end warden 4 alone after losses", 3, amulet, conclusion, 0, false, {1, 2}, {3},
     {S(4, 3500, 240, 4, "What on earth just happened?!", "cries out, asking what on earth happened")},
     Attrctd, Calm, {},
     {{4, -1, Calm, "standby"}}},
    {"w3 amulet end warden 3 alone after losses", 3, amulet, conclusion, 0, true, {}, {2, 4},
     {S(3, 3500, 240, 3, "What on earth just happened?!", "cries out, asking what on earth happened")},
     Attrctd, Calm, {1},
     {{3, -1, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 3: the monster and the lord's room
    {"w3 monster four", 3, monster, reaction, 0, false, {}, {},
     {S(1, 1400, 0, 1, "What?!", "quoted"),
      S(2, 1400, 0, 2, "Mo-monster?!", "quoted"),
      S(3, 1400, 0, 3, "Ahh shit!", "quoted"),
      S(4, 1400, 0, 4, "This can't be real!", "a short cry that this cannot be real")},
     Panic, Panic, {},
     {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}, {3, -1, Panic, "attack"}, {4, -1, Panic, "attack"}}},
    {"w3 monster warden 1 dead", 3, monster, reaction, 0, false, {1}, {},
     {S(2, 1400, 0, 2, "Mo-monster?!", "quoted"),
      S(3, 1400, 0, 3, "Ahh shit!", "quoted"),
      S(4, 1400, 0, 4, "This can't be real!", "a short cry that this cannot be real")},
     Panic, Panic, {},
     {{2, -1, Panic, "attack"}, {3, +1, Panic, "standby"}, {4, -1, Panic, "attack"}}},
    {"w3 monster end died", 3, monster, conclusion, 0, false, {}, {2},
     {S(3, 3500, 0, 3, "We got men down!", "quoted"),
      S(1, 3500, 260, 1, "Those bastard!", "quoted")},
     Panic, Calm, {},
     {{1, +1, Calm, "standby"}, {3, +1, Calm, "standby"}, {4, +1, Calm, "standby"}}},
    {"w3 monster end died warden 4 alone", 3, monster, conclusion, 0, false, {1, 2}, {3},
     {S(4, 3500, 0, 4, "What do I do now?!", "panicked, asks what he should do now")},
     Panic, Calm, {},
     {{4, +1, Calm, "standby"}}},
    {"w3 monster end nobody died", 3, monster, conclusion, 0, false, {}, {},
     {S(2, 3500, 0, 2, "Those animal!", "quoted")},
     Panic, Calm, {},
     {{1, +1, Calm, "standby"}, {2, +1, Calm, "standby"}, {3, +1, Calm, "standby"}, {4, +1, Calm, "standby"}}},
    {"w3 monster end nobody died wardens 2 and 4", 3, monster, conclusion, 0, false, {1, 3}, {},
     {S(4, 3500, 0, 4, "Those animal!", "quoted")},
     Panic, Calm, {},
     {{2, +1, Calm, "standby"}, {4, +1, Calm, "standby"}}},
    {"w3 monster end nobody died warden 4 alone", 3, monster, conclusion, 0, false, {1, 2, 3}, {},
     {S(4, 3500, 0, 4, "Ugh!", "quoted")},
     Panic, Calm, {},
     {{4, +1, Calm, "standby"}}},
    {"w3 lords room four", 3, lords, reaction, 0, false, {}, {},
     {S(1, 1000, 0, 0, "What? Nobody here?!", "quoted"),
      S(2, 1000, 0, 0, "Huh?!", "quoted"),
      S(3, 1000, 0, 0, "What's going on?! Hey!", "quoted"),
      S(4, 1000, 0, 0, "Whoa!", "quoted")},
     none, none, {},
     {{1, 0, Calm, "standby"}, {2, 0, Calm, "standby"}, {3, 0, Calm, "standby"}, {4, 0, Calm, "standby"}}},
    {"w3 lords room wardens 1 and 3", 3, lords, reaction, 0, false, {2, 4}, {},
     {S(1, 1000, 0, 0, "What? Nobody here?!", "quoted"),
      S(3, 1000, 0, 0, "What's going on?! Hey!", "quoted")},
     none, none, {},
     {{1, 0, Calm, "standby"}, {3, 0, Calm, "standby"}}},

    // ------------------------------------------------------------ wave 4, the head warden
    {"w4 trap first", 4, trap, reaction, kOther, false, {}, {},
     {S(1, 3500, 0, 1, "Oh really? Hmph!", "quoted"),
      S(1, 3500, 0, 1, "This won't hurt me one bit.", "boasts that this will not hurt him at all")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}}},
    {"w4 trap later", 4, trap, reaction, kOther, true, {}, {},
     {S(1, 3500, 0, 1, "Still trying? Pathetic.", "mocks the player's vain attempts to hurt him")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w4 trap harvest first", 4, trap, reaction, kHarvest, false, {}, {},
     {S(1, 3500, 0, 1, "You really go this far?", "asks whether they really go as far as this"),
      S(1, 3500, 240, 1, "Then you will pay for all your sins.", "they must pay for all their sins"),
      S(1, 3500, 0, 1, "Oh?! Haha!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}}},
    {"w4 trap harvest later", 4, trap, reaction, kHarvest, true, {}, {},
     {S(1, 3500, 0, 1, "Hmph!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w4 trap end first", 4, trap, conclusion, kOther, false, {}, {},
     {S(1, 3500, 0, 1, "Was that all? Nothing.", "boasts that it was nothing to him")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}}},
    {"w4 trap end later", 4, trap, conclusion, kOther, true, {}, {},
     {S(1, 3500, 0, 1, "Stupid fools!", "quoted")},
     Attrctd, Calm, {},
     {{1, -1, Calm, "standby"}}},
    {"w4 amulet first", 4, amulet, reaction, 0, false, {}, {},
     {S(1, 3500, 0, 1, "Trick me with this? Really?", "scoffs that they try to trick him with this"),
      S(1, 3500, 0, 1, "I'm not stupid!", "quoted")},
     Attrctd, Attrctd, {},
     {{1, -1, Attrctd, "attack"}}},
    {"w4 amulet later", 4, amulet, reaction, 0, true, {}, {},
     {},
     none, Attrctd, {},
     {{1, +1, Attrctd, "attack"}}},
    {"w4 amulet end", 4, amulet, conclusion, 0, false, {}, {},
     {},
     none, Calm, {},
     {{1, -1, Calm, "attack"}}},
    {"w4 monster", 4, monster, reaction, 0, false, {}, {},
     {S(1, 1400, 0, 1, "What? What is this?", "quoted")},
     Panic, Panic, {},
     {{1, -1, Panic, "attack"}}},
    {"w4 monster end", 4, monster, conclusion, 0, false, {}, {},
     {S(1, 2000, 240, 1, "A monster... What is really going on in this place?", "wonders, now there is a monster, what is going on in this place")},
     Rlved, Calm, {},
     {{1, +1, Calm, "standby"}}},
    {"w4 lords room", 4, lords, reaction, 0, false, {}, {},
     {S(1, 2000, 240, 0, "So this is not their hiding place after all!", "exclaims that this is not their hiding place after all")},
     none, none, {},
     {{1, 0, Calm, "standby"}}},
};

// Turns a row into play: reach() brings the level to the row's branch and the test below compares
// what the ear has recorded and how the visitors stand. The helpers use ASSERT, which leaves only
// the function it stands in, so callers ask HasFatalFailure() before going on.
class LineTableLevel10 : public LineTablePlay<Level10Test>, public ::testing::WithParamInterface<Row> {
protected:
    // Whatever isn't a trap counts as an amulet, so this may be asked for those two only. The
    // monster and the lord's room have their rooms written into their own cases in reach().
    static int room_of(Meet m) { return m == trap ? kTrapRoom : kAmuletRoom; }
    // A separate room for the episode before, so that the row's own trap or amulet is still
    // unspent when the group comes to it. The same limit holds: trap or amulet, nothing else.
    static int earlier_room_of(Meet m) { return m == trap ? kPriorTrapRoom : kPriorAmuletRoom; }

    // The trap or amulet episode in `room` up to the attack: drawn in,
    // lured, walked up, and every living member striking.
    void up_to_the_attack(int room, int n) {
        // Putting the living in the room directly saves the walk through the castle and makes the
        // branch depend on the room alone. n is the size of the wave, not the number alive; the
        // dead are left out by the helpers.
        put_living_in(room, n);
        // Being drawn in has to come within 5 seconds. A failure here mostly tells that the room
        // didn't take hold of the group at all, so it is kept apart from the longer wait for the
        // attack below.
        ASSERT_TRUE(play_until([&] { return all_attracted(n); }, 5000)) << wave_stand();
        // A fixed stretch of play, not a wait for a state, so that the attack is looked for only
        // after the lure has had its time.
        play_for(1100);  // the lure: then they walk up
        // The branch's talk falls within this wait or before it, since a reaction row is judged
        // just 100 ms later. The longest, the photo shoot of "w2 trap pair first", has eight lines
        // of 3500 ms, 28 seconds one after another, so the time allowed by play_until's default
        // must cover that.
        ASSERT_TRUE(play_until([&] { return all_attack(n); })) << wave_stand();
    }
    void end_episode(Meet m, int room) {
        // As with the rooms, anything but a trap is ended as an amulet. The room must be the one
        // the group is in, which is why the callers pass it on instead of having it worked out
        // anew here.
        if (m == trap) end_trap(room);
        else end_amulet(room);
    }
    // An earlier episode of the row's sort, played out, with its deaths.
    void earlier_episode(const Row& r, int n) {
        // Without deaths the ready-made episode will do. With deaths it has to be played in
        // pieces, because the killing must fall between the first blow and the end of the episode,
        // and play_episode() offers no place for that in its arguments.
        if (r.dead_earlier.empty()) {
            play_episode(r.meet, earlier_room_of(r.meet), n);
            return;
        }
        const int room = earlier_room_of(r.meet);
        // The same approach as the row's own episode takes, only in the prior room, so the wave
        // goes through its first reaction here and the row meets the one for later times.
        up_to_the_attack(room, n);
        // An assertion that failed in up_to_the_attack() has returned only from there. Going on
        // would kill visitors and end an episode that never began, and bury the real cause under
        // further failures.
        if (HasFatalFailure()) return;
        // Before the episode ends, so that its conclusion finds the bodies and the wave has had
        // its first loss. Killed after the end they would count as dead elsewhere, and the row's
        // own loss would be taken for the first: "Officer killed!" instead of "Dammit!" in "w3
        // amulet end later death".
        kill_now(r.dead_earlier);
        end_episode(r.meet, room);
        // The survivors must be free again before they are put in another room; moving them while
        // the handler still runs would mix two episodes. At least one visitor has to survive this
        // for the row to have anybody left to play.
        ASSERT_TRUE(play_until([&] { return handed_back(n); })) << wave_stand();
        // Three more seconds of play before the next episode. Whatever is said in them doesn't
        // count, since reach() clears the ear before the row's own part.
        play_for(3000);
    }

    // The order is fixed: traps and monster are set up before the wave starts, then come the
    // earlier episode, the deaths elsewhere, the clearing of the ear and the row's own meeting. On
    // return the visitors stand as the row describes and the ear holds only the row's branch,
    // unless an assertion failed on the way, which the caller has to ask for.
    void reach(const Row& r) {
        const int n = n_of(r.wave);
        open_level();
        // The intro rows have trap as their meeting too, so the step must be asked for as well;
        // otherwise they would be played with a trap in the castle that they say nothing about.
        if (r.meet == trap && r.step != intro) {
            build(r.trap, kTrapRoom);
            // The same card in both rooms, because "later" means an earlier episode of the same
            // sort. "w1 trap pair harvest later" builds card 10 twice, and its "Another?!" answers
            // the second heart, not a pendulum followed by a heart.
            if (r.later) build(r.trap, kPriorTrapRoom);
        }
        // Placed before the wave begins and left waiting in its room; the fight starts only when
        // the visitors are put in with it further down.
        if (r.meet == monster) summon(1, kMonsterRoom);
        // Only here is the wave started without skipping, as the intro's own lines are what is to
        // be heard.
        if (r.step == intro) {
            start_wave_k(r.wave);
            // Drops anything recorded up to the start. No frame may be played between the start
            // and this line, or the intro's opening words could be lost.
            ear.clear();
            // The intro is over when the flag is up and the skip button is gone, and both are
            // asked for together. The limit is wide on purpose: the lines of "w1 intro" alone come
            // to 11 times 3500 ms and 3 times 1000 ms, 41.5 seconds, and the walking comes on top.
            ASSERT_TRUE(play_until([] { return gs().blood_harvest_start && !gs().skip_button; }, 120000));
            // Half a second past the hand-over, so that the stands are read from a settled scene
            // and a line that comes up too late is still recorded and fails the row.
            play_for(500);
            // An intro has no episode to be handed back from, so it doesn't go through the wait at
            // the end of the function.
            return;
        }
        // The intro is skipped to keep its lines and its time out of the row. What remains of it
        // in the ear is cleared below.
        start_skipped(r.wave);
        // Before the deaths of dead_before, so the whole wave takes part in the earlier episode.
        // In "w3 trap end warden 4 alone after losses later" all four meet the first trap, wardens
        // 1 and 2 die after it, and warden 3 dies at the second.
        if (r.later) earlier_episode(r, n);
        // Covers both calls above, as either may have failed inside. Without it the row would go
        // on from a wave in an unknown state.
        if (HasFatalFailure()) return;
        // An empty list is the usual case and leaves the wave whole. At least one visitor must
        // remain, or there would be nobody to put in the room.
        kill_now(r.dead_before);
        // After the killing and before anyone enters the row's room: what was said in the earlier
        // episode and by the dying goes, and the first word of the row's own branch is kept. Moved
        // below the switch it would wipe out the very lines to be checked.
        ear.clear();
        // Two ways lead out of this switch: a return leaves the visitors in the middle of the
        // meeting, as reactions need, and a break goes on to the wait until they are handed back.
        switch (r.meet) {
            case Meet::lords_room:
                // The lord's room is given by its number, not by a constant; the visitors are put
                // straight into it.
                put_living_in(20, n);
                // There is no state to wait for here, as the group isn't handed back from this
                // room, so a fixed time is played. It must outlast the longest line said here, the
                // 2000 ms of "w4 lords room"; the others take 1000 ms.
                play_for(2600);
                return;
            case Meet::monster:
                put_living_in(kMonsterRoom, n);
                // Index 1 is the first group, the one the living are in. The check stops the row
                // here with a plain message if the monster and the visitors never come to blows,
                // instead of letting it fail later over missing cries.
                ASSERT_TRUE(play_until([] { return gs().monster_battle_parallel[1]; }, 5000)) << "no fight";
                // The cries at the monster last 1400 ms each, so 1600 ms carries the play past a
                // cry raised as the fight begins, while the visitors are still in Panic, the
                // status the reaction rows expect afterwards.
                play_for(1600);
                // The fight is left going: ending it would bring the conclusion's words and turn
                // Panic into Calm.
                if (r.step == reaction) return;
                // While the fight is still on, so that the conclusion counts them as lost to the
                // monster. "w3 monster end died" kills warden 2 here; warden 3 then calls out the
                // loss and warden 1 answers him.
                kill_now(r.dead_during);
                // Takes away the cries of the reaction and the last words of the fallen. It has to
                // stand before the fight is ended, since the first line of the conclusion may
                // follow at once.
                ear.clear();
                end_fight();
                break;
            // Traps and amulets share one course and differ only in the room and in how they end,
            // both of which follow from r.meet.
            case Meet::trap:
            case Meet::amulet: {
                const int room = room_of(r.meet);
                // The whole reaction is played through even for a conclusion row, because the
                // conclusion handler only follows on a real attack. Its lines are cleared again
                // below.
                up_to_the_attack(room, n);
                // Needed for the same reason as in earlier_episode(): a failed wait inside the
                // helper doesn't stop this function by itself.
                if (HasFatalFailure()) return;
                // A moment into the attack, so that the striking stance is read after it has begun
                // and not on the very frame that ended the wait.
                play_for(100);
                // A reaction row is judged with the trap or amulet still at work and the visitors
                // in Attrctd; waiting for a hand-over here would run into the time limit, as
                // nothing has ended the episode.
                if (r.step == reaction) return;
                // Between the first blow and the end, which makes the difference between mourning
                // and silence: with {2} here the teacher of wave 1 says "He's dead?!", while with
                // {2} in dead_before he walks on without a word.
                kill_now(r.dead_during);
                // After the killing and before the end, so that of all that was said in this room
                // only the conclusion is left in the ear. Swapped with the line above, whatever
                // the dying say would stay in the record.
                ear.clear();
                end_episode(r.meet, room);
                break;
            }
        }
        // Only conclusions come this far. The wait covers their whole talk, as the group is handed
        // back after its last line; in "w1 trap end pair first" that is six lines of 3500 ms, 21
        // seconds one after another. Ending earlier would lose lines and find the speakers still
        // in Rlved, not in Calm.
        ASSERT_TRUE(play_until([&] { return handed_back(n); })) << wave_stand();
    }
};

// One test per row. The checks after reach() are independent of one another, so a single run can
// show wrong words, a wrong status and a wrong stance together.
TEST_P(LineTableLevel10, SaysWhatTheBranchSays) {
    const Row& r = GetParam();
    reach(r);
    // Without this a row whose branch was never reached would go on to report each missing line as
    // well.
    if (HasFatalFailure()) return;
    // Adds all that was heard to the message of each failure below. The transcript is made at this
    // point, so the line must come after reach(); earlier it would show an empty or half-filled
    // record.
    SCOPED_TRACE(ear.transcript());
    // The dead's last words are theirs, not the branch's.
    expect_said(ear, r.said, living(n_of(r.wave)));
    // Looks at the statuses noted while the lines were up, not at the present ones, which may have
    // changed since: the pair after a trap speaks in Rlved and is Calm by now.
    expect_statuses(ear, r.during);
    // Asks for the optional being set, not for a certain status. The survivors are taken from the
    // level as it is now, so the row's deaths need no second list here.
    if (r.after) {
        for (int i : living(n_of(r.wave))) EXPECT_EQ(gs().enemy_status[i], r.after) << "visitor " << i << " after";
    }
    // Goes beyond the status above: the stands also hold each visitor's own entry, so one of a
    // pair left in a wrong stance is found even when both have the right status.
    expect_stands(r.stands);
}

// gtest accepts only letters, digits and underscores in a test's name, while the rows' names have
// spaces, so they go through case_name_of(). Two names that differ only in what it changes could
// come out alike and be refused as duplicates.
INSTANTIATE_TEST_SUITE_P(Rows, LineTableLevel10, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return case_name_of(info.param.name); });

}  // namespace
}  // namespace castle::testing
