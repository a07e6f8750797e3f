// Level 13's handlers with the level's own data: the trap chains by form,
// speaker and case; the thirteen rows of the trap and amulet conclusions;
// the monster's alarm and exchanges; the leader's seven handlers; the game
// over in both castle sizes; and the mended faults (a death during the
// amulet pair's wait, deferred steps on the dead, conclusions with no row).
#include <algorithm>

#include "movement/enemy_movement.h"
#include "tests/support/level13_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level13_handlers_test {

using Who = std::vector<int>;
constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;

class Level13HandlersTest : public Level13Test {
protected:
    // The group of wave k stands held in `room`, with a trap of `kind` in
    // slot `room` there; the controller's scan meets it in the next frame.
    void meet_trap(int wave, int room, const std::string& kind, const Who& dead = {}) {
        release_by_skip(wave);
        kill(dead);
        plat::step_frame();
        put_group_in(room, n_of(wave));
        build_trap(room, room, kind);
        // A harvest is renamed by the controller's first frame of a wave.
        if (kind == spelling(TrapKind::BloodHarvest)) gs().trap[room].trap_name = TrapKind::BloodHarvestTransformed;
        record_calls();
    }
    // The group of wave k held in room 5, its dead fallen; the living as a
    // handler finds them.
    void hold_in_room_5(int wave, const Who& dead, Status status, int room = 5) {
        release_by_skip(wave);
        kill(dead);
        plat::step_frame();
        put_group_in(room, n_of(wave));
        for (int i : living(n_of(wave))) gs().enemy_status[i] = status;
    }
    // The speakers of the lines shown from now until `done`, in order.
    template <class F>
    std::vector<int> speakers_until(F done, int n = 3) {
        std::vector<int> out;
        std::array<std::string, 4> shown{};
        EXPECT_TRUE(run_until([&] {
            for (int i = 1; i <= n; ++i) {
                // A dead visitor's bubble holds its last words.
                const std::string w = is_alive(i) ? said(i) : std::string();
                if (!w.empty() && w != shown[static_cast<size_t>(i)]) out.push_back(i);
                shown[static_cast<size_t>(i)] = w;
            }
            return done();
        }));
        return out;
    }
    // Handed back: every living member "Calm" again.
    static bool walks_on(int n) {
        const auto live = living(n);
        if (live.empty()) return false;
        for (int i : live)
            if (!has_status(i, Status::Calm)) return false;
        return true;
    }
};

// ---------------------------------------------------------------- trap chains

