// The 52 wave rows: what each wave start shows and passes on, and what its
// end hands to the level library.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "rules/wave_banner.h"
#include "tests/support/shell_harness.h"

namespace castle::testing {
namespace shell_waves_test {

constexpr double W = 1280;

// What one wave is expected to show. The two counts are separate: level 14 wave 1 reports 4
// visitors but brings 5 to the front.
struct Row {
    int level, wave;
    const char* title;
    int n;      // 0: dynamic_enemy_amount
    int front;  // visitors 1..front come to front with a monster
};

// Waves 1-3 white, wave 4 red.
const Row kRows[] = {
    {1, 1, "The Honeymoon", 2, 2},         {1, 2, "The Lost Hunter", 3, 3},
    {1, 3, "The Spooky Tour", 3, 3},       {1, 4, "The Curious Noble", 3, 3},
    {2, 1, "The Filmmaker", 3, 3},         {2, 2, "The Family Trip", 3, 3},
    {2, 3, "The Death Sniffer", 2, 2},     {2, 4, "The Curious Noble 2", 2, 2},
    {10, 1, "Amnesia", 2, 2},               {10, 2, "Pornographer", 2, 2},
    {10, 3, "Searching 3", 4, 4},           {10, 4, "The Final Search", 1, 1},
    {11, 1, "The Betrayal", 1, 1},         {11, 2, "The Leak", 4, 4},
    {11, 3, "The Truth", 5, 5},             {11, 4, "The Detective", 1, 1},
    {12, 1, "Holy Mission", 2, 2},         {12, 2, "Holy Mission 2", 2, 2},
    {12, 3, "East v West", 2, 2},          {12, 4, "The Exorcist", 1, 1},
    {13, 1, "Holy Mission 3", 3, 3},       {13, 2, "Holy Mission 4", 3, 3},
    {13, 3, "The Bounty", 3, 3},           {13, 4, "The Blessed One", 1, 1},
    {14, 1, "The Coward", 4, 5},           {14, 2, "Join Venture", 4, 4},
    {14, 3, "The Deserter", 3, 3},         {14, 4, "The Holy Cross", 2, 2},
    {15, 1, "Underestimating", 1, 1},      {15, 2, "The Bounty 2", 5, 5},
    {15, 3, "Still Underestimating", 2, 2}, {15, 4, "Overestimating...?", 6, 6},
    {16, 1, "The Experiment", 3, 3},       {16, 2, "The Bounty 3", 4, 4},
    {16, 3, "The Troubled Brother", 3, 3}, {16, 4, "The Holy Sword", 4, 4},
    {17, 1, "Children of God", 6, 6},      {17, 2, "The Attack", 3, 3},
    {17, 3, "The Assault", 4, 4},           {17, 4, "The Raid", 4, 4},
    {18, 1, "Higher Rank", 4, 4},          {18, 2, "Higher Rank 2", 4, 4},
    {18, 3, "The Holy Sword 2", 6, 6},     {18, 4, "The Detonator", 5, 5},
    {19, 1, "Giving Up..?", 1, 1},         {19, 2, "Losing The Battle", 2, 2},
    {19, 3, "Not Even The God!", 2, 2},    {19, 4, "The Decoy", 4, 4},
    {20, 1, "All Out Attack", 6, 6},       {20, 2, "The Big Wave", 4, 4},
    {20, 3, "Mix-Up Attack", 6, 6},        {20, 4, "The King", 0, 2},
};

// Plays a row through the scene: enter the level, start the wave, step one frame, then let the
// script end the wave and step another.
class WaveRows : public ShellTest {
protected:
    // Every line's ink on the banner's body: clear of its folds, between
    // its gold rules.
    static void expect_on_the_banner_body(const plat::Obj& title, const plat::Obj& banner) {
        const plat::Bounds b = banner.bounds(), t = title.bounds();
        const double left = b.xMin + banner::kBodyLeft, right = b.xMin + banner::kBodyRight;
        const double top = b.yMin + banner::kUpperRule, bottom = b.yMin + banner::kLowerRule;
        // The box of each line is worked out from the estimated text width and the line height,
        // since the title's own bounds cover all lines together.
        const double size = title.font_size, lh = plat::text_line_height(size);
        const auto lines = title.lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            const double w = plat::text_width_estimate(lines[i], size);
            const double x0 = title.wrap_width > 0 ? t.xMin : (t.xMin + t.xMax) / 2 - w / 2;
            // The spare height of a line is split above and below its letters. At size 20 and line
            // height 24, the second line starts 24 + 2 = 26 below the top and ends at 46.
            const double y0 = t.yMin + static_cast<double>(i) * lh + (lh - size) / 2;
            EXPECT_GE(x0, left) << "\"" << lines[i] << "\" starts on the fold";
            EXPECT_LE(x0 + w, right) << "\"" << lines[i] << "\" ends on the fold";
            EXPECT_GT(y0, top) << "\"" << lines[i] << "\" touches the upper rule";
            EXPECT_LT(y0 + size, bottom) << "\"" << lines[i] << "\" touches the lower rule";
        }
    }

