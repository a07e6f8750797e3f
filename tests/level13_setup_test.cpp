// Level 13's set-ups and intros: each wave's statistics, looks and spells,
// the prayer said in turns with its timers where the skip finds them, the
// climbs with their bars, and the skip at any moment of an intro.
#include <set>

#include "tests/support/level13_fixture.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level13_setup_test {

// Every expected sheet path starts with this. The trio test adds the row's prefix, a look letter
// and ".png", so look 2 of wave 1 becomes "acolyte/acolyte_type_b.png" under this folder.
constexpr const char* kSheets = "assets/graphics/gameplay/enemy_spritesheets/";

// One row for each wave of three visitors. The arrays are ordered by slot but count from zero, so
// visitor 1 reads element 0 and visitor 3 element 2.
struct WaveStats {
    int wave;
    const char* kind;
    const char* sheet_prefix;  // the look's letter follows
    int looks;
    std::array<double, 3> hp, atk, mp;
    // A number here is an index into kSpellWords. Zero means the visitor has no magic at all, and
    // then the matching mp and strength entries are not read.
    std::array<int, 3> spell;
    std::array<double, 3> strength;
    // These four hold for the whole wave: each of its three visitors is checked against the same
    // value.
    double wrath, shock, paralyzer, slash;
};

// The empty braces of wave 1 fill its magic arrays with zeros, which sends all three acolytes down
// the branch without magic bars. In wave 3 the slots differ: visitor 1 has fire at 200, visitor 2
// ice at 135 and visitor 3 lightning at 170.
const WaveStats kStats[] = {
    {1, "acolyte", "acolyte/acolyte_type_", 4, {1500, 1700, 1900}, {100, 90, 80}, {}, {}, {}, 0.12, 0.06, 4000, 5},
    {2, "priest", "priest/priest_type_", 3, {2500, 2300, 2000}, {110, 130, 120}, {100, 120, 200}, {4, 4, 4},
     {0.15, 0.15, 0.15}, 0.1, 0.04, 3000, 6},
    {3, "demon_hunter", "demon_hunter/demonhunter_type_", 5, {2400, 2600, 2800}, {85, 95, 100}, {240, 220, 200},
     {1, 2, 3}, {200, 135, 170}, 0.1, 0.04, 3000, 6},
};

// The empty word at index 0 keeps the spell numbers usable as indexes without a shift: 1 gives
// "fire" and 4 gives "healing".
constexpr std::array<const char*, 5> kSpellWords = {"", "fire", "ice", "lightning", "healing"};