// The times of the door, the trap shown, the room set working and the
// attack, from the arrival that starts the chain; -1: never.
namespace the_trap_chains_by_form_speaker_and_case {

struct Case {
    int wave;
    Who dead;
    const char* kind;
    bool later;
    int speaker;  // the first line's
    double door, trap, room, attack;
};
const Case cases[] = {
    // Trio: the room starts when the second has stepped in (400 ms).
    {1, {}, "gear_of_death", false, 1, 0, 3500, 4900, 4900},
    {2, {}, "gear_of_death", true, 1, 0, 4500, 5900, 5900},
    {3, {}, "blood_harvest", false, 1, 3500, -1, 7400, 7400},
    {1, {}, "blood_harvest", true, 1, 0, -1, 5900, 5900},
    // Pairs: the door opener speaks.
    {1, {3}, "gear_of_death", false, 1, 0, 3500, 4500, 4500},
    {2, {1}, "gear_of_death", true, 2, 0, 4500, 5500, 5500},
    {1, {2}, "blood_harvest", false, 1, 3500, -1, -1, 7000},
    {3, {1}, "blood_harvest", true, 2, 0, -1, -1, 4500},
    // One left.
    {1, {2, 3}, "gear_of_death", false, 1, 0, 3500, 4500, 4500},
    {1, {2, 3}, "gear_of_death", true, 1, 0, 4500, 5500, 5500},
    {2, {2, 3}, "blood_harvest", false, 1, 3500, -1, -1, 7000},
    {1, {2, 3}, "blood_harvest", true, 1, 0, -1, -1, 4500},
    {1, {1, 3}, "gear_of_death", true, 2, 0, 3500, 4500, 4500},
    {3, {1, 3}, "blood_harvest", false, 2, 3500, -1, -1, 7000},
    {2, {1, 3}, "blood_harvest", true, 2, 0, -1, -1, 3500},
    {1, {1, 2}, "gear_of_death", false, 3, 0, 3500, 4500, 4500},
    {2, {1, 2}, "blood_harvest", false, 3, 3500, -1, -1, 4500},
    {3, {1, 2}, "blood_harvest", true, 3, 0, -1, -1, 3500},
    // The leader: his first harvest sets its room working.
    {4, {}, "gear_of_death", false, 1, 0, 3500, 4500, 4500},
    {4, {}, "gear_of_death", true, 1, 0, 4500, 5500, 5500},
    {4, {}, "blood_harvest", false, 1, 3500, -1, 7000, 7000},
    {4, {}, "blood_harvest", true, 1, 0, -1, 5500, 5500},
};

class Level13HandlersTheTrapChainsByFormSpeakerAndCase : public Level13HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level13HandlersTheTrapChainsByFormSpeakerAndCase, Case) {
    const Case& c = GetParam();
    meet_trap(c.wave, 8, c.kind, c.dead);
    auto& s = gs();
    const bool harvest = std::string(c.kind) == "blood_harvest";
    if (c.later) (harvest ? s.trap_triggered[10] : s.trap_triggered[3]) = true;
    int first_speaker = 0;
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 3 && !first_speaker; ++i)
            if (is_alive(i) && s.enemy_text[i]) first_speaker = i;
        return call_time(CallName::Attack) >= 0;
    }));
    run_ms(100);
    const double t0 = call_time(CallName::ApproachArrived);
    ASSERT_GE(t0, 0);
    EXPECT_EQ(first_speaker, c.speaker);
    const auto from = [&](CallName name) {
        const double t = call_time(name);
        return t < 0 ? -1 : t - t0;
    };
    EXPECT_NEAR(from(kDoor), c.door, 40);
    EXPECT_NEAR(from(kTrap), c.trap, 40);
    EXPECT_NEAR(from(kRoom), c.room, 40);
    EXPECT_NEAR(from(CallName::Attack), c.attack, 40);
    EXPECT_EQ(call_count(kDoor), 1);
    // The first harvest of every form is marked as seen.
    if (harvest && !c.later) {
        EXPECT_TRUE(s.trap_triggered[10]);
    }
    for (int i : living(n_of(c.wave))) {
        EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
        EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level13HandlersTest, Level13HandlersTheTrapChainsByFormSpeakerAndCase, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + ::testing::PrintToString(c.dead) + " " + c.kind +
                 (c.later ? " later" : " first")));
    });

}  // namespace the_trap_chains_by_form_speaker_and_case

TEST_F(Level13HandlersTest, TheTrioEndsAroundTheTrapAndSecondStepsIn) {
    meet_trap(1, 8, "gear_of_death");
    auto& s = gs();
    for (int i = 1; i <= 3; ++i) set_facing(i, i == 1 ? +1 : -1);
    const plat::Bounds b = s.trap[8].image->bounds();
    plat::step_frame();
    // The followers take the leader's facing at once.
    EXPECT_EQ(s.enemy[2]->xscale, 1);
    EXPECT_EQ(s.enemy[3]->xscale, 1);
    ASSERT_TRUE(run_until([&] { return call_time(kDoor) >= 0; }));
    EXPECT_NEAR(s.enemy[3]->x, b.xMin, 1e-6);
    EXPECT_EQ(s.enemy[3]->xscale, 1);
    ASSERT_TRUE(run_until([&] { return call_time(kTrap) >= 0; }));
    EXPECT_NEAR(s.enemy[1]->x, b.xMax, 1e-6);
    EXPECT_NEAR(s.enemy[2]->x, b.xMax + 20, 1e-6);
    EXPECT_EQ(s.enemy[1]->xscale, -1);
    EXPECT_EQ(s.enemy[2]->xscale, -1);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    EXPECT_NEAR(s.enemy[2]->x, b.xMax, 1e-6);
}

