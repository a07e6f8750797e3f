// Level 16's first wave, the three soldiers with the new pistols: their
// statistics and look, the intro and its skip, the trap reaction by who is
// left and the kind of trap, a comrade lost on the way, the conclusions'
// rows, and the pistols' shots wearing down a trap's heart and an amulet.
#include <cmath>

#include "combat/amulet_records.h"
#include "levels/families/episode.h"
#include "levels/level_16/level_16_lines.h"
#include "movement/enemy_movement.h"
#include "rules/castle_layout.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level16_wave1_test {

namespace l = level_16_lines::w1;
constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;
constexpr double kGround = layout::H / 1.11;

class Level16Wave1Test : public Level16Test {
protected:
    // Those not named fall (their hidden sprites stay where they were).
    static void leave_alive(const std::vector<int>& alive) {
        std::vector<int> fallen;
        for (int i = 1; i <= 3; ++i)
            if (std::find(alive.begin(), alive.end(), i) == alive.end()) fallen.push_back(i);
        kill(fallen);
        for (int f = 0; f < 5; ++f) plat::step_frame();
        for (int i : fallen) ASSERT_EQ(gs().enemy_status[i], Status::Dead) << i;
    }
    // The wave released, the named soldiers alive, all three standing in
    // `room` (the fallen where they fell) and held there.
    void in_room_with(int room, const std::vector<int>& alive) {
        release_by_skip(1);
        plat::step_frame();
        leave_alive(alive);
        put_group_in(room, 3);
    }
};

TEST_F(Level16Wave1Test, TheSoldiersStatisticsAndLook) {
    enter();
    start_wave(1);
    auto& s = gs();
    EXPECT_EQ(s.scenario, ScenarioName::Wave1);
    EXPECT_EQ(s.enemy_number, 3);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    struct Row {
        double hp, atk;
    };
    const Row rows[] = {{3200, 180}, {3000, 200}, {2800, 190}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("visitor " + std::to_string(i));
        EXPECT_EQ(s.enemy_healthpointmax[i], rows[i - 1].hp);
        EXPECT_EQ(s.enemy_ATK[i], rows[i - 1].atk);
        EXPECT_DOUBLE_EQ(s.enemy_gold[i].value_or(0), 280);
        EXPECT_EQ(s.enemy_blood[i], 30);
        EXPECT_EQ(s.enemy_sprite_name[i], "army_ranged");
        EXPECT_EQ(s.enemy_sprite_type[i], 1);
        EXPECT_EQ(s.enemy_weapon_type[i], WeaponKind::Ranged);
        EXPECT_EQ(s.enemy_attack_sfx[i], "attack_pistol");
        EXPECT_EQ(s.enemy_group_id[i], 1);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_wrath_damage[i], 0.05);
        EXPECT_EQ(s.enemy_paralyzer_time[i], 2000);
        EXPECT_FALSE(s.enemy_magicpointmax[i].value_or(0) > 0);
        ASSERT_TRUE(s.enemy[i] && s.enemy[i]->sheet);
        EXPECT_EQ(s.enemy[i]->sheet->frame_count, 90);
        EXPECT_NE(s.enemy[i]->sheet->path.find("army/army_type_b.png"), std::string::npos);
    }
}

