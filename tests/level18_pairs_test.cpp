// Level 18's two pairs of blades while they walk apart: their silent trap
// reactions by group and case, their conclusions by who lives and where, a
// waiting mourner let go when group 1 dies out, a fallen trap handed to the
// groups still fighting it, the join by who can speak and who of group 2
// lives, and the locked doors.
#include <algorithm>

#include "tests/support/level18_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level18_pairs_test {

using Who = std::vector<int>;
namespace l2 = level_18_lines::w2;
const auto& kW2 = l2::kLines;
constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kShow = CallName::CreateTrap;
constexpr CallName kWork = CallName::CreateTrapRoom;

class Level18PairsTest : public Level18Test {
protected:
    // Frames until `done`, noting whether any of the four spoke meanwhile.
    bool run_hearing(const std::function<bool()>& done, double limit_ms, bool& spoke) {
        return run_until(
            [&] {
                for (int i = 1; i <= 4; ++i) spoke = spoke || (!is_dead(i) && !said(i).empty());
                return done();
            },
            limit_ms);
    }
};

// Apart the pairs say nothing at a trap. A pair's trap shows a second after
// the door shuts; group 1's room works with it at its first trap, group 2's
// and every later one a second after. At a harvest the blow comes at once,
// but group 2's pair waits 3500 ms at its first and its lone fourth always
// a second.
namespace the_pairs_trap_reactions_by_group_and_case {

struct Case {
    int g;
    Who dead;
    const char* trap;
    bool met_before;  // the group has set off a trap of this kind before
    double shows, works, strikes;  // from the door; -1: not at all
};
const Case cases[] = {
    {1, {}, "death_spike", false, 1000, 1000, 1000},
    {1, {}, "death_spike", true, 1000, 2000, 2000},
    {2, {}, "death_spike", false, 1000, 2000, 2000},
    {2, {}, "death_spike", true, 1000, 2000, 2000},
    {1, {1}, "death_spike", false, 1000, 2000, 2000},
    {2, {4}, "death_spike", false, 1000, 2000, 2000},
    {1, {}, "blood_harvest", false, -1, -1, 0},
    {2, {}, "blood_harvest", false, -1, -1, 3500},
    {2, {}, "blood_harvest", true, -1, -1, 0},
    {1, {2}, "blood_harvest", false, -1, -1, 0},
    {2, {4}, "blood_harvest", false, -1, -1, 0},
    {2, {3}, "blood_harvest", false, -1, -1, 1000},
    {2, {3}, "blood_harvest", true, -1, -1, 1000},
};

class Level18PairsThePairsTrapReactionsByGroupAndCase : public Level18PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18PairsThePairsTrapReactionsByGroupAndCase, Case) {
    const Case& c = GetParam();
    release_held(2);
    auto& s = gs();
    kill(c.dead);
    plat::step_frame();
    const bool harvest = std::string(c.trap) == "blood_harvest";
    auto& met = c.g == 1 ? s.trap_triggered : s.trap_triggered_group2;
    met[harvest ? 10 : 6] = c.met_before;
    record_calls();
    put_in(12, pair_of(c.g), c.g);
    for (int i : pair_of(c.g)) set_facing(i, -1);
    build_trap(1, 12, c.trap);
    bool spoke = false;
    ASSERT_TRUE(run_hearing([&] { return call_time(CallName::Attack) >= 0; }, 20000, spoke));
    // A member still crossing as the blow comes stands by when he arrives.
    ASSERT_TRUE(run_hearing(
        [&] {
            for (int i : pair_of(c.g))
                if (!is_dead(i) && s.enemy[i]->sequence() != "attack" && s.enemy[i]->sequence() != "standby")
                    return false;
            return true;
        },
        8000, spoke));
    EXPECT_FALSE(spoke) << "no word at a trap while apart";
    const double door = call_time(kDoor);
    ASSERT_GE(door, 0);
    EXPECT_EQ(call_count({kDoor, {double(c.g)}}), 1);
    auto at = [&](CallName what) { return call_time(what) < 0 ? -1 : call_time(what) - door; };
    EXPECT_NEAR(at(kShow), c.shows, 40);
    EXPECT_NEAR(at(kWork), c.works, 40);
    EXPECT_NEAR(at(CallName::Attack), c.strikes, 40);
    for (int i : pair_of(c.g)) {
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
        }
    }
    // The harvest is marked as met by its own group only.
    if (harvest) {
        EXPECT_TRUE((c.g == 1 ? s.trap_triggered : s.trap_triggered_group2)[10]);
        EXPECT_EQ((c.g == 1 ? s.trap_triggered_group2 : s.trap_triggered)[10], false);
    }
    // The other group is not drawn in.
    for (int i : pair_of(3 - c.g)) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level18PairsTest, Level18PairsThePairsTrapReactionsByGroupAndCase, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + " dead " + ::testing::PrintToString(c.dead) + " " + c.trap +
                 (c.met_before ? " again" : " first")));
    });

}  // namespace the_pairs_trap_reactions_by_group_and_case

