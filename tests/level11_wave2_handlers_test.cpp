// Level 11's wave 2 handlers: the reporters' set-up, a trap per group, the
// conclusions by who lives and where, the mourner who waits for the join,
// the join itself, the locked doors and the joined group left with one.
#include <set>

#include "levels/level_11/level_11_lines.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level11_wave2_handlers_test {

namespace l = level_11_lines::w2;
using Who = std::vector<int>;

class Level11Wave2Test : public Level11Test {
protected:
    // A paused walk still counts as running. The locked-door test relies on that to tell a pause
    // from a cancelled walk.
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // Wave 2 with its four visitors, the groups held so that a test can place them before they set
    // off.
    void release_wave_2() { release_held(2, 4); }
    std::shared_ptr<TrapCreationAndCollision> traps() {
        return plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    }
};

TEST_F(Level11Wave2Test, FourLooksOnceEachTheTalkAtTheLastArrivalApartButHeldInTheLastLine) {
    enter();
    start_wave(2);
    auto& s = gs();
    std::set<std::string> sheets;
    int men = 0;
    for (int i = 1; i <= 4; ++i) {
        // Name and type together make one look, so a set of four proves that no two reporters
        // share one. A repeated look would leave three entries, even with two men among them.
        sheets.insert(s.enemy_sprite_name[i].value_or("") + std::to_string(s.enemy_sprite_type[i].value_or(0)));
        men += s.enemy_sprite_name[i] == "reporter_male";
    }
    EXPECT_EQ(sheets.size(), 4u);
    EXPECT_EQ(men, 2);
    EXPECT_EQ(s.enemy_group_id[3], 2);
    EXPECT_EQ(s.enemy_group_door_opener[2], 3);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_EQ(s.enemy_alive_in_group[2], 2);
    // The talk starts as the last of them arrives.
    ASSERT_TRUE(run_until([&] { return s.enemy[4]->x == W / 2.2 - 40; }, 10000));
    plat::step_frame();
    EXPECT_EQ(said(1), l::kScary);
    ASSERT_TRUE(run_until([&] { return said(1) == l::kSplitUp; }, 60000));
    // Apart from the last climb on, but nobody moves during the last line.
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_TRUE(s.skip_button);
    // The last line holds the groups for between 5000 and 6000 ms after it appears: nobody has
    // moved after this wait, and both leads must be walking within the 1000 ms that follow.
    run_ms(5000);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(walking(i));
    EXPECT_FALSE(s.enemy_action_parallel[1] || s.enemy_action_parallel[2]);
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(3); }, 1000));
    EXPECT_FALSE(s.skip_button);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(facing(3), +1);
}

namespace group_ones_trap_room_works_with_the_trap_group_twos_a_second_later {

// The parameter is the group at the trap, 1 or 2.
class Level11Wave2GroupOnesTrapRoomWorksWithTheTrapGroupTwosASecondLater : public Level11Wave2Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level11Wave2GroupOnesTrapRoomWorksWithTheTrapGroupTwosASecondLater, Case) {
    const int g = GetParam();
    release_wave_2();
    record_calls();
    const Who who = g == 1 ? Who{1, 2} : Who{3, 4};
    put_in(12, who, g);
    build_trap(1, 12, "death_spike");
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 15000));
    const double shown = call_time(CallName::CreateTrap);
    const double works = call_time(CallName::CreateTrapRoom);
    // Group 1's trap room works in the same moment the trap shows; group 2's follows 1000 ms
    // later. The 40 ms tolerance keeps the two cases well apart.
    EXPECT_NEAR(works - shown, g == 1 ? 0 : 1000, 40);
    EXPECT_EQ(said(who[0]), "");  // the lead's first-sight line is over
    // The two groups mark separate arrays, so a trap met by one must leave the other's mark unset.
    // Slot 6 belongs to the death spike.
    EXPECT_TRUE(gs().trap_triggered_group2[6] == (g == 2));
    EXPECT_TRUE(gs().trap_triggered[6] == (g == 1));
    EXPECT_EQ(call_count({CallName::CloseDoor, {double(g)}}), 1);
}