// Six lines, visitors 1 and 3 by turns, every timer in visitor 1's slot;
// the three climbs; the last line; then the hand-over. Nothing of the
// castle knows them in before it.
TEST_F(Level16Wave1Test, TheIntroLinesTheirTimesAndTheHandOver) {
    enter();
    start_wave(1);
    auto& s = gs();
    struct Said {
        int who;
        std::string words;
        double at;
    };
    std::vector<Said> lines;
    ASSERT_TRUE(run_until([&] {
        for (int i : {1, 2, 3}) {
            const std::string w = said(i);
            if (!w.empty() && (lines.empty() || lines.back().words != w)) {
                lines.push_back({i, w, plat::now_ms()});
                EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1])) << w;
            }
        }
        if (!released()) {
            EXPECT_EQ(s.enemy_group_current_room[1], 0);
        }
        return released();
    }, 90000));
    const double handed_over = plat::now_ms();
    const Said expected[] = {{1, l::kArrived, 4500},     {3, l::kWhichMission, 4500}, {1, l::kBoth, 4500},
                             {3, l::kUnderstood, 3500},  {1, l::kCareful, 3500},      {3, l::kYesSir, 3 * 1800 + 3500},
                             {1, l::kStayClose, 3500}};
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        EXPECT_EQ(lines[k].who, expected[k].who);
        EXPECT_EQ(lines[k].words, expected[k].words);
        const double next = k + 1 < lines.size() ? lines[k + 1].at : handed_over;
        EXPECT_NEAR(next - lines[k].at, expected[k].at, 70);
    }
    EXPECT_FALSE(s.enemy_text[1]);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.enemy_room_pos[i], 3);
        EXPECT_NEAR(s.enemy[i]->y, kGround, 1e-6);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
    }
    EXPECT_TRUE(s.enemy_movement_randomizer[1]);
    EXPECT_FALSE(s.enemy_group_separated);
}

class Level16Wave1ASkipAtEachPhaseGivesTheEndState : public Level16Wave1Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level16Wave1ASkipAtEachPhaseGivesTheEndState, Case) {
    const auto& s = gs();
    const std::function<bool()> phases[] = {
        [&] { return s.skip_button && s.skip_button->alpha >= 1; },
        [&] { return bool(s.enemy_text[3]); },
        [&] { return s.enemy[2] && s.enemy[2]->sequence() == "up"; },
        [&] { return said(1) == l::kStayClose; },
    };
    const auto& reached = phases[GetParam() - 1];
    enter();
    start_wave(1);
    ASSERT_TRUE(run_until(reached, 90000));
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_TRUE(released());
    const double x[] = {layout::W / 1.9, layout::W / 2.05, layout::W / 2.2};
    const int facing[] = {-1, -1, +1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(gs().enemy_text[i]) << i;
        EXPECT_FALSE(plat::timer_pending(gs().enemy_timer[i])) << i;
        EXPECT_DOUBLE_EQ(gs().enemy[i]->x, x[i - 1]) << i;
        EXPECT_EQ(gs().enemy[i]->xscale, facing[i - 1]) << i;
        EXPECT_NEAR(gs().enemy[i]->y, kGround, 1e-6) << i;
        EXPECT_EQ(gs().enemy_room_pos[i], 3) << i;
    }
    hold_group(3);
    expect_no_intro_after(12, 3);
}

INSTANTIATE_TEST_SUITE_P(Level16Wave1Test, Level16Wave1ASkipAtEachPhaseGivesTheEndState, ::testing::Range(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return row_name(info, case_name("phase", info.param)); });

