// Level 14's wave 1 handlers with the wave's data: the trap reactions'
// beats apart, group 2's mourners by whether group 1 lives, the join's
// speaker and talk, the joined close-in after a death, the first of two
// game overs.
#include "levels/level_14/level_14_lines.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"

namespace castle::testing {
namespace level14_wave1_handlers_test {

namespace l = level_14_lines::w1;
using Who = std::vector<int>;
// The expected words are read from the level's own table, so rewording a line there leaves these
// tests passing; they fail when a handler picks a different line.
const auto& kLines = l::kSplit;

// Shared by the four tables of cases and the two single tests below. Visitors 1 and 2 are group 1,
// visitors 3 and 4 are group 2, and the enemy arrays are indexed by those numbers, with no visitor
// at 0.
class Level14Wave1HandlersTest : public Level14Test {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // The frame between the release and the hold lets the game act on the release before the
    // visitors are held. The tests then place them by hand, so they meet a trap or each other when
    // the test says so.
    void release_wave_1() {
        release_by_skip(1);
        plat::step_frame();
        hold_group(4);
    }
    void join_all_four() { pairs_joined_in(7); }
};

namespace trap_beats_apart_the_lone_say_nothing_and_take_the_later_beats {

// One group at a newly built trap. The dead are killed before the group enters the room; later
// means that the group has already set off this trap once.
struct Case {
    int g;
    Who dead;
    bool later;
    double to_trap, to_room;  // from close_door to create_trap, and on to create_trap_room
    // Null means that the group must say nothing at all.
    const char* lead_says;
};
// A full pair waits 3500 ms for its first trap and 4500 ms for a later one. A lone survivor gets
// 1000 and 1000 either way, as the last row shows with later set. Only group 1's first trap has a
// gap of 0: the trap and its room come together.
const Case cases[] = {
    {1, {}, false, 3500, 0, kLines.pair_first[1].say.text},   {2, {}, false, 3500, 1000, kLines.pair_first[2].say.text},
    {1, {}, true, 4500, 1000, kLines.pair_later[1].say.text}, {2, {}, true, 4500, 1000, kLines.pair_later[2].say.text},
    {1, {2}, false, 1000, 1000, nullptr},            {1, {1}, false, 1000, 1000, nullptr},
    {2, {4}, false, 1000, 1000, nullptr},            {2, {3}, true, 1000, 1000, nullptr},
};

class Level14Wave1HandlersTrapBeatsApartTheLoneSayNothingAndTakeTheLaterBeats : public Level14Wave1HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave1HandlersTrapBeatsApartTheLoneSayNothingAndTakeTheLaterBeats, Case) {
    const Case& c = GetParam();
    release_wave_1();
    auto& s = gs();
    const Who who = c.g == 1 ? Who{1, 2} : Who{3, 4};
    kill(c.dead);
    plat::step_frame();
    put_in(12, who, c.g);
    // Each group has its own record of triggered traps, so only the tested group's is set. It is
    // set before the trap is built, because the handler chooses between the first and the later
    // beats by it.
    if (c.later) (c.g == 1 ? s.trap_triggered : s.trap_triggered_group2)[1] = true;
    // Recording starts before the trap is built, or the closing of the door could be missed and
    // there would be no time to measure from.
    record_calls();
    build_trap(1, 12, "death_spike");
    bool spoke = false;
    const std::string lead_words = c.lead_says ? c.lead_says : "";
    ASSERT_TRUE(run_until([&] {
        // Words come and go, so they are looked at on every poll and the result is kept. For a
        // pair only the lead's own line counts. For a lone survivor any words set the flag, which
        // is how the silence is checked.
        for (int i : who)
            if (!is_dead(i) && said(i) != "") spoke = spoke || said(i) == lead_words || !c.lead_says;
        return call_time(CallName::CreateTrapRoom) >= 0;
    }, 20000));
    // The door is looked up with the group's number as its argument, so a door closed for the
    // other group would not be taken for this one.
    const double door = call_time({CallName::CloseDoor, {double(c.g)}});
    const double shown = call_time(CallName::CreateTrap);
    const double works = call_time(CallName::CreateTrapRoom);
    // With 40 ms of slack, an expected 3500 passes from 3460 to 3540.
    EXPECT_NEAR(shown - door, c.to_trap, 40);
    EXPECT_NEAR(works - shown, c.to_room, 40);
    EXPECT_EQ(spoke, c.lead_says != nullptr);
    ASSERT_TRUE(run_until([&] {
        for (int i : who)
            if (!is_dead(i) && s.enemy[i]->sequence() != "attack") return false;
        return true;
    }, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave1HandlersTest, Level14Wave1HandlersTrapBeatsApartTheLoneSayNothingAndTakeTheLaterBeats, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + " dead " + ::testing::PrintToString(c.dead) +
                 (c.later ? " later" : " first")));
    });

}  // namespace trap_beats_apart_the_lone_say_nothing_and_take_the_later_beats

