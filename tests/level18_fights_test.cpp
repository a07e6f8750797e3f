// Level 18's fights with the monster and what goes wrong mid-scene: the
// pairs' conclusions by who lives and where, the monster held from a pair
// while it fights the other, a fight of group 2's ended after the join,
// deaths during a scene, and whose game over brings the gold to the front.
#include <algorithm>

#include "tests/support/level18_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level18_fights_test {

using Who = std::vector<int>;
const auto& kW1 = level_18_lines::w1::kLines;
const auto& kW2 = level_18_lines::w2::kLines;

class Level18FightsTest : public Level18Test {};

// After the monster apart: both alive, the lead walks to its partner and
// they talk; a survivor whose partner fell elsewhere walks on at once; one
// beside the body mourns, 3500 ms for the lead and 4000 for the other, and
// in group 2 stays "Sad" while group 1 lives.
namespace a_pairs_fight_ends_by_who_lives_and_where {

struct Case {
    int g;
    int dead;  // 0: none
    bool same_room;
    int speaker;
    const char* line;
    double line_ms;
    Status status_after;
    bool walks_on;
};
const Case cases[] = {
    {1, 0, true, 1, kW2.g1_monster_talk.say.text, 3500, Status::Calm, true},
    {2, 0, true, 3, kW2.g2_monster_talk.say.text, 3500, Status::Calm, true},
    {1, 2, false, 0, nullptr, 0, Status::Calm, true},
    {2, 3, false, 0, nullptr, 0, Status::Calm, true},
    {1, 2, true, 1, kW2.g1_lead_monster_mourns.say.text, 3500, Status::Calm, true},
    {1, 1, true, 2, kW2.g1_follower_monster_mourns.say.text, 4000, Status::Calm, true},
    {2, 4, true, 3, kW2.g2_lead_monster_waiting.say.text, 3500, Status::Sad, false},
    {2, 3, true, 4, kW2.g2_follower_monster_waiting.say.text, 4000, Status::Sad, false},
};

class Level18FightsAPairsFightEndsByWhoLivesAndWhere : public Level18FightsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18FightsAPairsFightEndsByWhoLivesAndWhere, Case) {
    const Case& c = GetParam();
    const int survivor = pair_after_episode(c.g, c.dead, c.same_room, Status::Panic);
    auto& s = gs();
    tell(News::battle_ended, c.g);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::battle_ended, c.g));
    if (c.line) {
        ASSERT_TRUE(run_until([&] { return says_line(c.speaker, c.line); }, 10000));
        const double from = plat::now_ms();
        ASSERT_TRUE(run_until([&] { return said(c.speaker).empty(); }, 6000));
        EXPECT_NEAR(plat::now_ms() - from, c.line_ms, 40);
    }
    run_ms(100);
    EXPECT_EQ(s.enemy_status[survivor], c.status_after);
    EXPECT_EQ(s.enemy_action_parallel[c.g] || walking(survivor), c.walks_on);
}

INSTANTIATE_TEST_SUITE_P(
    Level18FightsTest, Level18FightsAPairsFightEndsByWhoLivesAndWhere, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + " dead " + std::to_string(c.dead) +
                 (c.same_room ? " here" : " elsewhere")));
    });

}  // namespace a_pairs_fight_ends_by_who_lives_and_where

// The monster meets group 2 while it fights group 1: group 2 stops, panics
// and cries out, but the monster is not sent at it.
namespace the_pairs_battle_start_sends_no_monster_at_a_group_while_it_fights_the_other {

class Level18FightsThePairsBattleStartSendsNoMonsterAtAGroupWhileItFightsTheOther : public Level18FightsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Level18FightsThePairsBattleStartSendsNoMonsterAtAGroupWhileItFightsTheOther, Case) {
    bool other_fights = GetParam();
    release_held(2);
    auto& s = gs();
    put_in(12, {3, 4}, 2);
    monster_beside(3);
    if (other_fights) groups::fight_begins(1);
    else groups::fight_ends(1);
    const double x = s.monster.sprite->x;
    monster_battle_of(*scenario(), 2, 2);
    for (int i : {3, 4}) EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
    EXPECT_EQ(said(3), kW2.monster_cries[1].say.text) << "visitor 3 says the joined group's second cry";
    EXPECT_EQ(said(4), kW2.monster_cries[3].say.text);
    ASSERT_TRUE(s.monster_exclamation_mark);
    run_ms(1000);
    EXPECT_EQ(s.monster.sprite->x != x, !other_fights);
    // A second meeting's mark takes the place of the first.
    const Ref first = s.monster_exclamation_mark;
    monster_battle_of(*scenario(), 2, 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(s.monster_exclamation_mark);
}

INSTANTIATE_TEST_SUITE_P(
    Level18FightsTest, Level18FightsThePairsBattleStartSendsNoMonsterAtAGroupWhileItFightsTheOther, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool other_fights = info.param;
        return row_name(info, case_name(other_fights ? "group 1 fighting" : "no other fight"));
    });

}  // namespace the_pairs_battle_start_sends_no_monster_at_a_group_while_it_fights_the_other

