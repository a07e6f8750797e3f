// A visitor held by Paralyze stays where the hold caught him, standing; when
// it ends he goes on with what he was doing: the rest of his walk, at its
// speed, and what waits for its end. Killed while held, he lies where he
// fell; a climb waits for him. Waves played by the runner's own commands,
// spells that cost nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace {

constexpr double kCaughtAt = 773.33, kFarEdge = 857.35;
// Level 12's hold, in frames.
constexpr int kHoldFrames = 120;

class HeldByParalyze : public RunnerRows {
protected:
    // The script's lines carried out in turn.
    static void play(RunnerGame& g, const std::string& script) {
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) g.command(line);
    }
    // The wave set up and run to the moment visitor 1 walks past x 773 to
    // the far edge of room 2's trap, the magic panel open.
    static RunnerGame& set_up(RunnerGame& g) {
        std::string script = "frames 5\n";
        for (const auto& [amulet, room] : {std::pair{1, 10}, {2, 12}, {3, 14}})
            script += "tap amulet_button[" + std::to_string(amulet) + "]\nframes 1\ntap room[" +
                      std::to_string(room) + "]\nframes 1\n";
        script += "tap amulet_next_button\nframes 5\n";
        for (const auto& [card, room] : {std::pair{1, 2}, {2, 4}, {1, 6}, {2, 8}})
            script += "tap build_button\nframes 1\ntap trap_card[" + std::to_string(card) +
                      "]\nframes 1\ntap place_button\nframes 1\ntap room[" + std::to_string(room) +
                      "]\nframes 1\ntap confirm_button\nframes 1\n";
        script += "tap start_button\nframes 60\ntap skip_button\nframes 891\ntap magic_button\nframes 1247\n";
        play(g, script);
        return g;
    }
    static plat::json harmless() {
        return {{"trap_cost", std::vector<int>(10, 10)},
                {"trap_healthpointmax", std::vector<int>(10, 150)},
                {"trap_damage", std::vector<int>(10, 0)},
                {"magic_blood_cost", {0, 0, 0, 0}},
                {"skull", 999}};
    }
    static Row row(const std::string& name) { return {12, 1, 1, name, progress_file("harmless_" + name, harmless())}; }
    static void paralyze_visitor_1(RunnerGame& g) {
        g.command("tap spell_button[3]");
        g.command("tap 773.3 646.6");
        g.frame();
    }
    static const Ref& visitor_1() { return gs().enemy[1]; }
};

// Level 12 wave 1 on a harmless progress (traps that do no harm): Paralyze
// on visitor 1 as he walks to a trap's far edge.
TEST_F(HeldByParalyze, HeldOnHisWayToATrapsEdgeHeStandsThenWalksOnToItsEnd) {
    RunnerGame g(row("held_on_a_walk"));
    set_up(g);
    ASSERT_EQ(visitor_1()->sequence(), "walk");
    ASSERT_NEAR(visitor_1()->x, kCaughtAt, 0.1);
    paralyze_visitor_1(g);
    using Lib = LevelControllerSharedLibrary;
    const auto lib = plat::load_module<Lib>(Lib::kModule);
    ASSERT_TRUE(lib->held(1));
    const double caught = visitor_1()->x;
    for (int f = 1; f < kHoldFrames && lib->held(1); ++f) {
        g.frame();
        SCOPED_TRACE("frame " + std::to_string(f) + " of the hold");
        ASSERT_EQ(visitor_1()->x, caught) << "he stays where the hold caught him";
        ASSERT_EQ(visitor_1()->sequence(), "standby");
    }
    g.frames(2);
    ASSERT_FALSE(lib->held(1));
    // The rest of his walk, walking, at the walk's speed.
    EXPECT_EQ(visitor_1()->sequence(), "walk");
    const double x = visitor_1()->x;
    g.frame();
    EXPECT_NEAR(visitor_1()->x - x, 0.05 * plat::kFrameMs, 1e-6);
    // To the far edge, then the attack his walk's end gives him.
    int frames = 0;
    while (visitor_1()->sequence() == "walk" && frames++ < 150) g.frame();
    EXPECT_NEAR(visitor_1()->x, kFarEdge, 0.01);
    for (int f = 0; f < 150 && visitor_1()->sequence() == "standby"; ++f) g.frame();
    EXPECT_EQ(visitor_1()->sequence(), "attack");
    EXPECT_NEAR(visitor_1()->x, kFarEdge, 0.01);
}

TEST_F(HeldByParalyze, KilledWhileHeldHeLiesWhereHeFell) {
    RunnerGame g(row("killed_while_held"));
    BodyWatch bodies(g);
    set_up(g);
    paralyze_visitor_1(g);
    g.frames(30);
    for (int c = 0; c < 12 && !is_dead(1); ++c) {
        g.command("tap spell_button[1]");
        g.command("tap enemy[1]");
        g.frame();
    }
    ASSERT_TRUE(is_dead(1));
    const double fell = visitor_1()->x;
    EXPECT_NEAR(fell, kCaughtAt, 0.1);
    // The hold's end and his walk's end pass; the other walks on to the trap.
    for (int f = 0; f < 30 * 30 && gs().game_state == Phase::LevelRunning; ++f) g.frame();
    EXPECT_EQ(visitor_1()->x, fell);
    EXPECT_EQ(visitor_1()->sequence(), "dead");
    EXPECT_EQ(bodies.fault(), "");
}

// Level 13 wave 2: Paralyze on visitor 2 as his group sets off for the
// stairs. The others reach the door, and the climb waits there for him: nobody
// goes up while he is held, and all three come out above as his hold ends.
TEST_F(HeldByParalyze, HeldAsHisGroupSetsOffForTheStairsTheClimbWaitsForHim) {
    RunnerGame g({13, 2, 757, "held_at_the_stairs", free_spells_progress(13)});
    std::string script = "frames 5\n";
    for (const auto& [amulet, room] : {std::pair{2, 19}, {1, 6}, {3, 9}})
        script += "tap amulet_button[" + std::to_string(amulet) + "]\nframes 2\ntap room[" + std::to_string(room) +
                  "]\nframes 2\n";
    script += "tap amulet_next_button\nframes 10\n";
    script += "tap build_button\nframes 2\ntap trap_card[4]\nframes 2\ntap place_button\nframes 2\ntap room[14]\n"
              "frames 2\ntap confirm_button\nframes 2\n";
    script += "tap start_button\nframes 45\ntap skip_button\nframes 1593\ntap magic_button\nframes 1\n";
    script += "tap spell_button[3]\ntap 415.1 523.5\nframes 1\n";
    play(g, script);

    using Lib = LevelControllerSharedLibrary;
    const auto lib = plat::load_module<Lib>(Lib::kModule);
    const auto& s = gs();
    ASSERT_TRUE(lib->held(2));
    const double floor = s.enemy[1]->y, x = s.enemy[2]->x;
    bool at_the_door = false;
    for (int f = 0; f < 200 && lib->held(2); ++f) {
        at_the_door = at_the_door || s.enemy[3]->sequence() == "standby";
        for (int i = 1; i <= 3; ++i) ASSERT_EQ(s.enemy[i]->y, floor) << "visitor " << i << " went up, frame " << f;
        ASSERT_EQ(s.enemy[2]->x, x);
        g.frame();
    }
    EXPECT_TRUE(at_the_door) << "the last of them waited at the door";
    g.frames(2);
    for (int i = 1; i <= 3; ++i) EXPECT_LT(s.enemy[i]->y, floor) << "visitor " << i << " came out above";
}

}  // namespace
}  // namespace castle::testing
