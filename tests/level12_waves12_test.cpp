// Level 12's waves 1 and 2: the acolyte brothers and the healing priests,
// two visitors each on the handlers_single_2 family. The set-ups, the pair's
// trap chains by wave, the mourning by kind and survivor, and whole waves
// played headless.
#include <cmath>

#include "levels/families/trap_handlers.h"
#include "levels/level_12/level_12_lines.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level12_waves12_test {

namespace lines = level_12_lines;
using Who = std::vector<int>;

class Level12PairTest : public Level12Test {
protected:
    // Wave k's pair held in `room`, a trap of `kind` in slot `room` there.
    void meet_trap(int wave, int room, const std::string& kind, const Who& dead = {}) {
        release_by_skip(wave);
        kill(dead);
        plat::step_frame();
        put_group_in(room, 2);
        build_trap(room, room, kind);
        record_calls();
    }
    static bool walks_on() {
        bool any = false;
        for (int i : {1, 2}) {
            if (is_dead(i)) continue;
            any = true;
            if (!has_status(i, Status::Calm)) return false;
        }
        return any;
    }
};

namespace the_set_ups_deal_distinct_sheets_and_their_statistics {

struct Case {
    int wave;
    const char* name;
    double hp1, hp2, atk1, atk2;
    int sheets;
    bool casters;
};

const Case kCases[] = {Case{1, "acolyte", 1500, 1700, 100, 90, 4, false},
                       Case{2, "priest", 2500, 2300, 110, 130, 3, true}};

class Level12PairTheSetUpsDealDistinctSheetsAndTheirStatistics
    : public Level12PairTest,
      public ::testing::WithParamInterface<std::tuple<Case, uint64_t>> {};

TEST_P(Level12PairTheSetUpsDealDistinctSheetsAndTheirStatistics, Case) {
    const Case& c = std::get<0>(GetParam());
    const uint64_t seed = std::get<1>(GetParam());
    plat::seed_random(seed);
    enter();
    start_wave(c.wave);
    auto& s = gs();
    EXPECT_EQ(s.enemy_sprite_name[1], c.name);
    const int a = s.enemy_sprite_type[1].value_or(0), b = s.enemy_sprite_type[2].value_or(0);
    EXPECT_NE(a, b);
    EXPECT_GE(a, 1);
    EXPECT_LE(a, c.sheets);
    EXPECT_GE(b, 1);
    EXPECT_LE(b, c.sheets);
    EXPECT_EQ(s.enemy_healthpointmax[1], c.hp1);
    EXPECT_EQ(s.enemy_healthpointmax[2], c.hp2);
    EXPECT_EQ(s.enemy_ATK[1], c.atk1);
    EXPECT_EQ(s.enemy_ATK[2], c.atk2);
    EXPECT_EQ(s.enemy_skill_type_num[1].value_or(0), c.casters ? 4 : 0);
    if (c.casters) {
        EXPECT_EQ(s.enemy_skill_type[2], "healing");
    }
}

INSTANTIATE_TEST_SUITE_P(Level12PairTest, Level12PairTheSetUpsDealDistinctSheetsAndTheirStatistics,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Range<uint64_t>(1, 7)),
                         [](const ::testing::TestParamInfo<std::tuple<Case, uint64_t>>& info) {
                             return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param).wave) +
                                                                 " seed",
                                                             std::get<1>(info.param)));
                         });

}  // namespace the_set_ups_deal_distinct_sheets_and_their_statistics

// The intro hands the pair over only after its last line; the priests'
// health and magic bars are all in by then.
namespace the_intro_runs_out_and_hands_the_pair_over {

class Level12PairTheIntroRunsOutAndHandsThePairOver : public Level12PairTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level12PairTheIntroRunsOutAndHandsThePairOver, Case) {
    int wave = GetParam();
    enter();
    start_wave(wave);
    // Wave 2's first line calls the second priest by his name.
    ASSERT_TRUE(run_until([] { return !said(1).empty(); }, 10000));
    EXPECT_EQ(said(1).find('{'), std::string::npos);
    if (wave == 2) {
        EXPECT_NE(said(1).find(gs().enemy_name[2].value_or("?")), std::string::npos);
    }
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] == 3; }, 60000));
    auto& s = gs();
    EXPECT_EQ(s.enemy_room_pos[1], 3);
    EXPECT_EQ(s.enemy_room_pos[2], 3);
    EXPECT_FALSE(s.skip_button);
    for (int i : {1, 2}) {
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
        if (wave == 2) {
            EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level12PairTest, Level12PairTheIntroRunsOutAndHandsThePairOver, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name(wave));
    });

}  // namespace the_intro_runs_out_and_hands_the_pair_over

