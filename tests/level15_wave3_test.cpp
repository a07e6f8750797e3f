// Level 15's third wave, the two soldiers: their look and the run-in, the
// speechless trap chains (a harvest's heart made for them too), the
// conclusions' mournings and the monster exchange, and how far their
// controller scans.
#include "levels/level_15/level_15_lines.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "rules/castle_layout.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/case_name.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level15_wave3_test {

constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;
namespace l = level_15_lines::w3;

using Level15Wave3Test = Level15Test;

TEST_F(Level15Wave3Test, TheSoldiersLookAndTheirRunIn) {
    enter();
    start_wave(3);
    auto& s = gs();
    const double t0 = plat::now_ms();
    ASSERT_EQ(s.scenario, ScenarioName::Wave3);
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    const std::array<double, 3> hp = {0, 2500, 2700}, atk = {0, 170, 140};
    for (int i : {1, 2}) {
        EXPECT_EQ(s.enemy_healthpointmax[i], hp[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s.enemy_ATK[i], atk[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s.enemy_sprite_name[i], "army_melee");
        EXPECT_EQ(s.enemy_sprite_type[i], 1);
        EXPECT_EQ(s.enemy_group_id[i], 1);
        ASSERT_TRUE(s.enemy[i]->sheet);
        EXPECT_NE(s.enemy[i]->sheet->path.find("army/army_type_a.png"), std::string::npos);
        EXPECT_EQ(s.enemy[i]->sheet->frame_count, 90);
    }
    // They run in at 0.14, the second a second after the first.
    std::array<double, 3> started{}, arrived{};
    const double from = s.enemy[1]->x;
    ASSERT_TRUE(run_until([&] {
        for (int i : {1, 2}) {
            if (!started[i] && s.enemy[i]->sequence() == "run") started[i] = plat::now_ms() - t0;
            if (started[i] && !arrived[i] && s.enemy[i]->sequence() == "standby") arrived[i] = plat::now_ms() - t0;
        }
        return arrived[1] && arrived[2];
    }));
    EXPECT_NEAR(started[1], 2000, plat::kFrameMs * 2);
    EXPECT_NEAR(started[2], 3000, plat::kFrameMs * 2);
    EXPECT_NEAR(arrived[1], 2000 + (layout::W / 2 - from) / 0.14, plat::kFrameMs * 2);
    EXPECT_EQ(facing(1), -1);
    // The talk, each line 2500 ms in visitor 1's slot; then the climbs.
    ASSERT_TRUE(run_until([&] { return said(1) == l::kReady; }, 2000));
    const double talk = plat::now_ms();
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1]));
    ASSERT_TRUE(run_until([&] { return said(2) == l::kReadySir; }, 3000));
    EXPECT_NEAR(plat::now_ms() - talk, 2500, 40);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1]));
    ASSERT_TRUE(run_until([&] { return said(1) == l::kMoveOut; }, 3000));
    // Both bars fade in as the second starts climbing.
    ASSERT_TRUE(run_until([&] { return s.enemy[2]->sequence() == "up"; }, 6000));
    EXPECT_GT(s.enemy_healthbar[1]->alpha, 0);
    EXPECT_GT(s.enemy_healthbar[2]->alpha, 0);
    EXPECT_LT(s.enemy_healthbar[2]->alpha, 0.2);
    ASSERT_TRUE(run_until([&] { return said(1) == l::kFollowMe; }, 3000));
    // The rooms come with the hand-over, not before: nothing in room 3 can
    // take them over while the last line is said.
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    ASSERT_TRUE(run_until([] { return released(); }, 4000));
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
}

