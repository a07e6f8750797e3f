// Level 10's handlers with the level's own data: the photo shoot, the
// launches' timing by form, the pairs' facings as they walk on from a trap,
// the wardens' encircling and their counting
// conclusions, the head warden alone, and the mended faults (dead visitors
// left out of deferred steps, the alarm's mark with nobody left to cry).
#include <algorithm>
#include <array>

#include "levels/level_10/level_10_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level10_handlers_test {

namespace lines = level_10_lines;
using Who = std::vector<int>;

class Level10HandlersTest : public Level10Test {
protected:
    // The group of wave k stands held in `room`, with a trap of `kind` in
    // slot `room` there; the controller's scan meets it in the next frame.
    void meet_trap(int wave, int room, const std::string& kind, const Who& dead = {}) {
        release_by_skip(wave);
        kill(dead);
        plat::step_frame();
        put_group_in(room, controller()->config(wave).n);
        build_trap(room, room, kind);
        record_calls();
        t0 = plat::now_ms();
    }
    // The flashes now over `room` (the room's tap area, of the same size,
    // has a name).
    static int flashes(int room) {
        int n = 0;
        for (const auto& c : gs().screenGroup->children())
            if (c->kind == plat::Kind::Rect && !c->removed() && c->name.empty() &&
                c->height() == screen::kRoomHeight && c->width() == screen::room_width(room))
                ++n;
        return n;
    }
    // Handed back: every living member "Calm" again (the group's flag is
    // taken at once by its next step).
    static bool walks_on(int n) {
        const auto live = living(n);
        if (live.empty()) return false;
        for (int i : live)
            if (!has_status(i, Status::Calm)) return false;
        return true;
    }
    double t0 = 0;
};

// ---------------------------------------------------------------- the photo shoot

TEST_F(Level10HandlersTest, ThePhotoShootPosesFlashesAndOnlyThenShutsTheDoor) {
    meet_trap(2, 7, "gear_of_death");
    auto& s = gs();
    const Ref artist = s.enemy[2];
    std::vector<int> poses;
    int flashes_seen = 0;
    double first_flash = -1, second_flash = -1;
    ASSERT_TRUE(run_until([&] {
        if (artist->sequence() == "skill" && (poses.empty() || poses.back() != artist->frame())) {
            EXPECT_FALSE(artist->playing());
            poses.push_back(artist->frame());
        }
        const int f = flashes(7);
        if (f > 0 && flashes_seen == 0) {
            if (first_flash < 0) first_flash = plat::now_ms();
            else if (plat::now_ms() - first_flash > 400 && second_flash < 0) second_flash = plat::now_ms();
        }
        flashes_seen = f;
        return call_time(CallName::Attack) >= 0;
    }));
    EXPECT_EQ(poses, (std::vector<int>{1, 2, 3}));
    ASSERT_GT(first_flash, 0);
    ASSERT_GT(second_flash, first_flash);
    // The door stays open through the shoot.
    EXPECT_GT(call_time(CallName::CloseDoor), second_flash);
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) -
                    call_time(CallName::CreateTrap),
                4500, 40);
    // The model holds her last pose until she attacks.
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
    EXPECT_EQ(artist->sequence(), "attack");

    // It plays once a wave: the next ordinary trap is a later one.
    s.trap_currentHP[7] = 0.0;
    ASSERT_TRUE(run_until([&] { return walks_on(2); }));
    put_group_in(9, 2);
    build_trap(9, 9, "killer_pendulum");
    record_calls();
    ASSERT_TRUE(run_until([&] { return said(2) == lines::w2::kTrapPairLater; }, 5000));
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) -
                    call_time(CallName::CreateTrap),
                1000, 40);
}

