// Level 18's soldiers and healing priests: the six as they start, the intro
// played out or skipped to one end state (the priests' magic bars shown),
// the priests healing their own group and, once joined, the soldiers; the
// joined six at a blood harvest; the meeting's talk by who of the priests
// lives; rows that match nothing; and the priests waiting after the monster
// (won in a row with the earlier waves in the playthroughs).
#include "levels/level_18/level_18_wave_3_lines.h"
#include "rules/castle_layout.h"
#include "support/scenario_shared_library.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/split_wave_test.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level18_wave3_test {

using Who = std::vector<int>;
namespace l = level_18_lines::w3;
constexpr double kGround = layout::H / 1.11;

class Level18Wave3Test : public SplitWaveTest<Level18Test> {
protected:
    // Wave 3 released by a skip, `dead` killed, both groups in `room` and
    // free to meet; returns once the meeting has handed them back.
    void joined_in(int room, const Who& dead) {
        release_by_skip(3);
        auto& s = gs();
        kill(dead);
        plat::step_frame();
        put_in(room, {1, 2, 3}, 1);
        put_in(room, {4, 5, 6}, 2);
        groups::may_join(true);
        plat::step_frame();
        ASSERT_FALSE(s.enemy_group_separated);
        ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1) || walking(4); }, 15000));
        hold_group(6);
    }
};

// ---------------------------------------------------------------- the six as they start

TEST_F(Level18Wave3Test, ThreeSoldiersAndThreeHealingPriests) {
    struct Visitor {
        double hp, atk, magic;
        const char* sprite_name;
        const char* sheet;
        int frames, sprite_type, group;
        double wrath, shock, paralyzer, slash;
    };
    const Visitor six[] = {
        {3200, 200, 0, "army_melee_lv2", "army/army_type_a_lv2.png", 90, 1, 1, 0.05, 0.02, 2000, 10},
        {3000, 150, 0, "army_melee_lv2", "army/army_type_a_lv2.png", 90, 1, 1, 0.05, 0.02, 2000, 10},
        {3500, 130, 0, "army_melee_lv2", "army/army_type_a_lv2.png", 90, 1, 1, 0.05, 0.02, 2000, 10},
        {2500, 110, 180, "priest_lv2", "priest/priest_lv2_type_a.png", 100, 1, 2, 0.1, 0.04, 3000, 6},
        {2300, 130, 200, "priest_lv2", "priest/priest_lv2_type_b.png", 100, 2, 2, 0.1, 0.04, 3000, 6},
        {2000, 120, 260, "priest_lv2", "priest/priest_lv2_type_c.png", 100, 3, 2, 0.1, 0.04, 3000, 6},
    };
    enter();
    start_wave(3);
    auto& s = gs();
    ASSERT_EQ(s.scenario, ScenarioName::Wave3);
    EXPECT_EQ(s.enemy_number, 6);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[2], 4);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_alive_in_group[2], 3);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("visitor " + std::to_string(i));
        const Visitor& v = six[i - 1];
        EXPECT_EQ(s.enemy_healthpointmax[i], v.hp);
        EXPECT_EQ(s.enemy_ATK[i], v.atk);
        EXPECT_EQ(s.enemy_gold[i], 300);
        EXPECT_EQ(s.enemy_blood[i], 30);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_group_id[i], v.group);
        EXPECT_EQ(s.enemy_sprite_name[i], v.sprite_name);
        EXPECT_EQ(s.enemy_sprite_type[i], v.sprite_type);
        EXPECT_EQ(s.enemy_wrath_damage[i], v.wrath);
        EXPECT_EQ(s.enemy_shock_damage[i], v.shock);
        EXPECT_EQ(s.enemy_paralyzer_time[i], v.paralyzer);
        EXPECT_EQ(s.enemy_slash_chance[i], v.slash);
        ASSERT_TRUE(s.enemy[i]->sheet);
        EXPECT_NE(s.enemy[i]->sheet->path.find(v.sheet), std::string::npos);
        EXPECT_EQ(s.enemy[i]->sheet->frame_count, v.frames);
        if (v.magic > 0) {
            EXPECT_EQ(s.enemy_magicpointmax[i], v.magic);
            EXPECT_EQ(s.enemy_skill_type[i], "healing");
            EXPECT_EQ(s.enemy_skill_type_num[i], 4);
            EXPECT_EQ(s.enemy_skill_damage[i], 0.3);
        } else {
            EXPECT_FALSE(s.enemy_magicpointmax[i]);
            EXPECT_FALSE(s.enemy_skill_type[i]);
        }
    }
}