// Group 2's fight with the monster outlasts the join: its end is answered
// by the joined group's conclusion, which lets all four walk on.
TEST_F(Level18FightsTest, AFightOfGroupTwoEndedAfterTheJoinReleasesTheJoinedGroup) {
    release_held(2);
    auto& s = gs();
    put_in(9, {1, 2}, 1);
    put_in(9, {3, 4}, 2);
    for (int i : {3, 4}) s.enemy_status[i] = Status::Panic;
    groups::fight_begins(2);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    // The fight goes on: nobody talks, nobody runs.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(said(i).empty()) << i;
    EXPECT_EQ(s.enemy_status[3], Status::Panic);
    groups::fight_ends(2);
    tell(News::battle_ended, 2);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::battle_ended, 2));
    ASSERT_TRUE(run_until(
        [&] {
            for (int i = 1; i <= 4; ++i)
                if (!has_status(i, Status::Calm)) return false;
            return true;
        },
        6000));
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 2000));
}

// Somebody falls while the group takes its places or speaks: the scene
// goes on with the members it was given who still live (at an amulet the
// two left strike; at a trap the three left make its room work and strike).
namespace a_member_falling_mid_scene_leaves_the_others_to_strike {

class Level18FightsAMemberFallingMidSceneLeavesTheOthersToStrike : public Level18FightsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Level18FightsAMemberFallingMidSceneLeavesTheOthersToStrike, Case) {
    bool amulet = GetParam();
    release_held(1);
    auto& s = gs();
    const Who alive = amulet ? Who{2, 3, 4} : Who{1, 2, 3, 4};
    if (amulet) kill({1});
    plat::step_frame();
    put_in(7, alive, 1);
    for (int i : alive) {
        if (amulet) s.enemy[i]->x = 630 + i;
        set_facing(i, -1);
    }
    record_calls();
    if (amulet) {
        controller()->config(1).handlers.amulet(600, 660);
        ASSERT_TRUE(run_until([&] { return said(2) == kW1.joined_amulet.say.text; }, 10000));
        kill({3});
    } else {
        build_trap(1, 7, "death_spike");
        ASSERT_TRUE(run_until([&] { return said(1) == kW1.joined_trap.say.text; }, 10000));
        kill({2});
    }
    const Who left = amulet ? Who{2, 4} : Who{1, 3, 4};
    ASSERT_TRUE(run_until(
        [&] {
            for (int i : left)
                if (s.enemy[i]->sequence() != "attack") return false;
            return true;
        },
        10000))
        << wave_stand();
    if (!amulet) {
        EXPECT_EQ(call_count(CallName::CreateTrapRoom), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18FightsTest, Level18FightsAMemberFallingMidSceneLeavesTheOthersToStrike, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool amulet = info.param;
        return row_name(info, case_name(amulet ? "amulet, three, one dies in the call-out" : "trap, four, one dies before the blow"));
    });

}  // namespace a_member_falling_mid_scene_leaves_the_others_to_strike

// The game over of the riflemen and of the joined blades brings the gold
// to the front with the lord's room; a pair's does not.
namespace only_the_one_groups_game_over_brings_the_gold_to_the_front {

struct Case {
    int wave;
    bool joined;
    int g;
    bool gold_over_room;
};
const Case cases[] = {{1, false, 1, true}, {2, true, 1, true}, {2, false, 1, false}, {2, false, 2, false}};

class Level18FightsOnlyTheOneGroupsGameOverBringsTheGoldToTheFront : public Level18FightsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18FightsOnlyTheOneGroupsGameOverBringsTheGoldToTheFront, Case) {
    const Case& c = GetParam();
    release_held(c.wave);
    auto& s = gs();
    if (c.joined) {
        groups::walk_as_one();
        for (int i = 1; i <= 4; ++i) groups::assign(i, 1);
    }
    const Ref gold = s.gold_background;
    ASSERT_TRUE(gold);
    tell(News::lords_room, c.g);
    plat::step_frame();
    EXPECT_EQ(said(pair_of(c.g)[0]), c.wave == 1 ? kW1.game_over[0] : kW2.game_over[pair_of(c.g)[0] - 1]);
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 3000));
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    ASSERT_EQ(gold->parent().get(), room->parent().get());
    const auto& kids = gold->parent()->children();
    auto at = [&](const Ref& o) {
        return std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == o.get(); }) -
               kids.begin();
    };
    EXPECT_EQ(at(gold) > at(room), c.gold_over_room);
}

INSTANTIATE_TEST_SUITE_P(
    Level18FightsTest, Level18FightsOnlyTheOneGroupsGameOverBringsTheGoldToTheFront, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + (c.joined ? " joined" : " apart") + " group " +
                 std::to_string(c.g)));
    });

}  // namespace only_the_one_groups_game_over_brings_the_gold_to_the_front

}  // namespace
}  // namespace castle::testing