// The pair's first trap: wave 1 shuts the door after the second line,
// shows the trap after the third and sets it working after the sixth; wave
// 2 after the first, the second and the third. A later trap is the short
// chain whatever its kind.
namespace the_pairs_first_trap_chain_by_wave {

struct Case {
    int wave;
    double door, reveal, room;  // after the arrival that starts the chain
};

class Level12PairThePairsFirstTrapChainByWave : public Level12PairTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level12PairThePairsFirstTrapChainByWave, Case) {
    const Case& c = GetParam();
    meet_trap(c.wave, 7, "gear_of_death");
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 40000));
    const double t = call_time(CallName::ApproachArrived);
    ASSERT_GT(t, 0);
    EXPECT_NEAR(call_time(CallName::CloseDoor) - t, c.door, 40);
    EXPECT_NEAR(call_time(CallName::CreateTrap) - t, c.reveal, 40);
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) - t, c.room, 40);
    EXPECT_EQ(gs().enemy[1]->sequence(), "attack");
    EXPECT_EQ(gs().enemy[2]->sequence(), "attack");

    gs().trap_currentHP[7] = 0.0;
    ASSERT_TRUE(run_until([] { return walks_on(); }, 40000));
    put_group_in(9, 2);
    build_trap(9, 9, "killer_pendulum");
    record_calls();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 20000));
    const double t2 = call_time(CallName::ApproachArrived);
    EXPECT_NEAR(call_time(CallName::CreateTrap) - t2, 4500, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Level12PairTest, Level12PairThePairsFirstTrapChainByWave, ::testing::Values(Case{1, 7000, 10500, 22000}, Case{2, 3500, 7000, 11500}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.wave));
    });

}  // namespace the_pairs_first_trap_chain_by_wave

// Mourning a partner who fell in the survivor's room, by kind and
// survivor: how long the line stays up and whether the survivor kneels.
namespace mourning_times_by_kind_and_survivor {

struct Case {
    int wave;
    const char* kind;  // trap, amulet, monster
    int survivor;
    double ms;
    bool kneels;
};
const Case cases[] = {
    {1, "trap", 1, 3500, false},    {1, "trap", 2, 2000, true},    {1, "amulet", 1, 2000, true},
    {1, "amulet", 2, 2000, true},   {1, "monster", 1, 3500, true}, {1, "monster", 2, 4000, true},
    {2, "trap", 1, 4500, false},    {2, "trap", 2, 4500, true},    {2, "amulet", 1, 4500, true},
    {2, "amulet", 2, 4500, true},   {2, "monster", 1, 4500, true}, {2, "monster", 2, 4000, true},
};

class Level12PairMourningTimesByKindAndSurvivor : public Level12PairTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level12PairMourningTimesByKindAndSurvivor, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    put_group_in(7, 2);
    const int dead = 3 - c.survivor;
    kill({dead});
    plat::step_frame();
    auto& s = gs();
    s.enemy_status[c.survivor] = Status::Attrctd;
    auto h = controller()->config(c.wave).handlers;
    const std::string kind = c.kind;
    if (kind == "trap") h.trap_conclusion();
    else if (kind == "amulet") h.amulet_conclusion();
    else h.monster_battle_conclusion();
    ASSERT_TRUE(run_until([&] { return !said(c.survivor).empty(); }, 10000));
    const double shown = plat::now_ms();
    EXPECT_EQ(s.enemy[c.survivor]->sequence() == "dead", c.kneels);
    ASSERT_TRUE(run_until([&] { return said(c.survivor).empty(); }, 10000));
    EXPECT_NEAR(plat::now_ms() - shown, c.ms, 40);
    EXPECT_TRUE(has_status(c.survivor, Status::Calm));
    EXPECT_FALSE(s.enemy_room_pos[dead]);
}