// The room starts working 4500 ms after the trap shows in the pairs' first
// ordinary case, 1000 ms after in every other launch; a harvest shows no
// trap and sets no room working.
namespace the_launches_timing_by_form_and_case {

struct Case {
    int wave;
    Who dead;
    const char* kind;
    bool later;
    double gap;  // < 0: neither trap call
};
const Case cases[] = {
    {1, {}, "gear_of_death", false, 4500}, {1, {}, "gear_of_death", true, 1000},
    {1, {2}, "gear_of_death", false, 1000}, {1, {1}, "killer_pendulum", true, 1000},
    {2, {1}, "gear_of_death", false, 1000}, {1, {}, "blood_harvest", false, -1},
    {2, {2}, "blood_harvest", false, -1},
};

class Level10HandlersTheLaunchesTimingByFormAndCase : public Level10HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level10HandlersTheLaunchesTimingByFormAndCase, Case) {
    const Case& c = GetParam();
    meet_trap(c.wave, 8, c.kind, c.dead);
    // A harvest is renamed by the controller's first frame of a wave.
    if (std::string(c.kind) == spelling(TrapKind::BloodHarvest)) gs().trap[8].trap_name = TrapKind::BloodHarvestTransformed;
    if (c.later) gs().trap_triggered[3] = true;
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    run_ms(100);
    if (c.gap < 0) {
        EXPECT_EQ(call_count(CallName::CreateTrap) + call_count(CallName::CreateTrapRoom), 0);
        EXPECT_TRUE(gs().trap_triggered[10]);
    } else {
        EXPECT_NEAR(call_time(CallName::CreateTrapRoom) -
                        call_time(CallName::CreateTrap),
                    c.gap, 40);
    }
    EXPECT_LT(call_time(CallName::CloseDoor), call_time(CallName::Attack));
    for (int i : living(2)) EXPECT_EQ(gs().enemy[i]->sequence(), "attack") << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level10HandlersTest, Level10HandlersTheLaunchesTimingByFormAndCase, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + ::testing::PrintToString(c.dead) + " " + c.kind +
                 (c.later ? " later" : " first")));
    });

}  // namespace the_launches_timing_by_form_and_case

// ---------------------------------------------------------------- deferred steps on the dead

TEST_F(Level10HandlersTest, AVisitorWhoDiesDuringTheReactionIsLeftOutOfItsLastSteps) {
    meet_trap(1, 8, "gear_of_death");
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CloseDoor) >= 0; }));
    // The pupil falls (to the monster, say) while the teacher still talks.
    const double stress = s.enemy_stress[2].value_or(0);
    kill({2});
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    run_ms(200);
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 1);
    EXPECT_NE(s.enemy[2]->sequence(), "attack");
    EXPECT_EQ(s.enemy_stress[2].value_or(0), stress);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
}

// ---------------------------------------------------------------- the pairs' trap conclusion

namespace the_pupil_kneels_at_his_teachers_body_the_reporter_stands_at_hers {

struct Case {
    int wave;
    int dead;
    bool kneels;
    double line_ms;
};

class Level10HandlersThePupilKneelsAtHisTeachersBodyTheReporterStandsAtHers : public Level10HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level10HandlersThePupilKneelsAtHisTeachersBodyTheReporterStandsAtHers, Case) {
    const Case c = GetParam();
    meet_trap(c.wave, 8, "gear_of_death");
    auto& s = gs();
    const int survivor = 3 - c.dead;
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    kill({c.dead});
    plat::step_frame();
    const double stress = s.enemy_stress[survivor].value_or(0);
    s.trap_currentHP[8] = 0.0;
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[survivor]); }));
    const double spoke = plat::now_ms();
    EXPECT_GT(s.enemy_stress[survivor].value_or(0), stress);
    if (c.kneels) {
        EXPECT_EQ(s.enemy[survivor]->sequence(), "dead");
        EXPECT_EQ(s.enemy[survivor]->frame(), 7);
    } else {
        EXPECT_EQ(s.enemy[survivor]->sequence(), "standby");
    }
    EXPECT_EQ(s.enemy_status[survivor], Status::Attrctd);
    ASSERT_TRUE(run_until([&] { return !s.enemy_text[survivor]; }));
    EXPECT_NEAR(plat::now_ms() - spoke, c.line_ms, 40);
    EXPECT_FALSE(s.enemy_room_pos[c.dead]);
    EXPECT_FALSE(s.had_first_trap_talk[1]);
    plat::step_frame();
    EXPECT_EQ(s.enemy_status[survivor], Status::Calm);
}

