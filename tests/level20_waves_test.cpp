// Level 20's first three waves: the six soldiers and the soldiers with
// priests in three and three, the big wave of four. Who comes and how
// strong, every visitor's last words, the skip and the played intro's hand-
// over, the wipe and magic latches from one wave to the next, the split
// waves' meetings (a waiting group released, the crazed counted in at the
// join), and the waves played headless by taps.
#include <algorithm>

#include "levels/level_20/level_20_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level20_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level20_waves_test {

using Who = std::vector<int>;
namespace lines = level_20_lines;
constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level20WavesTest : public Level20Test {
protected:
    static const std::array<const char*, 6>& last_words(int wave) {
        static const std::array<const char*, 6> w2 = {lines::w2::kLastWords[0], lines::w2::kLastWords[1],
                                                      lines::w2::kLastWords[2], lines::w2::kLastWords[3], "", ""};
        return wave == 1 ? lines::w1::kLastWords : wave == 3 ? lines::w3::kLastWords : w2;
    }
    // After a wave's result: its Continue, the start button, the intro
    // skipped; the next wave's visitors stand in room 3.
    void next_wave_by_skip() {
        next_wave();
        start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    }
    int wipes_of(int g) const {
        return g == 1 ? call_count({CallName::TransformTrapToNormalNotWaveEnd, {1, 1, 2, 3}})
                      : call_count({CallName::TransformTrapToNormalNotWaveEnd, {2, 4, 5, 6}});
    }
    static bool group_dead(int g) {
        for (int i = g == 1 ? 1 : 4; i <= (g == 1 ? 3 : 6); ++i)
            if (!is_dead(i)) return false;
        return true;
    }
    // The wave played from the build phase to its end by taps: the intro
    // skipped, the magic panel opened, wrath on whoever `target` names
    // (0: nobody) whenever the window is open. What the wave saw.
    struct Played {
        bool won = false;
        bool wiped_apart = false;  // a group all dead while the other lived apart
        bool joined = false;
        double spent = 0;
    };
    template <class Target>
    Played play(int n, Target target) {
        auto& s = gs();
        Played p;
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        double next_cast = 0;
        play_skipped(900000, [&] {
            if (n == 6 && s.enemy_number > 0) {
                if (!s.enemy_group_separated) p.joined = true;
                if (s.enemy_group_separated && group_dead(1) != group_dead(2)) p.wiped_apart = true;
            }
            const int i = target();
            if (i && lib->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                p.spent += cast_wrath_on(i);
            }
        });
        p.won = s.game_state == Phase::WaveResult;
        return p;
    }
    // The wave's end as the player sees it: all dead and gone, paid for.
    static void expect_won(int n, double gold_before, double blood_before, double spent) {
        auto& s = gs();
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GT(s.gold, gold_before);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood_before - spent));
    }
    static int weakest_of(const Who& who) {
        int w = 0;
        for (int i : who)
            if (!is_dead(i) && (!w || gs().enemy_currentHP[i].value_or(0) < gs().enemy_currentHP[w].value_or(0)))
                w = i;
        return w;
    }
    void arm_the_castle() {
        enter_and_place_amulets(4, 7, 12);
        gs().gold = 9000;
        gs().magic_blood = 999;
        gs().skull = 999;
        build(kDeathSpike, 13);
        build(kDeathSpike, 14);
        summon(kHeadless, 15);
        gs().magic_blood = 999;
    }
};

// ---------------------------------------------------------------- who comes

