// A visitor held by Paralyze stays where the hold caught him, standing; when
// it ends he goes on with what he was doing: the rest of his walk, at its
// speed, and what waits for its end. Killed while held, he lies where he
// fell; a climb waits for him, and so does his group's next step when the
// last of them walks past him. Waves played by the runner's own commands,
// spells that cost nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "movement/groups.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace {

constexpr double kCaughtAt = 773.33, kFarEdge = 857.35;
// Level 12's hold, in frames.
constexpr int kHoldFrames = 120;

class HeldByParalyze : public RunnerRows {
protected:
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
    ASSERT_TRUE(lib->player_magic().held(1));
    const double caught = visitor_1()->x;
    for (int f = 1; f < kHoldFrames && lib->player_magic().held(1); ++f) {
        g.frame();
        SCOPED_TRACE("frame " + std::to_string(f) + " of the hold");
        ASSERT_EQ(visitor_1()->x, caught) << "he stays where the hold caught him";
        ASSERT_EQ(visitor_1()->sequence(), "standby");
    }
    g.frames(2);
    ASSERT_FALSE(lib->player_magic().held(1));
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
    ASSERT_TRUE(lib->player_magic().held(2));
    const double floor = s.enemy[1]->y, x = s.enemy[2]->x;
    bool at_the_door = false;
    for (int f = 0; f < 200 && lib->player_magic().held(2); ++f) {
        at_the_door = at_the_door || s.enemy[3]->sequence() == "standby";
        for (int i = 1; i <= 3; ++i) ASSERT_EQ(s.enemy[i]->y, floor) << "visitor " << i << " went up, frame " << f;
        ASSERT_EQ(s.enemy[2]->x, x);
        g.frame();
    }
    EXPECT_TRUE(at_the_door) << "the last of them waited at the door";
    g.frames(2);
    for (int i = 1; i <= 3; ++i) EXPECT_LT(s.enemy[i]->y, floor) << "visitor " << i << " came out above";
}

// ---------------------------------------------------------------- the group waits for him

// Level 10 wave 1 from its own progress, nothing built, as a player plays it:
// the pair walks left through room 9 to the turn in room 10, visitor 1
// ahead, and a Paralyze holds him on the way. `cast` false: the same game
// without the spell.
std::string pair_into_room_10(bool cast) {
    std::string script = "frames 5\n";
    for (const auto& [amulet, room] : {std::pair{2, 6}, {3, 19}, {1, 18}})
        script += "tap amulet_button[" + std::to_string(amulet) + "]\nframes 2\ntap room[" + std::to_string(room) +
                  "]\nframes 2\n";
    script += "tap amulet_next_button\nframes 10\ntap start_button\nwait 1500\ntap skip_button\nwait 3500\n"
              "tap magic_button\nframes 1\nwait 52767\n";
    script += cast ? "tap spell_button[3]\nframes 2\ntap enemy[1]\nframes 1\n" : "frames 3\n";
    return script;
}

// The rooms the group stands in, one after another, as the game runs, and
// how the wave ended.
struct Way {
    std::vector<int> rooms;
    Phase end = Phase::LevelRunning;

    explicit Way(RunnerGame& g) {
        note();
        g.after_each_frame([this] { note(); });
    }
    void note() {
        const int room = groups::room(1);
        if (room && (rooms.empty() || rooms.back() != room)) rooms.push_back(room);
    }
    // On to the wave's end, 15 minutes at most.
    void to_the_end(RunnerGame& g) {
        const double limit = plat::now_ms() + kWaveLimitMs;
        while (gs().game_state == Phase::LevelRunning && plat::now_ms() < limit) g.frame();
        end = gs().game_state;
    }
};

// Visitor 2, the last of the pair, walks past the held leader into room 10
// and stands at his turn there; the group takes no step till the leader is
// in, and then they walk on together, the way they would have: the same
// rooms after, and the same end.
TEST_F(HeldByParalyze, PassedWhileHeldHisGroupWaitsForHimAndWalksOnAsItWouldHave) {
    std::vector<int> rooms_unheld;
    Phase end_unheld = Phase::LevelRunning;
    {
        RunnerGame g({10, 1, 1, "pair_into_room_10_unheld"});
        play(g, pair_into_room_10(false));
        Way way(g);
        way.to_the_end(g);
        rooms_unheld = way.rooms;
        end_unheld = way.end;
    }
    plat::reset();
    reset_game_state();

    RunnerGame g({10, 1, 1, "pair_into_room_10_held"});
    play(g, pair_into_room_10(true));
    Way way(g);
    using Lib = LevelControllerSharedLibrary;
    const auto lib = plat::load_module<Lib>(Lib::kModule);
    const auto& s = gs();
    ASSERT_TRUE(lib->player_magic().held(1));
    ASSERT_EQ(groups::room(1), 9);
    const Ref leader = s.enemy[1], last = s.enemy[2];
    ASSERT_GT(last->x, leader->x) << "the leader ahead";

    // The last of them in first, standing at his turn, the leader still held.
    const double turn_1 = layout::W / 7, turn_2 = layout::W / 6;
    auto at = [](const Ref& o, double x) { return std::abs(o->x - x) < 1e-6; };
    for (int f = 0; f < 300 && !at(last, turn_2); ++f) g.frame();
    ASSERT_TRUE(at(last, turn_2)) << last->x;
    EXPECT_TRUE(lib->player_magic().held(1));
    EXPECT_GT(leader->x, turn_1);
    // Till the leader is in, the group takes no step, and the last stands.
    int waited = 0;
    const double stands = last->x;
    for (; waited < 300 && !at(leader, turn_1); ++waited) {
        ASSERT_FALSE(groups::walks(1)) << "frame " << waited << " of the wait";
        ASSERT_EQ(last->x, stands);
        ASSERT_EQ(last->sequence(), "standby");
        g.frame();
    }
    ASSERT_TRUE(at(leader, turn_1)) << leader->x;
    EXPECT_GT(waited, 30) << "he was in only after the hold";

    way.to_the_end(g);
    EXPECT_EQ(way.rooms, rooms_unheld);
    EXPECT_EQ(way.end, Phase::GameOver);
    EXPECT_EQ(way.end, end_unheld);
}