// Played out, or skipped while they walk in, while the fifth climbs or
// while the leader speaks: one end state, the six up in room 3, the
// soldiers facing left and the priests right, every health bar and the
// priests' magic bars shown, and each group setting off its own way.
class Level18Wave3PlayedOutOrSkippedTheIntroEndsAlike : public Level18Wave3Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level18Wave3PlayedOutOrSkippedTheIntroEndsAlike, Case) {
    const auto& s = gs();
    const std::function<bool()> skip_at[] = {
        [&] { return s.skip_button && s.skip_button->alpha >= 1 && plat::now_ms() < 2000; },
        [&] { return s.enemy[5] && s.enemy[5]->sequence() == "up"; },
        [&] { return said(1) == l::kSplitUp; },
        nullptr,  // played out
    };
    const auto& reached = skip_at[GetParam() - 1];
    enter();
    start_wave(3);
    if (reached) {
        ASSERT_TRUE(run_until(reached, 120000));
        tap_skip();
        ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    } else {
        ASSERT_TRUE(run_until([&] { return said(1) == l::kSplitUp; }, 120000));
        EXPECT_EQ(s.enemy_text[1]->wrap_width, 240);
        const double from = plat::now_ms();
        ASSERT_TRUE(run_until([&] { return said(1).empty(); }, 7000));
        EXPECT_NEAR(plat::now_ms() - from, 5500, 40);
        EXPECT_FALSE(s.skip_button);
    }
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    EXPECT_TRUE(s.blood_harvest_start);
    const std::array<double, 6> x = {layout::W / 1.9, layout::W / 2.05, layout::W / 2.2,
                                     layout::W / 2.2,  layout::W / 2.2,  layout::W / 2.2};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("visitor " + std::to_string(i));
        EXPECT_NEAR(s.enemy[i]->x, x[static_cast<size_t>(i - 1)], 4);
        EXPECT_EQ(s.enemy[i]->xscale, i <= 3 ? -1 : +1);
        EXPECT_NEAR(s.enemy[i]->y, kGround, 1e-6);
        EXPECT_EQ(s.enemy_room_pos[i], 3);
        EXPECT_EQ(s.enemy_status[i], Status::Calm);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
        if (i >= 4) {
            ASSERT_TRUE(s.enemy_magicbar[i]);
            EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1);
            EXPECT_EQ(s.enemy_magicbar_frame[i]->alpha, 1);
        } else {
            EXPECT_FALSE(s.enemy_magicbar[i]);
        }
    }
    tap(s.enemy[2]);
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    EXPECT_EQ(visitors->stat_panel_visitor(), 2);
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(4); }, 1000));
    // The intro's own end never comes after a skip.
    run_ms(6000);
    EXPECT_TRUE(said(1).empty());
}

INSTANTIATE_TEST_SUITE_P(Level18Wave3Test, Level18Wave3PlayedOutOrSkippedTheIntroEndsAlike, ::testing::Range(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return row_name(info, case_name("phase", info.param));
                         });

// ---------------------------------------------------------------- the priests' spell