namespace each_wave_brings_its_visitors_in_their_groups {

const std::string melee = "army_melee_lv2", priest = "priest_lv2", ranged = "army_ranged_lv2";
struct Case {
    int wave;
    std::vector<std::string> kinds;
    std::vector<int> groups;
    std::vector<int> casters;
};
const Case cases[] = {
    {1, {melee, melee, melee, melee, melee, melee}, {1, 1, 1, 2, 2, 2}, {}},
    {2, {ranged, ranged, ranged, ranged}, {1, 1, 1, 1}, {}},
    {3, {melee, melee, priest, melee, melee, priest}, {1, 1, 1, 2, 2, 2}, {3, 6}},
};

class Level20WavesEachWaveBringsItsVisitorsInTheirGroups : public Level20WavesTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level20WavesEachWaveBringsItsVisitorsInTheirGroups, Case) {
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(wave_code_ready(20, k)) << "wave " << k;
    const Case& c = GetParam();
    enter();
    start_wave(c.wave);
    auto& s = gs();
    const int n = static_cast<int>(c.kinds.size());
    EXPECT_EQ(s.scenario, wave_scenario(c.wave));
    EXPECT_EQ(s.enemy_number, n);
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        EXPECT_EQ(s.enemy_sprite_name[i], c.kinds[k]) << i;
        EXPECT_EQ(s.enemy_group_id[i], c.groups[k]) << i;
        EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
        EXPECT_EQ(s.enemy_weapon_type[i], c.kinds[k] == ranged ? WeaponKind::Ranged : WeaponKind::Melee) << i;
        EXPECT_EQ(s.enemy_gold[i], 400) << i;
        const bool caster = std::count(c.casters.begin(), c.casters.end(), i) > 0;
        EXPECT_EQ(s.enemy_magicpointmax[i].value_or(0) > 0, caster) << i;
        // The priests heal.
        if (caster) {
            EXPECT_EQ(s.enemy_skill_type_num[i], 4) << i;
        }
    }
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], n == 6 ? 3 : 4);
    if (n == 6) {
        EXPECT_EQ(s.enemy_group_door_opener[2], 4);
        EXPECT_EQ(s.enemy_alive_in_group[2], 3);
    }
    // Nobody walks before the hand-over.
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Level20WavesTest, Level20WavesEachWaveBringsItsVisitorsInTheirGroups, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave)));
    });

}  // namespace each_wave_brings_its_visitors_in_their_groups

// Each visitor that falls says his own last words, group 2's apart too.
namespace every_visitor_falls_with_his_own_last_words {

class Level20WavesEveryVisitorFallsWithHisOwnLastWords : public Level20WavesTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Level20WavesEveryVisitorFallsWithHisOwnLastWords, Case) {
    const int wave = std::get<0>(GetParam());
    const int n = n_of(wave);
    // All but the last in one run, the last alone in another (the wave
    // ends with him).
    const Who dead = std::get<1>(GetParam()) ? Who{n} : Who{};
    release_by_skip(wave);
    const Who who = dead.empty() ? [n] {
        Who w;
        for (int i = 1; i < n; ++i) w.push_back(i);
        return w;
    }()
                                 : dead;
    kill(who);
    plat::step_frame();
    for (int i : who) {
        EXPECT_EQ(gs().enemy_status[i], Status::Dead) << i;
        EXPECT_EQ(said(i), last_words(wave)[static_cast<size_t>(i - 1)]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Level20WavesTest, Level20WavesEveryVisitorFallsWithHisOwnLastWords,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? ", the last" : ", all but the last")));
                         });

}  // namespace every_visitor_falls_with_his_own_last_words

// ---------------------------------------------------------------- the hand-over

// The skip stands group 1 in a line facing left and group 2 at the third's
// place facing right; in wave 3 the priests' magic bars show with the
// health bars. The four of wave 2 stand two and two.
namespace the_skip_places_each_waves_visitors_and_shows_the_priests_magic {

class Level20WavesTheSkipPlacesEachWavesVisitorsAndShowsThePriestsMagic : public Level20WavesTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level20WavesTheSkipPlacesEachWavesVisitorsAndShowsThePriestsMagic, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    const int n = n_of(wave);
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2, W / 2.2, W / 2.2};
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[k]) << i;
        EXPECT_DOUBLE_EQ(s.enemy[i]->y, H / 1.11) << i;
        const int face = n == 6 ? (i <= 3 ? -1 : +1) : (i <= 2 ? -1 : +1);
        EXPECT_EQ(facing(i), face) << i;
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1) << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
        const bool priest = wave == 3 && (i == 3 || i == 6);
        EXPECT_EQ(s.enemy_magicbar[i] && s.enemy_magicbar[i]->alpha == 1, priest) << i;
    }
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    if (n == 6) {
        EXPECT_TRUE(s.enemy_group_separated);
        EXPECT_EQ(s.enemy_group_current_room[2], 3);
    }
    EXPECT_FALSE(s.skip_button);
}