namespace group_twos_mourners_speak_as_group_one_lives_or_not {

// The dead visitor and the survivor are the two of group 2; waits tells whether the survivor stays
// for group 1 after mourning.
struct Case {
    int dead, survivor;
    bool group1_lives;
    std::string words;
    bool waits;
};
const Case cases[] = {
    {4, 3, true, kLines.g2_lead_mourns_waiting.say.text, true},
    {4, 3, false, kLines.g2_lead_mourns_alone.say.text, false},
    {3, 4, true, kLines.g2_follower_mourns_waiting.say.text, true},
    {3, 4, false, kLines.g2_follower_mourns_alone.say.text, false},
};

class Level14Wave1HandlersGroupTwosMournersSpeakAsGroupOneLivesOrNot : public Level14Wave1HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave1HandlersGroupTwosMournersSpeakAsGroupOneLivesOrNot, Case) {
    const Case& c = GetParam();
    release_wave_1();
    auto& s = gs();
    put_in(12, {3, 4}, 2);
    if (!c.group1_lives) kill({1, 2});
    kill({c.dead});
    plat::step_frame();
    // No trap is built here. The status is written by hand and the news sent directly, so the
    // mourning is tested without a trap's beats before it. Both deaths and a frame come first, so
    // the handler finds the groups as the case wants them.
    s.enemy_status[c.survivor] = Status::Attrctd;
    tell(News::trap_fallen, 2);
    std::string expected = c.words;
    // The table's line may hold a placeholder for the fallen one's name. Its three characters are
    // replaced by the name of the dead visitor, 4 when 3 mourns and 3 when 4 mourns.
    if (const size_t at = expected.find("{2}"); at != std::string::npos)
        expected.replace(at, 3, s.enemy_name[c.dead].value_or("?"));
    // Keeps the last words heard, so that a failure shows what was said instead.
    std::string heard;
    ASSERT_TRUE(run_until([&] {
        if (said(c.survivor) != "") heard = said(c.survivor);
        return said(c.survivor) == expected;
    }, 8000)) << heard << " / " << to_string(s.enemy_status[c.survivor], "") << " room " << s.enemy_room_pos[c.dead].value_or(-1);
    // Guards the replacement above: if the lead's line lost its placeholder, the comparison alone
    // would still pass with nobody named.
    if (c.survivor == 3) {
        EXPECT_NE(expected.find(s.enemy_name[4].value_or("?")), std::string::npos);
    }
    // The choice to wait or walk is read only after the words are gone and half a second has
    // passed.
    ASSERT_TRUE(run_until([&] { return said(c.survivor) == ""; }, 5000));
    run_ms(500);
    EXPECT_EQ(s.group2_waits_for_join, c.waits);
    EXPECT_EQ(walking(c.survivor), !c.waits);
    if (c.waits) {
        // Group 1 dies out later: nobody is left to join, it walks on.
        kill({1, 2});
        ASSERT_TRUE(run_until([&] { return walking(c.survivor); }, 2000));
        EXPECT_EQ(s.enemy_status[c.survivor], Status::Calm);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave1HandlersTest, Level14Wave1HandlersGroupTwosMournersSpeakAsGroupOneLivesOrNot, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::to_string(c.survivor) + " mourns " + std::to_string(c.dead) +
                 (c.group1_lives ? ", group 1 lives" : ", group 1 wiped")));
    });

}  // namespace group_twos_mourners_speak_as_group_one_lives_or_not