// A visitor who dies while the chain runs is left out of its last steps:
// counted dead once, no stress, no attack.
TEST_F(Level13HandlersTest, AVisitorWhoDiesDuringTheChainIsLeftOutOfItsLastSteps) {
    meet_trap(3, 8, "gear_of_death");
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return call_time(kDoor) >= 0; }));
    const double stress = s.enemy_stress[2].value_or(0);
    kill({2});
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    run_ms(200);
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_NE(s.enemy[2]->sequence(), "attack");
    EXPECT_EQ(s.enemy_stress[2].value_or(0), stress);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
    EXPECT_EQ(s.enemy[3]->sequence(), "attack");
}

// ---------------------------------------------------------------- the conclusions' rows

struct Row {
    const char* name;
    Who dead;
    std::array<int, 4> rooms;       // by visitor, after the deaths (0: emptied)
    std::vector<int> speakers;      // the lines' speakers, in order
    double release_ms;              // from the call to all living "Calm"
    Who cleared;                    // dead whose room is emptied
};

constexpr int R = 5;
constexpr int kNone = 0;

// Shared by the trap and the amulet conclusions in waves 1 and 2.
std::vector<Row> rows(bool amulet) {
    return {
        {"1: one alive, no body here", {2, 3}, {0, R, kNone, kNone}, amulet ? Who{} : Who{1}, 0, {}},
        {"2", {1, 3}, {0, 9, R, 9}, amulet ? Who{} : Who{2}, 0, {}},
        {"3", {1, 2}, {0, kNone, kNone, R}, amulet ? Who{} : Who{3}, 0, {}},
        {"4: one alive, a body here", {2, 3}, {0, R, R, kNone}, {1, 1}, 7000, {2, 3}},
        {"5", {1, 3}, {0, 9, R, R}, {2, 2}, 7000, {1, 3}},
        {"6", {1, 2}, {0, R, kNone, R}, {3, 3}, 7000, {1, 2}},
        {"7: a pair over their dead", {3}, {0, R, R, R}, amulet ? Who{1, 2, 1} : Who{1, 2}, amulet ? 10500.0 : 7000.0,
         {3}},
        {"8: a pair, the dead mourned", {3}, {0, R, R, kNone}, {}, 0, {}},
        {"9", {2}, {0, R, R, R}, amulet ? Who{1, 3, 1} : Who{1, 3}, amulet ? 10500.0 : 7000.0, {2}},
        {"10", {2}, {0, R, kNone, R}, {}, 0, {}},
        {"11", {1}, {0, R, R, R}, amulet ? Who{2, 3, 2} : Who{2, 3}, amulet ? 10500.0 : 7000.0, {1}},
        {"12", {1}, {0, kNone, R, R}, {}, 0, {}},
        {"13: all alive", {}, {0, R, R, R}, amulet ? Who{} : Who{1, 2}, amulet ? 0.0 : 7000.0, {}},
        // No row of their own: apart, or the dead fell in another room.
        {"a pair apart", {3}, {0, R, 6, R}, {}, 0, {}},
        {"a pair, the dead elsewhere", {1}, {0, 9, R, R}, {}, 0, {}},
    };
}