INSTANTIATE_TEST_SUITE_P(
    Level20WavesTest, Level20WavesTheSkipPlacesEachWavesVisitorsAndShowsThePriestsMagic, ::testing::Values(1, 2, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_skip_places_each_waves_visitors_and_shows_the_priests_magic

// The intro left to play hands over as the skip does, and a trap in room 3
// is met only once the groups stand there.
namespace the_played_intro_hands_over_as_the_skip_and_room_three_waits_for_it {

class Level20WavesThePlayedIntroHandsOverAsTheSkipAndRoomThreeWaitsForIt : public Level20WavesTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level20WavesThePlayedIntroHandsOverAsTheSkipAndRoomThreeWaitsForIt, Case) {
    int wave = GetParam();
    enter();
    build_trap(1, 3, "death_spike");
    start_wave(wave);
    auto& s = gs();
    const int n = n_of(wave);
    bool met_early = false;
    ASSERT_TRUE(run_until([&] {
        if (!released()) {
            for (int i = 1; i <= n; ++i)
                if (s.enemy_status[i] != Status::Calm) met_early = true;
        }
        return released();
    }, 90000)) << stand(n);
    EXPECT_FALSE(met_early);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_separated, n == 6);
    if (n == 6) {
        EXPECT_EQ(s.enemy_group_current_room[2], 3);
        EXPECT_EQ(s.enemy_alive_in_group[1], 3);
        EXPECT_EQ(s.enemy_alive_in_group[2], 3);
    }
    // Room 3's trap is met once they stand in it.
    ASSERT_TRUE(run_until([&] { return !has_status(1, Status::Calm); }, 3000)) << stand(n);
}

INSTANTIATE_TEST_SUITE_P(
    Level20WavesTest, Level20WavesThePlayedIntroHandsOverAsTheSkipAndRoomThreeWaitsForIt, ::testing::Values(1, 2, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_played_intro_hands_over_as_the_skip_and_room_three_waits_for_it

// ---------------------------------------------------------------- across the waves

// Each split wave's end lets both groups be wiped again in the next: group
// 2 wiped apart in wave 1 and again in wave 3, group 1 at wave 1's end.
TEST_F(Level20WavesTest, TheWipeLatchIsFreshForEachSplitWave) {
    release_by_skip(1);
    record_calls();
    auto& s = gs();
    kill({4, 5, 6});
    plat::step_frames(3);
    EXPECT_EQ(wipes_of(2), 1);
    EXPECT_EQ(call_count({CallName::BloodHarvestDoorUnlockerSplitGroup, {4}}), 1);
    kill({1, 2, 3});
    plat::step_frames(3);
    EXPECT_EQ(wipes_of(1), 1);
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_FALSE(controller()->split_engine().group_wiped(1));
    EXPECT_FALSE(controller()->split_engine().group_wiped(2));
    run_ms(3000);
    next_wave();
    // Wave 2 passed over: wave 3 next.
    s.wave_number = 2;
    start();
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    ASSERT_EQ(s.scenario, ScenarioName::Wave3);
    kill({4, 5, 6});
    plat::step_frames(3);
    EXPECT_EQ(wipes_of(2), 2);
    EXPECT_EQ(call_count({CallName::BloodHarvestDoorUnlockerSplitGroup, {4}}), 2);
}

// The magic latch is the level's: set by wave 1's first attack, it is not
// cleared by wave 1's end nor wave 2's, so wave 2's first attack keeps the
// tap blockers.
TEST_F(Level20WavesTest, TheMagicLatchSetInWaveOneHoldsThroughWaveTwo) {
    release_by_skip(1);
    auto& s = gs();
    plat::step_frame();
    hold_group(6);
    s.enemy_tap_blocker[2] = true;
    poses().show_still(1, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(controller()->magic_attack_latch());
    EXPECT_FALSE(s.enemy_tap_blocker[2]);
    kill({1, 2, 3, 4, 5, 6});
    plat::step_frames(3);
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    run_ms(3000);
    next_wave_by_skip();
    ASSERT_EQ(s.scenario, ScenarioName::Wave2);
    EXPECT_TRUE(controller()->magic_attack_latch());
    plat::step_frame();
    hold_group(4);
    s.enemy_tap_blocker[2] = true;
    poses().show_still(3, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(s.enemy_tap_blocker[2]);
    EXPECT_TRUE(controller()->magic_attack_latch());
}

// ---------------------------------------------------------------- the split waves' meetings

// The join counts group 2's living into group 1, a crazed one too, and
// leaves group 2's flag down; the talk over, they walk on as one.
namespace the_join_counts_in_group_twos_living_the_crazed_too {

struct Case {
    int wave;
    Who dead, crazed;
    int count;
};
const Case cases[] = {
    {1, {}, {}, 6}, {1, {5}, {}, 5}, {1, {}, {4}, 6}, {3, {1, 6}, {5}, 4}, {3, {4, 5, 6}, {}, 3},
};

class Level20WavesTheJoinCountsInGroupTwosLivingTheCrazedToo : public Level20WavesTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level20WavesTheJoinCountsInGroupTwosLivingTheCrazedToo, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    auto& s = gs();
    kill(c.dead);
    plat::step_frame();
    hold_group(6);
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5, 6}, 2);
    for (int i : c.crazed) s.enemy_status[i] = Status::Crazy;
    s.crazy_enemy_group_current_room = -10;
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated) << stand(6);
    EXPECT_EQ(s.enemy_alive_in_group[1], c.count);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(s.enemy_group_id[i], 1) << i;
    // The talk over, the group walks on together.
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(3); }, 20000)) << stand(6);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Level20WavesTest, Level20WavesTheJoinCountsInGroupTwosLivingTheCrazedToo, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + ::testing::PrintToString(c.dead) + " crazed " +
                 ::testing::PrintToString(c.crazed)));
    });

}  // namespace the_join_counts_in_group_twos_living_the_crazed_too

