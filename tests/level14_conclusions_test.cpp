// Level 14's trap conclusions in its split waves, apart and joined, by who
// lives, where the dead fell and whether the group has had its first trap:
// who says what, for how long, and when the group walks on.
#include "levels/level_14/level_14_lines.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level14_conclusions_test {

using Who = std::vector<int>;
namespace w1 = level_14_lines::w1;
namespace w2 = level_14_lines::w2;

class Level14ConclusionsTest : public Level14Test {
protected:
    // Tells whether the visitor's walking tween is running, which is how the test sees that a
    // group has really set off.
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
};

namespace every_trap_conclusion_by_who_lives_where_the_dead_fell_and_the_groups_history {

// The expected words come from the game's own line tables, so rewording a line needs no change
// here. The durations are written out and do need one.
const auto& a = w1::kSplit;
const auto& b = w2::kSplit;
// The values of g1 and g2 are the group numbers themselves. Zero marks the joined party, which the
// test then treats as group 1.
enum Side { g1 = 1, g2 = 2, joined = 0 };
// An expected line. Its words may hold the mark "{2}", which the test replaces with a name before
// comparing.
struct Said {
    int who;
    std::string words;
    double ms;
};
struct Case {
    const char* name;
    int wave;
    Side side;
    // The order matters when a line names the dead: the first entry supplies the name.
    Who dead;
    // True moves the dead to room 11 while the group stands in room 12, so the survivor has nobody
    // to mourn in his own room.
    bool died_elsewhere;
    bool had_first;  // `had_first_trap_talk` of the side before
    std::vector<Said> lines;
    bool walks_on;  // false: nobody walks (none lives, or group 2's survivor waits)
};
// The two waves differ in length as well as words: visitor 2 mourns visitor 1 for 2000 ms in wave
// 1 and 3500 ms in wave 2. An empty list with true means the group leaves in silence; with false,
// nobody in that group is left alive.
const Case cases[] = {
    // Group 1 apart.
    {"g1 both live, first", 1, g1, {}, false, false, {{2, a.g1_first_talk.say.text, 3500}}, true},
    {"g1 both live, later", 1, g1, {}, false, true, {}, true},
    {"g1 2 fell elsewhere", 1, g1, {2}, true, false, {}, true},
    {"g1 1 fell elsewhere", 1, g1, {1}, true, true, {}, true},
    {"g1 1 mourns 2", 1, g1, {2}, false, false, {{1, a.g1_lead_mourns.say.text, 3500}}, true},
    {"g1 2 mourns 1", 1, g1, {1}, false, false, {{2, a.g1_follower_mourns.say.text, 2000}}, true},
    {"g1 both dead", 1, g1, {1, 2}, false, false, {}, false},
    // Group 2 apart, group 1 living.
    {"g2 both live, first", 1, g2, {}, false, false, {{3, a.g2_first_talk.say.text, 3500}}, true},
    {"g2 both live, later", 1, g2, {}, false, true, {}, true},
    {"g2 4 fell elsewhere", 1, g2, {4}, true, false, {}, true},
    {"g2 3 fell elsewhere", 1, g2, {3}, true, false, {}, true},
    {"g2 3 mourns 4, waits", 1, g2, {4}, false, false, {{3, a.g2_lead_mourns_waiting.say.text, 3500}}, false},
    {"g2 4 mourns 3, waits", 1, g2, {3}, false, false, {{4, a.g2_follower_mourns_waiting.say.text, 2000}}, false},
    {"g2 both dead", 1, g2, {3, 4}, false, false, {}, false},
    // The joined group.
    {"joined, nobody died, first", 1, joined, {}, false, false, {}, true},
    {"joined, nobody died, later", 1, joined, {}, false, true, {}, true},
    {"joined, 2 died, first", 1, joined, {2}, false, false,
     {{3, a.joined_pair_first_2.say.text, 3500}, {1, a.joined_pair_first_1.say.text, 3500}}, true},
    {"joined, 1 and 2 died, later", 1, joined, {1, 2}, false, true,
     {{3, a.joined_pair_later_1.say.text, 3500}, {4, a.joined_pair_later_2.say.text, 3500}}, true},
    {"joined, 4 alone, first", 1, joined, {1, 2, 3}, false, false, {{4, a.joined_lone_first.say.text, 3500}}, true},
    {"joined, 1 alone, later", 1, joined, {2, 3, 4}, false, true, {{1, a.joined_lone_later.say.text, 3500}}, true},
    // Wave 2's differences: one voice after a later loss, longer mourning.
    {"w2 joined, 3 died, later", 2, joined, {3}, false, true, {{1, b.joined_pair_later_1.say.text, 3500}}, true},
    {"w2 joined, nobody died, first", 2, joined, {}, false, false, {}, true},
    {"w2 g1 2 mourns 1", 2, g1, {1}, false, false, {{2, b.g1_follower_mourns.say.text, 3500}}, true},
    {"w2 g2 4 mourns 3, waits", 2, g2, {3}, false, false, {{4, b.g2_follower_mourns_waiting.say.text, 3500}}, false},
};

class Level14ConclusionsEveryTrapConclusionByWhoLivesWhereTheDeadFellAndTheGroupsHistory : public Level14ConclusionsTest, public ::testing::WithParamInterface<Case> {};

// Sets the scene by hand, tells the controller that the trap has fallen, then listens until the
// group walks or time runs out. The dead, their rooms and the history must all be in place before
// the news, because the conclusion is chosen from them.
TEST_P(Level14ConclusionsEveryTrapConclusionByWhoLivesWhereTheDeadFellAndTheGroupsHistory, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    plat::step_frame();
    hold_group(4);
    auto& s = gs();
    // Empties the record so that lines from the wave's start cannot count as part of the
    // conclusion.
    forget_lines();
    const int g = c.side == joined ? 1 : c.side;
    Who who = c.side == g1 ? Who{1, 2} : c.side == g2 ? Who{3, 4} : Who{1, 2, 3, 4};
    // A joined case first merges the pairs in room 7; only then are all four moved to the trap's
    // room 12.
    if (c.side == joined) {
        pairs_joined_in(7);
    }
    put_in(12, who, c.side == joined ? 1 : g);
    // Taken before the kill, while everyone still lives.
    groups::remember_count(1);
    kill(c.dead);
    plat::step_frame();
    for (int i : c.dead)
        if (c.died_elsewhere) s.enemy_room_pos[i] = 11;
    // The last words are over.
    run_ms(2500);
    hold_group(4);
    // Set after the deaths and the wait, so the conclusion finds exactly the history the row asks
    // for.
    groups::mark_first_trap_talk(g, c.had_first);
    Who living;
    // Collected in ascending order, so living[0] is the lowest living visitor, the one whose walk
    // is watched below.
    for (int i : who)
        if (!is_dead(i)) {
            living.push_back(i);
            s.enemy_status[i] = Status::Attrctd;
        }
    tell(News::trap_fallen, g);
    const double t0 = plat::now_ms();
    // Released means that every survivor is calm and the group is moving again. With no survivors
    // it is always false, which is why the rows with both dead expect no walking on.
    auto released = [&] {
        for (int i : living)
            if (!has_status(i, Status::Calm)) return false;
        return !living.empty() && (s.enemy_action_parallel[g] || walking(living[0]));
    };
    const bool done = run_until([&] {
        // Listening comes before the check, so the end of the last line is noted even in the poll
        // that stops the wait.
        listen();
        // Two lines of 3500 ms take 7000 ms, well inside this limit. The rows where nobody walks
        // use all of it.
        return released();
    }, 15000);
    EXPECT_EQ(done, c.walks_on);
    if (!c.walks_on) {
        run_ms(2000);
        for (int i : living) EXPECT_FALSE(walking(i)) << i << " waits";
    }
    const double end = plat::now_ms();
    EXPECT_EQ(heard.size(), c.lines.size());
    // The counts are compared without stopping the test, so the loop is held to the shorter list.
    for (size_t k = 0; k < std::min(heard.size(), c.lines.size()); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        std::string words = c.lines[k].words;
        // Whoever fell, the mark is the same: with dead {1} it becomes visitor 1's name, despite
        // the number in it.
        if (const size_t at = words.find("{2}"); at != std::string::npos && !c.dead.empty())
            words.replace(at, 3, s.enemy_name[c.dead[0]].value_or("?"));
        EXPECT_EQ(heard[k].who, c.lines[k].who);
        EXPECT_EQ(heard[k].words, words);
        EXPECT_NEAR(heard[k].to - heard[k].from, c.lines[k].ms, 40);
    }
    // A silent conclusion must not keep a pause where a line would have been.
    if (c.walks_on && c.lines.empty()) {
        EXPECT_LT(end - t0, 200) << "on at once";
    }
    if (c.walks_on && !c.lines.empty() && c.lines.size() > 1) {
        EXPECT_NEAR(end, heard.back().to, 70) << "on when the last line ends";
    }
    // The group has had its first trap once it spoke of it or lost none.
    if (!living.empty()) {
        // For example, when visitor 1 mourns 2 in a first trap the flag stays false, so the first
        // talk is still to come; the joined party sets it even after a loss.
        EXPECT_EQ(s.had_first_trap_talk[g], c.had_first || c.side == joined || c.dead.empty());
    }
    // A mourned partner's room is forgotten; one who fell elsewhere keeps it.
    if (c.side != joined && c.dead.size() == 1 && !living.empty()) {
        // After mourning the dead visitor's room has no value; in the "elsewhere" rows it is still
        // set.
        EXPECT_EQ(s.enemy_room_pos[c.dead[0]].has_value(), c.died_elsewhere);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level14ConclusionsTest, Level14ConclusionsEveryTrapConclusionByWhoLivesWhereTheDeadFellAndTheGroupsHistory, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace every_trap_conclusion_by_who_lives_where_the_dead_fell_and_the_groups_history

}  // namespace
}  // namespace castle::testing
