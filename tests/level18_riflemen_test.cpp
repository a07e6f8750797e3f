// Level 18's four as one group (the riflemen of wave 1, the blades once
// joined): their places, speaker and times at a trap by who lives, at a
// blood harvest, at an amulet, the conclusions by losses and the wave's
// first exchange, and the monster's conclusion told by the count or by the
// fight's own kill.
#include <algorithm>

#include "tests/support/level18_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level18_riflemen_test {

using Who = std::vector<int>;
const auto& kW1 = level_18_lines::w1::kLines;
const auto& kW2 = level_18_lines::w2::kLines;
constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kShow = CallName::CreateTrap;
constexpr CallName kWork = CallName::CreateTrapRoom;

class Level18RiflemenTest : public Level18Test {
protected:
    static bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }
    static Who living_among(const Who& dead) {
        Who v;
        for (int i = 1; i <= 4; ++i)
            if (!contains(dead, i)) v.push_back(i);
        return v;
    }
    // Wave 1 released by a skip, the group held where it stood, the dead
    // fallen.
    void riflemen_with_dead(const Who& dead) {
        release_by_skip(1);
        plat::step_frame();
        hold_group(4);
        kill(dead);
        plat::step_frame();
    }
    // The same, the living standing in room 7 facing left; who they are.
    Who riflemen_in_room_7(const Who& dead) {
        riflemen_with_dead(dead);
        const Who alive = living_among(dead);
        put_in(7, alive, 1);
        for (int i : alive) set_facing(i, -1);
        return alive;
    }
};

// Every living combination at a first trap, walking left: the far members
// (the lower ones) end on the trap's left edge facing back, the near ones on
// its right; the lowest speaks; with four, visitors 2 and 4 step in from 20
// units out before the room works. A lone survivor says nothing.
namespace at_a_first_trap_by_who_lives {

const Who cases[] = {{},        {1},       {2},       {3},       {4},       {1, 2},    {1, 3},   {1, 4},
                     {2, 3},    {2, 4},    {3, 4},    {2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}};

class Level18RiflemenAtAFirstTrapByWhoLives : public Level18RiflemenTest, public ::testing::WithParamInterface<Who> {};

TEST_P(Level18RiflemenAtAFirstTrapByWhoLives, Case) {
    const Who& dead = GetParam();
    const Who alive = riflemen_in_room_7(dead);
    auto& s = gs();
    record_calls();
    build_trap(1, 7, "death_spike");
    const auto edges = s.trap[1].image->bounds();
    plat::step_frame();
    for (int i : alive) EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], static_cast<int>(alive.size()));
    ASSERT_TRUE(run_until([&] { return call_time(kDoor) >= 0; }, 15000));
    const double door = plat::now_ms();
    const bool lone = alive.size() == 1;
    EXPECT_EQ(said(alive[0]), lone ? "" : kW1.joined_trap.say.text);
    ASSERT_TRUE(run_until(
        [&] {
            for (int i : alive)
                if (s.enemy[i]->sequence() != "attack") return false;
            return true;
        },
        10000));
    EXPECT_NEAR(call_time(kShow) - door, lone ? 1000 : 3500, 40);
    EXPECT_NEAR(call_time(kWork) - door, lone ? 2000 : alive.size() == 4 ? 4900 : 4500, 40);
    EXPECT_EQ(call_count({kDoor, {1}}), 1);
    const size_t far = lone ? 0 : alive.size() == 2 ? 1 : 2;
    for (size_t k = 0; k < alive.size(); ++k) {
        const int i = alive[k];
        const bool on_far = k < far;
        EXPECT_NEAR(s.enemy[i]->x, on_far ? edges.xMin : edges.xMax, 0.5) << i;
        EXPECT_EQ(facing(i), on_far ? +1 : -1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18RiflemenTest, Level18RiflemenAtAFirstTrapByWhoLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(dead)));
    });

}  // namespace at_a_first_trap_by_who_lives