// The big wave's fight over before its cries are: the conclusion's line
// stands its own 3500 ms, whatever cry its speaker's slot held.
TEST_F(Level20WavesTest, AFightsEndSoonerThanItsCriesKeepsItsLineForItsTime) {
    release_by_skip(2);
    auto& s = gs();
    plat::step_frame();
    put_in(9, {1, 2, 3, 4}, 1);
    for (int i = 1; i <= 4; ++i) s.enemy_status[i] = Status::Calm;
    handlers_of(*scenario(), 2).monster_battle();
    ASSERT_EQ(said(1), lines::w2::kMonsterCries[0]);
    run_ms(1200);
    groups::fight_ends(1);
    tell(News::battle_ended, 1);
    int speaker = 0;
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 4 && !speaker; ++i)
            if (said(i) == lines::w2::kStillStanding) speaker = i;
        return speaker != 0;
    }, 2000)) << stand(4);
    const double from = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return said(speaker) != lines::w2::kStillStanding; }, 6000));
    EXPECT_NEAR(plat::now_ms() - from, 3500, 40);
}

// Group 2 fights the monster apart and the groups join before it ends: the
// fight's end is the joined group's, which walks on together, nobody left
// standing in its fight.
namespace a_fight_of_group_two_ending_after_the_join_hands_the_joined_group_back {

class Level20WavesAFightOfGroupTwoEndingAfterTheJoinHandsTheJoinedGroupBack : public Level20WavesTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level20WavesAFightOfGroupTwoEndingAfterTheJoinHandsTheJoinedGroupBack, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    plat::step_frame();
    hold_group(6);
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5, 6}, 2);
    groups::fight_begins(2);
    for (int i : {4, 5, 6}) s.enemy_status[i] = Status::Sad;
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated) << stand(6);
    run_ms(8000);
    groups::fight_ends(2);
    tell(News::battle_ended, 2);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::battle_ended, 2));
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 6; ++i)
            if (!has_status(i, Status::Calm)) return false;
        return s.enemy_action_parallel[1] || walking(1);
    }, 20000)) << stand(6);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Level20WavesTest, Level20WavesAFightOfGroupTwoEndingAfterTheJoinHandsTheJoinedGroupBack, ::testing::Values(1, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace a_fight_of_group_two_ending_after_the_join_hands_the_joined_group_back

// Group 2 waiting for a join that can no longer come walks on when the
// last of group 1 falls, in either split wave.
namespace a_group_two_waiting_for_the_join_walks_on_when_group_one_is_wiped {

class Level20WavesAGroupTwoWaitingForTheJoinWalksOnWhenGroupOneIsWiped : public Level20WavesTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level20WavesAGroupTwoWaitingForTheJoinWalksOnWhenGroupOneIsWiped, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    plat::step_frame();
    hold_group(6);
    put_in(8, {4, 5, 6}, 2);
    groups::wait_for_join();
    for (int i : {4, 5, 6}) s.enemy_status[i] = Status::Sad;
    plat::step_frames(5);
    EXPECT_FALSE(walking(4));
    kill({1, 2, 3});
    ASSERT_TRUE(run_until([] { return walking(4); }, 2000)) << stand(6);
    EXPECT_FALSE(s.group2_waits_for_join);
    EXPECT_TRUE(has_status(4, Status::Calm));
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Level20WavesTest, Level20WavesAGroupTwoWaitingForTheJoinWalksOnWhenGroupOneIsWiped, ::testing::Values(1, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace a_group_two_waiting_for_the_join_walks_on_when_group_one_is_wiped

// ---------------------------------------------------------------- a trap by the wall

// Group 2 drawn to a blood harvest by room 16's right wall: the first falls
// as the second sets off for his post beyond it, over the room's border,
// where the doors shut at his arrival. They are the harvest room's, not
// those of the room beyond; the harvest broken, they open and the two left
// walk on through them, where they stood at a door shut on the next room
// for good.
TEST_F(Level20WavesTest, ATrapsDoorsShutOnItsRoomWhenItsFirstHasFallenAndTheNextStandsBeyondIt) {
    constexpr int kBloodHarvest = 10, kRoom = 16;
    enter();
    auto& s = gs();
    s.gold = 9000;
    build(kBloodHarvest, kRoom);
    int slot = 0;
    for (int k = 1; k <= 20; ++k)
        if (s.trap[k].image && s.trap[k].room_number == kRoom) slot = k;
    ASSERT_TRUE(slot) << "no harvest in room 16";
    start_wave(1);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }));
    kill({1, 2, 3});
    plat::step_frame();
    put_in(kRoom, {4, 5, 6}, 2);
    record_calls();
    // The first falls as the second sets off for his post beyond the harvest.
    ASSERT_TRUE(run_until([&] { return has_status(5, Status::Attrctd) && plat::being_moved(s.enemy[5]); }, 5000))
        << stand(6);
    kill({4});
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CloseDoor) >= 0; }, 8000)) << stand(6);
    ASSERT_EQ(s.enemy_room_pos[5], kRoom + 1) << "the second not at his post beyond the border";
    const int door = TrapCreationAndCollision::doors_of(kRoom, false).door[0];
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    EXPECT_EQ(traps->door_shut_by(door), kRoom);
    EXPECT_FALSE(traps->room_shut(kRoom + 1));
    ASSERT_TRUE(run_until([&] { return has_status(5, Status::Attrctd) && poses().shows(5, Seq::Attack); }, 15000))
        << stand(6);
    s.trap_currentHP[slot] = 0.0;
    ASSERT_TRUE(run_until([&] { return !traps->door_shut(door); }, 2000)) << stand(6);
    // Both walk on past the door, into the rooms beyond.
    ASSERT_TRUE(run_until([&] {
        return s.enemy_room_pos[5].value_or(0) > kRoom + 1 && s.enemy_room_pos[6].value_or(0) > kRoom;
    }, 40000)) << stand(6);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
}