    // Index of each object among its parent's children.
    static long place(const Ref& r) {
        const auto& kids = r->parent()->children();
        // A higher index is drawn later and so lies further in front. An object missing from the
        // list gives the child count, one past the last valid index.
        return std::find(kids.begin(), kids.end(), r.shared()) - kids.begin();
    }

    // The amount is set for rows with a fixed count too, which shows that the fixed count wins
    // over it.
    void check_row(const Row& row, bool monster, int dynamic) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " wave " + std::to_string(row.wave) +
                     (monster ? " with monster" : " without monster") + " amount " + std::to_string(dynamic));
        script.dynamic_amount = dynamic;
        enter(row.level);
        if (monster) place_monster();
        press_start(row.wave);
        // Marked after the start is pressed, so the list checked below holds only what the next
        // frame calls.
        const size_t mark = calls.size();
        plat::step_frame();
        // Zero in the row hands the choice to the script: the King's wave with an amount of 4
        // expects "(4)" in each call that takes a count.
        const int n = row.n ? row.n : dynamic;
        const std::string arg = "(" + std::to_string(n) + ")";

        // Title, colour, left edge, counter.
        Ref title = gs().wave_title_text;
        // Stops this row before the title is dereferenced; the caller still goes on to the next
        // row.
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), row.title);
        expect_on_the_banner_body(*title, *gs().wave_title);
        EXPECT_EQ(title->fill, row.wave == 4 ? (plat::Color{0.96, 0.22, 0.16}) : (plat::Color{1, 1, 1}));
        // The counter runs one ahead of the wave, as frame 1 stands for no wave yet: wave 4 shows
        // frame 5.
        EXPECT_EQ(gs().wave_counter->sheet_frame, row.wave + 1);

        // The count reaches every call that takes it.
        EXPECT_EQ(without_frame_bookkeeping(calls_since(mark)),
                  (std::vector<std::string>{"scenario.wave(" + std::to_string(row.wave) + ")",
                                            "level_shared_library.misc_functions" + arg,
                                            "monster_enemy_action_collision.get_monster_original_room_position",
                                            "create_health_bar.create_health_bar" + arg,
                                            "level_shared_library.create_ui_switch_button" + arg,
                                            "level_shared_library.update_enemy_uibar_info" + arg,
                                            "level_shared_library.misc_parallel_functions",
                                            "controller.wave(" + std::to_string(row.wave) + ")"}));

        // Brought to front: monster, visitors 1..front, banner, title; else nothing.
        const int made = std::min(6, std::max(n, row.front));
        if (monster) {
            // Walks up from the monster: each visitor to the front must sit directly on the one
            // before, with nothing in between.
            long at = place(gs().monster.sprite);
            for (int i = 1; i <= row.front; ++i) {
                EXPECT_EQ(place(gs().enemy[i]), at + 1) << "visitor " << i;
                // Read again rather than counted up, so one misplaced visitor does not make all
                // later ones fail.
                at = place(gs().enemy[i]);
            }
            // The end of that walk must be the topmost child of the screen group. Banner and title
            // are therefore compared only with each other.
            EXPECT_EQ(at, static_cast<long>(gs().screenGroup->children().size()) - 1);
            EXPECT_EQ(place(gs().wave_title_text), place(gs().wave_title) + 1);
            // Visitors past the front count stay behind the monster. Only the King's wave with an
            // amount of 4 has any, visitors 3 and 4.
            for (int i = row.front + 1; i <= made; ++i)
                EXPECT_LT(place(gs().enemy[i]), place(gs().monster.sprite)) << "visitor " << i;
        } else {
            // With no monster the order is the reverse: visitor 1 lies directly over visitor 2,
            // and so on. A single visitor leaves nothing to compare.
            for (int i = 1; i < made; ++i) EXPECT_EQ(place(gs().enemy[i]), place(gs().enemy[i + 1]) + 1);
        }

        // Its end hands over the count, and the level number after wave 4.
        script.end_wave = true;
        // Marked before the ending frame, so exactly one result is expected from it and results of
        // earlier rows do not count.
        const size_t end_mark = calls.size();
        plat::step_frame();
        // Level 10 ends wave 3 with "(4)" and wave 4 with "(1, 10)", the count first and the level
        // second.
        const std::string result = row.wave < 4 ? arg : "(" + std::to_string(n) + ", " + std::to_string(row.level) + ")";
        EXPECT_EQ(calls_named(CallName::WaveResult, end_mark),
                  (std::vector<std::string>{"level_shared_library.wave_result" + result}));
    }
};