// The range's upper end is left out, so this gives groups 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Level11Wave2Test, Level11Wave2GroupOnesTrapRoomWorksWithTheTrapGroupTwosASecondLater, ::testing::Range<int>(1, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        const int g = info.param;
        return row_name(info, case_name("group " + std::to_string(g)));
    });

}  // namespace group_ones_trap_room_works_with_the_trap_group_twos_a_second_later

namespace trap_conclusions_by_who_lives_and_where {

// One row: who of the group fell, where, and what the survivor must then do. With nobody dead,
// same_room has no effect.
struct Case {
    int g;
    Who dead;
    bool same_room;  // the dead fell in the survivor's room
    bool mourns;
    bool walks_on;   // right after the conclusion's lines
};
// The row that stands apart is group 2 losing visitor 4 in the survivor's room: he mourns but does
// not walk on, because he waits for the join. Group 1's mourner in the same position goes on, and
// so does group 2's survivor when the body lies elsewhere.
const Case cases[] = {
    {1, {}, true, false, true},  {1, {2}, true, true, true},   {1, {1}, false, false, true},
    {2, {}, true, false, true},  {2, {4}, true, true, false},  {2, {4}, false, false, true},
};

class Level11Wave2TrapConclusionsByWhoLivesAndWhere : public Level11Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level11Wave2TrapConclusionsByWhoLivesAndWhere, Case) {
    const Case& c = GetParam();
    release_wave_2();
    auto& s = gs();
    const Who who = c.g == 1 ? Who{1, 2} : Who{3, 4};
    put_in(12, who, c.g);
    kill(c.dead);
    plat::step_frame();
    // The bodies are moved after the frame that takes in the deaths and before the news is told,
    // so the conclusion finds them in room 11 while the survivor stands in 12.
    if (!c.same_room)
        for (int d : c.dead) s.enemy_room_pos[d] = 11;
    // The living are given the status of visitors drawn to a trap, so the later check for Calm
    // shows that the conclusion itself reset it.
    for (int i : who)
        if (!is_dead(i)) s.enemy_status[i] = Status::Attrctd;
    tell(News::trap_fallen, c.g);
    plat::step_frame();
    // The lead speaks for the group if he lives, otherwise the second does: with 1 dead in group 1
    // this gives 2, with 4 dead in group 2 it gives 3.
    const int survivor = c.dead.empty() ? who[0] : (is_dead(who[0]) ? who[1] : who[0]);
    if (c.mourns) {
        ASSERT_TRUE(run_until([&] { return s.enemy[survivor]->sequence() == "dead"; }, 5000)) << "kneels";
    }
    // The result is dropped on purpose: for the waiting mourner this is expected to run its full
    // 8000 ms, and the next line compares the outcome with the row.
    run_until([&] { return s.enemy_action_parallel[c.g] || walking(survivor); }, 8000);
    EXPECT_EQ(s.enemy_action_parallel[c.g] || walking(survivor), c.walks_on);
    EXPECT_EQ(s.enemy_status[survivor], Status::Calm);
    if (c.mourns) {
        // The body's room is cleared once it has been mourned, so a later conclusion does not find
        // it beside the survivor again.
        EXPECT_FALSE(s.enemy_room_pos[c.dead[0]]) << "mourned once";
    }
    EXPECT_EQ(s.group2_waits_for_join, c.g == 2 && c.mourns);
}