// Who speaks and when the trap shows, works and is shot at, counted from
// the arrival that starts the reaction: by who is left, the kind of trap
// and whether the wave has met one before.
namespace the_trap_reaction_by_who_is_left_and_the_kind_of_trap {

struct Case {
    std::vector<int> alive;
    bool harvest, later;
    int speaker;  // 0: nobody speaks
    const char* words;
    double trap, room, attack;  // -1: never
};
const Case cases[] = {
    // One left: never a word; the harvest struck at once or a second on.
    {{1}, false, false, 0, nullptr, 1000, 2000, 2000},
    {{3}, false, true, 0, nullptr, 1000, 2000, 2000},
    {{1}, true, false, 0, nullptr, -1, -1, 0},
    {{1}, true, true, 0, nullptr, -1, -1, 1000},
    {{2}, true, false, 0, nullptr, -1, -1, 0},
    {{2}, true, true, 0, nullptr, -1, -1, 0},
    {{3}, true, false, 0, nullptr, -1, -1, 1000},
    {{3}, true, true, 0, nullptr, -1, -1, 0},
    // Two left: the door opener speaks, the partner at a first harvest.
    {{1, 2}, false, false, 1, l::kPairFirst, 3500, 4500, 4500},
    {{1, 3}, false, true, 1, l::kPairLater, 4500, 5500, 5500},
    {{2, 3}, false, false, 2, l::kPairFirst, 3500, 4500, 4500},
    {{1, 2}, true, false, 2, l::kPairHarvest, -1, -1, 3500},
    {{2, 3}, true, false, 3, l::kPairHarvest, -1, -1, 3500},
    {{2, 3}, true, true, 2, l::kPairHarvestLater, -1, -1, 4500},
    // All three: visitor 2 steps in 20 units before the room works.
    {{1, 2, 3}, false, false, 1, l::kTrioFirst, 3500, 4900, 4900},
    {{1, 2, 3}, false, true, 1, l::kTrioLater, 4500, 5900, 5900},
    {{1, 2, 3}, true, false, 2, l::kTrioHarvest, -1, 3900, 3900},
    {{1, 2, 3}, true, true, 1, l::kTrioHarvestLater, -1, 5900, 5900},
};

class Level16Wave1TheTrapReactionByWhoIsLeftAndTheKindOfTrap : public Level16Wave1Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave1TheTrapReactionByWhoIsLeftAndTheKindOfTrap, Case) {
    const Case& c = GetParam();
    std::string alive;
    for (int i : c.alive) alive += std::to_string(i);
    SCOPED_TRACE("alive " + alive + (c.harvest ? " harvest" : " trap") + (c.later ? " later" : " first"));
    in_room_with(8, c.alive);
    build_trap(8, 8, c.harvest ? "blood_harvest" : "gear_of_death");
    auto& s = gs();
    if (c.later) (c.harvest ? s.trap_triggered[10] : s.trap_triggered[3]) = true;
    record_calls();
    FirstWord first;
    ASSERT_TRUE(first_word_until_attack(c.alive, first));
    ASSERT_GE(call_time(CallName::ApproachArrived), 0);
    const auto from = [&](CallName name) { return since_arrival(name); };
    EXPECT_EQ(first.speaker, c.speaker);
    EXPECT_EQ(first.words, c.words ? c.words : "");
    EXPECT_NEAR(from(kDoor), 0, 40);
    EXPECT_EQ(call_count(kDoor), 1);
    EXPECT_NEAR(from(kTrap), c.trap, 60);
    EXPECT_NEAR(from(kRoom), c.room, 60);
    EXPECT_NEAR(from(CallName::Attack), c.attack, 60);
    for (int i : c.alive) EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
    if (c.harvest) {
        EXPECT_TRUE(s.trap_triggered[10]);
    }
    run_ms(200);
    for (int i : c.alive) EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave1Test, Level16Wave1TheTrapReactionByWhoIsLeftAndTheKindOfTrap, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        std::string alive;
        for (int i : c.alive) alive += std::to_string(i);
        return row_name(info, case_name("alive " + alive + (c.harvest ? " harvest" : " trap") + (c.later ? " later" : " first")));
    });

}  // namespace the_trap_reaction_by_who_is_left_and_the_kind_of_trap

// At an amulet: the opener's order to fire, 4500 ms, only while no amulet
// has fallen in the wave; the three's second steps in its last 20 units; a
// lone soldier shoots at once, without a word.
namespace the_amulet_approach_by_who_is_left {

struct Case {
    std::vector<int> alive;
    bool fallen_before;
    int speaker;
    double attack;  // after the arrival
};
const Case cases[] = {
    {{1, 2, 3}, false, 1, 4900}, {{1, 2, 3}, true, 0, 400}, {{1, 3}, false, 1, 4500},
    {{2, 3}, false, 2, 4500},    {{2, 3}, true, 0, 0},      {{3}, false, 0, 0},
};

class Level16Wave1TheAmuletApproachByWhoIsLeft : public Level16Wave1Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave1TheAmuletApproachByWhoIsLeft, Case) {
    const Case& c = GetParam();
    in_room_with(8, c.alive);
    auto& s = gs();
    s.amulet_bounds_cleared[2] = c.fallen_before;
    for (int i = 1; i <= 3; ++i) set_facing(i, -1);
    const double x = s.enemy[1]->x;
    record_calls();
    handlers(1).amulet(x - 160, x - 120);
    for (int i : c.alive) EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
    FirstWord first;
    ASSERT_TRUE(first_word_until_attack(c.alive, first));
    EXPECT_EQ(first.speaker, c.speaker);
    if (c.speaker) {
        EXPECT_EQ(first.words, l::kOpenFire);
    }
    EXPECT_NEAR(since_arrival(CallName::Attack), c.attack, 60);
    // A far walker still on its way as the shooting begins stands by as it
    // arrives, turned to the amulet.
    EXPECT_TRUE(run_until([&] {
        for (int i : c.alive)
            if (s.enemy[i]->sequence() != "attack" && s.enemy[i]->sequence() != "standby") return false;
        return true;
    }, 5000));
    EXPECT_EQ(s.enemy[c.alive.back()]->sequence(), "attack") << "the near walker shoots";
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave1Test, Level16Wave1TheAmuletApproachByWhoIsLeft, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(::testing::PrintToString(c.alive) + (c.fallen_before ? " later" : " first")));
    });

}  // namespace the_amulet_approach_by_who_is_left