class Level13ConclusionTest : public Level13HandlersTest {
protected:
    void play_row(int wave, bool amulet, const Row& r) {
        hold_in_room_5(wave, r.dead, Status::Attrctd);
        auto& s = gs();
        for (int i = 1; i <= 3; ++i) {
            if (const int room = r.rooms[static_cast<size_t>(i)]) {
                s.enemy_room_pos[i] = room;
            } else {
                s.enemy_room_pos[i].reset();
            }
            s.enemy_stress[i] = 50.0;
        }
        auto scenario = this->scenario();
        const double t0 = plat::now_ms();
        if (amulet) {
            wave == 1 ? handlers_of(*scenario, 1).amulet_conclusion() : handlers_of(*scenario, 2).amulet_conclusion();
        } else {
            wave == 1 ? handlers_of(*scenario, 1).trap_conclusion() : handlers_of(*scenario, 2).trap_conclusion();
        }
        double released = -1;
        const auto heard = speakers_until([&] {
            if (released < 0 && walks_on(3)) released = plat::now_ms() - t0;
            bool quiet = true;
            for (int i : living(3)) quiet = quiet && !s.enemy_text[i];
            return released >= 0 && quiet;
        });
        EXPECT_EQ(heard, r.speakers);
        EXPECT_NEAR(released, r.release_ms, 40);
        for (int d : r.dead) {
            const bool cleared = std::count(r.cleared.begin(), r.cleared.end(), d) > 0;
            EXPECT_EQ(s.enemy_room_pos[d].value_or(0), cleared ? 0 : r.rooms[static_cast<size_t>(d)]) << d;
        }
        // Only survivors released at once after an amulet are eased.
        for (int i : living(3)) EXPECT_EQ(s.enemy_stress[i] < 50, amulet && r.speakers.empty()) << i;
        EXPECT_EQ(s.had_first_trap_talk[1], !amulet && r.dead.empty());
    }
};

// Each row played by the trap conclusion in wave 1 and by the amulet
// conclusion in wave 2, each on a fresh level.
struct ConclusionRow {
    bool amulet;
    size_t row;
};

std::vector<ConclusionRow> conclusion_rows() {
    std::vector<ConclusionRow> out;
    for (const bool amulet : {false, true})
        for (size_t i = 0; i < rows(amulet).size(); ++i) out.push_back({amulet, i});
    return out;
}

class Level13ConclusionRows : public Level13ConclusionTest, public ::testing::WithParamInterface<ConclusionRow> {};

TEST_P(Level13ConclusionRows, Case) {
    const bool amulet = GetParam().amulet;
    const Row r = rows(amulet)[GetParam().row];
    SCOPED_TRACE(r.name);
    play_row(amulet ? 2 : 1, amulet, r);
}

INSTANTIATE_TEST_SUITE_P(Level13ConclusionTest, Level13ConclusionRows, ::testing::ValuesIn(conclusion_rows()),
                         [](const ::testing::TestParamInfo<ConclusionRow>& info) {
                             const ConclusionRow& c = info.param;
                             return row_name(info, std::string(c.amulet ? "amulet_" : "trap_") +
                                                       case_name_of(rows(c.amulet)[c.row].name));
                         });

// The details the rows leave out: the mourning pair's first line keeps its
// timer in the second speaker's slot; a later all-alive exchange is one
// line; the priests call their dead by name, lower index first.
TEST_F(Level13ConclusionTest, TheMourningsFirstLineKeepsItsTimerInTheSecondSpeakersSlot) {
    hold_in_room_5(1, {3}, Status::Attrctd);
    auto& s = gs();
    handlers_of(*scenario(), 1).trap_conclusion();
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_FALSE(plat::timer_pending(s.enemy_timer[1]));
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[2]));
}

TEST_F(Level13ConclusionTest, ALaterAllAliveExchangeIsOneLine) {
    hold_in_room_5(1, {}, Status::Attrctd);
    groups::mark_first_trap_talk(1);
    handlers_of(*scenario(), 1).trap_conclusion();
    EXPECT_EQ(speakers_until([] { return walks_on(3); }), (Who{1}));
}

class Level13ConclusionThePriestsNameTheirDeadLowerIndexFirst : public Level13ConclusionTest,
                                                                 public ::testing::WithParamInterface<bool> {};