INSTANTIATE_TEST_SUITE_P(
    Level11Wave2Test, Level11Wave2TrapConclusionsByWhoLivesAndWhere, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + " dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace trap_conclusions_by_who_lives_and_where

TEST_F(Level11Wave2Test, AMournerWaitingForTheJoinWalksOnWhenGroupOneIsWipedOut) {
    release_wave_2();
    auto& s = gs();
    put_in(12, {3, 4}, 2);
    kill({4});
    plat::step_frame();
    s.enemy_status[3] = Status::Attrctd;
    tell(News::trap_fallen, 2);
    ASSERT_TRUE(run_until([&] { return s.group2_waits_for_join; }, 10000));
    // Standing still for two seconds with group 1 alive shows that the deaths below, and not mere
    // time, set him walking.
    run_ms(2000);
    EXPECT_FALSE(walking(3));
    kill({1, 2});
    ASSERT_TRUE(run_until([&] { return walking(3); }, 2000));
    EXPECT_EQ(s.enemy_status[3], Status::Calm);
    EXPECT_FALSE(s.group2_waits_for_join);
}

namespace the_joins_talk_by_group_twos_survivors {

struct Case {
    Who dead;
    double talk_ms;
};
// One survivor of group 2 is enough for the full talk of 11500 ms; with both dead it shrinks to
// 3500.
const Case cases[] = {{{}, 11500}, {{4}, 11500}, {{3, 4}, 3500}};

class Level11Wave2TheJoinsTalkByGroupTwosSurvivors : public Level11Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level11Wave2TheJoinsTalkByGroupTwosSurvivors, Case) {
    const Case& c = GetParam();
    release_wave_2();
    auto& s = gs();
    pairs_meet_in(7);
    // The deaths come before the frame that performs the join, so the talk is chosen with them
    // already known.
    kill(c.dead);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    const double t0 = plat::now_ms();
    EXPECT_EQ(s.enemy_status[1], Status::Regrouped);
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 15000));
    EXPECT_NEAR(plat::now_ms() - t0, c.talk_ms, 70);
    for (int i : {3, 4})
        if (is_dead(i)) EXPECT_FALSE(s.enemy_room_pos[i]);
        else EXPECT_EQ(s.enemy_status[i], Status::Calm);
    // The joined count takes in group 2's living: 4 with no deaths, 3 without visitor 4, 2 without
    // both.
    EXPECT_EQ(s.enemy_alive_in_group[1], 4 - static_cast<int>(c.dead.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Level11Wave2Test, Level11Wave2TheJoinsTalkByGroupTwosSurvivors, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_joins_talk_by_group_twos_survivors

// Two rules of the join in one scene: at equal distance the runner goes to visitor 4 rather than
// 3, and a crazed visitor is counted in and brought back to Calm by the end of the talk.
TEST_F(Level11Wave2Test, AJoinTiesToVisitorFourAndCountsACrazedMemberIn) {
    release_wave_2();
    auto& s = gs();
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    // Visitors 3 and 4 one on either side of visitor 1, equally far.
    s.enemy[3]->x = s.enemy[1]->x - 100;
    s.enemy[4]->x = s.enemy[1]->x + 100;
    s.enemy_status[4] = Status::Crazy;
    // Taken before the join's frame, so the runner's goal is compared with where visitor 4 stood
    // when the groups met.
    const plat::Bounds b4 = s.enemy[4]->bounds();
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "run"; }, 500));
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "standby"; }, 5000));
    // Visitor 4 stands to the right, so his left edge is the one facing the runner.
    EXPECT_NEAR(s.enemy[1]->x, b4.xMin, 1);
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 15000));
    EXPECT_EQ(s.enemy_status[4], Status::Calm);
}

// A join in a fight changes the group ids, counts and the separated flag, but starts no talk:
// status, speech and walking are left as the fight has them.
TEST_F(Level11Wave2Test, DuringAFightTheJoinIsBookkeepingOnly) {
    release_wave_2();
    auto& s = gs();
    groups::fight_begins(1);
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    // Planted speech: a join that started its talk would replace or clear it.
    s.enemy_text[3] = speech_text(3, "still talking");
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_id[4], 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_EQ(said(3), "still talking");
}

TEST_F(Level11Wave2Test, ALockedDoorPausesTheWalksAndTheyGoOnWhenItOpens) {
    release_wave_2();
    auto& s = gs();
    // Group 2 is shut in room 2 by its trap; group 1 walks left from room 3
    // toward its door.
    put_in(2, {3, 4}, 2);
    traps()->close_door(2);
    put_in(3, {1, 2}, 1);
    for (int i : {1, 2}) {
        // Visitors 1 and 2 stand 80 and 100 from the room's left edge, facing it, so they soon
        // reach the door.
        s.enemy[i]->x = layout::room_left(3) + 60 + 20 * i;
        set_facing(i, -1);
    }
    groups::walk_on(1);
    ASSERT_TRUE(run_until([&] { return said(1) == l::kG1Locked; }, 10000));
    const double x1 = s.enemy[1]->x;
    run_ms(1000);
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, x1) << "paused";
    // The position is frozen while the tween still runs, which is what lets the walk resume from
    // the same spot once the door opens.
    EXPECT_TRUE(walking(1)) << "not cancelled";
    EXPECT_EQ(s.enemy[1]->sequence(), "standby");
    traps()->end_trap_room(2);
    run_ms(100);
    EXPECT_NE(s.enemy[1]->x, x1);
    EXPECT_EQ(s.enemy[1]->sequence(), "walk");
}