// A comrade who dies before the walks start is out of the reaction: the
// one left walks up alone, the trap shows and works, and it shoots.
namespace a_death_before_the_walks_leaves_the_others_to_fight_on {

struct Case {
    std::vector<int> alive, dies;
};
const Case cases[] = {{{1, 2}, {1}}, {{2, 3}, {3}}, {{1, 2, 3}, {2}}, {{1, 2, 3}, {1, 3}}};

class Level16Wave1ADeathBeforeTheWalksLeavesTheOthersToFightOn : public Level16Wave1Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave1ADeathBeforeTheWalksLeavesTheOthersToFightOn, Case) {
    const Case& c = GetParam();
    in_room_with(8, c.alive);
    build_trap(8, 8, "gear_of_death");
    record_calls();
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return s.enemy_status[c.alive[0]] == Status::Attrctd; }, 3000));
    kill(c.dies);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 30000)) << wave_stand();
    EXPECT_GE(call_time(kRoom), 0);
    run_ms(300);
    EXPECT_TRUE(s.trap_heart[8]);
    for (int i : c.alive)
        if (std::find(c.dies.begin(), c.dies.end(), i) == c.dies.end()) {
            EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave1Test, Level16Wave1ADeathBeforeTheWalksLeavesTheOthersToFightOn, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("alive " + std::to_string(c.alive.size()) + ", then " + std::to_string(c.dies.size()) + " fall"));
    });

}  // namespace a_death_before_the_walks_leaves_the_others_to_fight_on

// The conclusions' rows: who lives, and whether a fallen comrade lies in
// the survivors' room.
TEST_F(Level16Wave1Test, TheTrapConclusionOfAllThree) {
    auto& s = gs();
    // All three: the first time an exchange of two (visitor 1 wrapped),
    // released after 7000 ms; later one line, 3500 ms.
    in_room_with(5, {1, 2, 3});
    WaveHandlers h = handlers(1);
    for (int i = 1; i <= 3; ++i) s.enemy_status[i] = Status::Attrctd;
    h.trap_conclusion();
    EXPECT_EQ(said(1), l::kWeaponWorks);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    run_ms(3550);
    EXPECT_EQ(said(2), l::kMoveOn);
    run_ms(3400);
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
    run_ms(100);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    hold_group(3);
    h.trap_conclusion();
    EXPECT_EQ(said(1), l::kFineWeapon);
    run_ms(3550);
    EXPECT_FALSE(s.enemy_text[1]);
}