TEST_P(Level13ConclusionThePriestsNameTheirDeadLowerIndexFirst, Case) {
    const bool amulet = GetParam();
    hold_in_room_5(2, {1, 3}, Status::Attrctd);
    auto& st = gs();
    st.enemy_room_pos[1] = 5;
    amulet ? handlers_of(*scenario(), 2).amulet_conclusion() : handlers_of(*scenario(), 2).trap_conclusion();
    const std::string line = said(2);
    const size_t first = line.find(st.enemy_name[1].value_or("?"));
    const size_t second = line.find(st.enemy_name[3].value_or("?"));
    ASSERT_NE(first, std::string::npos) << line;
    ASSERT_NE(second, std::string::npos) << line;
    EXPECT_LT(first, second);
}

INSTANTIATE_TEST_SUITE_P(Level13ConclusionTest, Level13ConclusionThePriestsNameTheirDeadLowerIndexFirst,
                         ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
                             return row_name(info, case_name("amulet", info.param));
                         });

// Wave 3's amulet mournings are one line each.
TEST_F(Level13ConclusionTest, TheHuntersMournAnAmuletInOneLine) {
    hold_in_room_5(3, {3}, Status::Attrctd);
    auto& s = gs();
    s.enemy_room_pos[3] = 5;
    const double t0 = plat::now_ms();
    handlers_of(*scenario(), 3).amulet_conclusion();
    EXPECT_EQ(speakers_until([] { return walks_on(3); }), (Who{1}));
    EXPECT_NEAR(plat::now_ms() - t0, 3500, 40);
    EXPECT_FALSE(s.enemy_room_pos[3]);
}

// ---------------------------------------------------------------- amulets