namespace each_trio_waves_statistics_looks_and_spells {

class EachTrioWavesStatisticsLooksAndSpells : public Level13Test, public ::testing::WithParamInterface<WaveStats> {};

// Reads the state straight after the wave's start, without playing the intro, so it pins what the
// set-up itself writes. The bars must therefore exist already but be fully transparent; the climbs
// fade them in later.
TEST_P(EachTrioWavesStatisticsLooksAndSpells, Case) {
    const WaveStats& w = GetParam();
    enter();
    start_wave(w.wave);
    auto& s = gs();
    // Fatal on purpose: if the wave did not start, the per-visitor checks below would be read from
    // the wrong scenario.
    ASSERT_EQ(s.scenario, wave_scenario(w.wave));
    EXPECT_EQ(s.enemy_number, 3);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_personality[1], Personality::Brave);
    EXPECT_EQ(s.enemy_personality[3], Personality::Coward);
    std::set<int> looks;
    for (int i = 1; i <= 3; ++i) {
        // Visitors count from 1 and the table's arrays from 0, so the shift is made once here.
        const size_t k = static_cast<size_t>(i - 1);
        EXPECT_EQ(s.enemy_healthpointmax[i], w.hp[k]);
        EXPECT_EQ(s.enemy_currentHP[i], w.hp[k]);
        EXPECT_EQ(s.enemy_ATK[i], w.atk[k]);
        // Gold is tied to the level's base_gold instead of a fixed sum, so this check follows a
        // change of the base.
        EXPECT_EQ(s.enemy_gold[i], 0.1 * s.base_gold);
        EXPECT_EQ(s.enemy_blood[i], 30.0);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_wrath_damage[i], w.wrath);
        EXPECT_EQ(s.enemy_shock_damage[i], w.shock);
        EXPECT_EQ(s.enemy_paralyzer_time[i], w.paralyzer);
        EXPECT_EQ(s.enemy_slash_chance[i], w.slash);
        EXPECT_EQ(s.enemy_group_id[i], 1);
        EXPECT_EQ(s.enemy_sprite_name[i], w.kind);
        // A look that was never set reads as 0, which the lower bound below rejects.
        const int look = s.enemy_sprite_type[i].value_or(0);
        looks.insert(look);
        ASSERT_GE(look, 1);
        // The range must hold before the letter is worked out, because a look beyond the row's
        // count would name a sheet the wave does not have.
        ASSERT_LE(look, w.looks);
        std::string sheet = std::string(kSheets) + w.sheet_prefix;
        // Look 1 gives 'a' and look 3 gives 'c'; priests have three looks, so their letters end at
        // 'c'.
        sheet.append(1, static_cast<char>('a' + look - 1)).append(".png");
        EXPECT_EQ(s.enemy[i]->image, sheet);
        // Spells by slot; magic bars for casters only.
        if (w.spell[k]) {
            EXPECT_EQ(s.enemy_magicpointmax[i], w.mp[k]);
            EXPECT_EQ(s.enemy_currentMP[i], w.mp[k]);
            EXPECT_EQ(s.enemy_skill_type_num[i], w.spell[k]);
            EXPECT_EQ(s.enemy_skill_type[i], kSpellWords[static_cast<size_t>(w.spell[k])]);
            EXPECT_EQ(s.enemy_skill_damage[i], w.strength[k]);
            ASSERT_TRUE(s.enemy_magicbar[i]);
            EXPECT_EQ(s.enemy_magicbar[i]->alpha, 0);
        } else {
            // Without a spell the magic points must have no value and the bar and its frame must
            // not exist; a bar that is merely hidden would fail.
            EXPECT_FALSE(s.enemy_magicpointmax[i]);
            EXPECT_FALSE(s.enemy_magicbar[i]);
            EXPECT_FALSE(s.enemy_magicbar_frame[i]);
        }
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 0);
    }
    // The set drops duplicates, so a size of 3 means that all three looks differ. Wave 1 has four
    // looks and leaves one out, while wave 2 has to use all of its three.
    EXPECT_EQ(looks.size(), 3u) << "two visitors wear one look";
}

INSTANTIATE_TEST_SUITE_P(
    Level13Test, EachTrioWavesStatisticsLooksAndSpells, ::testing::ValuesIn(kStats),
    [](const ::testing::TestParamInfo<WaveStats>& info) {
        const WaveStats& w = info.param;
        return row_name(info, case_name("wave " + std::to_string(w.wave)));
    });

}  // namespace each_trio_waves_statistics_looks_and_spells

// The fourth wave has a single visitor, so only slot 1 is read and there is no parameter table.
// Unlike the trio's casters he heals at 0.5, not 0.15.
TEST_F(Level13Test, TheLeadersStatisticsAndHisOneLook) {
    enter();
    start_wave(4);
    auto& s = gs();
    ASSERT_EQ(s.scenario, ScenarioName::Wave4);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_healthpointmax[1], 3000.0);
    EXPECT_EQ(s.enemy_ATK[1], 150.0);
    EXPECT_EQ(s.enemy_magicpointmax[1], 180.0);
    EXPECT_EQ(s.enemy_skill_type[1], "healing");
    EXPECT_EQ(s.enemy_skill_type_num[1], 4);
    EXPECT_EQ(s.enemy_skill_damage[1], 0.5);
    EXPECT_EQ(s.enemy_personality[1], Personality::Brave);
    EXPECT_EQ(s.enemy_sprite_name[1], "acolyte_leader");
    EXPECT_EQ(s.enemy_sprite_type[1], 1);
    // His sheet name carries no look letter, although his sprite type is still set to 1.
    EXPECT_EQ(s.enemy[1]->image, std::string(kSheets) + "acolyte/acolyte_leader.png");
    EXPECT_EQ(s.enemy_paralyzer_time[1], 3000.0);
    EXPECT_EQ(s.enemy_slash_chance[1], 6.0);
    ASSERT_TRUE(s.enemy_magicbar[1]);
}

