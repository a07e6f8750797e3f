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

#include "levels/registry/level_table.h"
#include "tests/support/case_name.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;

constexpr int kTrapRoom = 8, kAmuletRoom = 4, kMonsterRoom = 9;
constexpr int kDeathSpike = 6, kBloodHarvest = 10, kImp = 1;

struct Row {
    const char* name;
    int wave;
    Meets meets;
    Who dead;               // dead before the meeting
    bool before = false;    // the wave has met its kind before (a trap sprung, a harvest, a fallen amulet)
    std::vector<Spoken> meeting;  // from the meeting to the first blow (the intro: to the hand-over)
    // The conclusion, once the trap, the amulet or the monster falls.
    Who fall;               // killed at the first blow, where they stand
    bool first_end = true;  // the wave's first conclusion of its kind
    std::vector<Spoken> end;
    Status speaking = Status::Attrctd;  // the living, while the conclusion speaks
    std::vector<Stands> stands = {};    // the survivors as the conclusion hands them back
};

// The lines of the wave's intro, played out. A visitor's last words are
// ours to lay out: wrapped at the usual 240.
const Row kIntros[] = {
    {"w1 intro", 1, Meets::intro, {}, false,
     {{.speaker = 1, .ms = 3500, .wrap = 0, .words = "They sent me in here on my own...", .slot = 1,
       .gist = "he grumbles at being sent in on his own"},
      {.speaker = 1, .ms = 3500, .wrap = 240, .lines = 0, .words = "Damn whoever thought one man was enough for this place!",
       .slot = 1, .gist = "he curses whoever sent him here alone"}}},
    {"w2 intro", 2, Meets::intro, {}, false, {{.speaker = 1, .ms = 3500, .wrap = 0, .words = "Here we go!", .slot = 1}}},
    {"w3 intro", 3, Meets::intro, {}, false,
     {{.speaker = 1, .ms = 3500, .wrap = 240, .lines = 0, .words = "No need to be afraid,God is with us...", .slot = 1}}},
    {"w4 intro", 4, Meets::intro, {}, false,
     {{.speaker = 1, .ms = 3500, .wrap = 0, .words = "LET'S DO THIS! FOR THE KING!", .slot = 1},
      {.speaker = 1, .ms = 3500, .wrap = 0, .words = "Follow my step!", .slot = 1}}},
};