// After a trap apart: both living stand "Calm" and walk on at once without
// a word; a survivor whose partner fell elsewhere walks on at once; one
// beside the body kneels with its line, 3500 ms for the lower and 2000 ms
// for the higher, and group 2's mourner then waits while group 1 lives.
namespace trap_conclusions_by_who_lives_and_where {

struct Case {
    int g;
    int dead;  // 0: none
    bool same_room;
    const char* line;
    double kneel_ms;
    bool walks_on;
};
const Case cases[] = {
    {1, 0, true, nullptr, 0, true},
    {2, 0, true, nullptr, 0, true},
    {1, 2, false, nullptr, 0, true},
    {2, 3, false, nullptr, 0, true},
    {1, 2, true, kW2.g1_lead_mourns.say.text, 3500, true},
    {1, 1, true, kW2.g1_follower_mourns.say.text, 2000, true},
    {2, 4, true, kW2.g2_lead_mourns_waiting.say.text, 3500, false},
    {2, 3, true, kW2.g2_follower_mourns_waiting.say.text, 2000, false},
};

class Level18PairsTrapConclusionsByWhoLivesAndWhere : public Level18PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18PairsTrapConclusionsByWhoLivesAndWhere, Case) {
    const Case& c = GetParam();
    const int survivor = pair_after_episode(c.g, c.dead, c.same_room, Status::Attrctd);
    auto& s = gs();
    tell(News::trap_fallen, c.g);
    plat::step_frame();
    if (!c.line) {
        for (int i : pair_of(c.g)) {
            if (!is_dead(i)) {
                EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
                EXPECT_TRUE(said(i).empty()) << i;
            }
        }
        EXPECT_TRUE(s.enemy_action_parallel[c.g] || walking(pair_of(c.g)[c.dead == pair_of(c.g)[0] ? 1 : 0]));
        if (!c.dead) {
            EXPECT_TRUE(s.had_first_trap_talk[c.g]);
        }
        return;
    }
    ASSERT_TRUE(run_until([&] { return says_line(survivor, c.line); }, 10000));
    const double from = plat::now_ms();
    EXPECT_EQ(s.enemy[survivor]->sequence(), "dead");
    ASSERT_TRUE(run_until([&] { return said(survivor).empty(); }, 6000));
    EXPECT_NEAR(plat::now_ms() - from, c.kneel_ms, 40);
    run_ms(100);
    EXPECT_EQ(s.enemy_status[survivor], Status::Calm);
    EXPECT_FALSE(s.enemy_room_pos[c.dead]) << "mourned once";
    EXPECT_EQ(s.enemy_action_parallel[c.g] || walking(survivor), c.walks_on);
}

INSTANTIATE_TEST_SUITE_P(
    Level18PairsTest, Level18PairsTrapConclusionsByWhoLivesAndWhere, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + " dead " + std::to_string(c.dead) +
                 (c.same_room ? " here" : " elsewhere")));
    });

}  // namespace trap_conclusions_by_who_lives_and_where