// Visitors 1 and 2 with 3 fallen in their room: no word, walked on at once,
// facing by the room (or 3's), and 3's room cleared.
namespace a_pair_beside_the_third_walks_on_silent {

struct Couple {
    int room, facing;  // room 0: a room whose two ways on differ
};

int two_way_room() {
    for (int r = 2; r <= 9; ++r)
        if (EnemyMovement::way_on(r, +1) != EnemyMovement::way_on(r, -1)) return r;
    return 0;
}

class Level16Wave1APairBesideTheThirdWalksOnSilent : public Level16Wave1Test,
                                                     public ::testing::WithParamInterface<Couple> {};

TEST_P(Level16Wave1APairBesideTheThirdWalksOnSilent, Case) {
    auto& s = gs();
    const Couple c = GetParam();
    const int room = c.room ? c.room : two_way_room();
    ASSERT_NE(room, 0);
    in_room_with(room, {1, 2});
    s.enemy[3]->xscale = c.facing ? -c.facing : +1;
    const int expected = c.facing ? c.facing : +1;
    handlers(1).trap_conclusion();
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_FALSE(s.enemy_text[2]);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_EQ(s.enemy_status[2], Status::Calm);
    EXPECT_FALSE(s.enemy_room_pos[3]);
    EXPECT_EQ(s.enemy[1]->xscale, expected);
    EXPECT_EQ(s.enemy[2]->xscale, expected);
    EXPECT_TRUE(s.enemy_action_parallel[1]);
}

INSTANTIATE_TEST_SUITE_P(Level16Wave1Test, Level16Wave1APairBesideTheThirdWalksOnSilent,
                         ::testing::Values(Couple{10, +1}, Couple{15, -1}, Couple{0, 0}),
                         [](const ::testing::TestParamInfo<Couple>& info) {
                             const int room = info.param.room;
                             return row_name(info, room ? case_name("room", room) : "a_two_way_room");
                         });

}  // namespace a_pair_beside_the_third_walks_on_silent

// One left beside the others' bodies: silent, on at once, rooms cleared.
TEST_F(Level16Wave1Test, TheTrapConclusionOfOneLeftBesideTheBodies) {
    auto& s = gs();
    in_room_with(5, {2});
    handlers(1).trap_conclusion();
    EXPECT_FALSE(s.enemy_text[2]);
    EXPECT_EQ(s.enemy_status[2], Status::Calm);
    EXPECT_FALSE(s.enemy_room_pos[1]);
    EXPECT_FALSE(s.enemy_room_pos[3]);
}

TEST_F(Level16Wave1Test, TheAmuletConclusionOfAPairBesideTheirDead) {
    auto& s = gs();
    // Visitors 1 and 3 with 2 fallen beside them: 1 laments, its timer in
    // 3's slot; then both "Calm" and 2's room cleared.
    in_room_with(5, {1, 3});
    s.enemy_status[1] = s.enemy_status[3] = Status::Attrctd;
    handlers(1).amulet_conclusion();
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
    EXPECT_NE(said(1).find(s.enemy_name[2].value_or("?")), std::string::npos);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[3]));
    run_ms(3450);
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
    run_ms(100);
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_EQ(s.enemy_status[3], Status::Calm);
    EXPECT_FALSE(s.enemy_room_pos[2]);
}