const Row kRows[] = {
    // Wave 1: the soldier alone.
    {"w1 first trap", 1, Meets::trap, {}, false, {spoken(1, 3500, 0, 1, "I'm dead!")}, {}, true,
     {{.speaker = 1, .ms = 3500, .wrap = 240, .lines = 0, .words = "That was awful... I don't know if I can keep going.",
       .slot = 1, .gist = "he admits the trap was awful and doubts he can go on"}}, Status::Attrctd,
     {{.visitor = 1, .facing = -1}}},
    {"w1 later trap", 1, Meets::trap, {}, true, {}, {}, false, {spoken(1, 3500, 0, 1, "Gahh..!!")}, Status::Attrctd,
     {{.visitor = 1, .facing = -1}}},
    {"w1 first harvest", 1, Meets::harvest, {}, false, {spoken(1, 3500, 0, 1, "Aw,goddammit! What the hell is this?!")}},
    {"w1 later harvest", 1, Meets::harvest, {}, true, {}},
    {"w1 amulet", 1, Meets::amulet, {}, false, {spoken(1, 3500, 0, 1, "Oh!")}, {}, true, {}, Status::Attrctd,
     {{.visitor = 1, .facing = 1}}},
    {"w1 amulet after a fall", 1, Meets::amulet, {}, true, {}},
    {"w1 monster", 1, Meets::monster, {}, false, {spoken(1, 1400, 0, 1, "Aw come on,don't do this!")}, {}, true,
     {spoken(1, 2000, 240, 1, "I-I'm okay...gotta calm myself...")}, Status::Relieved,
     {{.visitor = 1, .facing = -1}}},
    {"w1 game over", 1, Meets::lord, {}, false, {{.speaker = 1, .ms = 2000, .wrap = 0, .words = "What? I did it?!"}}},
    {"w1 last words", 1, Meets::death, {}, false, {{.speaker = 1, .ms = -1, .wrap = 240, .lines = 0, .words = "Nahh!!!!"}}},

    // Waves 2 and 3: silent at traps and amulets.
    {"w2 trap both", 2, Meets::trap, {}, false, {}, {}, true, {}, Status::Attrctd,
     {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}}},
    {"w2 trap 1 mourns 2", 2, Meets::trap, {}, false, {}, {2}, true, {}, Status::Attrctd,
     {{.visitor = 1, .facing = -1}}},
    {"w3 trap 2 alone", 3, Meets::trap, {1}, false, {}, {}, true, {}, Status::Attrctd,
     {{.visitor = 2, .facing = -1}}},
    {"w2 harvest both", 2, Meets::harvest, {}, false, {}},
    {"w2 amulet both", 2, Meets::amulet, {}, false, {}, {}, true, {}, Status::Attrctd,
     {{.visitor = 1, .facing = 1}, {.visitor = 2, .facing = 1}}},
    {"w2 amulet 1 mourns 2", 2, Meets::amulet, {}, false, {}, {2}, true,
     {spoken(1, 2000, 240, 1, "Don't you do this to me,hey!")}, Status::Attrctd,
     {{.visitor = 1, .facing = 1}}},
    {"w2 amulet 2 mourns 1", 2, Meets::amulet, {}, false, {}, {1}, true,
     {spoken(2, 2000, 240, 2, "Don't you do this to me,hey!")}, Status::Attrctd,
     {{.visitor = 2, .facing = 1}}},
    {"w3 amulet 1 mourns 2", 3, Meets::amulet, {}, false, {}, {2}, true, {spoken(1, 2000, 240, 1, "What the?! Oh God!")}, Status::Attrctd,
     {{.visitor = 1, .facing = 1}}},
    {"w3 amulet 2 alone", 3, Meets::amulet, {1}, false, {}, {}, true, {}, Status::Attrctd,
     {{.visitor = 2, .facing = 1}}},
    {"w2 monster both", 2, Meets::monster, {}, false,
     {spoken(1, 1400, 0, 1, "You bastard!"), spoken(2, 1400, 0, 2, "Are you shitting me?!")}, {}, true,
     {{.speaker = 2, .ms = 3500, .wrap = 240, .lines = 0, .words = "Nice!", .slot = 1}}, Status::Relieved,
     {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}}},
    {"w3 monster both", 3, Meets::monster, {}, false, {spoken(1, 1400, 0, 1, "Hallelujah!"), spoken(2, 1400, 0, 2, "Nah,nah!")}, {},
     true, {{.speaker = 2, .ms = 3500, .wrap = 240, .lines = 0, .words = "Woah,finally...", .slot = 1}}, Status::Relieved,
     {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}}},
    {"w3 monster 2 alone", 3, Meets::monster, {1}, false, {spoken(2, 1400, 0, 2, "Nah,nah!")}, {}, true, {}, Status::Attrctd,
     {{.visitor = 2, .facing = -1}}},
    {"w2 game over", 2, Meets::lord, {}, false,
     {{.speaker = 1, .ms = 1000, .wrap = 0, .words = "Oh yeah!"}, {.speaker = 2, .ms = 1000, .wrap = 0, .words = "Woohoo!"}}},
    {"w3 game over 1 dead", 3, Meets::lord, {1}, false, {{.speaker = 2, .ms = 1000, .wrap = 0, .words = "God,I did it!"}}},

    // Wave 4: the decoy of four.
    {"w4 first trap four", 4, Meets::trap, {}, false, {spoken(1, 3500, 0, 1, "Here it comes!")}, {}, true, {}, Status::Attrctd,
     {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {"w4 first trap 1 dead", 4, Meets::trap, {1}, false, {spoken(2, 3500, 0, 2, "Here it comes!")}, {}, true, {}, Status::Attrctd,
     {{.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {"w4 first trap lone", 4, Meets::trap, {1, 2, 3}, false, {}, {}, true, {}, Status::Attrctd,
     {{.visitor = 4, .facing = -1}}},
    {"w4 later trap", 4, Meets::trap, {}, true, {}, {}, true, {}, Status::Attrctd,
     {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {"w4 trap 1 falls, first", 4, Meets::trap, {}, false, {spoken(1, 3500, 0, 1, "Here it comes!")}, {1}, true,
     {spoken(3, 3500, 0, 3, "Holy shit!")}, Status::Attrctd,
     {{.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {"w4 trap 1 falls, later", 4, Meets::trap, {}, true, {}, {1}, false, {spoken(2, 3500, 0, 2, "Crap!")}, Status::Attrctd,
     {{.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {"w4 trap 3 falls, lone 4 left, first", 4, Meets::trap, {1, 2}, false, {spoken(3, 3500, 0, 3, "Here it comes!")}, {3},
     true, {spoken(4, 3500, 0, 4, "Damn,he's done...")}, Status::Attrctd,
     {{.visitor = 4, .facing = -1}}},
    {"w4 trap 3 falls, lone 4 left, later", 4, Meets::trap, {1, 2}, true, {}, {3}, false,
     {spoken(4, 3500, 0, 4, "Ugh!")}, Status::Attrctd,
     {{.visitor = 4, .facing = -1}}},
    {"w4 first harvest four", 4, Meets::harvest, {}, false, {spoken(1, 3500, 0, 1, "Ugh...")}},
    {"w4 first harvest lone", 4, Meets::harvest, {1, 2, 3}, false, {spoken(4, 3500, 0, 4, "What a disgusting sight!")}},
    {"w4 later harvest", 4, Meets::harvest, {}, true, {}},
    {"w4 amulet four", 4, Meets::amulet, {}, false, {spoken(1, 3500, 0, 1, "Here's the thing!")}, {}, true, {}, Status::Attrctd,
     {{.visitor = 1, .facing = 1}, {.visitor = 2, .facing = 1}, {.visitor = 3, .facing = 1}, {.visitor = 4, .facing = 1}}},
    {"w4 amulet lone", 4, Meets::amulet, {1, 2, 3}, false, {spoken(4, 3500, 0, 4, "Hey,here it is!")}, {}, true, {}, Status::Attrctd,
     {{.visitor = 4, .facing = 1}}},
    {"w4 amulet after a fall", 4, Meets::amulet, {}, true, {}},
    {"w4 amulet 1 falls", 4, Meets::amulet, {}, false, {spoken(1, 3500, 0, 1, "Here's the thing!")}, {1}, true,
     {spoken(3, 3500, 0, 3, "What the hell was that?!")}, Status::Attrctd,
     {{.visitor = 2, .facing = 1}, {.visitor = 3, .facing = 1}, {.visitor = 4, .facing = 1}}},
    {"w4 amulet 3 falls, lone 4 left", 4, Meets::amulet, {1, 2}, false, {spoken(3, 3500, 0, 3, "Here's the thing!")}, {3},
     true, {spoken(4, 3500, 240, 4, "This is the worst nightmare!")}, Status::Attrctd,
     {{.visitor = 4, .facing = 1}}},
    {"w4 monster four", 4, Meets::monster, {}, false,
     {spoken(1, 1400, 0, 1, "What?!"), spoken(2, 1400, 0, 2, "No way!"), spoken(3, 1400, 0, 3, "Ahh shit!"),
      spoken(4, 1400, 0, 4, "Impossible!")},
     {}, true, {spoken(2, 3500, 0, 2, "Damn! Hope there's no more of that animal!")}, Status::Panic,
     {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}, {.visitor = 4, .facing = -1}}},
    {"w4 monster lone", 4, Meets::monster, {1, 2, 3}, false, {spoken(4, 1400, 0, 4, "Impossible!")}, {}, true,
     {spoken(4, 3500, 0, 4, "Ugh!")}, Status::Panic,
     {{.visitor = 4, .facing = -1}}},
    {"w4 monster 1 falls", 4, Meets::monster, {3, 4}, false, {spoken(1, 1400, 0, 1, "What?!"), spoken(2, 1400, 0, 2, "No way!")},
     {1}, true, {spoken(2, 3500, 0, 2, "What the hell?!")}, Status::Panic,
     {{.visitor = 2, .facing = -1}}},
    {"w4 monster 4 falls", 4, Meets::monster, {}, false,
     {spoken(1, 1400, 0, 1, "What?!"), spoken(2, 1400, 0, 2, "No way!"), spoken(3, 1400, 0, 3, "Ahh shit!"),
      spoken(4, 1400, 0, 4, "Impossible!")},
     {4}, true, {spoken(2, 3500, 240, 2, "Shit,hope there's no more of that thing...")}, Status::Panic,
     {{.visitor = 1, .facing = -1}, {.visitor = 2, .facing = -1}, {.visitor = 3, .facing = -1}}},
    {"w4 game over", 4, Meets::lord, {2}, false,
     {{.speaker = 1, .ms = 1000, .wrap = 0, .words = "Victory!"},
      {.speaker = 3, .ms = 1000, .wrap = 0, .words = "This is beautiful!"},
      {.speaker = 4, .ms = 1000, .wrap = 0, .words = "Whoa!"}}},
    {"w4 last words", 4, Meets::death, {}, false,
     {{.speaker = 1, .ms = -1, .wrap = 240, .lines = 0, .words = "Impossible!"},
      {.speaker = 2, .ms = -1, .wrap = 240, .lines = 0, .words = "Argh!"},
      {.speaker = 3, .ms = -1, .wrap = 240, .lines = 0, .words = "No! Not like this!"},
      {.speaker = 4, .ms = -1, .wrap = 240, .lines = 0, .words = "Gahhh!!!!"}}},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class LineTableLevel19 : public SplitLineTable<Level19Test, Row> {
protected:
    LineTableLevel19() {
        pace = {.trap_room = kTrapRoom, .amulet_room = kAmuletRoom, .monster_room = kMonsterRoom,
                .prosperity_room = 7, .madness_room = 12,
                .trap_kind = kDeathSpike, .harvest_kind = kBloodHarvest, .monster_kind = kImp,
                .blow_limit_ms = 20000, .lord_held = Held::no};
    }
    Who members_of(int wave, int) const override { return one_to(n_of(wave)); }

    void hear_the_intro() override {
        auto& s = gs();
        hear_intro([&] { return s.blood_harvest_start && !s.skip_button && !s.enemy_text[1]; }, 0, 60000);
    }
    // The last words: the intro skipped, the wave left to walk, and every
    // one of them killed in turn.
    bool before_the_hand_over() override {
        if (row().meets != Meets::death) return false;
        skip_intro(1500, Held::no);
        ear.clear();
        for (int i : members()) {
            kill({i});
            step();
        }
        step();
        expect_said(ear, row().meeting);
        return true;
    }
    void met_before() override {
        const Row& r = row();
        auto& s = gs();
        if (!r.before) return;
        if (r.meets == Meets::trap) s.trap_triggered[1] = true;
        if (r.meets == Meets::harvest) s.trap_triggered[10] = true;
        if (r.meets == Meets::amulet) s.amulet_bounds_cleared[2] = true;
        if (!r.first_end) s.trap_destroyed[1] = true;
    }
    // A harvest, or an amulet after one has fallen, ends at the blow.
    bool concludes() const override {
        const Row& r = row();
        return !(r.meets == Meets::harvest || (r.before && r.meets == Meets::amulet));
    }
    // The facings as the conclusion hands the group back, before its walk
    // on can turn it; false if it never ends.
    bool concluded(std::array<int, 7>& facing_then) {
        bool handed_back = false;
        return step_until(
            [&] {
                if (!handed_back && all_have(members(), Status::Calm)) {
                    handed_back = true;
                    for (int i : alive()) facing_then[static_cast<size_t>(i)] = facing(i);
                }
                return quiet({1, 2, 3, 4}) && (all_have(members(), Status::Calm) || alive().empty());
            },
            120000);
    }
    void check_conclusion(const Who& left) override {
        const Row& r = row();
        std::array<int, 7> facing_then{};
        ASSERT_TRUE(concluded(facing_then)) << stand(n_of(r.wave)) << "\n" << ear.transcript();
        for (const Stands& w : r.stands) {
            EXPECT_EQ(facing_then[static_cast<size_t>(w.visitor)], w.facing) << "visitor " << w.visitor;
        }
        expect_row(ear, r.end, left, r.speaking, alive(), Status::Calm);
    }
};

TEST_P(LineTableLevel19, Branch) { play_row(); }

std::vector<Row> all_rows() {
    std::vector<Row> out(std::begin(kIntros), std::end(kIntros));
    out.insert(out.end(), std::begin(kRows), std::end(kRows));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Level19, LineTableLevel19, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