// A mourner up again after a trap, in a room whose way goes on both sides
// (13): the lower of the pair faces as the body does, the higher keeps the
// facing it knelt with. The body is turned against the kneeler so that
// taking its facing shows.
namespace a_mourner_gets_up_facing_by_its_place_in_the_pair {

struct Case {
    int g;
    int dead;
};
void PrintTo(const Case& c, std::ostream* os) { *os << "group " << c.g << " dead " << c.dead; }

class Level18PairsAMournerGetsUpFacingByItsPlaceInThePair : public Level18PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18PairsAMournerGetsUpFacingByItsPlaceInThePair, Case) {
    const Case& c = GetParam();
    const int survivor = pair_after_episode(c.g, c.dead, true, Status::Attrctd);
    auto& s = gs();
    put_in(13, pair_of(c.g), c.g);
    tell(News::trap_fallen, c.g);
    ASSERT_TRUE(run_until([&] { return s.enemy[survivor]->sequence() == "dead" && !said(survivor).empty(); }, 10000));
    const int knelt = facing(survivor);
    // The body is turned as a set-up: nothing in the game turns one.
    s.enemy[c.dead]->xscale = -knelt;
    ASSERT_TRUE(run_until([&] { return said(survivor).empty(); }, 6000));
    EXPECT_EQ(facing(survivor), survivor == pair_of(c.g)[0] ? -knelt : knelt);
}

INSTANTIATE_TEST_SUITE_P(Level18PairsTest, Level18PairsAMournerGetsUpFacingByItsPlaceInThePair,
                         ::testing::Values(Case{1, 2}, Case{1, 1}, Case{2, 4}, Case{2, 3}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name("group " + std::to_string(info.param.g) + " dead " +
                                                             std::to_string(info.param.dead)));
                         });

}  // namespace a_mourner_gets_up_facing_by_its_place_in_the_pair

// Group 2's mourner waits for the join while group 1 lives; when group 1
// dies out it says the other line, and once it is up it walks on alone;
// a mourner already waiting is let go when group 1 falls.
namespace group_twos_mourner_is_let_go_when_group_one_dies_out {

class Level18PairsGroupTwosMournerIsLetGoWhenGroupOneDiesOut : public Level18PairsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Level18PairsGroupTwosMournerIsLetGoWhenGroupOneDiesOut, Case) {
    bool group_1_first = GetParam();
    release_held(2);
    auto& s = gs();
    put_in(12, {3, 4}, 2);
    kill(group_1_first ? Who{1, 2, 4} : Who{4});
    plat::step_frame();
    s.enemy_room_pos[4] = 12;
    s.enemy_status[3] = Status::Attrctd;
    tell(News::trap_fallen, 2);
    const char* line = group_1_first ? kW2.g2_lead_mourns_alone.say.text : kW2.g2_lead_mourns_waiting.say.text;
    ASSERT_TRUE(run_until([&] { return said(3) == line; }, 10000));
    ASSERT_TRUE(run_until([&] { return said(3).empty(); }, 5000));
    run_ms(1000);
    EXPECT_EQ(s.enemy_status[3], Status::Calm);
    if (!group_1_first) {
        EXPECT_FALSE(walking(3)) << "it waits for group 1";
        kill({1, 2});
    }
    ASSERT_TRUE(run_until([&] { return walking(3); }, 5000)) << "let go";
    // Left alone, its fall ends the wave.
    kill({3});
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::WaveResult; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Level18PairsTest, Level18PairsGroupTwosMournerIsLetGoWhenGroupOneDiesOut, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool group_1_first = info.param;
        return row_name(info, case_name(group_1_first ? "group 1 dead before the kneel" : "group 1 dies while the mourner waits"));
    });

}  // namespace group_twos_mourner_is_let_go_when_group_one_dies_out

