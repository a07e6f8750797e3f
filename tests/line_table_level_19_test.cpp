// Every line level 19's visitors say, branch by branch, played: the wave
// started by its button and its intro skipped by a tap (or played out), the
// amulets placed, the trap built and the monster summoned by taps, the
// group brought to the room, the dead killed where the branch needs them;
// then what was said, by whom, for how long and how it wrapped, and the
// statuses the speakers take, and how the survivors face as the conclusion
// hands them back, against the table. Every line has its words:
// where they are not quoted for the level, what they are to say is beside
// them.
#include <algorithm>
#include <array>

#include "levels/common/script.h"
#include "levels/registry/level_table.h"
#include "tests/support/case_name.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"
#include "movement/groups.h"

namespace castle::testing {
namespace line_table_level_19_test {

using Who = std::vector<int>;

// The rooms where the trap, the amulet and the monster are met. The constructor hands them to the
// pace, so moving a meeting to another room is done here and not in the rows.
constexpr int kTrapRoom = 8, kAmuletRoom = 4, kMonsterRoom = 9;
// What is built or summoned in those rooms, also passed on through the pace. The harvest's number
// is the same one met_before uses as an index when it marks a harvest as already sprung.
constexpr int kDeathSpike = 6, kBloodHarvest = 10, kImp = 1;

// One branch of the dialogue: how the meeting is set up, what must be heard, and how the survivors
// must look afterwards. The tables fill it with designated initializers, which C++ accepts only in
// declaration order, so moving a field here breaks the rows that name it. A field left out takes
// its default: no dead means the whole wave arrives, and no fall means nobody is killed at the
// blow.
struct Row {
    const char* name;
    // Decides who takes part, since members_of counts the group from the wave alone.
    int wave;
    // Chooses the course of the test. Intro rows sit in their own table, death rows are played
    // whole in before_the_hand_over, and harvest rows stop at the blow.
    Meets meets;
    Who dead;               // dead before the meeting
    bool before = false;    // the wave has met its kind before (a trap sprung, a harvest, a fallen amulet)
    // Also holds the words of rows without a blow to wait for: the game over lines and the last
    // words.
    std::vector<Spoken> meeting;  // from the meeting to the first blow (the intro: to the hand-over)
    // The conclusion, once the trap, the amulet or the monster falls.
    Who fall;               // killed at the first blow, where they stand
    // Setting this to false works only together with before, because met_before returns early when
    // before is false. A row may keep it true with before set: "w4 later trap" has the trap sprung
    // earlier but its talk still unmarked.
    bool first_end = true;  // the wave's first conclusion of its kind
    std::vector<Spoken> end;
    // Compared while the end lines are spoken; afterwards the living are expected to be Calm. The
    // monster rows with end lines replace the default, with Relieved in waves 1 to 3 and Panic in
    // wave 4.
    Status speaking = Status::Attrctd;  // the living, while the conclusion speaks
    // Facing is -1 or 1: the trap and monster rows here expect -1, the amulet rows 1. Only the
    // visitors listed are compared, so a survivor left out goes unchecked, and the list is never
    // read for a row that does not conclude.
    std::vector<Stands> stands = {};    // the survivors as the conclusion hands them back
};

// The lines of the wave's intro, played out. A visitor's last words are
// ours to lay out: wrapped at the bubble's width.
const Row kIntros[] = {
    {.name = "w1 intro", .wave = 1, .meets = Meets::intro,
     .meeting = {{.speaker = 1, .ms = 3500, .wrap = 0, .words = "They sent me in here on my own...", .slot = 1,
                  .gist = "he grumbles at being sent in on his own"},
                 {.speaker = 1, .ms = 3500, .wrap = kBubbleWrap, .lines = 0,
                  .words = "Damn whoever thought one man was enough for this place!", .slot = 1,
                  .gist = "he curses whoever sent him here alone"}}},
    {.name = "w2 intro", .wave = 2, .meets = Meets::intro,
     .meeting = {{.speaker = 1, .ms = 3500, .wrap = 0, .words = "Here we go!", .slot = 1}}},
    {.name = "w3 intro", .wave = 3, .meets = Meets::intro,
     .meeting = {{.speaker = 1, .ms = 3500, .wrap = kBubbleWrap, .lines = 0,
                  .words = "No need to be afraid,God is with us...", .slot = 1}}},
    {.name = "w4 intro", .wave = 4, .meets = Meets::intro,
     .meeting = {{.speaker = 1, .ms = 3500, .wrap = 0, .words = "LET'S DO THIS! FOR THE KING!", .slot = 1},
                 {.speaker = 1, .ms = 3500, .wrap = 0, .words = "Follow my step!", .slot = 1}}},
};


// Visitors are numbered from 1, and a row's dead and fall together decide who is left to speak. In
// "w4 trap 3 falls, lone 4 left, first", 1 and 2 are dead on arrival, 3 gives the warning and is
// killed at the blow, so the end line must come from 4. The name becomes part of the test's name,
// and googletest refuses duplicates within a suite, so a new row needs a name of its own.
const Row kRows[] = {
    // Wave 1: the soldier alone.
    {.name = "w1 first trap", .wave = 1, .meets = Meets::trap, .meeting = {spoken(1, 3500, 0, 1, "I'm dead!")},
     .end = {{.speaker = 1, .ms = 3500, .wrap = kBubbleWrap, .lines = 0,
              .words = "That was awful... I don't know if I can keep going.", .slot = 1,
              .gist = "he admits the trap was awful and doubts he can go on"}},
     .stands = {{.visitor = 1, .facing = -1}}},
    {.name = "w1 later trap", .wave = 1, .meets = Meets::trap, .before = true, .first_end = false,
     .end = {spoken(1, 3500, 0, 1, "Gahh..!!")},
     .stands = {{.visitor = 1, .facing = -1}}},
    {.name = "w1 first harvest", .wave = 1, .meets = Meets::harvest,
     .meeting = {spoken(1, 3500, 0, 1, "Aw,goddammit! What the hell is this?!")}},
    {.name = "w1 later harvest", .wave = 1, .meets = Meets::harvest, .before = true},
    {.name = "w1 amulet", .wave = 1, .meets = Meets::amulet, .meeting = {spoken(1, 3500, 0, 1, "Oh!")},
     .stands = {{.visitor = 1, .facing = 1}}},
    {.name = "w1 amulet after a fall", .wave = 1, .meets = Meets::amulet, .before = true},
    {.name = "w1 monster", .wave = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, 1, "Aw come on,don't do this!")},
     .end = {spoken(1, 2000, kBubbleWrap, 1, "I-I'm okay...gotta calm myself...")}, .speaking = Status::Relieved,
     .stands = {{.visitor = 1, .facing = -1}}},
    {.name = "w1 game over", .wave = 1, .meets = Meets::lord,
     .meeting = {{.speaker = 1, .ms = 2000, .wrap = 0, .words = "What? I did it?!"}}},
    {.name = "w1 last words", .wave = 1, .meets = Meets::death,
     .meeting = {{.speaker = 1, .ms = -1, .wrap = kBubbleWrap, .lines = 0, .words = "Nahh!!!!"}}},

