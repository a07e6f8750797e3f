// Level 14's wave 2: the demon hunters and the priests, all four casters;
// their set-up and intro, the mourner of group 2 who stands "Calm" while it
// waits for the join, the join's four lines.
#include <set>

#include "levels/level_14/level_14_lines.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"

namespace castle::testing {
namespace level14_wave2_test {

namespace l = level_14_lines::w2;
// A reference to the wave's own table of lines, so a reworded line needs no change in the tests;
// they check who says which entry and when.
const auto& kLines = l::kSplit;

class Level14Wave2Test : public Level14Test {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // Wave number first, then the number of its visitors. Tests of later scenes start from here
    // instead of playing the intro through.
    void release_wave_2() { release_held(2, 4); }
};

namespace four_casters_two_sheets_of_each_kind_and_their_bars_after_the_played_intro {

class Level14Wave2FourCastersTwoSheetsOfEachKindAndTheirBarsAfterThePlayedIntro : public Level14Wave2Test, public ::testing::WithParamInterface<uint64_t> {};

// Lets the intro run to its end without a skip, since the bars and facings at the hand-over have
// to come out right on that path too; the skip has its own test below.
TEST_P(Level14Wave2FourCastersTwoSheetsOfEachKindAndTheirBarsAfterThePlayedIntro, Case) {
    uint64_t seed = GetParam();
    plat::seed_random(seed);
    enter();
    start_wave(2);
    auto& s = gs();
    // Each row gives the name, hit points, attack, magic points, skill and the skill's damage, in
    // visitor order. The healing priest with 2500, 110, 100 and 0.15 has the same figures as wave
    // 1's.
    expect_casters({{"demon_hunter", 2400, 85, 240, "lightning", 200},
                    {"demon_hunter", 2600, 95, 220, "ice", 135},
                    {"priest", 2500, 110, 100, "healing", 0.15},
                    {"priest", 2300, 130, 120, "healing", 0.15}});
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.enemy_wrath_damage[i], 0.1) << i;
        EXPECT_EQ(s.enemy_slash_chance[i], 6) << i;
    }
    // Two visitors of one kind would look like twins with the same sheet. Only pairs of a kind are
    // compared, because the numbers of hunters and priests count separately.
    EXPECT_NE(s.enemy_sprite_type[1], s.enemy_sprite_type[2]);
    EXPECT_NE(s.enemy_sprite_type[3], s.enemy_sprite_type[4]);
    // An unset sheet becomes 9, which is above both limits, 5 here and 3 for the priest, so it
    // fails as well.
    EXPECT_LE(s.enemy_sprite_type[2].value_or(9), 5);
    EXPECT_LE(s.enemy_sprite_type[4].value_or(9), 3);
    // The talk waits for visitor 4; then the climbs and the last word.
    ASSERT_TRUE(run_until([&] { return said(1) == l::kHuntersArrive; }, 15000));
    EXPECT_EQ(facing(2), -1);
    ASSERT_TRUE(run_until([&] { return said(3) == l::kPriestsWarn; }, 5000));
    // The wait sits in the speaker's own slot, unlike in wave 3, where visitor 1's slot holds it
    // even while another visitor speaks.
    EXPECT_TRUE(s.enemy_timer[3]);
    const std::string last = script::with_names(l::kFollowMe);
    // The long limit has to cover the rest of the talk and the climbs, all of which lie between
    // the priests' warning and this line.
    ASSERT_TRUE(run_until([&] { return said(1) == last; }, 60000));
    EXPECT_EQ(facing(2), +1) << "turned to his partner";
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(3); }, 4000));
    // Visitor 2 turned to his partner only for the last line; by the time the groups walk he has
    // to be facing left again.
    EXPECT_EQ(facing(2), -1);
    EXPECT_EQ(facing(3), +1);
    // Gives the bars time to be fully shown, as they are checked for full opacity and not just for
    // being there.
    run_ms(2000);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1.0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave2Test, Level14Wave2FourCastersTwoSheetsOfEachKindAndTheirBarsAfterThePlayedIntro, ::testing::Values(1u, 5u, 9u),
    [](const ::testing::TestParamInfo<uint64_t>& info) {
        uint64_t seed = info.param;
        return row_name(info, case_name("seed " + std::to_string(seed)));
    });

}  // namespace four_casters_two_sheets_of_each_kind_and_their_bars_after_the_played_intro

TEST_F(Level14Wave2Test, ASkipShowsEveryCastersMagicBar) {
    release_wave_2();
    auto& s = gs();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1.0) << i;
        // The frame is a separate object with its own alpha, so a full bar does not prove that its
        // frame is shown.
        EXPECT_EQ(s.enemy_magicbar_frame[i]->alpha, 1.0) << i;
    }
    // Slot 5 belongs to the quitter of wave 1; nobody may stand in it here.
    EXPECT_FALSE(s.enemy[5]);
}

