// Level 14's wave 3: the deserter priest and two demon hunters, all three
// casters walking as one group; their set-up and intro, the skip, and where
// the wave's three-visitor scenes differ: a pair's first harvest leaves the
// harvest unseen, and a lone survivor with nobody to mourn walks on silent.
#include "levels/level_14/level_14_lines.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"

namespace castle::testing {
namespace level14_wave3_test {

namespace l = level_14_lines::w3;

class Level14Wave3Test : public Level14Test {
protected:
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // The wave number and the number of visitors happen to be the same here; the first 3 is the
    // wave.
    void release_wave_3() { release_held(3, 3); }
};

namespace three_casters_their_sheets_and_the_intro_to_the_hand_over {

class Level14Wave3ThreeCastersTheirSheetsAndTheIntroToTheHandOver : public Level14Wave3Test, public ::testing::WithParamInterface<uint64_t> {};

// Checks the set-up before any time passes, then plays the intro to the hand-over. The trio stays
// one group throughout, so the flag for separated groups has to be false even when they walk.
TEST_P(Level14Wave3ThreeCastersTheirSheetsAndTheIntroToTheHandOver, Case) {
    uint64_t seed = GetParam();
    plat::seed_random(seed);
    enter();
    start_wave(3);
    auto& s = gs();
    EXPECT_EQ(s.scenario, ScenarioName::Wave3);
    EXPECT_EQ(s.enemy_number, 3);
    expect_casters({{"priest", 2500, 110, 100, "healing", 0.15},
                    {"demon_hunter", 2400, 85, 240, "fire", 200},
                    {"demon_hunter", 2600, 95, 220, "lightning", 135}});
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.enemy_group_id[i], 1) << i;
        EXPECT_EQ(s.enemy_paralyzer_time[i], 3000) << i;
    }
    EXPECT_EQ(s.enemy_personality[1], Personality::Brave);
    EXPECT_EQ(s.enemy_personality[3], Personality::Coward);
    EXPECT_NE(s.enemy_sprite_type[2], s.enemy_sprite_type[3]);
    // The 9 stands in for an unset sheet and lies above the limit of 3, so a missing number fails
    // too.
    EXPECT_LE(s.enemy_sprite_type[1].value_or(9), 3);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    // The talk in visitor 1's slot whoever speaks, then the climbs.
    ASSERT_TRUE(run_until([&] { return said(1) == l::kShareEvenly; }, 15000));
    ASSERT_TRUE(run_until([&] { return said(3) == l::kWhyFather; }, 5000));
    EXPECT_TRUE(s.enemy_timer[1]);
    // Visitor 3 is the one speaking, yet his own slot has to be empty: the wait is in slot 1 only.
    EXPECT_FALSE(s.enemy_timer[3]);
    ASSERT_TRUE(run_until([&] { return said(1) == l::kAmen; }, 40000));
    // At the last line the group has no action of its own yet. The walk comes after it, and only
    // then are the room and the randomizer checked.
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    ASSERT_TRUE(run_until([&] { return walking(1); }, 4000));
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_TRUE(s.enemy_movement_randomizer[1]);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy_room_pos[i], 3);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave3Test, Level14Wave3ThreeCastersTheirSheetsAndTheIntroToTheHandOver, ::testing::Values(1u, 4u, 8u),
    [](const ::testing::TestParamInfo<uint64_t>& info) {
        uint64_t seed = info.param;
        return row_name(info, case_name("seed " + std::to_string(seed)));
    });

}  // namespace three_casters_their_sheets_and_the_intro_to_the_hand_over

TEST_F(Level14Wave3Test, TheSkipsPlacesFacingsAndEveryMagicBar) {
    release_wave_3();
    auto& s = gs();
    const std::array<double, 3> x = {W / 1.9, W / 2.05, W / 2.2};
    // Visitors 1 and 2 look left and visitor 3, who stands furthest left, looks right, towards the
    // other two.
    const std::array<int, 3> f = {-1, -1, +1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(s.enemy[i]->x, x[i - 1], 3) << i;
        EXPECT_EQ(facing(i), f[i - 1]) << i;
        EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1.0) << i;
    }
    EXPECT_FALSE(s.enemy[4]);
}

namespace only_the_lone_and_the_trio_mark_the_first_harvest_seen {

struct Case {
    std::vector<int> dead;
    bool seen;
};
// What counts is the number left alive: three or one mark the harvest as seen, two do not. The
// pair is tried with the priest, when 3 is dead, and without him, when 1 is dead.
const Case cases[] = {{{}, true}, {{3}, false}, {{1}, false}, {{2, 3}, true}};

class Level14Wave3OnlyTheLoneAndTheTrioMarkTheFirstHarvestSeen : public Level14Wave3Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave3OnlyTheLoneAndTheTrioMarkTheFirstHarvestSeen, Case) {
    const Case& c = GetParam();
    release_wave_3();
    auto& s = gs();
    // The dead fall before the group is placed, so the trap is met by the survivors alone.
    kill(c.dead);
    plat::step_frame();
    put_group_in(12, 3);
    build_trap(1, 12, "blood_harvest");
    // The living are looked up anew at each poll, and all of them must be attacking at once. Every
    // case leaves at least one alive; with none the loop would pass at once and prove nothing.
    ASSERT_TRUE(run_until([&] {
        for (int i : living(3))
            if (s.enemy[i]->sequence() != "attack") return false;
        return true;
    }, 20000));
    // A short wait after the attack begins, so that a mark set slightly later is not missed, nor
    // its absence accepted too soon.
    run_ms(200);
    EXPECT_EQ(s.trap_triggered[10], c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave3Test, Level14Wave3OnlyTheLoneAndTheTrioMarkTheFirstHarvestSeen, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace only_the_lone_and_the_trio_mark_the_first_harvest_seen

TEST_F(Level14Wave3Test, ALoneSurvivorWithNobodyToMournWalksOnSilent) {
    release_wave_3();
    auto& s = gs();
    put_group_in(5, 3);
    kill({2, 3});
    plat::step_frame();
    // The bodies are recorded in room 8 while the survivor stands in room 5, and that is what
    // leaves him nobody to mourn. It follows the frame in which the deaths are handled.
    for (int d : {2, 3}) s.enemy_room_pos[d] = 8;
    // Sets up a visitor caught by a trap, the state from which the news of the fallen trap has to
    // bring him back to Calm.
    s.enemy_status[1] = Status::Attrctd;
    tell(News::trap_fallen, 1);
    bool spoke = false;
    // Catches a line at any poll before the walk starts; a look at the end alone would miss one
    // that had already gone.
    ASSERT_TRUE(run_until([&] {
        spoke = spoke || said(1) != "";
        return walking(1);
    }, 3000));
    EXPECT_FALSE(spoke);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
}

// Wave 3 walks as one group: its monster-battle handler is found by the
// module's name for the plain form only; the group forms are none.
TEST_F(Level14Wave3Test, TheMonsterBattleIsFoundForThePlainFormOnly) {
    released_with_monster(3);
    auto& s = gs();
    // The group forms go first, while nobody is in Panic yet. After the plain form has run, their
    // check could no longer tell who caused it.
    for (int group : {1, 2}) {
        monster_battle_of(*scenario(), 3, group);
        plat::step_frame();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NE(s.enemy_status[i], Status::Panic) << "group form " << group << ", visitor " << i;
            EXPECT_EQ(said(i), "");
        }
    }
    // Group 0 asks for the plain form. No frame is stepped before the check, so the handler has to
    // set Panic within the call itself.
    monster_battle_of(*scenario(), 3, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
}

}  // namespace
}  // namespace castle::testing