// A fixed count needs one amount, the King's wave two, one equal to its front count and one above
// it. That makes 51 x 2 + 1 x 4 = 106 runs on one fixture, so each run has to enter its level
// afresh.
TEST_F(WaveRows, EveryRowWithAndWithoutAMonster) {
    for (const Row& row : kRows)
        for (bool monster : {false, true})
            for (int dynamic : row.n ? std::vector<int>{2} : std::vector<int>{2, 4}) check_row(row, monster, dynamic);
}

// A level added later cannot leave the table behind: it holds every wave of
// every level the scenes have.
TEST(WaveRowsTable, EveryWaveOfEveryLevelHasItsRow) {
    // Comparing the two sets works both ways: a configured wave without a row fails, and so does a
    // row whose level has no configuration. A row written twice goes unnoticed, as a set keeps
    // one.
    std::set<std::pair<int, int>> want, have;
    for (const LevelConfig& c : level_configs())
        for (int k = 1; k <= 4; ++k) want.insert({c.level, k});
    for (const Row& row : kRows) have.insert({row.level, row.wave});
    EXPECT_EQ(have, want);
}

TEST_F(WaveRows, KingsWaveCountFollowsTheFieldAfterItsStart) {
    script.dynamic_amount = 4;
    enter(20);
    press_start(4);
    plat::step_frame();
    // Changed only after the first frame has run with 4, so a count remembered from the start
    // would show up as 4 in the calls below.
    gs().dynamic_enemy_amount = 2;
    // Leaves out the first frame's update, which still carried 4.
    const size_t mark = calls.size();
    plat::step_frame();
    EXPECT_EQ(calls_named(CallName::UpdateEnemyUibarInfo, mark),
              (std::vector<std::string>{"level_shared_library.update_enemy_uibar_info(2)"}));
    script.end_wave = true;
    plat::step_frame();
    // The result takes the field's present value too, 2 and not the 4 the wave began with,
    // followed by the level.
    EXPECT_EQ(calls_named(CallName::WaveResult).back(), "level_shared_library.wave_result(2, 20)");
}

}  // namespace
}  // namespace castle::testing