// Over many starts every acolyte look is worn in every slot, and every wave
// 2 shows each priest's look once.
TEST_F(Level13Test, TheLooksAreDealtOutOneEach) {
    std::set<std::pair<int, int>> worn;
    for (int seed = 1; seed <= 40; ++seed) {
        // Rebuilds the fixture inside one test to get a fresh level for each seed. Tearing down
        // first keeps the pairs balanced: the framework has already called SetUp once and will
        // call TearDown once more after the loop.
        TearDown();
        SetUp();
        // Seeding comes after the rebuild and before entering, so what is drawn from here on
        // depends on the seed alone and each run repeats exactly.
        plat::seed_random(static_cast<uint64_t>(seed));
        enter();
        // Odd seeds start wave 1 and even seeds wave 2, which makes 20 starts of each.
        start_wave(seed % 2 ? 1 : 2);
        auto& s = gs();
        std::set<int> looks;
        for (int i = 1; i <= 3; ++i) looks.insert(s.enemy_sprite_type[i].value_or(0));
        EXPECT_EQ(looks.size(), 3u);
        if (s.scenario == ScenarioName::Wave2) {
            EXPECT_EQ(looks, (std::set<int>{1, 2, 3}));
        } else {
            for (int i = 1; i <= 3; ++i) worn.insert({i, s.enemy_sprite_type[i].value_or(0)});
        }
    }
    // Three slots times four acolyte looks make 12 pairs. The 20 starts of wave 1 supply 60
    // entries, so a look that can never reach some slot shows up as a missing pair.
    EXPECT_EQ(worn.size(), 12u);
}

// A line as heard: who says it, its wrap, how long it stays and the slot
// that keeps its timer.
struct Heard {
    // The speaker and the timer's slot are kept apart because they need not agree: in wave 1
    // visitor 2 speaks while the timer sits in slot 3.
    int speaker;
    double wrap, ms;
    int slot;
};

class Level13IntroTest : public Level13Test {
protected:
    // Follows the intro until the group is handed over, noting each line.
    std::vector<Heard> hear_intro();
};

// Watches the bubbles from outside: on each poll it compares every visitor's words with those seen
// last. New words open an entry, and a change or removal closes it by filling in its time. Entries
// therefore stand in the order the lines appeared, and their times are only as fine as the
// polling.
std::vector<Heard> Level13IntroTest::hear_intro() {
    auto& s = gs();
    std::vector<Heard> out;
    std::array<std::string, 4> shown{};  // the words up now, by speaker
    std::array<size_t, 4> at{};          // their entry in `out`
    std::array<double, 4> since{};
    // A timeout is recorded with EXPECT, since the ASSERT macros cannot be used in a function that
    // returns a value. The lines heard so far are still returned.
    EXPECT_TRUE(run_until([&] {
        for (size_t i = 1; i <= 3; ++i) {
            const Ref t = s.enemy_text[static_cast<int>(i)];
            const std::string words = t ? t->text() : std::string();
            // Only a change of words counts, so the same words put up again between two polls
            // would be heard as one longer line.
            if (words == shown[i]) continue;
            if (!shown[i].empty()) out[at[i]].ms = plat::now_ms() - since[i];
            if (!words.empty()) {
                int slot = 0;
                // The search runs over all three slots and the highest pending one wins. Slot 0
                // stays if no timer is pending, and no row of the table expects that.
                for (int k = 1; k <= 3; ++k)
                    if (plat::timer_pending(s.enemy_timer[k])) slot = k;
                at[i] = out.size();
                since[i] = plat::now_ms();
                out.push_back({static_cast<int>(i), t->wrap_width, 0, slot});
            }
            shown[i] = words;
        }
        // The hand-over alone is not enough: visitor 1 has the last line in every case, and its
        // time is filled in only once his bubble is gone.
        return released() && shown[1].empty();
    }));
    return out;
}