// A fallen trap goes to the groups that fight it: both when both do, each
// its own conclusion, and never to a wiped group whose bodies lie there.
// (They meet at a trap apart in the room they set off from, where they do
// not join.)
namespace a_fallen_trap_concludes_for_the_groups_still_fighting_it {

struct Case {
    Who dead;
    std::array<bool, 3> concluded;
};
const Case cases[] = {{{}, {false, true, true}}, {{1, 2}, {false, false, true}}, {{3, 4}, {false, true, false}}};

class Level18PairsAFallenTrapConcludesForTheGroupsStillFightingIt : public Level18PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18PairsAFallenTrapConcludesForTheGroupsStillFightingIt, Case) {
    const Case& c = GetParam();
    release_held(2);
    auto& s = gs();
    put_in(3, {1, 2}, 1);
    put_in(3, {3, 4}, 2);
    for (int i : {1, 2}) set_facing(i, -1);
    for (int i : {3, 4}) set_facing(i, +1);
    build_trap(1, 3, "death_spike");
    ASSERT_TRUE(run_until([] { return gs().trap_heart[3] && !has_status(1, Status::Calm) && !has_status(3, Status::Calm); },
                          15000));
    EXPECT_TRUE(s.enemy_group_separated);
    kill(c.dead);
    plat::step_frame();
    record_calls();
    s.trap_currentHP[1] = 0.0;
    plat::step_frames(3);
    // A concluded group is "Calm" again and walks on.
    std::array<bool, 3> seen{};
    for (int g = 1; g <= 2; ++g)
        for (int i : pair_of(g))
            seen[static_cast<size_t>(g)] = seen[static_cast<size_t>(g)] || has_status(i, Status::Calm);
    EXPECT_FALSE(s.trap[1].image);
    for (size_t g = 1; g <= 2; ++g) EXPECT_EQ(seen[g], c.concluded[g]) << "group " << g;
}

INSTANTIATE_TEST_SUITE_P(
    Level18PairsTest, Level18PairsAFallenTrapConcludesForTheGroupsStillFightingIt, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace a_fallen_trap_concludes_for_the_groups_still_fighting_it

// The join: visitor 1 speaks if it can, else visitor 2; with both of group
// 1 fallen or crazed nobody joins. The talk is two lines of 3500 ms while
// any of group 2 lives, one when both have fallen; then the four walk on.
namespace the_join_by_speaker_and_by_who_of_group_two_lives {

struct Case {
    Who dead;
    int crazed;   // a crazed visitor (0: none)
    int speaker;  // 0: no join
    int counted;
    double talk_ms;
    const char* first;
};
const Case cases[] = {
    {{}, 0, 1, 4, 7000, kW2.join_all[0].say.text},
    {{1}, 0, 2, 3, 7000, kW2.join_all[0].say.text},
    {{}, 1, 2, 4, 7000, kW2.join_all[0].say.text},
    // A crazed blade of group 2 is counted with the joined group: it
    // walks with them from now on.
    {{}, 3, 1, 4, 7000, kW2.join_all[0].say.text},
    {{3}, 0, 1, 3, 7000, kW2.join_some[0].say.text},
    {{3, 4}, 0, 1, 2, 3500, kW2.join_none.say.text},
    {{1, 2}, 0, 0, 0, 0, nullptr},
};

class Level18PairsTheJoinBySpeakerAndByWhoOfGroupTwoLives : public Level18PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18PairsTheJoinBySpeakerAndByWhoOfGroupTwoLives, Case) {
    const Case& c = GetParam();
    release_held(2);
    auto& s = gs();
    kill(c.dead);
    plat::step_frame();
    put_in(9, {1, 2}, 1);
    put_in(9, {3, 4}, 2);
    if (c.crazed) s.enemy_status[c.crazed] = Status::Crazy;
    groups::may_join(true);
    plat::step_frame();
    if (!c.speaker) {
        run_ms(2000);
        EXPECT_TRUE(s.enemy_group_separated) << "nobody of group 1 to speak";
        return;
    }
    const double t0 = plat::now_ms();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(said(c.speaker), c.first);
    for (int i = 3; i <= 4; ++i) EXPECT_EQ(s.enemy_group_id[i], 1) << i;
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(c.speaker); }, 15000));
    EXPECT_NEAR(plat::now_ms() - t0, c.talk_ms, 100);
    EXPECT_EQ(s.enemy_alive_in_group[1], c.counted);
    for (int i = 2; i <= 4; ++i) {
        if (!is_dead(i) && i != c.crazed) {
            EXPECT_TRUE(has_status(i, Status::Calm)) << i;
        }
    }
    for (int i : {3, 4}) {
        if (is_dead(i)) {
            EXPECT_FALSE(s.enemy_room_pos[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18PairsTest, Level18PairsTheJoinBySpeakerAndByWhoOfGroupTwoLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + " crazed " + std::to_string(c.crazed)));
    });

}  // namespace the_join_by_speaker_and_by_who_of_group_two_lives