INSTANTIATE_TEST_SUITE_P(
    Level10HandlersTest, Level10HandlersThePupilKneelsAtHisTeachersBodyTheReporterStandsAtHers, ::testing::Values(Case{1, 1, true, 2000}, Case{1, 2, false, 3500}, Case{2, 2, false, 3500}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + std::to_string(c.dead)));
    });

}  // namespace the_pupil_kneels_at_his_teachers_body_the_reporter_stands_at_hers

// The facings the pairs' trap conclusion leaves them with, by the room the
// group stands in: the room turns them at the ends of the floors, and the
// survivors take or keep a facing elsewhere.
namespace the_pairs_turn_by_the_room_when_they_walk_on {

enum class Form { pair, lone, mourns };

struct Case {
    const char* name;
    int room;
    Form form;
    int survivor;           // lone and mourning forms
    std::array<int, 3> set; // facings set before the trap falls (pair: 1 and 2; lone: the survivor)
    std::array<int, 3> want;  // facings afterwards; 0: as it stood by the body, kBody: the body's
};
constexpr int kBody = 2;
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Level10HandlersThePairsTurnByTheRoomWhenTheyWalkOn : public Level10HandlersTest,
                                                          public ::testing::WithParamInterface<Case> {};

TEST_P(Level10HandlersThePairsTurnByTheRoomWhenTheyWalkOn, Case) {
    const Case c = GetParam();
    meet_trap(1, c.room, "gear_of_death");
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    const int dead = 3 - c.survivor;
    if (c.form != Form::pair) {
        kill({dead});
        plat::step_frame();
        // Mourned at an earlier trap: no body here to walk to.
        if (c.form == Form::lone) s.enemy_room_pos[dead].reset();
    }
    for (int i : {1, 2})
        if (c.set[static_cast<size_t>(i)] && !is_dead(i)) set_facing(i, c.set[static_cast<size_t>(i)]);
    s.trap_currentHP[c.room] = 0.0;
    int by_the_body = 0;
    if (c.form == Form::mourns) {
        // At the body, the body turned away from the mourner, so that
        // taking its facing and keeping one's own differ.
        ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[c.survivor]); }));
        by_the_body = facing(c.survivor);
        set_facing(dead, -by_the_body);
    }
    ASSERT_TRUE(run_until([&] { return walks_on(2); })) << wave_stand();
    for (int i : {1, 2}) {
        if (is_dead(i)) continue;
        const int w = c.want[static_cast<size_t>(i)];
        const int want = w == kBody ? facing(dead) : w ? w : by_the_body;
        EXPECT_EQ(facing(i), want) << "visitor " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level10HandlersTest, Level10HandlersThePairsTurnByTheRoomWhenTheyWalkOn,
    ::testing::Values(
        // Both alive: at the floors' ends the pupil turns and the teacher
        // keeps his facing; elsewhere the teacher takes the pupil's.
        Case{"pair in room 10", 10, Form::pair, 0, {0, -1, -1}, {0, -1, +1}},
        Case{"pair in room 15", 15, Form::pair, 0, {0, +1, +1}, {0, +1, -1}},
        Case{"pair in room 14", 14, Form::pair, 0, {0, +1, -1}, {0, -1, -1}},
        // Alone, the partner mourned before: turned at the floors' ends only.
        Case{"teacher alone in room 10", 10, Form::lone, 1, {0, -1, 0}, {0, +1, 0}},
        Case{"pupil alone in room 15", 15, Form::lone, 2, {0, 0, +1}, {0, 0, -1}},
        Case{"pupil alone in room 14", 14, Form::lone, 2, {0, 0, +1}, {0, 0, +1}},
        // The teacher keeps his facing toward the body at the floors' ends,
        // elsewhere takes the body's; the pupil turns at the ends and
        // elsewhere keeps his facing toward the body.
        Case{"teacher mourns in room 10", 10, Form::mourns, 1, {}, {0, 0, 0}},
        Case{"teacher mourns in room 14", 14, Form::mourns, 1, {}, {0, kBody, 0}},
        Case{"pupil mourns in room 10", 10, Form::mourns, 2, {}, {0, 0, +1}},
        Case{"pupil mourns in room 14", 14, Form::mourns, 2, {}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<Case>& info) { return row_name(info, case_name(info.param.name)); });

}  // namespace the_pairs_turn_by_the_room_when_they_walk_on