    // Waves 2 and 3: silent at traps and amulets.
    {.name = "w2 trap both", .wave = 2, .meets = Meets::trap,
     .stands = {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}}},
    {.name = "w2 trap 1 mourns 2", .wave = 2, .meets = Meets::trap, .fall = {2},
     .stands = {{.visitor = 1, .facing = -1}}},
    {.name = "w3 trap 2 alone", .wave = 3, .meets = Meets::trap, .dead = {1},
     .stands = {{.visitor = 2, .facing = -1}}},
    {.name = "w2 harvest both", .wave = 2, .meets = Meets::harvest},
    {.name = "w2 amulet both", .wave = 2, .meets = Meets::amulet,
     .stands = {{.visitor = 1, .facing = 1}, {.visitor = 2, .facing = 1}}},
    {.name = "w2 amulet 1 mourns 2", .wave = 2, .meets = Meets::amulet, .fall = {2},
     .end = {spoken(1, 2000, kBubbleWrap, 1, "Don't you do this to me,hey!")},
     .stands = {{.visitor = 1, .facing = 1}}},
    {.name = "w2 amulet 2 mourns 1", .wave = 2, .meets = Meets::amulet, .fall = {1},
     .end = {spoken(2, 2000, kBubbleWrap, 2, "Don't you do this to me,hey!")},
     .stands = {{.visitor = 2, .facing = 1}}},
    {.name = "w3 amulet 1 mourns 2", .wave = 3, .meets = Meets::amulet, .fall = {2},
     .end = {spoken(1, 2000, kBubbleWrap, 1, "What the?! Oh God!")},
     .stands = {{.visitor = 1, .facing = 1}}},
    {.name = "w3 amulet 2 alone", .wave = 3, .meets = Meets::amulet, .dead = {1},
     .stands = {{.visitor = 2, .facing = 1}}},
    {.name = "w2 monster both", .wave = 2, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, 1, "You bastard!"), spoken(2, 1400, 0, 2, "Are you shitting me?!")},
     .end = {{.speaker = 2, .ms = 3500, .wrap = kBubbleWrap, .lines = 0, .words = "Nice!", .slot = 1}},
     .speaking = Status::Relieved,
     .stands = {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}}},
    {.name = "w3 monster both", .wave = 3, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, 1, "Hallelujah!"), spoken(2, 1400, 0, 2, "Nah,nah!")},
     .end = {{.speaker = 2, .ms = 3500, .wrap = kBubbleWrap, .lines = 0, .words = "Woah,finally...", .slot = 1}},
     .speaking = Status::Relieved,
     .stands = {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}}},
    {.name = "w3 monster 2 alone", .wave = 3, .meets = Meets::monster, .dead = {1},
     .meeting = {spoken(2, 1400, 0, 2, "Nah,nah!")},
     .stands = {{.visitor = 2, .facing = -1}}},
    {.name = "w2 game over", .wave = 2, .meets = Meets::lord,
     .meeting = {{.speaker = 1, .ms = 1000, .wrap = 0, .words = "Oh yeah!"},
                 {.speaker = 2, .ms = 1000, .wrap = 0, .words = "Woohoo!"}}},
    {.name = "w3 game over 1 dead", .wave = 3, .meets = Meets::lord, .dead = {1},
     .meeting = {{.speaker = 2, .ms = 1000, .wrap = 0, .words = "God,I did it!"}}},

    // Wave 4: the decoy of four.
    {.name = "w4 first trap four", .wave = 4, .meets = Meets::trap, .meeting = {spoken(1, 3500, 0, 1, "Here it comes!")},
     .stands = {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {.name = "w4 first trap 1 dead", .wave = 4, .meets = Meets::trap, .dead = {1},
     .meeting = {spoken(2, 3500, 0, 2, "Here it comes!")},
     .stands = {{.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {.name = "w4 first trap lone", .wave = 4, .meets = Meets::trap, .dead = {1, 2, 3},
     .stands = {{.visitor = 4, .facing = -1}}},
    {.name = "w4 later trap", .wave = 4, .meets = Meets::trap, .before = true,
     .stands = {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {.name = "w4 trap 1 falls, first", .wave = 4, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Here it comes!")}, .fall = {1},
     .end = {spoken(3, 3500, 0, 3, "Holy shit!")},
     .stands = {{.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {.name = "w4 trap 1 falls, later", .wave = 4, .meets = Meets::trap, .before = true, .fall = {1}, .first_end = false,
     .end = {spoken(2, 3500, 0, 2, "Crap!")},
     .stands = {{.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {.name = "w4 trap 3 falls, lone 4 left, first", .wave = 4, .meets = Meets::trap, .dead = {1, 2},
     .meeting = {spoken(3, 3500, 0, 3, "Here it comes!")}, .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "Damn,he's done...")},
     .stands = {{.visitor = 4, .facing = -1}}},
    {.name = "w4 trap 3 falls, lone 4 left, later", .wave = 4, .meets = Meets::trap, .dead = {1, 2}, .before = true,
     .fall = {3}, .first_end = false,
     .end = {spoken(4, 3500, 0, 4, "Ugh!")},
     .stands = {{.visitor = 4, .facing = -1}}},
    {.name = "w4 first harvest four", .wave = 4, .meets = Meets::harvest, .meeting = {spoken(1, 3500, 0, 1, "Ugh...")}},
    {.name = "w4 first harvest lone", .wave = 4, .meets = Meets::harvest, .dead = {1, 2, 3},
     .meeting = {spoken(4, 3500, 0, 4, "What a disgusting sight!")}},
    {.name = "w4 later harvest", .wave = 4, .meets = Meets::harvest, .before = true},
    {.name = "w4 amulet four", .wave = 4, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "Here's the thing!")},
     .stands = {{.visitor = 1, .facing = 1}, {.visitor = 2, .facing = 1}, {.visitor = 3, .facing = 1}, {.visitor = 4, .facing = 1}}},
    {.name = "w4 amulet lone", .wave = 4, .meets = Meets::amulet, .dead = {1, 2, 3},
     .meeting = {spoken(4, 3500, 0, 4, "Hey,here it is!")},
     .stands = {{.visitor = 4, .facing = 1}}},
    {.name = "w4 amulet after a fall", .wave = 4, .meets = Meets::amulet, .before = true},
    {.name = "w4 amulet 1 falls", .wave = 4, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "Here's the thing!")}, .fall = {1},
     .end = {spoken(3, 3500, 0, 3, "What the hell was that?!")},
     .stands = {{.visitor = 2, .facing = 1}, {.visitor = 3, .facing = 1}, {.visitor = 4, .facing = 1}}},
    {.name = "w4 amulet 3 falls, lone 4 left", .wave = 4, .meets = Meets::amulet, .dead = {1, 2},
     .meeting = {spoken(3, 3500, 0, 3, "Here's the thing!")}, .fall = {3},
     .end = {spoken(4, 3500, kBubbleWrap, 4, "This is the worst nightmare!")},
     .stands = {{.visitor = 4, .facing = 1}}},
    {.name = "w4 monster four", .wave = 4, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, 1, "What?!"), spoken(2, 1400, 0, 2, "No way!"), spoken(3, 1400, 0, 3, "Ahh shit!"),
                 spoken(4, 1400, 0, 4, "Impossible!")},
     .end = {spoken(2, 3500, 0, 2, "Damn! Hope there's no more of that animal!")}, .speaking = Status::Panic,
     .stands = {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {.name = "w4 monster lone", .wave = 4, .meets = Meets::monster, .dead = {1, 2, 3},
     .meeting = {spoken(4, 1400, 0, 4, "Impossible!")},
     .end = {spoken(4, 3500, 0, 4, "Ugh!")}, .speaking = Status::Panic,
     .stands = {{.visitor = 4, .facing = -1}}},
    {.name = "w4 monster 1 falls", .wave = 4, .meets = Meets::monster, .dead = {3, 4},
     .meeting = {spoken(1, 1400, 0, 1, "What?!"), spoken(2, 1400, 0, 2, "No way!")},
     .fall = {1}, .end = {spoken(2, 3500, 0, 2, "What the hell?!")}, .speaking = Status::Panic,
     .stands = {{.visitor = 2, .facing = -1}}},
    {.name = "w4 monster 4 falls", .wave = 4, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, 1, "What?!"), spoken(2, 1400, 0, 2, "No way!"), spoken(3, 1400, 0, 3, "Ahh shit!"),
                 spoken(4, 1400, 0, 4, "Impossible!")},
     .fall = {4}, .end = {spoken(2, 3500, kBubbleWrap, 2, "Shit,hope there's no more of that thing...")},
     .speaking = Status::Panic,
     .stands = {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}}},
    {.name = "w4 game over", .wave = 4, .meets = Meets::lord, .dead = {2},
     .meeting = {{.speaker = 1, .ms = 1000, .wrap = 0, .words = "Victory!"},
                 {.speaker = 3, .ms = 1000, .wrap = 0, .words = "This is beautiful!"},
                 {.speaker = 4, .ms = 1000, .wrap = 0, .words = "Whoa!"}}},
    {.name = "w4 last words", .wave = 4, .meets = Meets::death,
     .meeting = {{.speaker = 1, .ms = -1, .wrap = kBubbleWrap, .lines = 0, .words = "Impossible!"},
                 {.speaker = 2, .ms = -1, .wrap = kBubbleWrap, .lines = 0, .words = "Argh!"},
                 {.speaker = 3, .ms = -1, .wrap = kBubbleWrap, .lines = 0, .words = "No! Not like this!"},
                 {.speaker = 4, .ms = -1, .wrap = kBubbleWrap, .lines = 0, .words = "Gahhh!!!!"}}},
};

// Googletest finds this through the namespace of Row, so it must stay beside the struct. With it a
// failure shows the row's name; without it the parameter would be printed as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Supplies what is particular to this level to the shared table player: the group, the earlier
// encounters, how the intro ends, and how a conclusion is awaited and checked. The single test
// body calls the inherited play_row, and the overrides read the current row through row() and what
// was spoken through ear. Googletest builds a new object for each row, so neither the pace nor the
// ear carries over between rows.
class LineTableLevel19 : public SplitLineTable<Level19Test, Row> {
protected:
    // The pace belongs to the base class, so it is assigned in the body and cannot go in the
    // initializer list. Its designated fields must also keep their declared order.
    LineTableLevel19() {
        pace = {.trap_room = kTrapRoom, .amulet_room = kAmuletRoom, .monster_room = kMonsterRoom,
                .prosperity_room = 7, .madness_room = 12,
                .trap_kind = kDeathSpike, .harvest_kind = kBloodHarvest, .monster_kind = kImp,
                .blow_limit_ms = 20000, .lord_held = Held::no};
    }
    // The second argument is ignored, because here the size of the group depends only on the wave.
    Who members_of(int wave, int) const override { return one_to(n_of(wave)); }

    // Plays the intro to its natural end instead of skipping it, so that its lines can be heard in
    // full.
    void hear_the_intro() override {
        auto& s = gs();
        // The state is captured by reference, so the condition sees the live game each time it is
        // asked. All three parts must hold: the harvest start flag is set, the skip button is
        // gone, and text slot 1 is empty. Every line in kIntros uses slot 1, so the last part
        // keeps the listening from stopping while the final bubble is still up.
        hear_intro([&] { return s.blood_harvest_start && !s.skip_button && !s.enemy_text[1]; }, 0, 60000);
    }
    // The last words: the intro skipped, the wave left to walk, and every
    // one of them killed in turn.
    bool before_the_hand_over() override {
        // Returns false for every other kind, leaving the row to the ordinary course. A death row
        // is played and checked entirely here, and the true at the end reports that.
        if (row().meets != Meets::death) return false;
        skip_intro(1500, Held::no);
        // Whatever was heard up to now is dropped, since the row lists the last words alone and
        // any intro line would spoil the comparison.
        ear.clear();
        // The kills follow the order of members(), with a game step after each one, so the row
        // must list its last words in that same order: for wave 4 the speakers run 1, 2, 3, 4.
        for (int i : members()) {
            kill({i});
            step();
        }
        // One more step lets the game run on after the last death before the words are compared.
        step();
        expect_said(ear, row().meeting);
        return true;
    }
    // Writes the memory of an earlier encounter straight into the game state, so the later branch
    // can be reached without playing a first meeting. "w4 trap 1 falls, later" sets the trap flag
    // and marks the first talk, and the end line changes from visitor 3's "Holy shit!" to visitor
    // 2's "Crap!".
    void met_before() override {
        const Row& r = row();
        auto& s = gs();
        // Leaving here also skips the first_end mark below, so a row with only first_end set to
        // false would still be played as a first conclusion.
        if (!r.before) return;
        if (r.meets == Meets::trap) s.trap_triggered[1] = true;
        if (r.meets == Meets::harvest) s.trap_triggered[10] = true;
        if (r.meets == Meets::amulet) s.amulet_bounds_cleared[2] = true;
        // Separate from the sprung flag: that one stands for the meeting, this one for the talk
        // after the blow. It is not tied to a kind, though in the table only trap rows ask for it.
        if (!r.first_end) groups::mark_first_trap_talk(1);
    }
    // A harvest, or an amulet after one has fallen, ends at the blow.
    bool concludes() const override {
        const Row& r = row();
        // A trap met before still concludes; before matters here for amulets only. So "w1 amulet"
        // goes on to have its facing checked, while "w1 amulet after a fall" stops at the blow and
        // lists no stands.
        return !(r.meets == Meets::harvest || (r.before && r.meets == Meets::amulet));
    }
    // The facings as the conclusion hands the group back, before its walk
    // on can turn it; false if it never ends.
    bool concluded(std::array<int, 7>& facing_then) {
        // Latches the first moment the group is calm, so the facings are recorded once and later
        // steps cannot overwrite them.
        bool handed_back = false;
        return step_until(
            [&] {
                // Tested ahead of the ending condition, so the facings are still taken when the
                // group turns calm and the talk is over on the same step.
                if (!handed_back && all_have(members(), Status::Calm)) {
                    handed_back = true;
                    // The array is indexed by visitor number directly, leaving entry 0 unused. Its
                    // seven entries are ample for this level, whose largest group is four.
                    for (int i : alive()) facing_then[static_cast<size_t>(i)] = facing(i);
                }
                // Waits for silence as well as calm, so lines still being spoken are heard before
                // the check. The test for nobody alive lets a group that died out finish at once,
                // where it would otherwise run to the limit.
                return quiet({1, 2, 3, 4}) && (all_have(members(), Status::Calm) || alive().empty());
            },
            120000);
    }
    void check_conclusion(const Who& left) override {
        const Row& r = row();
        // Zeroed on purpose: the rows expect only -1 or 1, so a visitor whose facing was never
        // recorded fails the comparison instead of passing by chance.
        std::array<int, 7> facing_then{};
        // A fatal assertion, which leaves the function: if the conclusion never ended, the facings
        // and lines below would be half gathered and their failures misleading. The message shows
        // where the group stood and all that was heard.
        ASSERT_TRUE(concluded(facing_then)) << stand(n_of(r.wave)) << "\n" << ear.transcript();
        for (const Stands& w : r.stands) {
            EXPECT_EQ(facing_then[static_cast<size_t>(w.visitor)], w.facing) << "visitor " << w.visitor;
        }
        // The living are asked for only now, after the wait, so anyone killed at the blow is not
        // expected to have a status. They must hold the row's speaking status during the end lines
        // and Calm after them.
        expect_row(ear, r.end, left, r.speaking, alive(), Status::Calm);
    }
};

// The one test body for the whole table; a new branch needs a row, not another test.
TEST_P(LineTableLevel19, Branch) { play_row(); }

// Joins both tables into one list, intros first, so that a single instantiation covers them. The
// rows are copied, and the constant tables stay untouched.
std::vector<Row> all_rows() {
    std::vector<Row> out(std::begin(kIntros), std::end(kIntros));
    out.insert(out.end(), std::begin(kRows), std::end(kRows));
    return out;
}

// The rows' names contain spaces and commas, as in "w4 trap 1 falls, first", which googletest does
// not accept in a test name. The naming function therefore passes each one through case_name and
// row_name.
INSTANTIATE_TEST_SUITE_P(Level19, LineTableLevel19, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