struct IntroCase {
    int wave;
    std::vector<Heard> lines;
};

namespace each_intro_says_its_lines_in_turn_with_their_timers_in_their_slots {

// The order of the lines is part of the expectation. Wave 1's second entry reads: visitor 2
// speaks, wrapped at 280, for 4500 ms, with the timer in slot 3.
const IntroCase cases[] = {
    {1,
     {{1, 0, 3500, 1}, {2, 280, 4500, 3}, {3, 240, 4500, 1}, {1, 240, 4500, 1}, {2, 240, 4500, 2},
      {2, 0, 3500, 1}, {1, 240, 4500, 1}, {1, 0, 3500, 1}}},
    {2, {{1, 0, 3500, 1}, {1, 0, 3500, 1}}},
    {3, {{1, 240, 4500, 1}, {3, 240, 4500, 1}, {1, 240, 3500, 1}, {1, 0, 3500, 1}}},
    {4, {{1, 0, 4500, 1}, {1, 0, 3500, 1}}},
};

class Level13IntroEachIntroSaysItsLinesInTurnWithTheirTimersInTheirSlots : public Level13IntroTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(Level13IntroEachIntroSaysItsLinesInTurnWithTheirTimersInTheirSlots, Case) {
    const IntroCase& c = GetParam();
    enter();
    start_wave(c.wave);
    const std::vector<Heard> heard = hear_intro();
    // Fatal because the loop indexes the expected lines by the count of those heard.
    ASSERT_EQ(heard.size(), c.lines.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        EXPECT_EQ(heard[k].speaker, c.lines[k].speaker);
        EXPECT_EQ(heard[k].wrap, c.lines[k].wrap);
        EXPECT_NEAR(heard[k].ms, c.lines[k].ms, 40);
        EXPECT_EQ(heard[k].slot, c.lines[k].slot);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level13IntroTest, Level13IntroEachIntroSaysItsLinesInTurnWithTheirTimersInTheirSlots, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<IntroCase>& info) {
        const IntroCase& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave)));
    });

}  // namespace each_intro_says_its_lines_in_turn_with_their_timers_in_their_slots

// The climbs go one after another, each fading in its visitor's bars (the
// magic bars too for casters); the rooms are written only at the hand-over,
// after the last line.
TEST_F(Level13Test, TheClimbsFadeInEachVisitorsBarsAndTheRoomsComeAtTheHandOver) {
    enter();
    start_wave(2);
    auto& s = gs();
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(run_until([&] { return s.enemy[i]->sequence() == "up"; })) << i;
        for (int j = i + 1; j <= 3; ++j) EXPECT_GT(s.enemy[j]->y, kGroundY + 1) << j << " climbs too soon";
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 0);
        // The change from "up" to "standby" marks the end of this visitor's climb, and only then
        // does the wait for his bars begin.
        ASSERT_TRUE(run_until([&] { return s.enemy[i]->sequence() == "standby"; }));
        run_ms(1000);
        for (const Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i],
                               &s.enemy_magicbar[i]})
            EXPECT_GT((*bar)->alpha, 0) << i;
    }
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[1]); }));
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    EXPECT_FALSE(s.enemy_room_pos[3]);
    ASSERT_TRUE(run_until(released));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy_room_pos[i], 3);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_TRUE(s.enemy_movement_randomizer[1]);
    // The controller walks them on.
    const double x = s.enemy[1]->x;
    run_ms(1000);
    EXPECT_NE(s.enemy[1]->x, x);
}