// ---------------------------------------------------------------- the wardens

TEST_F(Level10HandlersTest, FourWardensEncircleTheTrapAndCloseInTogether) {
    meet_trap(3, 8, "gear_of_death");
    auto& s = gs();
    for (int i = 1; i <= 4; ++i) set_facing(i, -1);
    const plat::Bounds b = s.trap[8].image->bounds();
    plat::step_frame();
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], Status::Attrctd);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CloseDoor) >= 0; }));
    // Spread out: the first two beyond the trap facing back, the others short of it.
    EXPECT_NEAR(s.enemy[3]->x, b.xMax, 1e-6);
    EXPECT_NEAR(s.enemy[4]->x, b.xMax + 20, 1e-6);
    EXPECT_EQ(said(1), lines::w3::kTrapFirst);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->xscale > 0 && s.enemy[2]->xscale > 0; }, 8000));
    EXPECT_NEAR(s.enemy[1]->x, b.xMin, 1e-6);
    EXPECT_NEAR(s.enemy[2]->x, b.xMin - 20, 1e-6);
    const double door = call_time(CallName::CloseDoor);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrap) >= 0; }));
    EXPECT_NEAR(call_time(CallName::CreateTrap) - door, 3500, 40);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    EXPECT_NEAR(call_time(CallName::Attack) - call_time(CallName::CreateTrap), 1000 + 400, 60);
    EXPECT_NEAR(s.enemy[2]->x, b.xMin, 1e-6);
    EXPECT_NEAR(s.enemy[4]->x, b.xMax, 1e-6);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy[i]->sequence(), "attack");
}

// The last of the wardens to step in falls on his way to his place: the
// one left to step in brings the strike as he reaches the edge, as all
// four would have, and does not stand there in his walk while the dead
// man's walk runs out.
TEST_F(Level10HandlersTest, AWardenFallenBeforeTheCloseInStepsInNoMore) {
    meet_trap(3, 8, "gear_of_death");
    auto& s = gs();
    for (int i = 1; i <= 4; ++i) set_facing(i, -1);
    const plat::Bounds b = s.trap[8].image->bounds();
    // He lags behind the others, far from his place.
    s.enemy[4]->x = b.xMax + 120;
    ASSERT_TRUE(run_until([&] { return plat::being_moved(s.enemy[4]); }, 3000));
    plat::step_frame();
    kill({4});
    plat::step_frame();
    ASSERT_EQ(s.enemy_status[4], Status::Dead);
    ASSERT_GT(s.enemy[4]->x - b.xMax, 100);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrap) >= 0; }, 8000));
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 4000));
    EXPECT_NEAR(call_time(CallName::Attack) - call_time(CallName::CreateTrap), 1000 + 400, 60);
    EXPECT_NEAR(s.enemy[2]->x, b.xMin, 1e-6);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
}

