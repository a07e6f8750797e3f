// Level 2's wave 2, the family trip, on the two-and-one split: the intro
// and the skip ending alike, the reunion's talk by who lives (the son's
// fate above all), and the wave played headless: won apart, won after the
// reunion, won with the son dead at it, and lost at the lord.
#include "levels/level_2/level_2_wave_2_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level2_fixture.h"
#include "tests/support/three_apart_test.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level2_wave2_test {

using Who = std::vector<int>;
namespace lines = level_2_lines::w2;
constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

bool contains(const Who& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }

class Level2Wave2Test : public ThreeApartTest<Level2Test> {
protected:
    Level2Wave2Test() : ThreeApartTest(2) {}

    // Watches the wave until it ends: whether the groups met, and the first
    // line of their meeting; whether a trap left a body, an amulet was
    // broken, the monster fought; the lord's wrath cast up to `casts` times,
    // twice a second while the magic window is open, and what it cost.
    struct Seen {
        bool met = false;
        std::string talk;
        bool trap_body = false, amulet_broken = false, monster_fought = false;
        double spent = 0;
    };
    Seen play(int casts = 0, double limit_ms = 900000) {
        Seen seen;
        auto& s = gs();
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        double next_cast = 0;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            const bool apart = s.enemy_group_separated;
            plat::step_frame();
            if (apart && !s.enemy_group_separated && !seen.met) {
                seen.met = true;
                for (int i : {2, 1, 3})
                    if (seen.talk.empty()) seen.talk = said(i);
            }
            for (int g = 1; g <= 2; ++g) seen.monster_fought = seen.monster_fought || s.monster_battle_parallel[g];
            for (int k = 1; k <= 3; ++k) seen.amulet_broken = seen.amulet_broken || s.amulet_bounds_cleared[k];
            for (int i = 1; i <= 3; ++i) seen.trap_body = seen.trap_body || bool(s.enemy_fatality_body[i]);
            if (casts > 0 && lib->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                --casts;
                seen.spent += cast_wrath(3);
            }
        }
        return seen;
    }
    // Each of the family pays 110 gold.
    void won(double gold_before, double blood_at_least) { ThreeApartTest::won(gold_before, 110, blood_at_least); }
};

// ---------------------------------------------------------------- the intro