// A skip at each phase of an intro (walking in, mid-prayer, mid-climb, the
// last line) gives one end state and leaves no bubble; the group is handed
// over once.
namespace a_skip_at_each_phase_gives_one_end_state_and_no_bubble {

struct Case {
    int wave;
    const char* phase;
    std::function<bool()> reached;
};
// Visitor 1 also speaks before the climbs, so his bubble alone cannot mark a last line. The "last
// line" rows also ask that the last visitor to climb, 3 in wave 1 and 1 in wave 4, has reached the
// ground.
const Case cases[] = {
    {1, "walking in", [] { const auto& s = gs(); return s.skip_button && s.skip_button->alpha >= 1; }},
    {1, "mid-prayer", [] { const auto& s = gs(); return bool(s.enemy_text[3]); }},
    {1, "mid-climb", [] { const auto& s = gs(); return s.enemy[2] && s.enemy[2]->sequence() == "up"; }},
    {1, "last line", [] { const auto& s = gs(); return s.enemy[3] && s.enemy[3]->y <= kGroundY + 1e-6 && bool(s.enemy_text[1]); }},
    {3, "mid-talk", [] { const auto& s = gs(); return bool(s.enemy_text[3]); }},
    {4, "arrival prayer", [] { const auto& s = gs(); return bool(s.enemy_text[1]); }},
    {4, "last line", [] { const auto& s = gs(); return s.enemy[1] && s.enemy[1]->y <= kGroundY + 1e-6 && bool(s.enemy_text[1]); }},
};

class Level13ASkipAtEachPhaseGivesOneEndStateAndNoBubble : public Level13Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level13ASkipAtEachPhaseGivesOneEndStateAndNoBubble, Case) {
    const Case& c = GetParam();
    enter();
    start_wave(c.wave);
    // Wave 1's lines alone add up to 33000 ms, so its later phases need a long limit.
    ASSERT_TRUE(run_until(c.reached, 60000));
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_TRUE(released());
    // Places and facings are taken from the wave's own configuration, so every phase of one wave
    // is held to the same end state. Its skip list counts from zero.
    const WaveConfig w = controller()->config(c.wave);
    for (int i = 1; i <= w.n; ++i) {
        EXPECT_FALSE(gs().enemy_text[i]) << i;
        EXPECT_FALSE(gs().enemy_textbox[i]) << i;
        EXPECT_FALSE(plat::timer_pending(gs().enemy_timer[i])) << i;
        EXPECT_DOUBLE_EQ(gs().enemy[i]->x, w.skip[static_cast<size_t>(i - 1)].x) << i;
        EXPECT_EQ(gs().enemy[i]->xscale, w.skip[static_cast<size_t>(i - 1)].facing) << i;
        EXPECT_NEAR(gs().enemy[i]->y, kGroundY, 1e-6);
        EXPECT_EQ(gs().enemy[i]->sequence(), "standby");
        EXPECT_EQ(gs().enemy_room_pos[i], 3);
        EXPECT_EQ(gs().enemy_healthbar[i]->alpha, 1);
        // Wave 1's acolytes have no magic bar, so there is nothing to read for them.
        if (c.wave > 1) {
            EXPECT_EQ(gs().enemy_magicbar[i]->alpha, 1);
        }
    }
    // Nothing of the intro comes after: no line, no second hand-over.
    groups::stop(1);
    expect_no_intro_after(20, w.n);
}

INSTANTIATE_TEST_SUITE_P(
    Level13Test, Level13ASkipAtEachPhaseGivesOneEndStateAndNoBubble, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string("wave ") + std::to_string(c.wave) + ", " + c.phase));
    });

}  // namespace a_skip_at_each_phase_gives_one_end_state_and_no_bubble

}  // namespace
}  // namespace castle::testing