// Who speaks after a trap: the first two living, by the losses since the
// episode began and by whether the wave's first exchange was had.
namespace the_wardens_count_their_dead_after_a_trap {

namespace l = lines::w3;
struct Case {
    Who dead_before, dead_during;
    bool first_played;
    std::vector<std::pair<int, const char*>> said;
};
const Case cases[] = {
    {{}, {}, false, {}},
    {{1}, {2}, false, {{4, l::kManDown}, {3, l::kDamnIt}}},
    {{}, {4}, true, {{1, l::kShit}, {2, l::kGoOn}}},
    {{1, 2}, {3}, false, {{4, l::kGodPlease}}},
    {{}, {1, 2, 3}, true, {{4, l::kUgh}}},
};

class Level10HandlersTheWardensCountTheirDeadAfterATrap : public Level10HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level10HandlersTheWardensCountTheirDeadAfterATrap, Case) {
    const Case& c = GetParam();
    meet_trap(3, 8, "gear_of_death", c.dead_before);
    auto& s = gs();
    groups::mark_first_trap_talk(1, c.first_played);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    kill(c.dead_during);
    plat::step_frame();
    s.trap_currentHP[8] = 0.0;
    std::vector<std::pair<int, std::string>> heard;
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 4; ++i)
            if (is_alive(i) && s.enemy_text[i] && (heard.empty() || heard.back().second != said(i)))
                heard.emplace_back(i, said(i));
        return walks_on(4);
    }));
    ASSERT_EQ(heard.size(), c.said.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        EXPECT_EQ(heard[k].first, c.said[k].first);
        EXPECT_EQ(heard[k].second, c.said[k].second);
    }
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    for (int i : living(4)) EXPECT_EQ(s.enemy_status[i], Status::Calm);
}

INSTANTIATE_TEST_SUITE_P(
    Level10HandlersTest, Level10HandlersTheWardensCountTheirDeadAfterATrap, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead_before) + " then " +
                 ::testing::PrintToString(c.dead_during)));
    });

}  // namespace the_wardens_count_their_dead_after_a_trap

TEST_F(Level10HandlersTest, TheWardensAfterAnAmuletAndAfterTheMonster) {
    namespace l = lines::w3;
    release_by_skip(3);
    auto& s = gs();
    hold_group(4);
    auto scenario = this->scenario();
    // An amulet episode costs wardens 1 and 2: warden 4 reports, warden 3 orders.
    groups::remember_count(1, 4);
    kill({1, 2});
    plat::step_frame();
    handlers_of(*scenario, 3).amulet_conclusion();
    EXPECT_EQ(said(4), l::kOfficerKilled);
    ASSERT_TRUE(run_until([&] { return said(3) == l::kStrengthen; }));
    ASSERT_TRUE(run_until([&] { return s.killed_in_amulet; }));
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    // The monster leaves them be: the second speaker alone curses.
    hold_group(4);
    groups::remember_count(1);
    for (int i : {3, 4}) s.enemy_status[i] = Status::Panic;
    handlers_of(*scenario, 3).monster_battle_conclusion();
    EXPECT_EQ(said(4), l::kAnimal);
    EXPECT_FALSE(s.enemy_text[3]);
    ASSERT_TRUE(run_until([&] { return walks_on(4); }));
    EXPECT_EQ(s.enemy_status[3], Status::Calm);
    EXPECT_EQ(s.enemy_status[4], Status::Calm);
}

// ---------------------------------------------------------------- the head warden

TEST_F(Level10HandlersTest, TheHeadWardenScoffsAtHisFirstTrapAndBoastsOnce) {
    namespace l = lines::w4;
    meet_trap(4, 8, "gear_of_death");
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CloseDoor) >= 0; }));
    const double door = call_time(CallName::CloseDoor);
    EXPECT_EQ(said(1), l::kTrapFirst);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }));
    EXPECT_NEAR(call_time(CallName::CreateTrap) - door, 3500, 40);
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) - door, 3500 + 1000 + 3500, 60);
    EXPECT_FALSE(s.trap_triggered[10]);
    s.trap_currentHP[8] = 0.0;
    ASSERT_TRUE(run_until([&] { return said(1) == l::kTrapNothing; }));
    ASSERT_TRUE(run_until([&] { return walks_on(1); }));
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    // The next one: mocked, then "Stupid fools!".
    put_group_in(9, 1);
    build_trap(9, 9, "killer_pendulum");
    ASSERT_TRUE(run_until([&] { return said(1) == l::kTrapLater; }));
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }));
    s.trap_currentHP[9] = 0.0;
    ASSERT_TRUE(run_until([&] { return said(1) == l::kStupidFools; }));
}

