// Level 16's wave 4, the holy sword: two soldiers and two priests walking as
// one group of four. The set-up (two different priest sheets, matching
// their kinds), the intro and its skip, the trap reaction by how many live,
// a member lost on the way, and the three counting conclusions.
#include <set>

#include "levels/level_16/level_16_lines.h"
#include "rules/castle_layout.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level16_wave4_test {

namespace l = level_16_lines::w4;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;
// The height all four must stand at once the intro is over, whether it was played or skipped.
constexpr double kGround = layout::H / 1.11;

// Shared by every test of the wave. It brings the wave past its intro and sets the four down in a
// chosen room, with some of them already dead if the case asks for it.
class Level16Wave4Test : public Level16Test {
protected:
    // The wave released, the named visitors alive, all four in `room`.
    void in_room_with(int room, const std::vector<int>& alive) {
        // The order matters: the wave is released first, the unnamed members are killed next, and
        // only then is the group placed, so it starts in the room with its losses already counted.
        // For alive = {1, 4} the loop collects {2, 3}; for all four the list stays empty.
        release_by_skip(4);
        plat::step_frame();
        std::vector<int> fallen;
        for (int i = 1; i <= 4; ++i)
            if (std::find(alive.begin(), alive.end(), i) == alive.end()) fallen.push_back(i);
        kill(fallen);
        run_ms(200);
        put_group_in(room, 4);
    }
};