namespace the_joins_speaker_is_never_dead_or_crazed_and_its_talk_goes_by_group_two {

struct Case {
    std::vector<std::pair<int, Status>> statuses;
    int speaker;  // 0: no join
    double talk_ms;
};
// Visitor 1 speaks unless dead or crazed, then visitor 2; with neither fit there is no join. The
// talk is short, 3500 ms, only when both of group 2 are dead. A death in group 1 does not shorten
// it.
const Case cases[] = {
    {{}, 1, 11500},
    {{{1, Status::Crazy}}, 2, 11500},
    {{{1, Status::Dead}}, 2, 11500},
    {{{4, Status::Dead}}, 1, 11500},
    {{{3, Status::Dead}, {4, Status::Dead}}, 1, 3500},
    {{{1, Status::Crazy}, {2, Status::Dead}}, 0, 0},
    // A crazed member of group 2 is taken in, counted and calmed.
    {{{4, Status::Crazy}}, 1, 11500},
};

class Level14Wave1HandlersTheJoinsSpeakerIsNeverDeadOrCrazedAndItsTalkGoesByGroupTwo : public Level14Wave1HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave1HandlersTheJoinsSpeakerIsNeverDeadOrCrazedAndItsTalkGoesByGroupTwo, Case) {
    const Case& c = GetParam();
    release_wave_1();
    auto& s = gs();
    // Deaths go first and get a frame to be handled. The craze is only a status, written after
    // that frame and just before the groups are put together.
    for (const auto& [i, st] : c.statuses)
        if (st == Status::Dead) kill({i});
    plat::step_frame();
    for (const auto& [i, st] : c.statuses)
        if (st == Status::Crazy) s.enemy_status[i] = st;
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    plat::step_frame();
    if (!c.speaker) {
        // Three seconds are given so that a late join would be caught too.
        run_ms(3000);
        EXPECT_TRUE(s.enemy_group_separated) << "nobody to speak: no join";
        return;
    }
    ASSERT_FALSE(s.enemy_group_separated);
    const bool all = !is_dead(3) && !is_dead(4);
    // The opening line depends on group 2 alone: both living, one living or none. A crazed visitor
    // 4 counts as living, so that case expects the line for all.
    const std::string first = all ? kLines.join_all[0].say.text : (is_dead(3) && is_dead(4)) ? kLines.join_none.say.text : kLines.join_some[0].say.text;
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return said(c.speaker) == first; }, 6000));
    // The first line must be heard before this wait, so that a calm status from before the talk is
    // not taken for its end.
    ASSERT_TRUE(run_until([&] { return has_status(c.speaker, Status::Calm); }, 20000));
    // The slack of 1500 ms keeps the two talks apart: 3500 passes from 2000 to 5000, 11500 from
    // 10000 to 13000.
    EXPECT_NEAR(plat::now_ms() - t0, c.talk_ms, 1500) << "the run, then the talk";
    for (int i = 1; i <= 4; ++i)
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
        }
    // The dead of group 2 are moved to group 1 as well, but only the living are counted: with 3
    // and 4 dead the count must be 2.
    EXPECT_EQ(s.enemy_group_id[3], 1);
    EXPECT_EQ(s.enemy_group_id[4], 1);
    int living = 0;
    for (int i = 1; i <= 4; ++i) living += !is_dead(i);
    EXPECT_EQ(s.enemy_alive_in_group[1], living);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave1HandlersTest, Level14Wave1HandlersTheJoinsSpeakerIsNeverDeadOrCrazedAndItsTalkGoesByGroupTwo, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("speaker " + std::to_string(c.speaker)));
    });

}  // namespace the_joins_speaker_is_never_dead_or_crazed_and_its_talk_goes_by_group_two