// At a blood harvest the first sight is said (by the lowest for a group,
// wrapped; by a lone survivor on one line), then the door shuts and they
// strike, a group with its room working, a lone survivor without; later
// harvests go at once and silently: the four's far men, still crossing as
// the strike comes at the last one's arrival, turn and stand by (the second
// steps in no more).
namespace at_a_blood_harvest_by_who_lives_and_whether_one_was_met {

struct Case {
    Who dead;
    bool met_before;
    const char* line;
    double door_ms;  // from the last arrival
    int rooms_working;
    Who stands_by = {};
};
const Case cases[] = {{{}, false, kW1.joined_harvest.say.text, 3500, 1},
                      {{}, true, nullptr, 0, 1, {1, 2}},
                      {{1, 2}, false, kW1.joined_harvest.say.text, 3500, 1},
                      {{1, 2, 4}, false, kW1.joined_harvest_lone.say.text, 3500, 0},
                      {{1, 2, 4}, true, nullptr, 0, 0}};

class Level18RiflemenAtABloodHarvestByWhoLivesAndWhetherOneWasMet : public Level18RiflemenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18RiflemenAtABloodHarvestByWhoLivesAndWhetherOneWasMet, Case) {
    const Case& c = GetParam();
    const Who alive = riflemen_in_room_7(c.dead);
    auto& s = gs();
    s.trap_triggered[10] = c.met_before;
    record_calls();
    build_trap(1, 7, "blood_harvest");
    const double last = alive.back();
    ASSERT_TRUE(run_until([&] { return call_count({CallName::ApproachArrived, {last}}) > 0; }, 15000));
    const double arrived = plat::now_ms();
    EXPECT_EQ(said(alive[0]), c.line ? c.line : "");
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 10000));
    EXPECT_NEAR(call_time(kDoor) - arrived, c.door_ms, 40);
    run_ms(1000);
    EXPECT_EQ(call_count(kShow), 0);
    EXPECT_EQ(call_count(kWork), c.rooms_working);
    EXPECT_TRUE(s.trap_triggered[10]);
    ASSERT_TRUE(run_until(
        [&] { return std::none_of(alive.begin(), alive.end(), [&](int i) { return plat::being_moved(s.enemy[i]); }); },
        10000));
    for (int i : alive) {
        const bool by = std::find(c.stands_by.begin(), c.stands_by.end(), i) != c.stands_by.end();
        EXPECT_EQ(s.enemy[i]->sequence(), by ? "standby" : "attack") << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18RiflemenTest, Level18RiflemenAtABloodHarvestByWhoLivesAndWhetherOneWasMet, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + (c.met_before ? " again" : " first")));
    });

}  // namespace at_a_blood_harvest_by_who_lives_and_whether_one_was_met

// The amulet of four, as the family gives it: 600 to 660 walking left, the
// call-out while the amulets stand, the step-ins and the blows; with one
// amulet fallen a silent second instead; a lone survivor never speaks.
namespace at_an_amulet_the_four_take_their_places_and_call_out_while_the_amulets_stand {

struct Case {
    Who dead;
    bool fallen;
    double attack_ms;  // from the last arrival
};
const Case cases[] = {{{}, false, 3900}, {{}, true, 1400}, {{1, 2, 3}, false, 0}};

class Level18RiflemenAtAnAmuletTheFourTakeTheirPlacesAndCallOutWhileTheAmuletsStand : public Level18RiflemenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18RiflemenAtAnAmuletTheFourTakeTheirPlacesAndCallOutWhileTheAmuletsStand, Case) {
    const Case& c = GetParam();
    const Who alive = riflemen_in_room_7(c.dead);
    auto& s = gs();
    for (int i : alive) s.enemy[i]->x = 630 + i;
    if (c.fallen) s.amulet_bounds_cleared[2] = true;
    record_calls();
    controller()->config(1).handlers.amulet(600, 660);
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], static_cast<int>(alive.size()));
    const int last = alive.back();
    ASSERT_TRUE(run_until([&] { return call_count({CallName::ApproachArrived, {double(last)}}) > 0; }, 10000));
    const double arrived = plat::now_ms();
    if (alive.size() == 4) {
        EXPECT_NEAR(s.enemy[4]->x, 680, 0.5);
        EXPECT_EQ(facing(4), -1);
    }
    EXPECT_EQ(said(alive[0]), c.fallen || alive.size() == 1 ? "" : kW1.joined_amulet.say.text);
    double far_2 = 1e9;
    ASSERT_TRUE(run_until(
        [&] {
            if (s.enemy[2]) far_2 = std::min(far_2, s.enemy[2]->x);
            return s.enemy[last]->sequence() == "attack";
        },
        10000));
    EXPECT_NEAR(plat::now_ms() - arrived, c.attack_ms, 60);
    if (alive.size() == 4) {
        EXPECT_NEAR(far_2, 580, 0.5) << "visitor 2 stood 20 beyond the far edge";
        EXPECT_NEAR(s.enemy[1]->x, 600, 0.5);
        EXPECT_NEAR(s.enemy[3]->x, 660, 0.5);
        EXPECT_NEAR(s.enemy[2]->x, 600, 0.5);
        EXPECT_NEAR(s.enemy[4]->x, 660, 0.5);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(facing(i), i <= 2 ? +1 : -1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18RiflemenTest, Level18RiflemenAtAnAmuletTheFourTakeTheirPlacesAndCallOutWhileTheAmuletsStand, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead) + (c.fallen ? " one fallen" : "")));
    });

}  // namespace at_an_amulet_the_four_take_their_places_and_call_out_while_the_amulets_stand