namespace two_soldiers_and_two_cowardly_priests_in_different_sheets {

// The parameter is a random seed, so the expectations have to hold for several draws and not just
// one.
class Level16Wave4TwoSoldiersAndTwoCowardlyPriestsInDifferentSheets : public Level16Wave4Test, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(Level16Wave4TwoSoldiersAndTwoCowardlyPriestsInDifferentSheets, Case) {
    uint64_t seed = GetParam();
    // Seeded before the level is entered and the wave started, so that random picks made in either
    // step repeat for the same seed.
    plat::seed_random(seed);
    enter();
    start_wave(4);
    auto& s = gs();
    EXPECT_EQ(s.scenario, ScenarioName::Wave4);
    EXPECT_EQ(s.enemy_number, 4);
    EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    struct Row {
        const char* name;
        double hp, atk, mp, wrath, paralyzer;
        int frames;
    };
    // One row for each member in order, the two soldiers first. The soldiers' 0 in the mp column
    // also stands for a magic maximum that was never set, because the check below reads it with
    // value_or(0).
    const Row rows[] = {{"army_melee", 2500, 170, 0, 0.05, 2000, 90},
                        {"army_melee", 2700, 140, 0, 0.05, 2000, 90},
                        {"priest_lv2", 2500, 110, 180, 0.1, 3000, 100},
                        {"priest_lv2", 2300, 130, 200, 0.1, 3000, 100}};
    for (int i = 1; i <= 4; ++i) {
        // Members are numbered from 1 and the rows from 0, hence the shift by one.
        const Row& r = rows[i - 1];
        EXPECT_EQ(s.enemy_sprite_name[i], r.name) << i;
        EXPECT_EQ(s.enemy_healthpointmax[i], r.hp) << i;
        EXPECT_EQ(s.enemy_ATK[i], r.atk) << i;
        EXPECT_EQ(s.enemy_magicpointmax[i].value_or(0), r.mp) << i;
        EXPECT_EQ(s.enemy_wrath_damage[i], r.wrath) << i;
        EXPECT_EQ(s.enemy_paralyzer_time[i], r.paralyzer) << i;
        EXPECT_EQ(s.enemy[i]->sheet->frame_count, r.frames) << i;
        EXPECT_DOUBLE_EQ(s.enemy_gold[i].value_or(0), 280) << i;
    }
    for (int i : {3, 4}) {
        EXPECT_EQ(s.enemy_personality[i], Personality::Coward) << i;
        EXPECT_EQ(s.enemy_skill_type[i], "healing") << i;
        EXPECT_EQ(s.enemy_skill_damage[i], 0.3) << i;
        const int type = s.enemy_sprite_type[i].value_or(0);
        // The range is asserted, not just expected, because the type is turned into a letter next:
        // 1 gives a, 2 gives b, 3 gives c, so type 2 must have loaded priest_lv2_type_b.png. An
        // unset type reads as 0 and stops the test here.
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 3);
        const std::string sheet = std::string("priest/priest_lv2_type_") + char('a' + type - 1) + ".png";
        // Only a part of the path is looked for, so the folder in front of it doesn't matter.
        EXPECT_NE(s.enemy[i]->sheet->path.find(sheet), std::string::npos) << i;
    }
    // Both types are known to lie in 1 to 3 by now, so this compares two real picks and not two
    // empty values.
    EXPECT_NE(s.enemy_sprite_type[3], s.enemy_sprite_type[4]);
    EXPECT_NE(s.enemy[1]->sheet->path.find("army/army_type_a.png"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave4Test, Level16Wave4TwoSoldiersAndTwoCowardlyPriestsInDifferentSheets, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
    [](const ::testing::TestParamInfo<uint64_t>& info) {
        uint64_t seed = info.param;
        return row_name(info, case_name("seed " + std::to_string(seed)));
    });

}  // namespace two_soldiers_and_two_cowardly_priests_in_different_sheets

// Parameters 1 to 4 name the moment at which skip is tapped; 5 lets the intro run to its end. All
// five must leave the group in the same state.
class Level16Wave4TheIntroAndASkipAtEachPhaseEndAlike : public Level16Wave4Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level16Wave4TheIntroAndASkipAtEachPhaseEndAlike, Case) {
    const auto& s = gs();
    // Conditions polled while the intro runs, in the order of the phases. The button and the third
    // member are tested for existence first, since the polling starts before either has to be
    // there.
    const std::function<bool()> phases[] = {
        [&] { return s.skip_button && s.skip_button->alpha >= 1; },
        [&] { return said(1) == l::kWelcome; },
        [&] { return s.enemy[3] && s.enemy[3]->sequence() == "up"; },
        [&] { return said(1) == l::kWeProtect; },
        [] { return false; },  // played to its end
    };
    const int phase = GetParam();
    const auto& reached = phases[phase - 1];
    enter();
    start_wave(4);
    // Phase 5 waits for the release itself, so the last entry of the table is never polled.
    if (phase == 5) {
        // The check inside the condition runs at every poll until the release, so a group room set
        // too early fails even if it is cleared again before the end.
        ASSERT_TRUE(run_until([] {
            if (!released()) {
                EXPECT_EQ(gs().enemy_group_current_room[1], 0) << "a room known before the hand-over";
            }
            return released();
        }, 90000));
    } else {
        ASSERT_TRUE(run_until(reached, 90000));
        tap_skip();
        // The skip works behind a screen fader; the positions are read only when it has gone, and
        // the wave must be released by then.
        ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
        EXPECT_TRUE(released());
        // Exact places are checked only after a skip. The two priests share one x, while the
        // soldiers stand at larger ones, the first furthest along.
        const double x[] = {layout::W / 1.9, layout::W / 2.05, layout::W / 2.2, layout::W / 2.2};
        for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(gs().enemy[i]->x, x[i - 1]) << i;
    }
    // The soldiers face one way and the priests the other.
    const int way[] = {-1, -1, +1, +1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(facing(i), way[i - 1]) << i;
        EXPECT_NEAR(gs().enemy[i]->y, kGround, 1e-6) << i;
        EXPECT_EQ(gs().enemy_room_pos[i], 3) << i;
        EXPECT_FALSE(gs().enemy_text[i]) << i;
    }
    // The priests' magic bars must be fully opaque by this time, and the first soldier must have
    // none.
    run_ms(2100);
    for (int i : {3, 4}) EXPECT_EQ(gs().enemy_magicbar[i]->alpha, 1.0) << i;
    EXPECT_FALSE(gs().enemy_magicbar[1]);
    EXPECT_TRUE(gs().enemy_movement_randomizer[1]);
    EXPECT_FALSE(gs().enemy_group_separated);
}

// The end of the range is left out, so this gives 1 to 5, one for each entry in the phase table.
INSTANTIATE_TEST_SUITE_P(Level16Wave4Test, Level16Wave4TheIntroAndASkipAtEachPhaseEndAlike, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return row_name(info, case_name("phase", info.param)); });

