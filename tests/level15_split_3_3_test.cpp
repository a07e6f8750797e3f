// Level 15's six soldiers on the two-group engine in three and three: who
// walks by who lives, apart and joined, and under which group id; a crazed
// member of group 2 meeting group 1; group 2 wiped once with its doors
// released by visitor 4; a shared room and a wiped group 1; the intro's end
// played; the wave's own values.
#include <algorithm>

#include "levels/level_15/level_15_lines.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level15_split_3_3_test {

using Who = std::vector<int>;

class Level15Split33Test : public Level15Test {
protected:
    SplitWaveConfig& config() { return controller()->split_wave(4); }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    static bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }
    // Wave 4 started, `dead` killed in the intro, then skipped: both groups
    // stand in room 3 and take their first step in the next frame.
    void release_with_dead(const Who& dead) {
        enter();
        start_wave(4);
        run_ms(1400);
        kill(dead);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    }
    // The join's books as the wave's join keeps them, the speaker noted.
    int speaker = 0;
    void keep_join_books() {
        config().handlers.join = [this](int who) {
            auto& s = gs();
            speaker = who;
            groups::walk_as_one();
            for (int i = 4; i <= 6; ++i) {
                groups::assign(i, 1);
                if (!is_dead(i) && !has_status(i, Status::Crazy))
                    groups::count_living(1, s.enemy_alive_in_group[1].value_or(0) + 1);
            }
            groups::place(2, 0);
            groups::stop(2);
            // The reunion turns everyone the speaker's way.
            for (int i = 1; i <= 6; ++i) set_facing(i, -1);
        };
    }
};

namespace apart_each_group_walks_as_its_living_members_under_its_own_id {

// Every row of both groups' tables at least once: all, one dead, two dead.
const Who cases[] = {{},        {1},    {2},    {3},    {4},    {5},       {6},
                     {1, 4},    {2, 5}, {3, 6}, {1, 2}, {4, 5}, {5, 6},    {4, 6},
                     {2, 3, 6}, {1, 3}, {1, 2, 4, 5}, {4, 5, 6}};

class Level15Split33ApartEachGroupWalksAsItsLivingMembersUnderItsOwnId : public Level15Split33Test, public ::testing::WithParamInterface<Who> {};

TEST_P(Level15Split33ApartEachGroupWalksAsItsLivingMembersUnderItsOwnId, Case) {
    const Who& dead = GetParam();
    release_with_dead(dead);
    plat::step_frame();
    auto& s = gs();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(walking(i), !contains(dead, i)) << "soldier " << i;
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(s.enemy_group_id[i], 2) << "soldier " << i;
    // Each step took its own group's flag: group 2 walked as group 2.
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    const bool group2_lives = !(contains(dead, 4) && contains(dead, 5) && contains(dead, 6));
    if (group2_lives) {
        EXPECT_FALSE(s.enemy_action_parallel[2]);
    }
    for (int i = 1; i <= 6; ++i)
        if (!contains(dead, i)) {
            EXPECT_EQ(facing(i), i <= 3 ? -1 : +1) << "soldier " << i;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Level15Split33Test, Level15Split33ApartEachGroupWalksAsItsLivingMembersUnderItsOwnId, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(dead)));
    });

}  // namespace apart_each_group_walks_as_its_living_members_under_its_own_id