// The priests heal the most hurt of their own group below half health,
// every frame they can: apart, a priest and not a soldier; once joined,
// the soldiers as well.
namespace the_priests_heal_their_own_group_and_once_joined_the_soldiers {

class Level18Wave3ThePriestsHealTheirOwnGroupAndOnceJoinedTheSoldiers : public Level18Wave3Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Level18Wave3ThePriestsHealTheirOwnGroupAndOnceJoinedTheSoldiers, Case) {
    bool joined = GetParam();
    if (joined) {
        joined_in(9, {});
    } else {
        release_by_skip(3);
        hold_group(6);
    }
    auto& s = gs();
    for (int i : {4, 5, 6}) s.enemy_currentMP[i] = s.enemy_magicpointmax[i];
    s.enemy_currentHP[2] = 0.2 * s.enemy_healthpointmax[2].value_or(0);
    s.enemy_currentHP[6] = 0.3 * s.enemy_healthpointmax[6].value_or(0);
    const double soldier = *s.enemy_currentHP[2], priest = *s.enemy_currentHP[6];
    run_ms(3000);
    EXPECT_GT(*s.enemy_currentHP[6], priest) << "the priests' own";
    if (joined) {
        EXPECT_GT(*s.enemy_currentHP[2], soldier);
    } else {
        EXPECT_EQ(*s.enemy_currentHP[2], soldier) << "no priest heals the other group";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level18Wave3Test, Level18Wave3ThePriestsHealTheirOwnGroupAndOnceJoinedTheSoldiers, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool joined = info.param;
        return row_name(info, case_name(joined ? "joined" : "apart"));
    });

}  // namespace the_priests_heal_their_own_group_and_once_joined_the_soldiers

// ---------------------------------------------------------------- joined at a blood harvest

// The joined six at a blood harvest: the first time the leader recoils in
// his words' own lines for 3500 ms before the door shuts; a later one
// shuts the door at once and gives them a second before they step in.
namespace the_joined_at_a_blood_harvest_first_and_later {

class Level18Wave3TheJoinedAtABloodHarvestFirstAndLater : public Level18Wave3Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Level18Wave3TheJoinedAtABloodHarvestFirstAndLater, Case) {
    bool later = GetParam();
    joined_in(9, {2});
    auto& s = gs();
    s.trap_triggered[10] = later;
    record_calls();
    build_trap(1, 9, "blood_harvest");
    for (int i = 1; i <= 6; ++i)
        if (!is_dead(i)) s.enemy_room_pos[i] = 9;
    ASSERT_TRUE(run_until([&] { return call_time(CallName::CreateTrapRoom) >= 0; }, 20000))
        << six();
    const double door = call_time(CallName::CloseDoor);
    ASSERT_GE(door, 0);
    const double set_working = call_time(CallName::CreateTrapRoom);
    EXPECT_EQ(call_count(CallName::CloseDoor), 1);
    EXPECT_EQ(call_count(CallName::CreateTrap), 0);
    if (later) {
        EXPECT_GE(set_working - door, 1000);
    } else {
        EXPECT_LT(set_working - door, 1000);
    }
    EXPECT_TRUE(s.trap_triggered[10]);
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 6; ++i)
            if (!is_dead(i) && s.enemy[i]->sequence() != "attack") return false;
        return true;
    }, 10000)) << six();
}

INSTANTIATE_TEST_SUITE_P(
    Level18Wave3Test, Level18Wave3TheJoinedAtABloodHarvestFirstAndLater, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool later = info.param;
        return row_name(info, case_name(later ? "later" : "first"));
    });

}  // namespace the_joined_at_a_blood_harvest_first_and_later

