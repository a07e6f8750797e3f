// A visitor killed during a move of its group lies where it fell: the move
// goes on without it, and the living of the group go on as the death makes
// them. Two waves played by the runner's own commands, each killing by
// Wrath (spells that cost nothing) at the moment a move begins: a join's
// run, and the walk of a group to the stairs. From the fall to the wave's
// end the body is not moved nor turned and shows none of the living's
// sequences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace bodies_lie_where_they_fell_test {

class BodiesLieWhereTheyFell : public RunnerRows {
protected:
    // Frames until `done` or `ms` of game time have passed; whether done.
    template <class Done>
    static bool run_until(RunnerGame& g, Done done, double ms) {
        for (int n = 0; n < ms / plat::kFrameMs && !done(); ++n) g.frame();
        return done();
    }
    static bool wave_over() { return gs().game_state != Phase::LevelRunning; }
    static double y_of(int i) { return gs().enemy[i]->y; }
    static std::string casts_at(const std::string& where, int times) {
        std::string out;
        for (int k = 0; k < times; ++k) out += "tap spell_button[" + std::to_string(kWrath) + "]\ntap " + where + "\n";
        return out;
    }
};

// Level 18 wave 4: the joined group sets off on its run to the others as
// Wrath kills visitors 3, 4 and 5. Visitor 3, one of the runners, stays
// where it fell, "dead", while visitors 1 and 2 run on and stand at the
// meeting.
TEST_F(BodiesLieWhereTheyFell, ARunnerOfAJoinKilledAsTheRunStarts) {
    // Harmless traps, free spells.
    plat::json harmless = {{"trap_cost", std::vector<int>(10, 10)},
                           {"trap_healthpointmax", std::vector<int>(10, 150)},
                           {"trap_damage", std::vector<int>(10, 0)},
                           {"magic_blood_cost", {0, 0, 0, 0}},
                           {"skull", 999}};
    RunnerGame g({18, 4, 1, "join_run", progress_file("harmless_free_spells", harmless)});
    BodyWatch bodies(g);
    std::string script = "frames 5\n";
    for (const auto& [amulet, room] :
         {std::pair{Amulet::Destruction, 10}, {Amulet::Prosperity, 12}, {Amulet::Madness, 14}})
        script += "tap " + card_name(amulet) + "\nframes 1\ntap " + room_word(room) + "\nframes 1\n";
    script += "tap amulet_next_button\nframes 5\n";
    for (const auto& [trap, room] : {std::pair{TrapKind::GasRoom, 2}, {TrapKind::KillerPendulum, 4},
                                     {TrapKind::GasRoom, 6}, {TrapKind::KillerPendulum, 8}})
        script += "tap build_button\nframes 1\ntap " + card_name(trap) + "\nframes 1\ntap place_button\nframes 1\n" +
                  "tap " + room_word(room) + "\nframes 1\ntap confirm_button\nframes 1\n";
    script += "tap start_button\nframes 60\ntap skip_button\nframes 289\ntap magic_button\nframes 1454\n";
    // Ten casts on each of the three a frame, three frames running: the
    // runner moves a little from frame to frame.
    for (const char* runner : {"680.0 523.5", "676.7 523.5", "673.3 523.5"})
        script += casts_at(runner, 10) + casts_at("368.3 523.5", 10) + casts_at("263.3 523.5", 10) + "frames 1\n";
    play(g, script);

    const auto& s = gs();
    ASSERT_TRUE(is_dead(3) && is_dead(4) && is_dead(5));
    // The runners who live reach the meeting and stand there.
    auto at_the_meeting = [&s](int i) {
        return !is_dead(i) && std::abs(s.enemy[i]->x - 396.3) < 1 && s.enemy[i]->sequence() == "standby";
    };
    EXPECT_TRUE(run_until(g, [&] { return at_the_meeting(1) && at_the_meeting(2); }, 5000));
    EXPECT_NEAR(s.enemy[3]->x, 653.3, 1) << "where it fell as the run started";
    EXPECT_EQ(s.enemy[3]->sequence(), "dead");
    EXPECT_TRUE(run_until(g, wave_over, 15 * 60 * 1000));
    EXPECT_EQ(bodies.fault(), "");
    EXPECT_GE(bodies.bodies(), 3);
}

// Level 13 wave 2: Wrath kills visitor 2 as the group sets off for the
// stairs. The body lies on its floor, in its room; visitors 1 and 3 climb
// to the floor above and walk on.
const SetUp kClimbSetUp{.amulets = {{Amulet::Prosperity, 19}, {Amulet::Destruction, 6}, {Amulet::Madness, 9}},
                        .traps = {{TrapKind::DeathByWater, 14}}};

TEST_F(BodiesLieWhereTheyFell, AClimberKilledAsTheGroupSetsOffForTheStairs) {
    RunnerGame g({13, 2, 757, "climb", free_spells_progress(13)});
    BodyWatch bodies(g);
    g.frames(5);
    ASSERT_EQ(place_amulets(g, kClimbSetUp), "");
    ASSERT_EQ(build(g, kClimbSetUp), "");
    std::string script = "tap start_button\nframes 45\ntap skip_button\nframes 1593\ntap magic_button\nframes 1\n";
    script += casts_at("415.1 523.5", 12) + "frames 30\n";
    play(g, script);

    const auto& s = gs();
    ASSERT_TRUE(is_dead(2));
    const double floor = y_of(2);
    const Opt<int> room = s.enemy_room_pos[2];
    EXPECT_NEAR(s.enemy[2]->x, 398.5, 1);
    // The climb under way goes on for the living, who come out on the floor
    // above.
    EXPECT_TRUE(run_until(g, [&] { return is_alive(1) && is_alive(3) && y_of(1) < floor && y_of(3) < floor; }, 10000));
    EXPECT_NEAR(s.enemy[2]->x, 398.5, 1) << "where it fell";
    EXPECT_EQ(y_of(2), floor);
    EXPECT_EQ(s.enemy[2]->sequence(), "dead");
    EXPECT_EQ(s.enemy_room_pos[2], room) << "the body's room is where it lies";
    EXPECT_TRUE(run_until(g, wave_over, 15 * 60 * 1000));
    EXPECT_EQ(bodies.fault(), "");
}

}  // namespace
}  // namespace castle::testing