// The joined group counted two at the trap; one of them falls on the way:
// the other still closes in, the room still works and it attacks.
TEST_F(Level14Wave1HandlersTest, AJoinedPairLosingOneOnTheWayStillSpringsTheTrap) {
    release_wave_1();
    auto& s = gs();
    join_all_four();
    kill({3, 4});
    plat::step_frame();
    ASSERT_EQ(s.enemy_alive_in_group[1], 2);
    put_group_in(12, 2);
    record_calls();
    build_trap(1, 12, "death_spike");
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd); }, 500));
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrap) >= 0; }, 8000));
    // Visitor 2 dies after the trap has appeared, while the pair is still closing in. A handler
    // waiting for two arrivals would never get the second.
    kill({2});
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 8000));
    EXPECT_GE(call_time(CallName::CreateTrapRoom), 0);
    // The count taken at the trap stays 2 after the death; it is not lowered to the one left.
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], 2);
}

// At an amulet: each group's pair speaks and attacks it; the joined group
// that counted two still attacks with the one left when the other falls
// on the way.
namespace amulets_apart_and_joined_with_a_death_on_the_way {

struct Case {
    int g;
    bool joined;
    const char* words;
};
const Case cases[] = {{1, false, kLines.amulet_pair[1].say.text}, {2, false, kLines.amulet_pair[2].say.text}, {1, true, kLines.joined_amulet.say.text}};

class Level14Wave1HandlersAmuletsApartAndJoinedWithADeathOnTheWay : public Level14Wave1HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave1HandlersAmuletsApartAndJoinedWithADeathOnTheWay, Case) {
    const Case& c = GetParam();
    auto& s = gs();
    // The amulets have to be placed before the wave starts, so the release is done step by step
    // here instead of by release_wave_1.
    enter_and_place_amulets(6, 8, 14);
    start_wave(1);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }));
    plat::step_frame();
    hold_group(4);
    Who who = c.g == 1 ? Who{1, 2} : Who{3, 4};
    if (c.joined) {
        join_all_four();
        kill({3, 4});
        plat::step_frame();
        who = {1, 2};
    }
    put_in(6, who, c.joined ? 1 : c.g);
    ASSERT_TRUE(run_until([&] { return has_status(who[0], Status::Attrctd); }, 1000));
    ASSERT_TRUE(run_until([&] { return said(who[0]) == c.words; }, 5000));
    // The death comes after the words and before the attack, so it falls in the approach to the
    // amulet.
    if (c.joined) kill({2});
    ASSERT_TRUE(run_until([&] { return s.enemy[who[0]]->sequence() == "attack"; }, 10000));
    if (!c.joined) {
        ASSERT_TRUE(run_until([&] { return s.enemy[who[1]]->sequence() == "attack"; }, 3000));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave1HandlersTest, Level14Wave1HandlersAmuletsApartAndJoinedWithADeathOnTheWay, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + (c.joined ? " joined" : " apart")));
    });

}  // namespace amulets_apart_and_joined_with_a_death_on_the_way

TEST_F(Level14Wave1HandlersTest, OfTwoGameOversCloseTogetherTheFirstWins) {
    release_wave_1();
    auto& s = gs();
    tell(News::lords_room, 2);
    plat::step_frame();
    ASSERT_TRUE(run_until([&] { return said(3) == kLines.game_over[2]; }, 500));
    run_ms(500);
    // Group 2's game over is already under way, its shout heard half a second ago, when group 1's
    // news arrives.
    tell(News::lords_room, 1);
    plat::step_frame();
    EXPECT_NE(said(1), kLines.game_over[0]) << "group 1's shout never comes";
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 2000));
    // The first game over must still run through to its picture, undisturbed by the second news.
    // All four visitors remain counted, as none has died.
    ASSERT_TRUE(run_until([&] { return bool(scenario()->game_over_screen->gameover_image); }, 10000));
    EXPECT_EQ(s.enemy_number, 4);
}

}  // namespace
}  // namespace castle::testing