// Group 1 apart at its first blood harvest: a lone soldier and the three
// mark it met, a pair does not; group 2, alone, two or three, marks nothing,
// neither group 1's flag nor its own.
// A pair's harvest leaves the joined group its first-harvest words.
namespace a_harvest_met_apart {

struct Case {
    int group;
    Who dead;
    bool marked;
};
void PrintTo(const Case& c, std::ostream* os) { *os << "group " << c.group << " dead " << ::testing::PrintToString(c.dead); }
const Case cases[] = {
    {1, {2, 3}, true}, {1, {3}, false}, {1, {1}, false}, {1, {}, true},
    {2, {5, 6}, false}, {2, {6}, false}, {2, {}, false},
};

class Level18Wave3AHarvestMetApart : public Level18Wave3Test, public ::testing::WithParamInterface<Case> {
protected:
    // Group g (less its dead) at a blood harvest in room 9, the other group
    // held in room 5; returns once the living attack.
    void at_a_harvest(int g, const Who& dead) {
        release_by_skip(3);
        kill(dead);
        plat::step_frame();
        const Who group = g == 1 ? Who{1, 2, 3} : Who{4, 5, 6};
        put_in(9, group, g);
        put_in(5, g == 1 ? Who{4, 5, 6} : Who{1, 2, 3}, 3 - g);
        build_trap(1, 9, "blood_harvest");
        ASSERT_TRUE(run_until([&] {
            for (int i : group)
                if (!is_dead(i) && gs().enemy[i]->sequence() != "attack") return false;
            return true;
        }, 15000)) << six();
    }
};

TEST_P(Level18Wave3AHarvestMetApart, Case) {
    const Case& c = GetParam();
    at_a_harvest(c.group, c.dead);
    EXPECT_EQ(gs().trap_triggered[10], c.marked);
    EXPECT_FALSE(gs().trap_triggered_group2[10]) << "group 2's harvest flag is never written";
}

INSTANTIATE_TEST_SUITE_P(
    Level18Wave3Test, Level18Wave3AHarvestMetApart, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.group) + " dead " + ::testing::PrintToString(c.dead)));
    });

TEST_F(Level18Wave3AHarvestMetApart, APairsHarvestLeavesTheJoinedItsFirstHarvestsWords) {
    at_a_harvest(1, {3});
    auto& s = gs();
    put_in(10, {1, 2, 3}, 1);
    put_in(10, {4, 5, 6}, 2);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 15000)) << six();
    hold_group(6);
    build_trap(2, 11, "blood_harvest");
    put_in(11, {1, 2, 4, 5, 6}, 1);
    ASSERT_TRUE(run_until([&] { return said(1) == l::kHarvest; }, 10000)) << six();
}

}  // namespace a_harvest_met_apart

TEST_F(Level18Wave3Test, TheFirstHarvestsWordsKeepTheirOwnLines) {
    joined_in(9, {});
    auto& s = gs();
    record_calls();
    build_trap(1, 9, "blood_harvest");
    for (int i = 1; i <= 6; ++i) s.enemy_room_pos[i] = 9;
    ASSERT_TRUE(run_until([&] { return said(1) == l::kHarvest; }, 10000)) << six();
    EXPECT_EQ(s.enemy_text[1]->wrap_width, 0);
    const double from = plat::now_ms();
    EXPECT_EQ(call_count(CallName::CloseDoor), 0);
    ASSERT_TRUE(run_until([&] { return call_count(CallName::CloseDoor) == 1; }, 5000));
    EXPECT_NEAR(plat::now_ms() - from, 3500, 70);
}

// ---------------------------------------------------------------- conclusions