// By how many live: the first living member speaks at the wave's first
// trap and first harvest; the trap shows after the line or a second; the
// room works once the members standing off have stepped in.
namespace the_trap_reaction_by_how_many_live {

// Speaker 0 goes with null words and means that nobody talks. Times are in milliseconds.
struct Case {
    std::vector<int> alive;
    bool harvest, later;
    int speaker;
    const char* words;
    double trap, room;  // after the arrival; -1: never
};
// A spoken line delays the trap: with all four alive it shows at 3500 after the battle cry but at
// 1000 when silent. The room follows 1400 later for the full group (3500 to 4900) and 1000 later
// in the smaller groups that set a trap (1000 to 2000 for {1, 4}). A harvest creates no trap, so
// that column is -1.
const Case cases[] = {
    {{1, 2, 3, 4}, false, false, 1, l::kBattleCry, 3500, 4900},
    {{1, 2, 3, 4}, false, true, 0, nullptr, 1000, 2400},
    {{1, 2, 3, 4}, true, false, 1, l::kHarvestDismay, -1, 3900},
    {{2, 3, 4}, false, false, 2, l::kBattleCry, 3500, 4500},
    {{1, 4}, false, true, 0, nullptr, 1000, 2000},
    {{3, 4}, true, true, 0, nullptr, -1, 0},
    {{3}, false, false, 0, nullptr, 1000, 2000},
    {{4}, true, false, 4, l::kLoneShock, -1, -1},
};

class Level16Wave4TheTrapReactionByHowManyLive : public Level16Wave4Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave4TheTrapReactionByHowManyLive, Case) {
    const Case& c = GetParam();
    in_room_with(8, c.alive);
    build_trap(8, 8, c.harvest ? "blood_harvest" : "gear_of_death");
    auto& s = gs();
    // Marks this kind of trap as already triggered, which makes the coming one a later one. The
    // two kinds have separate flags, and the conditional picks the element that is assigned to.
    if (c.later) (c.harvest ? s.trap_triggered[10] : s.trap_triggered[3]) = true;
    // Recording has to start before the group moves, because the arrival and both creations are
    // timed from the record.
    record_calls();
    FirstWord first;
    ASSERT_TRUE(first_word_until_attack(c.alive, first)) << wave_stand();
    // The times below are measured from the arrival, so they mean nothing unless it was recorded.
    ASSERT_GE(call_time(CallName::ApproachArrived), 0);
    const auto from = [&](CallName name) { return since_arrival(name); };
    EXPECT_EQ(first.speaker, c.speaker);
    // A silent case has null words, which are compared as an empty string.
    EXPECT_EQ(first.words, c.words ? c.words : "");
    // The count kept for the group is of the living only: 2 for {1, 4}, not 4.
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], static_cast<int>(c.alive.size()));
    EXPECT_NEAR(from(kTrap), c.trap, 60);
    EXPECT_NEAR(from(kRoom), c.room, 60);
    // The wait above can end before every member has begun to strike; this gives the others time
    // to join in.
    run_ms(300);
    for (int i : c.alive) EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave4Test, Level16Wave4TheTrapReactionByHowManyLive, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(::testing::PrintToString(c.alive) + (c.harvest ? " harvest" : " trap") +
                 (c.later ? " later" : " first")));
    });

}  // namespace the_trap_reaction_by_how_many_live

// Members lost on the way: whoever falls after the reaction began is out
// of it, and the rest still set the room working and strike.
namespace a_loss_on_the_way_leaves_the_rest_to_fight_on {

struct Case {
    std::vector<int> dies;
    double after_ms;  // after the call
};
// Each case leaves at least one member alive, and between them the losses fall on soldiers,
// priests and both, early and late.
const Case cases[] = {{{2}, 500}, {{1, 2, 3}, 500}, {{4}, 6000}, {{2, 4}, 6000}, {{1, 2, 3}, 6000}};

class Level16Wave4ALossOnTheWayLeavesTheRestToFightOn : public Level16Wave4Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave4ALossOnTheWayLeavesTheRestToFightOn, Case) {
    const Case& c = GetParam();
    in_room_with(8, {1, 2, 3, 4});
    build_trap(8, 8, "gear_of_death");
    auto& s = gs();
    record_calls();
    // The delay of a case is counted from the moment the first member is attracted, not from the
    // building of the trap.
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd); }, 3000));
    run_ms(c.after_ms);
    kill(c.dies);
    ASSERT_TRUE(run_until([&] { return bool(s.trap_heart[8]); }, 30000)) << wave_stand();
    run_ms(500);
    for (int i = 1; i <= 4; ++i) {
        // The dead are passed over; each survivor must be striking.
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave4Test, Level16Wave4ALossOnTheWayLeavesTheRestToFightOn, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(::testing::PrintToString(c.dies) + " at " + std::to_string(int(c.after_ms))));
    });

}  // namespace a_loss_on_the_way_leaves_the_rest_to_fight_on

