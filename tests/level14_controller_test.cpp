// Level 14's controllers: one magic latch for the level's waves, set by the
// first attack and kept through waves 1 to 3; the split waves' group wipes;
// the monster-battle handlers found by the module's name.
#include <algorithm>

#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level14_controller_test {

class Level14ControllerTest : public Level14Test {};

namespace the_magic_latch_is_set_once_and_stays_in_every_wave_built {

class Level14ControllerTheMagicLatchIsSetOnceAndStaysInEveryWaveBuilt : public Level14ControllerTest, public ::testing::WithParamInterface<int> {};

// Attacks twice. The first attack must set the latch and clear visitor 1's tap blocker; the
// second, made with the latch already set, must leave the blocker alone.
TEST_P(Level14ControllerTheMagicLatchIsSetOnceAndStaysInEveryWaveBuilt, Case) {
    const int wave = GetParam();
    release_by_skip(wave);
    auto& s = gs();
    plat::step_frame();
    hold_group(4);
    // The pose is shown before the frame is stepped, since the controller has to find the attack
    // while it runs that frame.
    poses().show(1, Seq::Attack);
    // All blockers start as true, so a false one afterwards can only have been cleared in the
    // frame that follows.
    s.enemy_tap_blocker.fill(true);
    plat::step_frame();
    EXPECT_TRUE(controller()->magic_attack_latch());
    EXPECT_FALSE(s.enemy_tap_blocker[1]);
    // The window closes; the latch stays, so the blockers stay too.
    poses().show(1, Seq::Standby);
    s.ui_bar[2]->alpha = 0;
    plat::step_frame();
    EXPECT_TRUE(controller()->magic_attack_latch());
    // Filled again so that the last check can tell a blocker left alone from one cleared a second
    // time.
    s.enemy_tap_blocker.fill(true);
    poses().show(1, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(s.enemy_tap_blocker[1]);
}

// Range leaves out its upper end, so this runs waves 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Level14ControllerTest, Level14ControllerTheMagicLatchIsSetOnceAndStaysInEveryWaveBuilt, ::testing::Range<int>(1, 4),
    [](const ::testing::TestParamInfo<int>& info) {
        const int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace the_magic_latch_is_set_once_and_stays_in_every_wave_built

namespace group_two_is_wiped_once_with_its_doors_released_by_visitor_three {

class Level14ControllerGroupTwoIsWipedOnceWithItsDoorsReleasedByVisitorThree : public Level14ControllerTest, public ::testing::WithParamInterface<int> {};

// Kills all of group 2 and leaves group 1 alive, then counts the calls the wipe makes.
TEST_P(Level14ControllerGroupTwoIsWipedOnceWithItsDoorsReleasedByVisitorThree, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    plat::step_frame();
    hold_group(4);
    // Recording has to start before the kill, or calls made at once by the deaths would be missed.
    record_calls();
    kill({3, 4});
    // Half a second covers many frames, so a wipe repeated on each frame would push the counts
    // above 1.
    run_ms(500);
    // The argument here is the group's number, 2, while the door call below takes a visitor's
    // number, 3.
    EXPECT_EQ(call_count({CallName::TransformTrapToNormalNotWaveEnd, {2}}), 1);
    EXPECT_EQ(call_count({CallName::BloodHarvestDoorUnlockerSplitGroup, {3}}), 1);
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
    // The two groups' wipes are kept apart: losing group 2 must not mark group 1 as gone.
    EXPECT_FALSE(controller()->split_engine().group_wiped(1));
}

INSTANTIATE_TEST_SUITE_P(
    Level14ControllerTest, Level14ControllerGroupTwoIsWipedOnceWithItsDoorsReleasedByVisitorThree, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace group_two_is_wiped_once_with_its_doors_released_by_visitor_three

// The split waves' monster-battle handlers are found by the module's name:
// each group's form panics that group's visitors only, the plain form the
// whole joined party.
namespace the_split_waves_monster_battles_are_found_by_the_modules_name {

// Group 0 stands for the plain handler of the joined party; 1 and 2 are the handlers of the
// separate groups. The list names everyone who must panic.
struct Case {
    int wave, group;
    std::vector<int> panic;
};
const Case cases[] = {{1, 1, {1, 2}}, {1, 2, {3, 4}}, {1, 0, {1, 2, 3, 4}},
                      {2, 1, {1, 2}}, {2, 2, {3, 4}}, {2, 0, {1, 2, 3, 4}}};

class Level14ControllerTheSplitWavesMonsterBattlesAreFoundByTheModulesName : public Level14ControllerTest, public ::testing::WithParamInterface<Case> {};

// Calls one handler directly and then looks at all four visitors, so a handler that also frightens
// the other group fails.
TEST_P(Level14ControllerTheSplitWavesMonsterBattlesAreFoundByTheModulesName, Case) {
    const Case& c = GetParam();
    released_with_monster(c.wave);
    auto& s = gs();
    monster_battle_of(*scenario(), c.wave, c.group);
    for (int i = 1; i <= 4; ++i) {
        const bool panics = std::find(c.panic.begin(), c.panic.end(), i) != c.panic.end();
        // Compares two truth values, which checks both directions: with wave 1, group 2, visitors
        // 3 and 4 must be in panic and 1 and 2 must not.
        EXPECT_EQ(s.enemy_status[i] == Status::Panic, panics) << "visitor " << i;
    }
}

// The name needs both numbers, since each wave appears three times in the table.
INSTANTIATE_TEST_SUITE_P(
    Level14ControllerTest, Level14ControllerTheSplitWavesMonsterBattlesAreFoundByTheModulesName, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " group " + std::to_string(c.group)));
    });

}  // namespace the_split_waves_monster_battles_are_found_by_the_modules_name

}  // namespace
}  // namespace castle::testing