// Waves in which the last of a group walking into room 10 passed its
// leader held on the way there, and the group stood "Calm" there for good.
// Each is played from its level's own progress with spells that cost
// nothing, nothing built, and must end.
struct HeldAhead {
    const char* name;
    int level, wave;
    uint64_t seed;
    SetUp set_up;
};

void PrintTo(const HeldAhead& h, std::ostream* os) { *os << h.name; }

// A Paralyze on visitor 1 at `at_ms` into the wave; the intro skipped and
// the magic panel opened as a player would. With `killed_at_ms`, Wrath on
// him from then on till he falls.
SetUp paralyze_leader(std::vector<Placed<Amulet>> amulets, double panel_ms, double at_ms, double killed_at_ms = 0) {
    SetUp u{.amulets = std::move(amulets), .skip_at_ms = 1500, .panel_at_ms = panel_ms};
    u.spells.push_back({at_ms, kParalyze, 1});
    for (int k = 0; killed_at_ms && k < 10; ++k) u.spells.push_back({killed_at_ms, kWrath, 1});
    return u;
}

const HeldAhead kHeldAhead[] = {
    {"level1_pair", 1, 1, 1,
     paralyze_leader({{Amulet::Madness, 4}, {Amulet::Prosperity, 8}, {Amulet::Destruction, 12}}, 4400, 55400)},
    {"level1_three", 1, 2, 18,
     paralyze_leader({{Amulet::Prosperity, 8}, {Amulet::Destruction, 17}, {Amulet::Madness, 15}}, 4300, 55600)},
    {"level2_three", 2, 1, 9,
     paralyze_leader({{Amulet::Madness, 19}, {Amulet::Destruction, 3}, {Amulet::Prosperity, 18}}, 3600, 49100)},
    {"level2_pair", 2, 4, 31,
     paralyze_leader({{Amulet::Madness, 19}, {Amulet::Destruction, 12}, {Amulet::Prosperity, 3}}, 3900, 45800)},
    {"level12_pair", 12, 1, 34,
     paralyze_leader({{Amulet::Prosperity, 17}, {Amulet::Destruction, 2}, {Amulet::Madness, 16}}, 5300, 59400)},
    // Killed on the rest of his way, the last of them already in: the one
    // left walks on alone.
    {"level10_pair_the_leader_falls_on_his_way_in", 10, 1, 1,
     paralyze_leader({{Amulet::Prosperity, 6}, {Amulet::Madness, 19}, {Amulet::Destruction, 18}}, 5000, 56200, 62450)},
};

class HeldAheadOfTheLast : public RunnerRows, public ::testing::WithParamInterface<HeldAhead> {};

// Whether visitor 1 was ever held, and whether he fell.
struct LeaderSeen : Watch {
    bool held = false, fell = false;
    bool act(RunnerGame&, double) override {
        using Lib = LevelControllerSharedLibrary;
        held = held ||
               (plat::module_loaded(Lib::kModule) && plat::load_module<Lib>(Lib::kModule)->player_magic().held(1));
        fell = fell || is_dead(1);
        return false;
    }
    std::string fault() const override { return ""; }
};

TEST_P(HeldAheadOfTheLast, TheWaveEnds) {
    const HeldAhead& h = GetParam();
    const auto seen = std::make_shared<LeaderSeen>();
    const RowResult r =
        play_row({h.level, h.wave, h.seed, h.name, free_spells_progress(h.level)}, [&h] { return h.set_up; },
                 kWaveLimitMs, [seen](RunnerGame&) { return seen; });
    EXPECT_TRUE(seen->held) << "the leader was never held";
    const bool killed = std::ranges::any_of(h.set_up.spells, [](const Spell& sp) { return sp.kind == kWrath; });
    EXPECT_EQ(seen->fell, killed);
    EXPECT_EQ(r.played.fault, "") << report(r);
}

INSTANTIATE_TEST_SUITE_P(Waves, HeldAheadOfTheLast, ::testing::ValuesIn(kHeldAhead),
                         [](const ::testing::TestParamInfo<HeldAhead>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace castle::testing