// The conclusions count the dead against the count kept when the episode
// began; the first two survivors speak.
namespace the_counting_conclusions {

// Indexed by Kind to build the case names, so the two lists must keep the same order.
const char* kinds[] = {"trap", "amulet", "monster"};
enum Kind { trap, amulet, monster };
struct Case {
    Kind kind;
    std::vector<int> dies;
    bool first;
    std::vector<std::pair<int, const char*>> lines;
};
// Which survivor talks depends on the case. With member 2 lost at the amulet, 1, 3 and 4 remain:
// the second of them, 3, speaks the first time, and the first of them, 1, speaks later. A lone
// survivor speaks for himself.
const Case cases[] = {
    {trap, {}, true, {}},
    {trap, {1}, true, {{3, l::kSigh}}},
    {trap, {1, 3}, false, {{2, l::kMoveOn}}},
    {trap, {1, 2, 4}, true, {{3, l::kLoneLament}}},
    {trap, {2, 3, 4}, false, {{1, l::kOneWordCurse}}},
    {amulet, {}, true, {}},
    {amulet, {2}, true, {{3, l::kAmuletCurse}}},
    {amulet, {2}, false, {{1, l::kAmuletCurse}}},
    {amulet, {1, 2, 3}, true, {{4, l::kAmuletShock}}},
    {monster, {}, true, {{2, l::kRelief}}},
    {monster, {3}, true, {{2, l::kGrief}}},
    {monster, {1, 2, 3}, true, {{4, l::kNewLoss}}},
};

class Level16Wave4TheCountingConclusions : public Level16Wave4Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave4TheCountingConclusions, Case) {
    const Case& c = GetParam();
    in_room_with(5, {1, 2, 3, 4});
    auto& s = gs();
    // Both flags take the opposite of first, so a first case starts with them down and a later one
    // with them up.
    groups::mark_first_trap_talk(1, !c.first);
    s.killed_in_amulet = !c.first;
    // The fight's own record is not what the count says.
    s.enemy_killed_by_monster = c.dies.empty();
    // The count must be stored before the deaths, since the losses are found by comparing it with
    // the living: 4 kept and 2 alive means two were lost.
    groups::remember_count(1, 4);
    kill(c.dies);
    run_ms(200);
    // The conclusion is called directly, without a fight before it, so the survivors are given by
    // hand the status that such a fight would leave.
    for (int i = 1; i <= 4; ++i)
        if (!is_dead(i)) s.enemy_status[i] = c.kind == monster ? Status::Panic : Status::Attrctd;
    WaveHandlers h = handlers(4);
    (c.kind == trap ? h.trap_conclusion : c.kind == amulet ? h.amulet_conclusion : h.monster_battle_conclusion)();
    const auto heard = lines_until(4, [] { return all_calm(4); });
    // Asserted, so that the loop below can't read past the end of the expected lines.
    ASSERT_EQ(heard.size(), c.lines.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        EXPECT_EQ(heard[k].first, c.lines[k].first) << k;
        EXPECT_EQ(heard[k].second, c.lines[k].second) << k;
    }
    // In a first case this flag started false, so the conclusion itself must have raised it, even
    // when nobody died and nothing was said.
    if (c.kind == trap) {
        EXPECT_TRUE(s.had_first_trap_talk[1]);
    }
    // Applies to the case with member 2 lost at the first amulet. Both flags were false at the
    // start, so the conclusion has to set them.
    if (c.kind == amulet && c.first && c.dies.size() == 1) {
        EXPECT_TRUE(s.killed_in_amulet);
        EXPECT_TRUE(s.had_first_trap_talk[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave4Test, Level16Wave4TheCountingConclusions, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string(kinds[c.kind]) + " " + ::testing::PrintToString(c.dies) +
                 (c.first ? " first" : " later")));
    });

}  // namespace the_counting_conclusions

// The monster meets them: the count is kept, all panic and cry, the
// leader keeps what he was doing.
TEST_F(Level16Wave4Test, TheMonsterBattleAndTheGameOver) {
    in_room_with(5, {1, 2, 4});
    auto& s = gs();
    // A wrong count on purpose: the battle must replace 9 with the 3 who live.
    groups::remember_count(1, 9);
    // Gives the leader a pose to keep, which is checked after the battle has begun.
    poses().show(1, Seq::Walk);
    monster_beside(1);
    monster_battle_of(*scenario(), 4, 0);
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], 3);
    EXPECT_TRUE(s.monster_exclamation_mark);
    for (int i : {1, 2, 4}) {
        EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
        // The cries are stored by member number less one, so member 4 uses the entry at index 3
        // although member 3 is dead.
        EXPECT_EQ(said(i), l::kCries[static_cast<size_t>(i - 1)]) << i;
    }
    EXPECT_EQ(s.enemy[1]->sequence(), "walk");
    run_ms(1450);
    EXPECT_FALSE(s.monster_exclamation_mark);

    handlers(4).game_over();
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    for (int i : {1, 2, 4}) EXPECT_EQ(said(i), l::kShouts[static_cast<size_t>(i - 1)]) << i;
    // The shout is gone by 1050 ms while the level still runs; the state must change within the
    // next 1000 ms.
    run_ms(1050);
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    run_ms(1000);
    EXPECT_EQ(s.game_state, Phase::GameOver);
    EXPECT_TRUE(scenario()->game_over_screen->gameover_room_sprite);
}

}  // namespace
}  // namespace castle::testing
