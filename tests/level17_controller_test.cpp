// Level 17's controllers: who walks by who lives (the three by their
// statuses, the captain's four by their count over the living slots), the
// rooms and slots scanned, the split wave's join speaker never crazed, and
// the wipe latch kept over the split wave's end.
#include <algorithm>

#include "tests/support/level17_fixture.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level17_controller_test {

using Who = std::vector<int>;

class Level17ControllerTest : public Level17Test {
protected:
    static bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }
    // Wave k started, `dead` killed in the intro, then skipped: the group
    // stands in room 3 and takes its first step in the next frame.
    void release_with_dead(int wave, const Who& dead) {
        enter();
        start_wave(wave);
        run_ms(1400);
        kill(dead);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    }
};

namespace the_three_walk_as_their_statuses_say {

const Who cases[] = {{}, {1}, {2}, {3}, {1, 2}, {1, 3}, {2, 3}};

class Level17ControllerTheThreeWalkAsTheirStatusesSay : public Level17ControllerTest, public ::testing::WithParamInterface<Who> {};

TEST_P(Level17ControllerTheThreeWalkAsTheirStatusesSay, Case) {
    const Who& dead = GetParam();
    release_with_dead(2, dead);
    plat::step_frame();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(walking(i), !contains(dead, i)) << "soldier " << i;
    EXPECT_FALSE(gs().enemy_action_parallel[1]) << "the step took the flag";
}

INSTANTIATE_TEST_SUITE_P(
    Level17ControllerTest, Level17ControllerTheThreeWalkAsTheirStatusesSay, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(dead)));
    });

}  // namespace the_three_walk_as_their_statuses_say

// The four walk as many as they count alive over the living slots: a count
// short of the living leaves the last living behind, a count of 0 walks
// nobody.
namespace the_captains_four_walk_as_many_as_they_count {

struct Case {
    Who dead;
    int count;  // as the books have it
    Who walkers;
};
const Case cases[] = {
    {{}, 4, {1, 2, 3, 4}}, {{1}, 3, {2, 3, 4}}, {{2, 3}, 2, {1, 4}},
    {{1, 2, 3}, 1, {4}},   {{}, 3, {1, 2, 3}},  {{}, 0, {}},
};

class Level17ControllerTheCaptainsFourWalkAsManyAsTheyCount : public Level17ControllerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17ControllerTheCaptainsFourWalkAsManyAsTheyCount, Case) {
    const Case& c = GetParam();
    release_with_dead(4, c.dead);
    hold_group(4);
    groups::count_living(1, c.count);
    groups::walk_on(1);
    plat::step_frame();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(walking(i), contains(c.walkers, i)) << "soldier " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level17ControllerTest, Level17ControllerTheCaptainsFourWalkAsManyAsTheyCount, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(c.dead) + " count " + std::to_string(c.count)));
    });

}  // namespace the_captains_four_walk_as_many_as_they_count

// A trap in room 16 is left alone (rooms and slots 1 to 15), one in room 15
// is met.
namespace rooms_and_slots_one_to_fifteen_are_scanned {

class Level17ControllerRoomsAndSlotsOneToFifteenAreScanned : public Level17ControllerTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Level17ControllerRoomsAndSlotsOneToFifteenAreScanned, Case) {
    const int wave = std::get<0>(GetParam());
    const int slot = std::get<1>(GetParam());
    release_with_dead(wave, {});
    const int n = n_of(wave);
    hold_group(n);
    build_trap(slot, slot, "death_spike");
    put_group_in(slot, n);
    plat::step_frame();
    EXPECT_EQ(has_status(1, Status::Attrctd), slot == 15);
}

INSTANTIATE_TEST_SUITE_P(Level17ControllerTest, Level17ControllerRoomsAndSlotsOneToFifteenAreScanned,
                         ::testing::Combine(::testing::Values(2, 4), ::testing::Values(15, 16)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param)) + " slot " + std::to_string(std::get<1>(info.param))));
                         });

}  // namespace rooms_and_slots_one_to_fifteen_are_scanned

// The split wave's join: group 1's first living member speaks, never a
// crazed one; the crazed member counts into group 1 at the join.
namespace the_join_speaker_is_never_crazed {

struct Case {
    Who dead, crazed;
    int speaker;  // 0: no join yet
};
const Case cases[] = {{{}, {}, 1}, {{1}, {}, 2}, {{}, {1}, 2}, {{2}, {1}, 0}};

class Level17ControllerTheJoinSpeakerIsNeverCrazed : public Level17ControllerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17ControllerTheJoinSpeakerIsNeverCrazed, Case) {
    const Case& c = GetParam();
    release_with_dead(3, c.dead);
    plat::step_frame();
    hold_both(4);
    int speaker = 0;
    controller()->split_wave(3).handlers.join = [&speaker](int who) {
        speaker = who;
        groups::walk_as_one();
    };
    auto& s = gs();
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    for (int i : c.crazed) s.enemy_status[i] = Status::Crazy;
    groups::may_join(true);
    plat::step_frame();
    EXPECT_EQ(speaker, c.speaker);
    EXPECT_EQ(s.enemy_group_separated, c.speaker == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Level17ControllerTest, Level17ControllerTheJoinSpeakerIsNeverCrazed, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(c.dead) + " crazed: " + ::testing::PrintToString(c.crazed)));
    });

}  // namespace the_join_speaker_is_never_crazed

// The wave's end leaves the wipe latch as it stands: a group wiped is not
// wiped again by the same level controller.
TEST_F(Level17ControllerTest, TheSplitWavesEndKeepsTheWipeLatch) {
    release_with_dead(3, {});
    auto& s = gs();
    record_calls();
    kill({3, 4});
    ASSERT_TRUE(run_until([&] { return controller()->split_engine().group_wiped(2); }, 5000));
    EXPECT_EQ(call_count(CallName::TransformTrapToNormalNotWaveEnd), 1);
    kill({1, 2});
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::WaveResult; }, 10000));
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
}

}  // namespace
}  // namespace castle::testing