// At an amulet a lone survivor and the leader never speak; the trio's
// third sets off 1000 ms after the others; the hunters' line stays 4500 ms.
namespace the_amulet_approach_and_its_line {

struct Case {
    int wave;
    Who dead;
    int speaker;  // 0: nobody
    double line_ms;
};

class Level13HandlersTheAmuletApproachAndItsLine : public Level13HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level13HandlersTheAmuletApproachAndItsLine, Case) {
    const Case& c = GetParam();
    hold_in_room_5(c.wave, c.dead, Status::Calm);
    auto& s = gs();
    const double x = s.enemy[1]->x;
    record_calls();
    const auto handlers = handlers_of(*scenario(), c.wave);
    handlers.amulet(x - 150, x - 100);
    const int n = n_of(c.wave);
    for (int i : living(n)) EXPECT_EQ(s.enemy_status[i], Status::Attrctd);
    double shown = -1, gone = -1;
    ASSERT_TRUE(run_until([&] {
        if (c.speaker && shown < 0 && s.enemy_text[c.speaker]) shown = plat::now_ms();
        if (shown >= 0 && gone < 0 && !s.enemy_text[c.speaker]) gone = plat::now_ms();
        for (int i : living(n))
            if (s.enemy[i]->sequence() != "attack") return false;
        return true;
    }));
    if (c.speaker) {
        EXPECT_NEAR(gone - shown, c.line_ms, 40);
    } else {
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(s.enemy_textbox[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level13HandlersTest, Level13HandlersTheAmuletApproachAndItsLine, ::testing::Values(Case{1, {}, 1, 3500}, Case{3, {}, 1, 4500}, Case{2, {1}, 2, 3500}, Case{1, {1, 2}, 0, 0},
                         Case{4, {}, 0, 0}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_amulet_approach_and_its_line

// A death during the pair's wait: the survivor does not stand "Attrctd"
// for ever; it goes on to the amulet and attacks it.
namespace a_death_during_the_amulet_pairs_wait_leaves_the_survivor_attacking {

class Level13HandlersADeathDuringTheAmuletPairsWaitLeavesTheSurvivorAttacking : public Level13HandlersTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level13HandlersADeathDuringTheAmuletPairsWaitLeavesTheSurvivorAttacking, Case) {
    int falls = GetParam();
    hold_in_room_5(1, {1}, Status::Calm);
    auto& s = gs();
    const double x = s.enemy[2]->x;
    handlers_of(*scenario(), 1).amulet(x - 150, x - 100);
    run_ms(500);
    kill({falls});
    const int survivor = 5 - falls;
    ASSERT_TRUE(run_until([&] { return s.enemy[survivor]->sequence() == "attack"; }, 15000))
        << to_string(s.enemy_status[survivor], "-");
    EXPECT_EQ(s.enemy_status[falls], Status::Dead);
    EXPECT_EQ(s.enemy_number, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level13HandlersTest, Level13HandlersADeathDuringTheAmuletPairsWaitLeavesTheSurvivorAttacking, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int falls = info.param;
        return row_name(info, case_name("visitor " + std::to_string(falls) + " falls"));
    });

}  // namespace a_death_during_the_amulet_pairs_wait_leaves_the_survivor_attacking

// ---------------------------------------------------------------- the monster

TEST_F(Level13HandlersTest, TheAlarmCriesTheMarkGoesAt1400AndTheGroupGathersAtItsOpener) {
    hold_in_room_5(2, {}, Status::Calm);
    auto& s = gs();
    poses().show(1, Seq::Walk);
    monster_beside(1);
    monster_battle_of(*scenario(), 2, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.enemy_status[i], Status::Panic);
        EXPECT_TRUE(s.enemy_text[i]) << i;
    }
    // The leader keeps its walk; the others are sent to it.
    EXPECT_EQ(s.enemy[1]->sequence(), "walk");
    ASSERT_TRUE(s.monster_exclamation_mark);
    run_ms(1350);
    EXPECT_TRUE(s.monster_exclamation_mark);
    run_ms(100);
    EXPECT_FALSE(s.monster_exclamation_mark);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(s.enemy_text[i]);
}

// The exchanges after the fight hand the group back t + 4000 ms (all
// alive), t + 7000 ms (a pair), t + 3500 ms (a pair of hunters) after the
// call, t the walk to the partner at 0.08; a lone survivor after 2000 ms.
namespace the_monster_exchanges_hand_the_group_back {

struct Case {
    int wave;
    Who dead;
    int walker, partner;  // 0: no walk
    double after_walk;
    Who speakers;
};
const Case cases[] = {
    {1, {}, 1, 2, 4000, {1, 2}},      {2, {3}, 1, 2, 7000, {1, 2}}, {1, {1}, 2, 3, 7000, {2, 3}},
    {3, {2}, 1, 3, 3500, {1}},        {1, {1, 3}, 0, 0, 2000, {2}}, {3, {1, 2}, 0, 0, 2000, {3}},
    {2, {2}, 1, 3, 7000, {1, 3}},
};

class Level13HandlersTheMonsterExchangesHandTheGroupBack : public Level13HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level13HandlersTheMonsterExchangesHandTheGroupBack, Case) {
    const Case& c = GetParam();
    // A room the group may leave either way: the walker's facing is its own.
    int room = 2;
    while (EnemyMovement::way_on(room, +1) == EnemyMovement::way_on(room, -1)) ++room;
    hold_in_room_5(c.wave, c.dead, Status::Panic, room);
    auto& s = gs();
    for (int i = 1; i <= 3; ++i) set_facing(i, -1);
    double t = 0;
    if (c.walker) {
        const double to = s.enemy[c.partner]->bounds().xMin;
        t = std::abs(s.enemy[c.walker]->x - to) / 0.08;
    }
    const double facing_before = c.walker ? s.enemy[c.walker]->xscale : 0;
    const double t0 = plat::now_ms();
    handlers_of(*scenario(), c.wave).monster_battle_conclusion();
    if (c.walker) {
        for (int i : living(3)) EXPECT_EQ(s.enemy_status[i], Status::Relieved);
    }
    double released = -1;
    const auto heard = speakers_until([&] {
        if (walks_on(3)) released = plat::now_ms() - t0;
        return released >= 0;
    });
    EXPECT_EQ(heard, c.speakers);
    EXPECT_NEAR(released, t + c.after_walk, 60);
    if (c.walker) {
        EXPECT_EQ(s.enemy[c.walker]->xscale, facing_before);
    }
    if (c.walker) {
        for (int d : c.dead) EXPECT_FALSE(s.enemy_room_pos[d]) << d;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level13HandlersTest, Level13HandlersTheMonsterExchangesHandTheGroupBack, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_monster_exchanges_hand_the_group_back

// Two survivors apart match no row: they are handed back all the same.
TEST_F(Level13HandlersTest, APairApartAfterTheMonsterWalksOn) {
    hold_in_room_5(1, {3}, Status::Panic);
    auto& s = gs();
    s.enemy_room_pos[2] = 6;
    handlers_of(*scenario(), 1).monster_battle_conclusion();
    ASSERT_TRUE(run_until([] { return walks_on(3); }, 10000));
}

// ---------------------------------------------------------------- the leader

TEST_F(Level13HandlersTest, TheLeadersConclusionsAndHisMonster) {
    hold_in_room_5(4, {}, Status::Attrctd);
    auto& s = gs();
    auto scenario = this->scenario();
    const int facing_before = facing(1);
    // The wave's first trap conclusion: one unwrapped line, then marked.
    handlers_of(*scenario, 4).trap_conclusion();
    EXPECT_EQ(s.enemy[1]->sequence(), "standby");
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 0);
    run_ms(3450);
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
    run_ms(100);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    EXPECT_EQ(facing(1), facing_before);
    // A later one: wrapped at 240.
    hold_group(1);
    s.enemy_status[1] = Status::Attrctd;
    handlers_of(*scenario, 4).trap_conclusion();
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    run_ms(3550);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    // An amulet: eased and on his way at once, without a word.
    hold_group(1);
    s.enemy_status[1] = Status::Attrctd;
    s.enemy_stress[1] = 50.0;
    handlers_of(*scenario, 4).amulet_conclusion();
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_LT(s.enemy_stress[1].value_or(50), 50);
    EXPECT_FALSE(s.enemy_text[1]);
    // The monster: a cry to his god and the mark, both gone at 1400 ms.
    hold_group(1);
    monster_beside(1);
    monster_battle_of(*scenario, 4, 0);
    EXPECT_EQ(s.enemy_status[1], Status::Panic);
    EXPECT_TRUE(s.enemy_text[1]);
    EXPECT_TRUE(s.monster_exclamation_mark);
    run_ms(1450);
    EXPECT_FALSE(s.monster_exclamation_mark);
    EXPECT_FALSE(s.enemy_text[1]);
    // After the fight: "Rlved" for a 3000 ms line wrapped at 240.
    handlers_of(*scenario, 4).monster_battle_conclusion();
    EXPECT_EQ(s.enemy_status[1], Status::Relieved);
    ASSERT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    run_ms(2950);
    EXPECT_EQ(s.enemy_status[1], Status::Relieved);
    run_ms(100);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    // Dead, he is left alone by every conclusion.
    kill({1});
    plat::step_frame();
    handlers_of(*scenario, 4).trap_conclusion();
    handlers_of(*scenario, 4).amulet_conclusion();
    handlers_of(*scenario, 4).monster_battle_conclusion();
    EXPECT_EQ(s.enemy_status[1], Status::Dead);
    EXPECT_FALSE(s.enemy_text[1] && s.enemy_text[1]->text().find("God") != std::string::npos);
}

// ---------------------------------------------------------------- the game over

namespace the_game_over_in_both_castle_sizes {

struct Case {
    bool big;
    int wave;
    Who dead;
    double shout_ms, wrap;
};

class Level13HandlersTheGameOverInBothCastleSizes : public Level13HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level13HandlersTheGameOverInBothCastleSizes, Case) {
    const Case& c = GetParam();
    gs().castle_size_upgraded = c.big;
    hold_in_room_5(c.wave, c.dead, Status::Calm);
    auto& s = gs();
    const int n = n_of(c.wave);
    handlers_of(*scenario(), c.wave).game_over();
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    for (int i : living(n)) {
        ASSERT_TRUE(s.enemy_text[i]) << i;
        EXPECT_EQ(s.enemy_text[i]->wrap_width, c.wrap);
    }
    run_ms(c.shout_ms - 50);
    for (int i : living(n)) EXPECT_TRUE(s.enemy_text[i]) << i;
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    run_ms(100);
    for (int i : living(n)) EXPECT_FALSE(s.enemy_text[i]) << i;
    if (c.shout_ms < 2000) {
        run_ms(1900 - c.shout_ms);
        EXPECT_EQ(s.game_state, Phase::LevelRunning);
        run_ms(100);
    }
    EXPECT_EQ(s.game_state, Phase::GameOver);
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    EXPECT_DOUBLE_EQ(room->x, screen::room_centre_x(screen::lord_room(c.big)));
    EXPECT_DOUBLE_EQ(room->y, screen::room_middle_y(screen::lord_room(c.big)));
    const Ref& door = s.door_anim[c.big ? 20 : 16];
    ASSERT_TRUE(door);
    const auto& kids = room->parent()->children();
    auto at = [&](const Ref& r) { return std::find(kids.begin(), kids.end(), r.shared()) - kids.begin(); };
    EXPECT_GT(at(door), at(room));
    // Every visitor, dead or alive, in front of the room, in order.
    for (int i = 1; i <= n; ++i) EXPECT_GT(at(s.enemy[i]), at(room)) << i;
    for (int i = 1; i < n; ++i) EXPECT_LT(at(s.enemy[i]), at(s.enemy[i + 1])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level13HandlersTest, Level13HandlersTheGameOverInBothCastleSizes, ::testing::Values(Case{false, 1, {2}, 1000, 0}, Case{true, 3, {}, 1000, 0}, Case{false, 4, {}, 2000, 240},
                         Case{true, 4, {}, 2000, 240}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string(c.big ? "big" : "small") + " castle, wave " + std::to_string(c.wave)));
    });

}  // namespace the_game_over_in_both_castle_sizes

}  // namespace
}  // namespace castle::testing