namespace joined_the_six_walk_as_many_as_they_count_over_the_living_slots {

struct Case {
    Who dead;
    Who crazed;  // crazed at the join: a speaker still, not counted in
    int speaker;
    int count;
};
const Case cases[] = {
    {{}, {}, 1, 6},
    {{2}, {}, 1, 5},
    {{1}, {}, 2, 5},
    {{1, 5}, {}, 2, 4},
    {{1, 2, 4, 6}, {}, 3, 2},
    {{}, {1}, 1, 6},
};

class Level15Split33JoinedTheSixWalkAsManyAsTheyCountOverTheLivingSlots : public Level15Split33Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level15Split33JoinedTheSixWalkAsManyAsTheyCountOverTheLivingSlots, Case) {
    const Case& c = GetParam();
    release_with_dead(c.dead);
    plat::step_frame();
    hold_group(6);
    keep_join_books();
    auto& s = gs();
    const Who group1 = {1, 2, 3}, group2 = {4, 5, 6};
    put_in(7, group1, 1);
    put_in(7, group2, 2);
    for (int i : c.crazed) s.enemy_status[i] = Status::Crazy;
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(speaker, c.speaker);
    for (int i : c.crazed) s.enemy_status[i] = Status::Calm;
    // The crazed one came back to himself: the group counts him now.
    groups::count_living(1, c.count);
    groups::walk_on(1);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(walking(i), !contains(c.dead, i)) << "soldier " << i;
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(s.enemy_group_id[i], 1) << "soldier " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level15Split33Test, Level15Split33JoinedTheSixWalkAsManyAsTheyCountOverTheLivingSlots, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(c.dead) + " crazed: " + ::testing::PrintToString(c.crazed)));
    });

}  // namespace joined_the_six_walk_as_many_as_they_count_over_the_living_slots

// A count short of the living walks only the first of the living slots.
TEST_F(Level15Split33Test, JoinedACountShortOfTheLivingWalksTheFirstSlots) {
    release_with_dead({2});
    plat::step_frame();
    hold_group(6);
    keep_join_books();
    auto& s = gs();
    put_in(7, {1, 2, 3}, 1);
    put_in(7, {4, 5, 6}, 2);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    groups::count_living(1, 3);
    groups::walk_on(1);
    plat::step_frame();
    for (int i : {1, 3, 4}) EXPECT_TRUE(walking(i)) << "soldier " << i;
    for (int i : {2, 5, 6}) EXPECT_FALSE(walking(i)) << "soldier " << i;
}

namespace any_crazed_soldier_of_group_two_meets_group_one_once {

class Level15Split33AnyCrazedSoldierOfGroupTwoMeetsGroupOneOnce : public Level15Split33Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level15Split33AnyCrazedSoldierOfGroupTwoMeetsGroupOneOnce, Case) {
    int crazed = GetParam();
    release_with_dead({});
    plat::step_frame();
    hold_group(6);
    auto& s = gs();
    put_in(8, {1, 2, 3}, 1);
    put_in(9, {4, 5, 6}, 2);
    s.enemy[crazed]->x = s.enemy[1]->x + 30;
    s.enemy_room_pos[crazed] = 8;
    s.enemy_status[crazed] = Status::Crazy;
    int battles = 0;
    config().handlers.crazy_battle = [&battles] { ++battles; };
    // The crazed leader takes group 2's room along into group 1's; the
    // meeting alone is looked at here, not the join.
    config().handlers.join = {};
    ASSERT_TRUE(run_until([&] { return battles > 0; }, 500));
    EXPECT_EQ(s.crazy_enemy_group_current_room, 99);
    plat::step_frames(30);
    EXPECT_EQ(battles, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level15Split33Test, Level15Split33AnyCrazedSoldierOfGroupTwoMeetsGroupOneOnce, ::testing::Values(4, 5, 6),
    [](const ::testing::TestParamInfo<int>& info) {
        int crazed = info.param;
        return row_name(info, case_name("crazed: " + std::to_string(crazed)));
    });

}  // namespace any_crazed_soldier_of_group_two_meets_group_one_once

TEST_F(Level15Split33Test, GroupTwoIsWipedOnceAsFourFiveSixWithItsDoorsReleasedByFour) {
    release_with_dead({});
    plat::step_frame();
    hold_group(6);
    record_calls();
    auto& s = gs();
    kill({4, 5});
    plat::step_frames(3);
    EXPECT_EQ(call_count(CallName::TransformTrapToNormalNotWaveEnd), 0);
    kill({6});
    plat::step_frames(5);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {2, 4, 5, 6}}), 1);
    EXPECT_EQ(call_count({CallName::BloodHarvestDoorUnlockerSplitGroup, {4}}), 1);
    EXPECT_EQ(call_count(CallName::BloodHarvestDoorUnlockerSplitGroup), 1);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1}}), 0);
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    // Group 1 walks on apart; group 2 takes no step.
    groups::walk_on(1);
    groups::walk_on(2);
    plat::step_frame();
    EXPECT_TRUE(walking(1));
    EXPECT_TRUE(s.enemy_group_separated);
    for (int i = 4; i <= 6; ++i) EXPECT_FALSE(walking(i)) << "soldier " << i;
    kill({1, 2, 3});
    plat::step_frame();
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1, 1, 2, 3}}), 1);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    // This wave leaves the latch as it stands at its end.
    EXPECT_TRUE(controller()->split_engine().group_wiped(1));
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
}