TEST_F(Level16Wave1Test, TheMonsterConclusionOfAllThree) {
    auto& s = gs();
    // The monster: all three, visitor 1 walks up to 2 and boasts 2000 ms;
    // the lone survivor curses 2000 ms.
    in_room_with(5, {1, 2, 3});
    monster_beside(1);
    monster_battle_of(*scenario(), 1, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
    EXPECT_EQ(said(2), l::kCries[1]);
    run_ms(1450);
    EXPECT_FALSE(s.monster_exclamation_mark);
    handlers(1).monster_battle_conclusion();
    EXPECT_EQ(s.enemy_status[1], Status::Relieved);
    ASSERT_TRUE(run_until([&] { return said(1) == l::kPistolWon; }, 5000));
    run_ms(1950);
    EXPECT_EQ(s.enemy_status[1], Status::Relieved);
    run_ms(100);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
}

TEST_F(Level16Wave1Test, TheMonsterConclusionOfTheLoneSurvivor) {
    auto& s = gs();
    in_room_with(10, {3});
    s.enemy_status[3] = Status::Panic;
    s.enemy[3]->xscale = -1;
    handlers(1).monster_battle_conclusion();
    EXPECT_EQ(said(3), l::kLoneCurse);
    run_ms(2050);
    EXPECT_EQ(s.enemy_status[3], Status::Calm);
    EXPECT_EQ(s.enemy[3]->xscale, +1);
}

// Two survivors whose comrade fell in another room match no row of their
// own: every conclusion still hands them back, "Calm", walking on.
namespace survivors_with_no_row_of_their_own_walk_on_all_the_same {

enum Kind { trap, amulet, monster };

class Level16Wave1SurvivorsWithNoRowOfTheirOwnWalkOnAllTheSame : public Level16Wave1Test, public ::testing::WithParamInterface<Kind> {};

TEST_P(Level16Wave1SurvivorsWithNoRowOfTheirOwnWalkOnAllTheSame, Case) {
    Kind k = GetParam();
    in_room_with(5, {1, 3});
    auto& s = gs();
    s.enemy_room_pos[2] = 9;
    for (int i : {1, 3}) s.enemy_status[i] = k == monster ? Status::Panic : Status::Attrctd;
    WaveHandlers h = handlers(1);
    (k == trap ? h.trap_conclusion : k == amulet ? h.amulet_conclusion : h.monster_battle_conclusion)();
    ASSERT_TRUE(run_until([] { return all_calm(3); }, 10000)) << wave_stand();
    EXPECT_TRUE(run_until([&] { return plat::tween_running(s.enemy_transition[1]) || s.enemy_action_parallel[1]; },
                          3000))
        << "handed back";
    EXPECT_EQ(s.enemy_room_pos[2], 9);
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave1Test, Level16Wave1SurvivorsWithNoRowOfTheirOwnWalkOnAllTheSame, ::testing::Values(trap, amulet, monster),
    [](const ::testing::TestParamInfo<Kind>& info) {
        Kind k = info.param;
        return row_name(info, case_name(k == trap ? "trap" : k == amulet ? "amulet" : "monster"));
    });

}  // namespace survivors_with_no_row_of_their_own_walk_on_all_the_same

// Each pistol's shot takes its soldier's attack off the heart and off the
// amulet: with three shooting together every volley takes all three.
TEST_F(Level16Wave1Test, ThreePistolsWearDownTheHeart) {
    auto& s = gs();
    const double volley = 180 + 200 + 190;
    in_room_with(8, {1, 2, 3});
    build_trap(8, 8, "gear_of_death");
    ASSERT_TRUE(run_until([&] { return bool(s.trap_heart[8]) && s.enemy[3]->sequence() == "attack"; }, 30000));
    s.trap_currentHP[8] = 100000.0;
    const double hp = 100000;
    ASSERT_TRUE(run_until([&] { return s.trap_currentHP[8].value_or(0) < hp; }, 5000));
    run_ms(100);
    const double taken = hp - s.trap_currentHP[8].value_or(0);
    EXPECT_NEAR(std::fmod(taken, volley), 0, 1e-6) << taken;
}

TEST_F(Level16Wave1Test, ThreePistolsWearDownTheAmulet) {
    // Placed before the wave, met in its room.
    auto& s = gs();
    enter_and_place_amulets(8, 12, 13);
    s.wave_number = 0;
    start();
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }));
    plat::step_frame();
    put_group_in(8, 3);
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack" && s.enemy[3]->sequence() == "attack"; },
                          30000));
    // A tough amulet, shot at for three seconds; then the last shots land.
    amulet_healthbar(1).health = 100000.0;
    run_ms(3000);
    for (int i = 1; i <= 3; ++i) poses().show(i, Seq::Standby);
    run_ms(2000);
    const int worn = static_cast<int>(std::lround(100000 - amulet_healthbar(1).health.value_or(0)));
    // Every soldier's shots land: the wear is a sum of each one's attack,
    // each at least once.
    bool each = false;
    for (int a = 1; a * 180 <= worn && !each; ++a)
        for (int b = 1; a * 180 + b * 200 <= worn && !each; ++b)
            each = (worn - a * 180 - b * 200) > 0 && (worn - a * 180 - b * 200) % 190 == 0;
    EXPECT_TRUE(each) << worn;
}

}  // namespace
}  // namespace castle::testing