TEST_F(Level10HandlersTest, TheHeadWardenMeetsTheMonster) {
    release_by_skip(4);
    auto& s = gs();
    hold_group(1);
    poses().show(1, Seq::Walk);
    s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
    s.monster.sprite->x = s.enemy[1]->x + 200;
    s.monster.sprite->y = s.enemy[1]->y;
    monster_battle_of(*scenario(), 4, 0);
    EXPECT_EQ(s.enemy_status[1], Status::Panic);
    EXPECT_EQ(s.enemy[1]->sequence(), "walk");
    EXPECT_EQ(said(1), lines::w4::kShout);
    EXPECT_TRUE(s.monster_exclamation_mark);
    run_ms(1450);
    EXPECT_FALSE(s.monster_exclamation_mark);
    EXPECT_FALSE(s.enemy_text[1]);
    handlers_of(*scenario(), 4).monster_battle_conclusion();
    EXPECT_EQ(s.enemy_status[1], Status::Relieved);
    EXPECT_EQ(said(1), lines::w4::kWonder);
    run_ms(2050);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_TRUE(walks_on(1));
}

// ---------------------------------------------------------------- the alarm's mark

TEST_F(Level10HandlersTest, TheAlarmsMarkGoesEvenWithNobodyLeftToCry) {
    release_by_skip(1);
    auto& s = gs();
    hold_group(2);
    s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
    s.enemy_status[1] = Status::Dead;
    s.enemy_status[2] = Status::Dead;
    monster_battle_of(*scenario(), 1, 0);
    EXPECT_TRUE(s.monster_exclamation_mark);
    run_ms(1450);
    EXPECT_FALSE(s.monster_exclamation_mark);
}

// ---------------------------------------------------------------- the game over

TEST_F(Level10HandlersTest, TheWardensGameOverTheLivingCryAllAreBroughtUp) {
    namespace l = lines::w3;
    release_by_skip(3);
    auto& s = gs();
    kill({2, 4});
    plat::step_frame();
    hold_group(4);
    handlers_of(*scenario(), 3).game_over();
    EXPECT_EQ(said(1), l::kGameOver[0]);
    EXPECT_EQ(said(3), l::kGameOver[2]);
    EXPECT_NE(said(2), l::kGameOver[1]);
    run_ms(1050);
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_FALSE(s.enemy_text[3]);
    run_ms(1000);
    EXPECT_EQ(s.game_state, Phase::GameOver);
    // From back to front: the room, its door, the four wardens.
    const auto& kids = s.enemy[1]->parent()->children();
    auto at = [&](const Ref& r) { return std::find(kids.begin(), kids.end(), r.shared()) - kids.begin(); };
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->parent() == s.enemy[1]->parent());
    for (int i = 1; i <= 4; ++i) EXPECT_GT(at(s.enemy[i]), at(room)) << i;
    ASSERT_TRUE(s.door_anim[16] && s.door_anim[16]->parent() == room->parent());
    EXPECT_GT(at(s.door_anim[16]), at(room));
    EXPECT_DOUBLE_EQ(room->x, screen::room_centre_x(20));
    EXPECT_DOUBLE_EQ(room->y, screen::room_middle_y(20));
    for (int i = 1; i < 4; ++i) EXPECT_LT(at(s.enemy[i]), at(s.enemy[i + 1])) << i;
}

TEST_F(Level10HandlersTest, TheHeadWardensLastWordStaysTwoSeconds) {
    release_by_skip(4);
    auto& s = gs();
    hold_group(1);
    handlers_of(*scenario(), 4).game_over();
    EXPECT_EQ(said(1), lines::w4::kGameOver);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    run_ms(1950);
    EXPECT_TRUE(s.enemy_text[1]);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    run_ms(100);
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_EQ(s.game_state, Phase::GameOver);
}

}  // namespace
}  // namespace castle::testing
