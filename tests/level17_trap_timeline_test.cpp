// The three soldiers' trap reaction as a timeline from the arrival that
// starts it: when the door shuts, the trap shows and works and they strike,
// who speaks, for the lone, pair and trio forms at a first or later trap
// and a first or met-before blood harvest.
#include "tests/support/level17_fixture.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;
constexpr const char* kDoor = "trap_creation_and_collision.close_door";
constexpr const char* kTrap = "trap_creation_and_collision.create_trap(";
constexpr const char* kRoom = "trap_creation_and_collision.create_trap_room";

class Level17TrapTimelineTest : public Level17Test {};

TEST_F(Level17TrapTimelineTest, TheThreesReactionByFormAndCase) {
    struct Case {
        Who dead;
        const char* kind;
        bool met_before;
        int speaker;        // 0: silent
        double shown, works;  // -1: never
    };
    const Case cases[] = {
        {{1, 2}, "gear_of_death", false, 0, 1000, 2000},
        {{2, 3}, "gear_of_death", true, 0, 1000, 2000},
        {{2, 3}, "blood_harvest", false, 0, -1, 0},
        {{2, 3}, "blood_harvest", true, 0, -1, 1000},
        {{1, 3}, "blood_harvest", true, 0, -1, 0},
        {{1, 2}, "blood_harvest", false, 0, -1, 1000},
        {{1, 2}, "blood_harvest", true, 0, -1, 0},
        {{3}, "gear_of_death", false, 1, 3500, 4500},
        {{1}, "gear_of_death", true, 2, 4500, 5500},
        {{2}, "blood_harvest", false, 3, -1, 3500},
        {{3}, "blood_harvest", true, 1, -1, 4500},
        {{}, "gear_of_death", false, 1, 3500, 4900},
        {{}, "gear_of_death", true, 1, 4500, 5900},
        {{}, "blood_harvest", false, 2, -1, 3900},
        {{}, "blood_harvest", true, 1, -1, 5900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.met_before ? " met before" : " first") + ", dead " +
                     ::testing::PrintToString(c.dead));
        TearDown();
        SetUp();
        release_by_skip(2);
        kill(c.dead);
        plat::step_frame();
        put_group_in(8, 3);
        auto& s = gs();
        const bool harvest = std::string(c.kind) == "blood_harvest";
        build_trap(8, 8, c.kind);
        if (harvest) s.trap[8].trap_name = "blood_harvest_transformed";
        if (c.met_before) s.trap_triggered[harvest ? 10 : 3] = true;
        record_calls();
        int spoke = 0;
        ASSERT_TRUE(run_until([&] {
            for (int i = 1; i <= 3; ++i)
                if (is_alive(i) && !said(i).empty() && !spoke) spoke = i;
            return call_time("attack") >= 0;
        }, 20000));
        const double t0 = call_time("approach.arrived");
        ASSERT_GE(t0, 0);
        const auto from = [&](const char* name) {
            const double t = call_time(name);
            return t < 0 ? -1 : t - t0;
        };
        EXPECT_NEAR(from(kDoor), 0, 40);
        EXPECT_NEAR(from(kTrap), c.shown, 40);
        EXPECT_NEAR(from("attack"), c.works, 60);
        if (c.shown >= 0 || (harvest && c.dead.empty())) {
            EXPECT_NEAR(from(kRoom), c.works, 60) << "set working as they strike";
        } else {
            EXPECT_EQ(from(kRoom), -1);
        }
        EXPECT_EQ(spoke, c.speaker);
        run_ms(200);
        for (int i = 1; i <= 3; ++i)
            if (is_alive(i)) {
                EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
            }
        if (harvest) {
            EXPECT_TRUE(s.trap_triggered[10]);
        }
    }
}