INSTANTIATE_TEST_SUITE_P(
    Level12PairTest, Level12PairMourningTimesByKindAndSurvivor, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::to_string(c.wave) + " " + c.kind + " " + std::to_string(c.survivor)));
    });

}  // namespace mourning_times_by_kind_and_survivor

// The trap conclusion by who lives: both, the first time in the wave (the
// long exchange) and after (one 2000 ms line); a survivor whose partner fell
// elsewhere walks on at once; one who has mourned walks on at once next time.
namespace trap_conclusion_branches {

struct Case {
    int wave;
    const char* what;
    double ms;  // until the pair walks on
};
const Case cases[] = {
    {1, "first", 21000}, {2, "first", 15500}, {1, "later", 2000}, {2, "later", 2000},
    {1, "elsewhere", 0}, {2, "mourned", 0},
};

class Level12PairTrapConclusionBranches : public Level12PairTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level12PairTrapConclusionBranches, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    put_group_in(7, 2);
    auto& s = gs();
    const std::string what = c.what;
    if (what == "later") groups::mark_first_trap_talk(1);
    if (what == "elsewhere" || what == "mourned") {
        kill({2});
        plat::step_frame();
        if (what == "elsewhere") s.enemy_room_pos[2] = 6;
        else s.enemy_room_pos[2].reset();
    }
    for (int i : {1, 2})
        if (!is_dead(i)) s.enemy_status[i] = Status::Attrctd;
    const double t = plat::now_ms();
    controller()->config(c.wave).handlers.trap_conclusion();
    if (c.ms == 0) {
        EXPECT_TRUE(has_status(1, Status::Calm));
        EXPECT_TRUE(said(1).empty());
        return;
    }
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 30000));
    EXPECT_NEAR(plat::now_ms() - t, c.ms, 70);
    EXPECT_TRUE(s.had_first_trap_talk[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Level12PairTest, Level12PairTrapConclusionBranches, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::to_string(c.wave) + " " + c.what));
    });

}  // namespace trap_conclusion_branches

// The priests attacking an amulet: a hurt one's healing gives it back 0.15
// of its most health at once, and the amulet wears by their blows only.
TEST_F(Level12PairTest, ThePriestsHealAtAnAmuletAndSpareIt) {
    enter_and_place_amulets(4, 14, 15);
    gs().wave_number = 1;
    start();
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    auto& s = gs();
    put_group_in(4, 2);
    groups::stop(1);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack" && s.enemy[2]->sequence() == "attack"; },
                          20000));
    s.enemy_currentHP[1] = 1000.0;
    s.enemy_currentMP[1] = s.enemy_magicpointmax[1];
    const double amulet = s.amulet_destruction_healthbar.health.value_or(0);
    ASSERT_TRUE(run_until([&] { return s.enemy_currentHP[1].value_or(0) > 1000; }, 10000));
    EXPECT_DOUBLE_EQ(s.enemy_currentHP[1].value_or(0), 1000 + 0.15 * 2500);
    const double worn = amulet - s.amulet_destruction_healthbar.health.value_or(0);
    EXPECT_DOUBLE_EQ(std::fmod(worn, 10), 0) << "blows of 110 and 130 only, no spell";
    // At its most health a cast gives nothing more.
    s.enemy_currentHP[1] = 2450.0;
    s.enemy_currentHP[2] = 100.0;
    s.enemy_currentMP[2] = s.enemy_magicpointmax[2];
    ASSERT_TRUE(run_until([&] { return s.enemy_currentHP[2].value_or(0) > 100; }, 10000));
    EXPECT_LE(s.enemy_currentHP[1].value_or(0), 2500);
}