// No word at any trap: the door shuts on arrival, the trap shows a second
// later and its room works a second after that. A harvest sets them
// striking after a second, its heart made so that they can break it.
namespace the_speechless_trap_chains {

struct Case {
    std::vector<int> dead;
    const char* kind;
    double trap, room;  // from the arrival; -1: never
};
const Case cases[] = {
    {{}, "gear_of_death", 1000, 2000},  {{2}, "gear_of_death", 1000, 2000}, {{1}, "gear_of_death", 1000, 2000},
    {{}, "blood_harvest", -1, 1000},    {{2}, "blood_harvest", -1, 1000},   {{1}, "blood_harvest", -1, 1000},
};

class Level15Wave3TheSpeechlessTrapChains : public Level15Wave3Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level15Wave3TheSpeechlessTrapChains, Case) {
    const Case& c = GetParam();
    release_by_skip(3);
    kill(c.dead);
    plat::step_frame();
    put_group_in(8, 2);
    build_trap(8, 8, c.kind);
    auto& s = gs();
    const bool harvest = std::string(c.kind) == "blood_harvest";
    if (harvest) s.trap[8].trap_name = TrapKind::BloodHarvestTransformed;
    record_calls();
    bool spoke = false;
    ASSERT_TRUE(run_until([&] {
        for (int i : living(2)) spoke = spoke || !said(i).empty();
        return call_time(CallName::Attack) >= 0;
    }));
    run_ms(100);
    const double t0 = call_time(CallName::ApproachArrived);
    ASSERT_GE(t0, 0);
    const auto from = [&](CallName name) {
        const double t = call_time(name);
        return t < 0 ? -1 : t - t0;
    };
    EXPECT_NEAR(from(kDoor), 0, 40);
    EXPECT_NEAR(from(kTrap), c.trap, 40);
    EXPECT_NEAR(from(kRoom), c.room, 40);
    EXPECT_NEAR(from(CallName::Attack), c.room, 40);
    EXPECT_FALSE(spoke);
    EXPECT_TRUE(s.trap_heart[8]);
    for (int i : living(2)) {
        EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
        EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
    }
    if (harvest) {
        EXPECT_TRUE(s.trap_triggered[10]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave3Test, Level15Wave3TheSpeechlessTrapChains, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string(c.kind) + " dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_speechless_trap_chains

// A survivor beside the body: a silent stand at a trap, a kneel and a
// short word at an amulet (2000 ms), a kneel and an apology after the
// monster (3500 ms for the first, 4000 for the second).
namespace the_mournings_by_survivor_and_kind {

struct Case {
    const char* kind;
    int survivor;
    double ms;  // until it walks on
    bool speaks;
};
const Case cases[] = {
    {"trap", 1, 0, false},        {"trap", 2, 0, false},        {"amulet", 1, 2000, true},
    {"amulet", 2, 2000, true},    {"monster", 1, 3500, true},   {"monster", 2, 4000, true},
};

class Level15Wave3TheMourningsBySurvivorAndKind : public Level15Wave3Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level15Wave3TheMourningsBySurvivorAndKind, Case) {
    const Case& c = GetParam();
    release_by_skip(3);
    put_group_in(7, 2);
    const int dead = 3 - c.survivor;
    kill({dead});
    plat::step_frame();
    auto& s = gs();
    s.enemy_status[c.survivor] = Status::Attrctd;
    auto h = controller()->config(3).handlers;
    const std::string kind = c.kind;
    if (kind == "trap") h.trap_conclusion();
    else if (kind == "amulet") h.amulet_conclusion();
    else h.monster_battle_conclusion();
    bool spoke = false;
    double shown = -1;
    ASSERT_TRUE(run_until([&] {
        if (!said(c.survivor).empty() && shown < 0) {
            shown = plat::now_ms();
            spoke = true;
            EXPECT_EQ(s.enemy[c.survivor]->sequence(), "dead");
        }
        return has_status(c.survivor, Status::Calm);
    }, 20000));
    EXPECT_EQ(spoke, c.speaks);
    if (c.speaks) {
        EXPECT_NEAR(plat::now_ms() - shown, c.ms, 40);
    }
    EXPECT_FALSE(s.enemy_room_pos[dead]);
    EXPECT_TRUE(s.enemy_action_parallel[1] || plat::tween_running(s.enemy_transition[c.survivor]));
}

INSTANTIATE_TEST_SUITE_P(
    Level15Wave3Test, Level15Wave3TheMourningsBySurvivorAndKind, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string(c.kind) + " " + std::to_string(c.survivor)));
    });

}  // namespace the_mournings_by_survivor_and_kind

// Both alive: a trap's end hands them back at once; the monster's end is a
// walk to the partner and three lines, 10.5 s, visitor 1 turned back.
TEST_F(Level15Wave3Test, BothAliveTheTrapsEndAndTheMonsterExchange) {
    release_by_skip(3);
    put_group_in(7, 2);
    auto& s = gs();
    s.enemy_status[1] = s.enemy_status[2] = Status::Attrctd;
    auto h = controller()->config(3).handlers;
    h.trap_conclusion();
    EXPECT_TRUE(has_status(1, Status::Calm));
    EXPECT_TRUE(has_status(2, Status::Calm));
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    EXPECT_TRUE(said(1).empty() && said(2).empty());

    put_group_in(7, 2);
    s.enemy_status[1] = s.enemy_status[2] = Status::Panic;
    const int before = facing(1);
    const double t0 = plat::now_ms();
    h.monster_battle_conclusion();
    EXPECT_TRUE(has_status(1, Status::Relieved));
    std::vector<std::string> lines;
    ASSERT_TRUE(run_until([&] {
        for (int i : {1, 2})
            if (!said(i).empty() && (lines.empty() || lines.back() != said(i))) lines.push_back(said(i));
        return has_status(1, Status::Calm);
    }, 30000));
    EXPECT_EQ(lines, (std::vector<std::string>{l::kItWasReal, l::kMonstersExist, l::kMoveOn}));
    EXPECT_GE(plat::now_ms() - t0, 10500 - 40);
    EXPECT_EQ(facing(1), before);
    EXPECT_TRUE(has_status(2, Status::Calm));
}

// The pair looks at every room and slot to 20, and the magic latch is
// cleared when the window closes.
TEST_F(Level15Wave3Test, TheControllerScansToTwentyAndClearsTheLatch) {
    release_by_skip(3);
    int traps = 0, amulets = 0;
    controller()->config(3).handlers.trap_triggered = [&](int, int) { ++traps; };
    controller()->config(3).handlers.amulet = [&](double, double) { ++amulets; };
    put_group_in(18, 2);
    build_trap(18, 18, "gear_of_death");
    gs().room_container[18] = Amulet::Destruction;
    plat::step_frame();
    EXPECT_GT(traps, 0);
    EXPECT_GT(amulets, 0);

    auto& s = gs();
    hold_group(2);
    poses().show(2, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(controller()->magic_attack_latch());
    poses().show(2, Seq::Standby);
    s.ui_bar[2]->alpha = 0;
    plat::step_frame();
    EXPECT_FALSE(controller()->magic_attack_latch());
    // All four waves play, so the level opens.
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(wave_code_ready(15, k)) << k;
    EXPECT_TRUE(level_playable(15));
}

}  // namespace
}  // namespace castle::testing