// Group 2's survivor of the monster mourns, then stands "Calm" by the body
// while group 1 lives, and walks on once group 1 is gone.
namespace group_twos_mourner_of_the_monster_waits_calm_and_goes_when_group_one_falls {

struct Case {
    int survivor, dead;
    const char* words;
};
// Both ways round: if 4 falls, 3 speaks the lead's line, and if 3 falls, 4 speaks the follower's.
const Case cases[] = {{3, 4, kLines.g2_lead_monster_waiting.say.text}, {4, 3, kLines.g2_follower_monster_waiting.say.text}};

class Level14Wave2GroupTwosMournerOfTheMonsterWaitsCalmAndGoesWhenGroupOneFalls : public Level14Wave2Test, public ::testing::WithParamInterface<Case> {};

// Takes the survivor through Panic, Sad, its spoken line and Calm, then holds it there until group
// 1 is dead. Each stage is reached through the one before, so the order of the steps matters.
TEST_P(Level14Wave2GroupTwosMournerOfTheMonsterWaitsCalmAndGoesWhenGroupOneFalls, Case) {
    const Case& c = GetParam();
    release_wave_2();
    auto& s = gs();
    put_in(12, {3, 4}, 2);
    kill({c.dead});
    // Lets the death be dealt with first, so that the status set next is not overwritten by its
    // handling.
    plat::step_frame();
    // Puts the survivor into the state of a visitor in a fight before the news of the battle's end
    // arrives; the next frame has to turn that into Sad.
    s.enemy_status[c.survivor] = Status::Panic;
    tell(News::battle_ended, 2);
    plat::step_frame();
    EXPECT_EQ(s.enemy_status[c.survivor], Status::Sad);
    ASSERT_TRUE(run_until([&] { return said(c.survivor) == c.words; }, 8000));
    // Waits for the bubble to empty, because Calm is expected one frame after the words are gone
    // and not while they still show.
    ASSERT_TRUE(run_until([&] { return said(c.survivor) == ""; }, 5000));
    plat::step_frame();
    EXPECT_EQ(s.enemy_status[c.survivor], Status::Calm);
    EXPECT_TRUE(s.group2_waits_for_join);
    run_ms(2000);
    EXPECT_FALSE(walking(c.survivor)) << "it waits for the join";
    // With group 1 dead there is nobody left to join, so the wait has to end by itself and clear
    // its flag.
    kill({1, 2});
    ASSERT_TRUE(run_until([&] { return walking(c.survivor); }, 2000));
    EXPECT_FALSE(s.group2_waits_for_join);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave2Test, Level14Wave2GroupTwosMournerOfTheMonsterWaitsCalmAndGoesWhenGroupOneFalls, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::to_string(c.survivor) + " mourns " + std::to_string(c.dead)));
    });

}  // namespace group_twos_mourner_of_the_monster_waits_calm_and_goes_when_group_one_falls

namespace the_join_talks_in_four_lines_while_a_priest_lives {

struct Case {
    std::vector<int> dead;
    double talk_ms;
};
// Four lines take 14000 ms, an average of 3500 ms each, and the single line spoken when both
// priests are dead takes 3500 ms.
const Case cases[] = {{{}, 14000}, {{3}, 14000}, {{3, 4}, 3500}};

class Level14Wave2TheJoinTalksInFourLinesWhileAPriestLives : public Level14Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave2TheJoinTalksInFourLinesWhileAPriestLives, Case) {
    const Case& c = GetParam();
    release_wave_2();
    auto& s = gs();
    pairs_meet_in(7);
    // The deaths come before the frame that is stepped next, so that the join already counts them
    // when it picks its talk.
    kill(c.dead);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    // No dead takes the talk for all, one dead the talk for some, and anything else the single
    // line. The list names only priests, so its size tells how many of them are missing.
    const std::string first = c.dead.empty() ? kLines.join_all[0].say.text : c.dead.size() == 1 ? kLines.join_some[0].say.text : kLines.join_none.say.text;
    ASSERT_TRUE(run_until([&] { return said(1) == first; }, 6000));
    const double t0 = plat::now_ms();
    // Only visitor 3 dies in this case, so visitor 4 is the priest left to close the talk. At 3500
    // ms a line the fourth would begin about 10500 ms after the first, within the 12000 allowed.
    if (c.dead.size() == 1) {
        ASSERT_TRUE(run_until([&] { return said(4) == kLines.join_some[3].say.text; }, 12000)) << "the survivor has the last word";
    }
    // Visitor 1 turning Calm marks the end of the talk, and the time is measured from his first
    // line up to that point.
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 20000));
    EXPECT_NEAR(plat::now_ms() - t0, c.talk_ms, 70);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave2Test, Level14Wave2TheJoinTalksInFourLinesWhileAPriestLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_join_talks_in_four_lines_while_a_priest_lives

// The join cuts a group-2 scene still under way: the relieved walk after a
// fight and its line never come, and group 2 never walks on its own again.
TEST_F(Level14Wave2Test, TheJoinEndsGroupTwosPendingRelief) {
    release_wave_2();
    auto& s = gs();
    put_in(7, {3, 4}, 2);
    s.enemy[4]->x = s.enemy[3]->x + 150;
    // Both have to be in the state of a fight, as the news of its end is what makes them Relieved
    // on the next frame.
    for (int i : {3, 4}) s.enemy_status[i] = Status::Panic;
    tell(News::battle_ended, 2);
    plat::step_frame();
    ASSERT_EQ(s.enemy_status[3], Status::Relieved);
    // Goes a little way into the relief scene, so that the join cuts a scene already begun and not
    // one still to start.
    run_ms(300);
    put_in(7, {1, 2}, 1);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    bool relief_line = false;
    // Remembers the line if it shows at any poll, since a bubble that came and went during the
    // join's talk would not be seen afterwards.
    ASSERT_TRUE(run_until([&] {
        relief_line = relief_line || said(3) == kLines.g2_monster_talk.say.text;
        return has_status(1, Status::Calm);
    }, 20000));
    // Five more seconds for a leftover timer of the cut scene to show itself, by its line or by a
    // new action of group 2.
    run_ms(5000);
    EXPECT_FALSE(relief_line || said(3) == kLines.g2_monster_talk.say.text);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
    // After the join all four carry group 1's number, so nothing that still addresses group 2 may
    // move them.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_group_id[i], 1);
}

}  // namespace
}  // namespace castle::testing