// The pair at a trap: visitor 1 crosses to its far edge and turns back,
// visitor 2 stops at the near edge facing it, and the chain starts on
// visitor 2's arrival while visitor 1 still walks.
namespace the_pair_faces_each_other_across_the_trap {

class Level12PairThePairFacesEachOtherAcrossTheTrap : public Level12PairTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level12PairThePairFacesEachOtherAcrossTheTrap, Case) {
    int f = GetParam();
    meet_trap(1, 7, "gear_of_death");
    auto& s = gs();
    // The follower faces the other way until the walks start.
    set_facing(1, f);
    set_facing(2, -f);
    const plat::Bounds b = s.trap[7].image->bounds();
    const double far = f < 0 ? b.xMin : b.xMax, near = f < 0 ? b.xMax : b.xMin;
    // Both come up to the trap from its near side.
    s.enemy[1]->x = near - f * 10;
    s.enemy[2]->x = near - f * 20;
    double v1_arrived = -1;
    ASSERT_TRUE(run_until([&] {
        if (v1_arrived < 0 && std::abs(s.enemy[1]->x - far) < 0.5 && facing(1) == -f) v1_arrived = plat::now_ms();
        return v1_arrived >= 0 && call_time(CallName::ApproachArrived) >= 0;
    }, 10000));
    EXPECT_LT(call_time(CallName::ApproachArrived), v1_arrived);
    EXPECT_NEAR(s.enemy[2]->x, near, 0.5);
    EXPECT_EQ(facing(2), f);
    EXPECT_EQ(s.enemy[1]->sequence(), "standby");
}

INSTANTIATE_TEST_SUITE_P(
    Level12PairTest, Level12PairThePairFacesEachOtherAcrossTheTrap, ::testing::Values(-1, +1),
    [](const ::testing::TestParamInfo<int>& info) {
        int f = info.param;
        return row_name(info, case_name(f));
    });

}  // namespace the_pair_faces_each_other_across_the_trap

// Which chain a trap starts, by its name and the group's own record: a
// blood harvest does not count for the first trap, nor the other kinds for
// the harvest's first sight, nor one group's record for the other's.
TEST(Level12TrapCase, TheTestsThatPickAChain) {
    struct Case {
        const char* name;
        int flag;   // the record's entry set, 0 none
        bool group2_record;
        int gid;
        family::TrapCase expected;
    };
    using family::TrapCase;
    const Case cases[] = {
        {"gear_of_death", 0, false, 1, family::kFirstOrdinary},
        {"gear_of_death", 10, false, 1, family::kFirstOrdinary},
        {"gear_of_death", 3, false, 1, family::kLaterOrdinary},
        {"blood_harvest_transformed", 3, false, 1, family::kFirstHarvest},
        {"blood_harvest_transformed", 10, false, 1, family::kLaterHarvest},
        {"gear_of_death", 3, false, 2, family::kFirstOrdinary},
        {"gear_of_death", 3, true, 2, family::kLaterOrdinary},
        {"blood_harvest_transformed", 10, true, 1, family::kFirstHarvest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.flag) + " " + std::to_string(c.gid));
        reset_game_state();
        auto& s = gs();
        s.trap[5].trap_name = parse_word<TrapKind>(c.name);
        if (c.flag) (c.group2_record ? s.trap_triggered_group2 : s.trap_triggered)[c.flag] = true;
        EXPECT_EQ(family::trap_case(5, c.gid, false), c.expected);
    }
    reset_game_state();
}

// Handlers called with both visitors dead change nothing.
TEST_F(Level12PairTest, NothingHappensWithBothDead) {
    release_by_skip(1);
    put_group_in(7, 2);
    kill({1, 2});
    plat::step_frame();
    build_trap(9, 7, "gear_of_death");
    auto h = controller()->config(1).handlers;
    record_calls();
    h.trap_triggered(9, 7);
    h.trap_conclusion();
    h.amulet(100, 140);
    h.amulet_conclusion();
    h.monster_battle_conclusion();
    run_ms(3000);
    EXPECT_EQ(call_count(CallQuery::of_module(TrapCreationAndCollision::kModule)), 0);
    EXPECT_EQ(call_count(CallName::Attack), 0);
    EXPECT_EQ(call_count(CallName::ApproachArrived), 0);
    EXPECT_FALSE(gs().enemy_action_parallel[1]);
    // Nothing said but the last words, which outlast the wave they end.
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    for (int i : {1, 2}) EXPECT_TRUE(said(i).empty() || lib->visitor_falls().says_last_words(i)) << said(i);
}

}  // namespace
}  // namespace castle::testing