// At an amulet a pair's lead calls out and both strike; a lone survivor
// strikes without a word. Apart, the group's amulet conclusion waits for
// its own blow (amulet_group_id) as well as the amulet's fall.
namespace at_an_amulet_the_pair_and_its_conclusion_awaiting_its_own_blow {

class Level18PairsAtAnAmuletThePairAndItsConclusionAwaitingItsOwnBlow : public Level18PairsTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Level18PairsAtAnAmuletThePairAndItsConclusionAwaitingItsOwnBlow, Case) {
    const int g = std::get<0>(GetParam());
    const bool lone = std::get<1>(GetParam());
    release_held(2);
    auto& s = gs();
    const Who pair = pair_of(g);
    if (lone) kill({pair[0]});
    plat::step_frame();
    hold_group(4);
    // The lead fell elsewhere: nobody to mourn at the amulet.
    if (lone) s.enemy_room_pos[pair[0]] = 11;
    for (int i : pair) {
        s.enemy[i]->x = 630 + i;
        set_facing(i, -1);
    }
    controller()->split_wave(2).handlers.by_side[static_cast<size_t>(g)].amulet(600, 660);
    for (int i : pair) {
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
        }
    }
    const int last = pair[1];
    ASSERT_TRUE(
        run_until([&] { return s.enemy[last]->sequence() == "attack" || !said(pair[0]).empty(); }, 8000));
    if (!lone) {
        EXPECT_EQ(said(pair[0]), kW2.amulet_pair[static_cast<size_t>(g)].say.text);
    }
    ASSERT_TRUE(run_until([&] { return s.enemy[last]->sequence() == "attack"; }, 8000));
    EXPECT_TRUE(said(last).empty());

    tell(News::amulet_broken, g);
    plat::step_frames(2);
    EXPECT_TRUE(waiting(News::amulet_broken, g)) << "not without the group's blow";
    EXPECT_EQ(s.enemy_status[last], Status::Attrctd);
    groups::amulet_drew(g);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::amulet_broken, g));
    EXPECT_FALSE(s.amulet_group_id[g]);
    EXPECT_EQ(s.enemy_status[last], Status::Calm);
}

INSTANTIATE_TEST_SUITE_P(Level18PairsTest, Level18PairsAtAnAmuletThePairAndItsConclusionAwaitingItsOwnBlow,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return row_name(info, case_name("group " + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? " lone" : " pair")));
                         });

}  // namespace at_an_amulet_the_pair_and_its_conclusion_awaiting_its_own_blow

// A locked door stops a group where it walks: its living members stand
// and its lowest living speaks for 3500 ms.
namespace a_locked_door_stops_its_group_and_its_lowest_living_speaks {

struct Case {
    int g;
    Who dead;
    int speaker;
    const char* line;
};
const Case cases[] = {
    {1, {}, 1, kW2.g1_locked.say.text}, {1, {1}, 2, kW2.g1_locked.say.text}, {2, {}, 3, kW2.g2_locked.say.text}, {2, {3}, 4, kW2.g2_locked.say.text}};

class Level18PairsALockedDoorStopsItsGroupAndItsLowestLivingSpeaks : public Level18PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18PairsALockedDoorStopsItsGroupAndItsLowestLivingSpeaks, Case) {
    const Case& c = GetParam();
    release_by_skip(2);
    auto& s = gs();
    kill(c.dead);
    plat::step_frame();
    run_ms(300);
    tell(News::shut_door, c.g);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::shut_door, c.g));
    EXPECT_EQ(said(c.speaker), c.line);
    for (int i : pair_of(c.g)) {
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy[i]->sequence(), "standby") << i;
        }
    }
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return said(c.speaker).empty(); }, 5000));
    EXPECT_NEAR(plat::now_ms() - t0, 3500, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Level18PairsTest, Level18PairsALockedDoorStopsItsGroupAndItsLowestLivingSpeaks, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + " dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace a_locked_door_stops_its_group_and_its_lowest_living_speaks

}  // namespace
}  // namespace castle::testing