// The intro left to play: six soldiers of their own strength, and the
// same split state as the skip gives.
TEST_F(Level15Split33Test, TheIntroPlayedEndsInTheSplitStateOfTheSkip) {
    enter();
    start_wave(4);
    auto& s = gs();
    EXPECT_EQ(s.enemy_number, 6);
    const std::array<double, 6> hp = {2500, 2700, 3000, 3200, 3400, 3500};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(s.enemy_healthpointmax[i], hp[static_cast<size_t>(i - 1)]) << "soldier " << i;
        EXPECT_EQ(s.enemy_sprite_name[i], "army_melee");
        EXPECT_EQ(s.enemy_weapon_type[i], WeaponKind::Melee);
        EXPECT_EQ(s.enemy_group_id[i], i <= 3 ? 1 : 2);
    }
    EXPECT_EQ(s.enemy_group_door_opener[2], 4);
    ASSERT_TRUE(run_until([] { return released(); }, 90000)) << wave_stand();
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_alive_in_group[2], 3);
    plat::step_frame();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(walking(i)) << "soldier " << i;
        EXPECT_EQ(facing(i), i <= 3 ? -1 : +1) << "soldier " << i;
    }
}

// The leader's three lines in turn, each for its time, wrapped or not, its
// timer in its slot; the groups set off as the last one goes.
TEST_F(Level15Split33Test, TheIntroSaysItsThreeLinesInTurnAndReleasesTheGroupsAsTheLastGoes) {
    namespace l = level_15_lines::w4;
    struct Heard {
        std::string words;
        double wrap = 0;
        std::vector<int> slots;  // the visitor timers pending as it is shown
        double ms = -1;
    };
    const Heard want[] = {{l::kCountingOnYou, 240, {1}, 4500}, {l::kMoveOut, 0, {3}, 3500},
                          {l::kWreckItAll, 240, {1}, 5500}};
    enter();
    start_wave(4);
    auto& s = gs();
    std::vector<Heard> heard;
    double since = 0, gone_at = -1;
    ASSERT_TRUE(run_until(
        [&] {
            const std::string words = said(1);
            const std::string shown = heard.empty() || heard.back().ms >= 0 ? "" : heard.back().words;
            if (words != shown) {
                if (!shown.empty()) {
                    heard.back().ms = plat::now_ms() - since;
                    gone_at = plat::now_ms();
                }
                if (!words.empty()) {
                    Heard h{words, s.enemy_text[1]->wrap_width, {}};
                    for (int k = 1; k <= 6; ++k)
                        if (plat::timer_pending(s.enemy_timer[k])) h.slots.push_back(k);
                    heard.push_back(h);
                    since = plat::now_ms();
                }
            }
            return released();
        },
        120000))
        << wave_stand();
    // Released in the frame the last line went.
    EXPECT_EQ(plat::now_ms(), gone_at);
    ASSERT_EQ(heard.size(), std::size(want));
    for (size_t k = 0; k < heard.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        EXPECT_EQ(heard[k].words, want[k].words);
        EXPECT_EQ(heard[k].wrap, want[k].wrap);
        EXPECT_EQ(heard[k].slots, want[k].slots);
        EXPECT_NEAR(heard[k].ms, want[k].ms, plat::kFrameMs);
    }
}