TEST_F(Level11Wave2Test, ALockedDoorWithNobodyLivingDoesNothing) {
    release_wave_2();
    kill({3, 4});
    plat::step_frame();
    tell(News::shut_door, 2);
    plat::step_frame();
    // Their last words stay; nobody speaks of the door.
    EXPECT_NE(said(3), l::kG2Locked);
    EXPECT_NE(said(4), l::kG2Locked);
    // The news must be used up even though nobody is left to react; otherwise it would stay
    // pending for the group.
    EXPECT_FALSE(waiting(News::shut_door, 2));
}

TEST_F(Level11Wave2Test, AJoinedGroupLeftWithOneAtTheSpringStillAttacks) {
    release_wave_2();
    auto& s = gs();
    pairs_joined_in(7, 15000);
    put_group_in(12, 4);
    record_calls();
    build_trap(1, 12, "death_spike");
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd); }, 500));
    // The deaths come after the group has been drawn to the trap but before it springs, so the
    // reaction must carry on with visitor 1 alone.
    kill({2, 3, 4});
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 15000));
    EXPECT_GE(call_time(CallName::CreateTrapRoom), 0);
    // The remembered count still holds the four who were alive before, which is what losses are
    // measured against.
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], 4);
}

TEST_F(Level11Wave2Test, AFightsStartHoldsTheGroupCutsItsPendingStepAndCountsKillsAfresh) {
    release_wave_2();
    auto& s = gs();
    put_in(7, {1, 2}, 1);
    groups::walk_on(1);  // between two steps
    s.enemy_killed_by_monster = true;    // an earlier fight's
    bool stale_step = false;
    // A step left in visitor 2's own timer slot, due in 500 ms. The fight's start has to cancel
    // it, and the 600 ms run below passes its due time to prove it.
    s.enemy_timer[2] = plat::timer(500, [&stale_step] { stale_step = true; });
    monster_battle_of(*scenario(), 2, 1);
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    EXPECT_FALSE(s.enemy_killed_by_monster);
    EXPECT_EQ(s.enemy_status[1], Status::Panic);
    EXPECT_EQ(said(2), l::kMonsterCries[1]);
    run_ms(600);
    EXPECT_FALSE(stale_step);
    // By 1600 ms after the fight began, both the cry and the exclamation mark must be gone.
    run_ms(1000);
    EXPECT_EQ(said(2), "") << "the cry is over";
    EXPECT_FALSE(s.monster_exclamation_mark);
}

TEST_F(Level11Wave2Test, TheJoinedGroupsFirstTrapEndsWithALineEvenWithoutLosses) {
    release_wave_2();
    auto& s = gs();
    pairs_joined_in(7, 15000);
    // The count is remembered just before the news with no deaths in between, so the conclusion
    // sees no losses.
    groups::remember_count(1);
    tell(News::trap_fallen, 1);
    plat::step_frame();
    // Marked in the same frame as the line begins, not when it ends, so a second trap's news
    // during the line would already find the talk taken.
    EXPECT_TRUE(s.had_first_trap_talk[1]) << "marked at once";
    EXPECT_EQ(said(1), l::kJoinedInfoTrue);
    ASSERT_TRUE(run_until([&] { return walking(1); }, 4000));
    // The next one passes without a word.
    hold_group(4);
    tell(News::trap_fallen, 1);
    plat::step_frame();
    EXPECT_EQ(said(1), "");
    // With the talk already marked, the group is handed back within one frame, either ready for
    // its next step or already walking.
    EXPECT_TRUE(s.enemy_action_parallel[1] || walking(1));
}

}  // namespace
}  // namespace castle::testing