namespace castle::testing {
namespace level13_handlers_test {

// A healing cast restores the caster's strength times the caster's own
// maximum health, to the most hurt visitor below half; the leader alone
// heals himself.
namespace a_healing_cast_restores_a_share_of_the_casters_maximum {

struct Case {
    int wave;
    int caster, hurt;
    double restored;
};

class Level13HandlersAHealingCastRestoresAShareOfTheCastersMaximum : public Level13HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level13HandlersAHealingCastRestoresAShareOfTheCastersMaximum, Case) {
    const Case& c = GetParam();
    hold_in_room_5(c.wave, {}, Status::Calm);
    auto& s = gs();
    for (int i = 1; i <= n_of(c.wave); ++i)
        if (i != c.caster) s.enemy_currentMP[i] = 0.0;
    s.enemy_currentHP[c.hurt] = 600.0;
    ASSERT_TRUE(run_until([&] { return s.enemy_currentHP[c.hurt].value_or(0) != 600; }, 10000));
    EXPECT_DOUBLE_EQ(s.enemy_currentHP[c.hurt].value_or(0), 600 + c.restored);
}

INSTANTIATE_TEST_SUITE_P(
    Level13HandlersTest, Level13HandlersAHealingCastRestoresAShareOfTheCastersMaximum, ::testing::Values(Case{2, 3, 1, 0.15 * 2000}, Case{2, 1, 2, 0.15 * 2500}, Case{4, 1, 1, 0.5 * 3000}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + ", caster " + std::to_string(c.caster)));
    });

}  // namespace a_healing_cast_restores_a_share_of_the_casters_maximum

}  // namespace
}  // namespace castle::testing