// Two survivors of a group whose rows match nothing (they stand in
// different rooms) after a trap, an amulet or the monster: they are not
// left standing; they walk on "Calm". Group 2 after the monster waits only
// while group 1 lives, so it is asked with group 1 wiped.
namespace survivors_whose_rows_match_nothing_walk_on {

enum Event { trap, amulet, monster };

class Level18Wave3SurvivorsWhoseRowsMatchNothingWalkOn : public Level18Wave3Test, public ::testing::WithParamInterface<std::tuple<Event, int>> {};

TEST_P(Level18Wave3SurvivorsWhoseRowsMatchNothingWalkOn, Case) {
    const Event e = std::get<0>(GetParam());
    const int g = std::get<1>(GetParam());
    release_by_skip(3);
    auto& s = gs();
    const Who group = g == 1 ? Who{1, 2, 3} : Who{4, 5, 6};
    kill({group[2]});
    if (e == monster && g == 2) kill({1, 2, 3});
    plat::step_frames(2);
    put_in(9, {group[0]}, g);
    put_in(10, {group[1]}, g);
    s.enemy_room_pos[group[2]] = 9;
    for (int i : {group[0], group[1]}) s.enemy_status[i] = e == monster ? Status::Panic : Status::Attrctd;
    groups::remember_count(g, 3);
    const WaveHandlers& h = controller()->split_wave(3).handlers.by_side[static_cast<size_t>(g)];
    if (e == trap) h.trap_conclusion();
    if (e == amulet) h.amulet_conclusion();
    if (e == monster) h.monster_battle_conclusion();
    ASSERT_TRUE(run_until([&] { return walking(group[0]) || walking(group[1]); }, 6000)) << six();
    for (int i : {group[0], group[1]}) EXPECT_TRUE(has_status(i, Status::Calm)) << i;
}

INSTANTIATE_TEST_SUITE_P(Level18Wave3Test, Level18Wave3SurvivorsWhoseRowsMatchNothingWalkOn,
                         ::testing::Combine(::testing::Values(trap, amulet, monster), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<Event, int>>& info) {
                             return row_name(info, case_name("event " + std::to_string(std::get<0>(info.param)) + ", group " + std::to_string(std::get<1>(info.param))));
                         });

}  // namespace survivors_whose_rows_match_nothing_walk_on

// A priest pair that lost a man to the monster waits where the fight left
// it while group 1 lives, and is let go "Calm" (not in the fight's panic,
// which no trap or amulet would lure) once group 1 is wiped.
TEST_F(Level18Wave3Test, PriestsWaitingAfterTheMonsterAreLetGoCalmByGroupOnesWipe) {
    release_by_skip(3);
    auto& s = gs();
    kill({6});
    plat::step_frames(2);
    put_in(9, {4, 5}, 2);
    s.enemy_room_pos[6] = 9;
    for (int i : {4, 5}) s.enemy_status[i] = Status::Panic;
    hold_group(6);
    expect_let_go_after_the_monster(true);
}

// ---------------------------------------------------------------- the meeting

// The meeting's talk by who of the priests lives: 3500, 4500 and 3500 ms
// while any of them lives (the first living priest answering), 3500 and
// 3500 when none does; then all "Calm" under group id 1, walking as one.
// A crazed soldier is still the meeting's speaker.
namespace the_meetings_talk_by_who_of_the_priests_lives {

struct Case {
    Who dead;
    Who crazed;
    int counted;
    double talk_ms;
    int answers;
    std::array<const char*, 3> talk;
};
const Case cases[] = {
    {{}, {}, 6, 11500, 4, {l::kThereYouAre, l::kYesMostly, l::kThankGod}},
    {{4}, {1}, 5, 11500, 5, {l::kWhatHappened, l::kDarkPower, l::kMournLater}},
    {{4, 5, 6}, {}, 3, 7000, 1, {l::kTheBodies, l::kGoOn, nullptr}},
};

class Level18Wave3TheMeetingsTalkByWhoOfThePriestsLives : public Level18Wave3Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18Wave3TheMeetingsTalkByWhoOfThePriestsLives, Case) {
    const Case& c = GetParam();
    groups_meet_in(3, 9, c.dead);
    for (int i : c.crazed) gs().enemy_status[i] = Status::Crazy;
    std::vector<Line> talk = {{1, c.talk[0]}, {c.answers, c.talk[1]}};
    if (c.talk[2]) talk.push_back({1, c.talk[2]});
    expect_the_joins_talk(c.counted, talk, c.talk_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Level18Wave3Test, Level18Wave3TheMeetingsTalkByWhoOfThePriestsLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_meetings_talk_by_who_of_the_priests_lives

}  // namespace
}  // namespace castle::testing