// Left over from a wave before: the groups apart and free to walk. Until
// the hand-over nothing moves the family or shows it to a room; the intro
// run out and a skip at any moment (walk-in, talk, climbs, the boy running
// off) leave the same end: the three in room 3 where the skip puts them,
// the son facing his own way, the groups apart, no line left up or to
// come.
namespace the_intro_run_out_and_the_skip_at_any_moment_end_alike {

class Level2Wave2TheIntroRunOutAndTheSkipAtAnyMomentEndAlike : public Level2Wave2Test, public ::testing::WithParamInterface<double> {};

TEST_P(Level2Wave2TheIntroRunOutAndTheSkipAtAnyMomentEndAlike, Case) {
    double at = GetParam();
    enter();
    // Run out, a trap in room 3 shows when the castle first sees them.
    const bool run_out = at < 0;
    if (run_out) build(kDeathSpike, 3);
    auto& s = gs();
    groups::split_apart();
    groups::walk_on(1);
    groups::walk_on(2);
    record_calls();
    start_wave(2);
    const double t0 = plat::now_ms();
    bool skipped = run_out;
    while (s.enemy_group_current_room[1] == 0 && plat::now_ms() - t0 < 90000) {
        ASSERT_FALSE(s.enemy_group_separated) << "apart at " << plat::now_ms() - t0;
        ASSERT_EQ(s.enemy_group_current_room[2], 0);
        if (!skipped && plat::now_ms() - t0 >= at) {
            skipped = true;
            tap_skip();
        }
        plat::step_frame();
    }
    EXPECT_TRUE(skipped) << "handed over at " << plat::now_ms() - t0;
    EXPECT_EQ(call_count(CallName::CloseDoor), 0);
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    const std::array<double, 3> x = {W / 1.9, W / 2.05, W / 2.2};
    const std::array<int, 3> faces = {-1, -1, +1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(said(i).empty()) << "visitor " << i << ": " << said(i);
        EXPECT_NEAR(s.enemy[i]->x, x[static_cast<size_t>(i - 1)], 1) << "visitor " << i;
        EXPECT_NEAR(s.enemy[i]->y, H / 1.11, 1) << "visitor " << i;
        EXPECT_EQ(facing(i), faces[static_cast<size_t>(i - 1)]) << "visitor " << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << "visitor " << i;
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1.0) << "visitor " << i;
    }
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    EXPECT_EQ(s.enemy_group_id[3], 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_EQ(s.enemy_alive_in_group[2], 1);
    if (run_out) {
        EXPECT_TRUE(run_until([this] { return call_count(CallName::CloseDoor) > 0; }, 5000));
        return;
    }
    hold({1, 2}, 1);
    hold({3}, 2);
    for (int k = 0; k < 150; ++k) {
        plat::step_frame();
        for (int i = 1; i <= 3; ++i) ASSERT_TRUE(said(i).empty()) << "visitor " << i << ": " << said(i);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level2Wave2Test, Level2Wave2TheIntroRunOutAndTheSkipAtAnyMomentEndAlike, ::testing::Values(-1.0, 1400.0, 9000.0, 20000.0, 30000.0, 38000.0, 44000.0),
    [](const ::testing::TestParamInfo<double>& info) {
        double at = info.param;
        return row_name(info, case_name(at < 0 ? std::string("run out") : "skip at " + std::to_string(at)));
    });

}  // namespace the_intro_run_out_and_the_skip_at_any_moment_end_alike

// ---------------------------------------------------------------- the reunion

// The groups meet with these dead: the talk by who lives, its lines in
// order, each by its speaker; then the living are handed back "Calm" and
// walk on as one, no line left up, a dead son's place cleared.
namespace the_reunions_talk_by_who_lives_then_the_family_walks_on {

const auto& all = lines::kReunion;
const auto& nf = lines::kReunionNoFather;
const auto& nm = lines::kReunionNoMother;
struct Case {
    Who dead;
    std::vector<std::pair<int, const char*>> talk;
};
const Case cases[] = {
    {{}, {{2, all[0]}, {3, all[1]}, {2, all[2]}, {1, all[3]}}},
    {{1}, {{2, nf[0]}, {3, nf[1]}, {2, nf[2]}, {3, nf[3]}}},
    {{2}, {{1, nm[0]}, {3, nm[1]}, {1, nm[2]}, {3, nm[3]}}},
    {{3}, {{2, lines::kSonFound}, {1, lines::kShouldNotHave}}},
    {{1, 3}, {{2, lines::kSonFound}}},
    {{2, 3}, {{1, lines::kFatherBereft}}},
};

class Level2Wave2TheReunionsTalkByWhoLivesThenTheFamilyWalksOn : public Level2Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level2Wave2TheReunionsTalkByWhoLivesThenTheFamilyWalksOn, Case) {
    const Case& c = GetParam();
    apart_in(7);
    kill(c.dead);
    auto& s = gs();
    Who alive;
    for (int i = 1; i <= 3; ++i)
        if (!contains(c.dead, i)) alive.push_back(i);
    std::vector<std::pair<int, std::string>> heard;
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    for (int i : alive) EXPECT_EQ(s.enemy_status[i], Status::Regrouped) << "visitor " << i;
    ASSERT_TRUE(run_until([&] {
        for (int i : alive) {
            const std::string w = said(i);
            if (!w.empty() && (heard.empty() || heard.back().second != w)) heard.push_back({i, w});
        }
        return calm(alive);
    }, 40000));
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [who, words] : c.talk) expected.push_back({who, named(words)});
    EXPECT_EQ(heard, expected);
    plat::step_frame();
    EXPECT_TRUE(s.enemy_action_parallel[1] || walking(alive[0]));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(said(i).empty()) << "visitor " << i << ": " << said(i);
    EXPECT_EQ(s.enemy_alive_in_group[1], static_cast<int>(alive.size()));
    EXPECT_EQ(s.enemy_group_id[3], 1);
    if (contains(c.dead, 3)) {
        EXPECT_FALSE(s.enemy_room_pos[3]);
    } else {
        EXPECT_EQ(facing(3), facing(alive[0]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level2Wave2Test, Level2Wave2TheReunionsTalkByWhoLivesThenTheFamilyWalksOn, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_reunions_talk_by_who_lives_then_the_family_walks_on

// ---------------------------------------------------------------- played headless

// As the player plays it: the amulets placed, spikes on both groups' ways
// and the horseman at his post, the intro skipped, the lord's wrath cast
// twice. The family falls apart, never meeting, to the traps, the horseman
// and the wrath, the boy breaking an amulet on his way.
TEST_F(Level2Wave2Test, WonApartAsThePlayerPlaysIt) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    s.gold = 5000;
    s.skull = 999;
    s.magic_blood = 999;
    for (int room : {2, 8, 11}) build(kDeathSpike, room);
    summon(kHeadless, 6);
    const double gold = s.gold, blood = s.magic_blood;
    start_wave(2);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    plat::inject_tap(W / 22, H / 1.1);  // the magic panel
    plat::step_frame();
    const Seen seen = play(2);
    EXPECT_FALSE(seen.met);
    EXPECT_TRUE(seen.trap_body);
    EXPECT_TRUE(seen.amulet_broken);
    EXPECT_TRUE(seen.monster_fought);
    EXPECT_GT(seen.spent, 0);
    won(gold, std::min(999.0, blood - seen.spent));
}

// A trap in room 4 holds the son until his parents reach him, all three
// alive: the reunion, then walking on as one they fall to the spikes and
// the horseman. Or the boy dies as he steps into the trap's room: its door
// must not shut on nobody after his group is gone (his parents would stand
// at it for ever); they find his body, mourn and walk on to the same end.
namespace won_after_the_reunion_the_son_alive_or_dead {

class Level2Wave2WonAfterTheReunionTheSonAliveOrDead : public Level2Wave2Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Level2Wave2WonAfterTheReunionTheSonAliveOrDead, Case) {
    bool son_dead = GetParam();
    auto& s = gs();
    armed_for_the_reunion();
    const double gold = s.gold, blood = s.magic_blood;
    skip_in();
    if (son_dead) {
        ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[2] == 4; }, 60000)) << wave_stand();
        kill({3});
    }
    const Seen seen = play();
    EXPECT_TRUE(seen.met);
    EXPECT_EQ(seen.talk, named(son_dead ? lines::kSonFound : lines::kReunion[0]));
    won(gold, blood);
}

INSTANTIATE_TEST_SUITE_P(
    Level2Wave2Test, Level2Wave2WonAfterTheReunionTheSonAliveOrDead, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool son_dead = info.param;
        return row_name(info, case_name(son_dead ? "the son dead" : "the son alive"));
    });

}  // namespace won_after_the_reunion_the_son_alive_or_dead

// Left alone the family never meets: the first group at the lord loses
// the level, with nobody dead and no gold paid, and the picture's tap leads
// back to the level selection.
TEST_F(Level2Wave2Test, LostAtTheLordWhenLeftAlone) {
    auto& s = gs();
    enter();
    const double gold = s.gold, blood = s.magic_blood;
    skip_in();
    const Seen seen = play();
    EXPECT_FALSE(seen.met);
    EXPECT_EQ(s.game_state, Phase::GameOver) << wave_stand();
    EXPECT_EQ(s.enemy_number, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(s.enemy_status[i], Status::Dead) << "visitor " << i;
    EXPECT_EQ(s.gold, gold);
    EXPECT_EQ(s.magic_blood, blood);
    tap_through_game_over();
}

}  // namespace
}  // namespace castle::testing