// Both groups still in room 3, where they part (no join there): each group
// meets its trap, group 1 first. With group 1 wiped and group 2 come to
// its room, nobody speaks for a join and a fallen trap goes to group 2.
TEST_F(Level15Split33Test, GroupsSharingARoomMeetItsTrapApartAndAWipedGroupOneHasNoJoin) {
    release_with_dead({});
    hold_group(6);
    keep_join_books();
    auto& s = gs();
    build_trap(1, 3, "death_spike");
    std::vector<int> met;
    for (int g = 1; g <= 2; ++g)
        config().handlers.by_side[static_cast<size_t>(g)].trap_triggered = [&met, g](int, int) { met.push_back(g); };
    plat::step_frame();
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(met, (Who{1, 2}));
    for (int i = 1; i <= 6; ++i) s.enemy_status[i] = Status::Attrctd;
    record_calls();
    kill({1, 2, 3});
    plat::step_frames(3);
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {1, 1, 2, 3}}), 1);
    EXPECT_EQ(call_count(CallName::BloodHarvestDoorUnlockerSplitGroup), 0);
    // Both groups' rooms at 7 now: the wiped group keeps its room.
    build_trap(2, 7, "death_spike");
    put_in(7, {1, 2, 3}, 1);
    put_in(7, {4, 5, 6}, 2);
    int concluded = 0;
    config().handlers.by_side[2].trap_conclusion = [&concluded] { ++concluded; };
    s.trap_currentHP[2] = 0.0;
    plat::step_frames(2);
    EXPECT_TRUE(s.group_joinnable);
    EXPECT_EQ(speaker, 0);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(concluded, 1);
}

TEST_F(Level15Split33Test, TheSkipStandsGroupOneInALineAndGroupTwoAtTheThirdsPlace) {
    release_with_dead({});
    auto& s = gs();
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2, W / 2.2, W / 2.2};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i - 1)]) << "soldier " << i;
        EXPECT_DOUBLE_EQ(s.enemy[i]->y, H / 1.11) << "soldier " << i;
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1) << "soldier " << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << "soldier " << i;
    }
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
}

TEST_F(Level15Split33Test, TheSixSoldiersValues) {
    const SplitWaveConfig c = controller()->split_wave(4);
    EXPECT_EQ(c.n(), 6);
    EXPECT_EQ(c.form, Form::split_3_3);
    EXPECT_EQ(split_groups(c.form).members()[1], (Who{1, 2, 3}));
    EXPECT_EQ(split_groups(c.form).members()[2], (Who{4, 5, 6}));
    EXPECT_TRUE(c.casters.empty());
    EXPECT_EQ(c.crazy_polled, (Who{4, 5, 6}));
    EXPECT_EQ(c.joined_movement, MovementRule::by_alive_count);
    EXPECT_EQ(c.wipe_latch, WipeLatch::kept_for_level);
    EXPECT_EQ(c.join_speaker, JoinSpeaker::anyone);
    EXPECT_EQ(c.magic_latch, MagicLatch::kept);
    EXPECT_EQ(c.scan_limit, 15);
    for (const WaveHandlers& side : c.handlers.by_side) EXPECT_TRUE(side.monster_battle);
    // Six different last words.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(c.last_words[i].empty());
        for (size_t j = 0; j < i; ++j) EXPECT_NE(c.last_words[i], c.last_words[j]);
    }
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2, W / 2.2, W / 2.2};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(c.skip[i].x, x[i]);
        EXPECT_EQ(c.skip[i].facing, i < 3 ? -1 : +1);
    }
    // Another wave of the family: its own casters and a wipe latch reset,
    // the rest the same.
    const SplitWaveConfig other = controller_split_3_3(c.last_words, {1, 4}, WipeLatch::resets_each_wave);
    EXPECT_EQ(other.casters, (Who{1, 4}));
    EXPECT_EQ(other.wipe_latch, WipeLatch::resets_each_wave);
    EXPECT_EQ(other.form, c.form);
    EXPECT_EQ(other.crazy_polled, c.crazy_polled);
    EXPECT_EQ(other.join_speaker, JoinSpeaker::anyone);
}

}  // namespace
}  // namespace castle::testing