// The captain's four: the first member speaks only at the wave's first
// trap or harvest; the third and fourth step in before the room works; a
// soldier alone strikes at a harvest without setting its room working.
TEST_F(Level17TrapTimelineTest, TheFoursReactionByFormAndCase) {
    struct Case {
        Who dead;
        const char* kind;
        bool met_before;
        int speaker;
        double door, shown, works;  // works: -1 for a strike with no room set working
        double strike;
    };
    const Case cases[] = {
        {{}, "gear_of_death", false, 1, 0, 3500, 4900, 4900},  {{}, "gear_of_death", true, 0, 0, 1000, 2400, 2400},
        {{}, "blood_harvest", false, 1, 3500, -1, 3900, 3900}, {{}, "blood_harvest", true, 0, 0, -1, 400, 400},
        // Three alive: the second steps back from the far edge to its near one.
        {{1}, "gear_of_death", false, 2, 0, 3500, 4533, 4533}, {{3, 4}, "gear_of_death", true, 0, 0, 1000, 2000, 2000},
        {{1, 2, 3}, "gear_of_death", false, 0, 0, 1000, 2000, 2000},
        {{1, 2, 3}, "blood_harvest", false, 4, 3500, -1, -1, 3500},
        {{2, 3, 4}, "blood_harvest", true, 0, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.met_before ? " met before" : " first") + ", dead " +
                     ::testing::PrintToString(c.dead));
        TearDown();
        SetUp();
        release_by_skip(4);
        kill(c.dead);
        plat::step_frame();
        put_group_in(8, 4);
        auto& s = gs();
        const bool harvest = std::string(c.kind) == "blood_harvest";
        build_trap(8, 8, c.kind);
        if (harvest) s.trap[8].trap_name = "blood_harvest_transformed";
        if (c.met_before) s.trap_triggered[harvest ? 10 : 3] = true;
        record_calls();
        int spoke = 0;
        ASSERT_TRUE(run_until([&] {
            for (int i = 1; i <= 4; ++i)
                if (is_alive(i) && !said(i).empty() && !spoke) spoke = i;
            return call_time("attack") >= 0;
        }, 20000));
        run_ms(1000);
        const double t0 = call_time("approach.arrived");
        ASSERT_GE(t0, 0);
        const auto from = [&](const char* name) {
            const double t = call_time(name);
            return t < 0 ? -1 : t - t0;
        };
        EXPECT_NEAR(from(kDoor), c.door, 40);
        EXPECT_NEAR(from(kTrap), c.shown, 40);
        EXPECT_NEAR(from(kRoom), c.works, 100);
        EXPECT_NEAR(from("attack"), c.strike, 100);
        EXPECT_EQ(spoke, c.speaker);
    }
}

// The split wave's pairs: group 1's room works as its first trap shows,
// group 2's a second later; a first harvest is spoken before the door.
TEST_F(Level17TrapTimelineTest, ThePairsReactionByGroupFormAndCase) {
    struct Case {
        int group;
        Who dead;
        const char* kind;
        bool met_before;
        int speaker;  // 0: silent
        double door, shown, works;
    };
    const Case cases[] = {
        {1, {}, "gear_of_death", false, 1, 0, 3500, 3500},   {2, {}, "gear_of_death", false, 3, 0, 3500, 4500},
        {1, {}, "gear_of_death", true, 1, 0, 4500, 5500},    {2, {}, "gear_of_death", true, 3, 0, 4500, 5500},
        {1, {}, "blood_harvest", false, 1, 3500, -1, 3500},  {2, {3}, "blood_harvest", false, 4, 3500, -1, 3500},
        {1, {2}, "blood_harvest", false, 0, 0, -1, 0},       {2, {}, "blood_harvest", true, 0, 0, -1, 0},
        {1, {1}, "gear_of_death", false, 0, 0, 1000, 2000},  {2, {4}, "gear_of_death", true, 0, 0, 1000, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " " + c.kind + (c.met_before ? " met before" : " first") +
                     ", dead " + ::testing::PrintToString(c.dead));
        TearDown();
        SetUp();
        release_by_skip(3);
        kill(c.dead);
        plat::step_frame();
        hold_both(4);
        auto& s = gs();
        const Who members = c.group == 1 ? Who{1, 2} : Who{3, 4};
        const Who others = c.group == 1 ? Who{3, 4} : Who{1, 2};
        put_in(8, members, c.group);
        put_in(11, others, 3 - c.group);
        const bool harvest = std::string(c.kind) == "blood_harvest";
        build_trap(8, 8, c.kind);
        if (harvest) s.trap[8].trap_name = "blood_harvest_transformed";
        if (c.met_before) (c.group == 1 ? s.trap_triggered : s.trap_triggered_group2)[harvest ? 10 : 3] = true;
        record_calls();
        int spoke = 0;
        ASSERT_TRUE(run_until([&] {
            for (int i : members)
                if (is_alive(i) && !said(i).empty() && !spoke) spoke = i;
            return call_time("attack") >= 0;
        }, 20000));
        const double t0 = call_time("approach.arrived");
        ASSERT_GE(t0, 0);
        const auto from = [&](const char* name) {
            const double t = call_time(name);
            return t < 0 ? -1 : t - t0;
        };
        EXPECT_NEAR(from(kDoor), c.door, 40);
        EXPECT_NEAR(from(kTrap), c.shown, 40);
        EXPECT_NEAR(from("attack"), c.works, 60);
        if (c.shown >= 0) {
            EXPECT_NEAR(from(kRoom), c.works, 60);
        }
        EXPECT_EQ(spoke, c.speaker);
        if (harvest) {
            EXPECT_TRUE((c.group == 1 ? s.trap_triggered : s.trap_triggered_group2)[10]);
        }
    }
}

}  // namespace
}  // namespace castle::testing