// ---------------------------------------------------------------- played

// Waves 1 to 3 played by taps one after another: wave 1 won with group 2
// struck down by the player's wrath while the groups are apart, wave 2 by
// traps, the monster and wrath, wave 3 through the join.
TEST_F(Level20WavesTest, WavesOneToThreeWonByTaps) {
    arm_the_castle();
    auto& s = gs();
    s.wave_number = 0;

    double gold = s.gold, blood = s.magic_blood;
    Played p = play(6, [] { return gs().enemy_group_separated ? weakest_of({4, 5, 6}) : weakest_of({1, 2, 3, 4, 5, 6}); });
    ASSERT_TRUE(p.won) << stand(6);
    EXPECT_TRUE(p.wiped_apart);
    expect_won(6, gold, blood, p.spent);
    run_ms(3000);
    next_wave();
    // Four with pistols: more spikes on their way.
    for (int room : {10, 11, 12}) build(kDeathSpike, room);
    s.magic_blood = 999;

    gold = s.gold, blood = s.magic_blood;
    p = play(4, [] { return weakest_of({1, 2, 3, 4}); });
    ASSERT_TRUE(p.won) << stand(4);
    expect_won(4, gold, blood, p.spent);
    run_ms(3000);
    next_wave();
    for (int room : {16, 17, 18}) build(kDeathSpike, room);
    s.magic_blood = 999;

    gold = s.gold, blood = s.magic_blood;
    p = play(6, [] { return gs().enemy_group_separated ? 0 : weakest_of({1, 2, 3, 4, 5, 6}); });
    ASSERT_TRUE(p.won) << stand(6);
    EXPECT_TRUE(p.joined);
    expect_won(6, gold, blood, p.spent);
}

}  // namespace
}  // namespace castle::testing