// After a trap: no losses, on at once without a word; losses, a line of the
// second speaker at the wave's first exchange, of the first later, of the
// survivor alone; then "Calm" and on.
namespace trap_conclusions_by_losses_and_the_first_exchange {

struct Case {
    Who dead_before, dead_during;
    bool exchanged;  // the wave's first exchange is over
    int speaker;     // 0: no line
    const char* line;
};
const Case cases[] = {
    {{}, {}, false, 0, nullptr},
    {{2}, {}, false, 0, nullptr},
    {{}, {1}, false, 3, kW1.joined_pair_first_2.say.text},
    {{}, {1}, true, 2, kW1.joined_pair_later_1.say.text},
    {{1, 2}, {3}, false, 4, kW1.joined_lone_first.say.text},
    {{1, 2}, {3}, true, 4, kW1.joined_lone_later.say.text},
};

class Level18RiflemenTrapConclusionsByLossesAndTheFirstExchange : public Level18RiflemenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18RiflemenTrapConclusionsByLossesAndTheFirstExchange, Case) {
    const Case& c = GetParam();
    riflemen_with_dead(c.dead_before);
    auto& s = gs();
    const Who alive = living_among(c.dead_before);
    put_in(7, alive, 1);
    groups::remember_count(1, static_cast<int>(alive.size()));
    kill(c.dead_during);
    plat::step_frame();
    groups::mark_first_trap_talk(1, c.exchanged);
    for (int i = 1; i <= 4; ++i)
        if (!is_dead(i)) s.enemy_status[i] = Status::Attrctd;
    tell(News::trap_fallen, 1);
    plat::step_frame();
    if (!c.speaker) {
        for (int i = 1; i <= 4; ++i) {
            if (!is_dead(i)) {
                EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
                EXPECT_TRUE(said(i).empty()) << i;
            }
        }
        EXPECT_TRUE(s.had_first_trap_talk[1]);
        return;
    }
    EXPECT_EQ(said(c.speaker), c.line);
    const double from = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return said(c.speaker).empty(); }, 5000));
    EXPECT_NEAR(plat::now_ms() - from, 3500, 40);
    run_ms(100);
    for (int i = 1; i <= 4; ++i) {
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
        }
    }
    EXPECT_TRUE(s.had_first_trap_talk[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Level18RiflemenTest, Level18RiflemenTrapConclusionsByLossesAndTheFirstExchange, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead_before) + " then " +
                 ::testing::PrintToString(c.dead_during) + (c.exchanged ? " later" : " first")));
    });

}  // namespace trap_conclusions_by_losses_and_the_first_exchange

// After an amulet: no losses, eased and on at once; the wave's first loss
// at an amulet is the second speaker's (and counts as the first trap
// exchange too), a later one the first speaker's, a lone survivor's its own.
namespace amulet_conclusions_by_losses_and_the_first_loss_at_an_amulet {

struct Case {
    Who dead_during;
    bool lost_before;  // an amulet has killed in this wave already
    int speaker;       // 0: no line
    const char* line;
};
const Case cases[] = {
    {{}, false, 0, nullptr},
    {{1}, false, 3, kW1.joined_amulet_pair_2.say.text},
    {{1}, true, 2, kW1.joined_amulet_later.say.text},
    {{1, 2, 3}, false, 4, kW1.joined_amulet_lone.say.text},
};

class Level18RiflemenAmuletConclusionsByLossesAndTheFirstLossAtAnAmulet : public Level18RiflemenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18RiflemenAmuletConclusionsByLossesAndTheFirstLossAtAnAmulet, Case) {
    const Case& c = GetParam();
    riflemen_with_dead({});
    auto& s = gs();
    put_in(7, {1, 2, 3, 4}, 1);
    groups::remember_count(1, 4);
    kill(c.dead_during);
    plat::step_frame();
    s.killed_in_amulet = c.lost_before;
    for (int i = 1; i <= 4; ++i)
        if (!is_dead(i)) s.enemy_status[i] = Status::Attrctd;
    tell(News::amulet_broken, 1);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::amulet_broken, 1));
    if (!c.speaker) {
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
        EXPECT_FALSE(s.had_first_trap_talk[1]);
        return;
    }
    EXPECT_EQ(said(c.speaker), c.line);
    const bool first_loss = c.dead_during.size() < 3 && !c.lost_before;
    ASSERT_TRUE(run_until([&] { return has_status(c.speaker, Status::Calm); }, 5000));
    EXPECT_EQ(s.had_first_trap_talk[1], first_loss);
    EXPECT_EQ(s.killed_in_amulet, first_loss || c.lost_before);
}

INSTANTIATE_TEST_SUITE_P(
    Level18RiflemenTest, Level18RiflemenAmuletConclusionsByLossesAndTheFirstLossAtAnAmulet, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead_during) + (c.lost_before ? " again" : " first")));
    });

}  // namespace amulet_conclusions_by_losses_and_the_first_loss_at_an_amulet

// The monster meets the riflemen: all of them panic and cry out, the
// leader keeps what it was doing while the others gather at him, and the
// group's count is kept for the conclusion.
TEST_F(Level18RiflemenTest, TheMonstersMeetingPanicsTheFourTheLeaderKeepingHisStep) {
    riflemen_with_dead({2});
    auto& s = gs();
    put_in(7, {1, 3, 4}, 1);
    for (int i : {1, 3, 4}) poses().show(i, Seq::Walk);
    s.enemy[3]->x = s.enemy[1]->x - 60;
    s.enemy[4]->x = s.enemy[1]->x + 60;
    monster_beside(1);
    monster_battle_of(*scenario(), 1, 0);
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], 3);
    for (int i : {1, 3, 4}) {
        EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
        EXPECT_EQ(said(i), kW1.monster_cries[static_cast<size_t>(i - 1)].say.text) << i;
    }
    EXPECT_EQ(s.enemy[1]->sequence(), "walk");
    EXPECT_TRUE(s.monster_exclamation_mark);
    run_ms(1500);
    for (int i : {1, 3, 4}) EXPECT_TRUE(said(i).empty()) << i;
    EXPECT_FALSE(s.monster_exclamation_mark);
    for (int i : {3, 4}) EXPECT_LT(std::abs(s.enemy[i]->x - s.enemy[1]->x), 60) << i;
}

// The monster's conclusion: the riflemen tell their losses by the count
// kept when the fight began, the joined blades by the fight's own kill,
// which each fight's start clears.
namespace the_monsters_conclusion_by_the_count_or_by_the_kill {

struct Case {
    int wave;
    bool count_dropped, killed_by_monster;
    const char* line;  // the second speaker's
};
const Case cases[] = {
    {1, false, true, kW1.joined_monster_relief.say.text},
    {1, true, false, kW1.joined_monster_fallen_2.say.text},
    {2, true, false, kW2.joined_monster_relief.say.text},
    {2, false, true, kW2.joined_monster_fallen_2.say.text},
};

class Level18RiflemenTheMonstersConclusionByTheCountOrByTheKill : public Level18RiflemenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18RiflemenTheMonstersConclusionByTheCountOrByTheKill, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    plat::step_frame();
    hold_group(4);
    auto& s = gs();
    if (c.wave == 2) {
        groups::walk_as_one();
        for (int i = 1; i <= 4; ++i) groups::assign(i, 1);
        groups::count_living(1, 4);
        groups::count_living(2, 0);
    }
    put_in(7, {1, 2, 3, 4}, 1);
    monster_beside(1);
    // The fight begins: the kill of an earlier fight is forgotten.
    s.enemy_killed_by_monster = true;
    monster_battle_of(*scenario(), c.wave, 0);
    EXPECT_FALSE(s.enemy_killed_by_monster);
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], 4);
    run_ms(2000);
    if (c.count_dropped) groups::count_living(1, 3);
    s.enemy_killed_by_monster = c.killed_by_monster;
    tell(News::battle_ended, 1);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::battle_ended, 1));
    EXPECT_EQ(said(2), c.line);
    const double from = plat::now_ms();
    ASSERT_TRUE(run_until(
        [&] {
            for (int i = 1; i <= 4; ++i)
                if (!has_status(i, Status::Calm)) return false;
            return true;
        },
        5000));
    EXPECT_NEAR(plat::now_ms() - from, 3500, 40);
    EXPECT_TRUE(s.enemy_action_parallel[1] || plat::tween_running(s.enemy_transition[1]));
}

INSTANTIATE_TEST_SUITE_P(
    Level18RiflemenTest, Level18RiflemenTheMonstersConclusionByTheCountOrByTheKill, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + (c.count_dropped ? " count dropped" : "") +
                 (c.killed_by_monster ? " monster killed" : "")));
    });

}  // namespace the_monsters_conclusion_by_the_count_or_by_the_kill

}  // namespace
}  // namespace castle::testing
