// Level 14's wave 4: the high priest's one revival of his fallen priest,
// from each of its hooks, and what stops it.
#include "levels/level_14/level_14_revival.h"
#include "levels/level_14/level_14_wave_4_lines.h"
#include "support/scenario_shared_library.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level14_wave4_revival_test {

namespace l = level_14_lines::w4;

// Adds two steps that have to run in order: the priest dies while the groups are apart, then the
// groups meet over his body. Calling meet() with both alive would join two living visitors, which
// leads to a talk and not to a revival. The conclusion tests further down use neither helper,
// because they begin with the pair already joined.
class Level14RevivalTest : public Level14Test {
protected:
    // Wave 4 handed over, the priest fallen while apart, both then held in
    // room 7 (the priest's body where he fell).
    void priest_falls_apart() {
        release_by_skip(4);
        auto& s = gs();
        plat::step_frame();
        // Each is put in room 7 under his own group number, so they share a room while still
        // counting as apart; the join has to wait for meet().
        put_in(7, {1}, 1);
        put_in(7, {2}, 2);
        // Moved before the kill, so that the body lies 60 away from the high priest in the room
        // where the groups will meet.
        s.enemy[2]->x = s.enemy[1]->x + 60;
        kill({2});
        plat::step_frame();
        ASSERT_EQ(s.enemy_status[2], Status::Dead);
        // The count of the living drops from 2 to 1 here; a finished revival has to bring it back
        // to 2.
        ASSERT_EQ(s.enemy_number, 1);
    }
    // Records both groups in room 7 and allows the join, then steps one frame so that it takes
    // place: on return enemy_group_separated is already false. Needs priest_falls_apart() first,
    // which puts the visitors themselves in that same room.
    void meet() {
        groups::place(1, 7);
        groups::place(2, 7);
        groups::may_join(true);
        plat::step_frame();
    }
};

TEST_F(Level14RevivalTest, JoinAtTheBodyRevivesThePriestOnce) {
    // A trap's kill.
    gs().enemy_killed_by[2] = TrapKind::GasRoom;
    priest_falls_apart();
    auto& s = gs();
    meet();
    // The result is dropped on purpose: the call is made so that the log searched at the end
    // starts at the join.
    plat::take_sound_log();
    // Finds the first "play" of a sound and gives its time. A sound that was not played gives -1,
    // which lies far outside the tolerances below once t0 is subtracted, so a missing sound fails
    // the check as a wrong time would.
    auto sound_at = [](const char* key) {
        for (const plat::SoundEvent& e : plat::sound_log())
            if (e.op == "play" && e.sound == key) return e.ms;
        return -1.0;
    };
    ASSERT_FALSE(s.enemy_group_separated) << "joined";
    ASSERT_TRUE(run_until([] { return said(1) == l::kUseCross; }, 2000)) << said(1);
    // Zero point for the times below. The prayer follows at 3500, the effect at 7000, the flash's
    // sound at 8000, the priest stands at 9000, and the talk ends with the latch at 24000. The
    // rows of the interrupted revivals further down pick their moments from this timeline, so a
    // changed duration has to be carried over to them.
    const double t0 = plat::now_ms();
    ASSERT_TRUE(run_until([] { return said(1) == l::kPrayer; }, 4000));
    EXPECT_NEAR(plat::now_ms() - t0, 3500, 100);
    ASSERT_TRUE(run_until([&] { return bool(scenario()->revive_effect); }, 4000));
    EXPECT_NEAR(plat::now_ms() - t0, 7000, 100);
    EXPECT_FALSE(s.enemy_skill_fx[1]) << "the healer's spell slot stays the spell code's";
    // He comes back in Panic, not Calm. Calm is reached only with the end of the talk, so this
    // status marks the moment he stands, still under the flash.
    ASSERT_TRUE(run_until([&] { return s.enemy_status[2] == Status::Panic; }, 3000));
    EXPECT_NEAR(plat::now_ms() - t0, 9000, 100);
    EXPECT_TRUE(s.screen_fader);
    // Full figures: 2500 and 100 are the maximums the wave's set-up gives him, whatever he had
    // left before he fell.
    EXPECT_EQ(s.enemy_currentHP[2], 2500);
    EXPECT_EQ(s.enemy_currentMP[2], 100);
    // Both counts go up by one. He counts in group 1, not in his former group 2, because the
    // groups joined before the cross was used.
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_TRUE(s.enemy[2]->visible);
    EXPECT_EQ(s.enemy[2]->alpha, 1);
    EXPECT_EQ(s.enemy_healthbar[2]->alpha, 1) << "his new bars show";
    EXPECT_FALSE(s.enemy_killed_by[2]) << "his next death is not the trap's again";
    EXPECT_FALSE(s.enemy_fatality_body[2]);
    ASSERT_TRUE(run_until([&] { return !s.screen_fader; }, 1500));
    ASSERT_TRUE(run_until([] { return said(2) == l::kWhereAmI; }, 500));
    ASSERT_TRUE(run_until([] { return said(1) == l::kConfirm; }, 12000));
    // The latch marks a finished revival, not one under way: with the last line already showing it
    // is still false. Together with revival_running it tells the stages apart.
    EXPECT_FALSE(scenario()->resurrection_latch);
    ASSERT_TRUE(run_until([&] { return scenario()->resurrection_latch; }, 4000));
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_EQ(s.enemy_status[2], Status::Calm);
    EXPECT_EQ(facing(1), facing(2));
    EXPECT_NEAR(plat::now_ms() - t0, 24000, 200);
    EXPECT_NEAR(sound_at("sfx62") - t0, 7000, 100) << "the effect's sound";
    EXPECT_NEAR(sound_at("sfx63") - t0, 8000, 100) << "the flash's sound";
}

// The hooks of the joined pair's conclusions: with the priest fallen in the
// high priest's room the cross is taken up; in another room he walks on.
namespace conclusion_hooks_revive_only_beside_the_body {

// Names which piece of news ends the pair's distraction; it also decides the status the survivor
// is given beforehand.
enum Hook { trap, amulet, monster };
struct Case {
    const char* name;
    Hook hook;
    bool same_room;
};
// Each hook appears twice, once with the body in the high priest's room and once in another, so
// the room alone decides between revival and walking on.
const Case cases[] = {{"trap, same room", trap, true},        {"trap, other room", trap, false},
                      {"amulet, same room", amulet, true},    {"amulet, other room", amulet, false},
                      {"monster, same room", monster, true},  {"monster, other room", monster, false}};

class Level14RevivalConclusionHooksReviveOnlyBesideTheBody : public Level14RevivalTest, public ::testing::WithParamInterface<Case> {};

// Case in this macro is only the test's name, pasted into an identifier by GoogleTest; the struct
// Case arrives through GetParam().
TEST_P(Level14RevivalConclusionHooksReviveOnlyBesideTheBody, Case) {
    const Case& c = GetParam();
    wave_4_joined();
    auto& s = gs();
    put_in(7, {1, 2}, 1);
    s.enemy[2]->x = s.enemy[1]->x + 60;
    // Written before the kill and again after the frame that handles the death, so the conclusion
    // finds the body in room 8 and the high priest in room 7 whatever the death did to the field.
    if (!c.same_room) s.enemy_room_pos[2] = 8;
    kill({2});
    plat::step_frame();
    ASSERT_EQ(s.enemy_number, 1);
    if (!c.same_room) s.enemy_room_pos[2] = 8;
    // The survivor has to be in the state the hook ends: Panic after a monster's fight, Attrctd
    // after a trap or an amulet. It also keeps the later check for Calm from passing before
    // anything has happened.
    s.enemy_status[1] = c.hook == monster ? Status::Panic : Status::Attrctd;
    if (c.hook == trap) tell(News::trap_fallen, 1);
    if (c.hook == amulet) tell(News::amulet_broken, 1);
    if (c.hook == monster) tell(News::battle_ended, 1);
    // The result is kept and not asserted, because both answers are right in some row. In the
    // other room the full 8000 ms pass without the line, which also gives the high priest time to
    // turn Calm.
    const bool began = run_until([] { return said(1) == l::kUseCross; }, 8000);
    EXPECT_EQ(began, c.same_room);
    if (!c.same_room) {
        EXPECT_EQ(s.enemy_status[1], Status::Calm);
        EXPECT_EQ(s.enemy_number, 1);
        return;
    }
    // The limit leaves room for the whole revival, about 24000 ms from its first line.
    ASSERT_TRUE(run_until([&] { return scenario()->resurrection_latch; }, 30000));
    EXPECT_EQ(s.enemy_status[2], Status::Calm);
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_EQ(s.enemy_currentHP[2], 2500);
    // Position at the end of the talk; a change in either coordinate within 4 s is enough, since
    // the direction of the walk is not fixed here.
    const double x = s.enemy[1]->x, y = s.enemy[1]->y;
    run_ms(4000);
    EXPECT_TRUE(s.enemy[1]->x != x || s.enemy[1]->y != y)
        << "the pair walks on: " << s.enemy[1]->sequence() << " ap " << s.enemy_action_parallel[1] << " room "
        << s.enemy_group_current_room[1] << " " << to_string(s.enemy_status[1], "") << facing(1);
}

// The prefix repeats the plain fixture's name, so a filter such as Level14RevivalTest* picks up
// these rows together with the plain tests.
INSTANTIATE_TEST_SUITE_P(
    Level14RevivalTest, Level14RevivalConclusionHooksReviveOnlyBesideTheBody, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        // GoogleTest accepts only letters, digits and underscores in these names, so a text such
        // as "trap, same room" goes through case_name first.
        return row_name(info, case_name(c.name));
    });

}  // namespace conclusion_hooks_revive_only_beside_the_body

// The conclusions of the joined pair beside a body with no cross to use:
// the high priest mourns the priest (the cross spent), or the priest the
// high priest; their lines and lengths, then the mourner walks on "Calm"
// and the body is mourned once.
namespace conclusions_mourn_when_the_cross_is_spent_or_the_high_priest_fell {

enum Hook { trap, amulet, monster };
// One expected bubble: its words before names are filled in, and how long it stays up.
struct Line {
    const char* words;
    double ms;
};
// dead is the slot of the one who falls, 1 for the high priest and 2 for the priest; lines are the
// survivor's, in the order spoken.
struct Case {
    const char* name;
    Hook hook;
    int dead;
    std::vector<Line> lines;
};
// The same words can last differently by hook: kApologyBury stays 4500 after an amulet but 3500
// after a monster. The longest row takes 3 x 3500 = 10500 ms, well within the 20000 ms wait below.
const Case cases[] = {
    {"trap, cross spent", trap, 2, {{l::kCrossSpent, 3500}, {l::kForgiveMe, 3500}, {l::kBury, 3500}}},
    {"amulet, cross spent", amulet, 2, {{l::kApologyBury, 4500}}},
    {"monster, cross spent", monster, 2, {{l::kApologyBury, 3500}}},
    {"trap, high priest fallen", trap, 1, {{l::kGraceNo, 2000}, {l::kProveCourage, 4000}}},
    {"amulet, high priest fallen", amulet, 1, {{l::kCallGrace, 4500}}},
    {"monster, high priest fallen", monster, 1, {{l::kCallGrace, 4000}}},
};

class Level14RevivalConclusionsMournWhenTheCrossIsSpentOrTheHighPriestFell : public Level14RevivalTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14RevivalConclusionsMournWhenTheCrossIsSpentOrTheHighPriestFell, Case) {
    const Case& c = GetParam();
    wave_4_joined();
    auto& s = gs();
    // Set by hand so that the cross counts as spent without playing a revival first.
    scenario()->resurrection_latch = true;
    put_in(7, {1, 2}, 1);
    s.enemy[2]->x = s.enemy[1]->x + 60;
    // The slots are 1 and 2, so 3 minus one gives the other: with 2 dead the mourner is 1.
    const int mourner = 3 - c.dead;
    kill({c.dead});
    plat::step_frame();
    ASSERT_EQ(s.enemy_number, 1);
    s.enemy_status[mourner] = c.hook == monster ? Status::Panic : Status::Attrctd;
    if (c.hook == trap) tell(News::trap_fallen, 1);
    if (c.hook == amulet) tell(News::amulet_broken, 1);
    if (c.hook == monster) tell(News::battle_ended, 1);
    forget_lines();
    // Listens on each pass so that every bubble is recorded with its times, and stops once the
    // mourner is Calm with no bubble left. The status set above is not Calm, so the wait cannot
    // end at once.
    ASSERT_TRUE(run_until(
        [&] {
            listen();
            return has_status(mourner, Status::Calm) && said(mourner).empty();
        },
        20000))
        << to_string(s.enemy_status[mourner], "");
    listen();
    ASSERT_EQ(heard.size(), c.lines.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        EXPECT_EQ(heard[k].who, mourner);
        EXPECT_EQ(heard[k].words, script::with_names(c.lines[k].words)) << k;
        EXPECT_NEAR(heard[k].to - heard[k].from, c.lines[k].ms, 40) << heard[k].words;
    }
    // The room position is an optional; emptied, it no longer places the body in any room.
    EXPECT_FALSE(s.enemy_room_pos[c.dead]) << "mourned once";
    EXPECT_EQ(s.enemy_status[c.dead], Status::Dead);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_FALSE(scenario()->revive_effect);
    EXPECT_FALSE(scenario()->revival_running);
    const double x = s.enemy[mourner]->x, y = s.enemy[mourner]->y;
    run_ms(4000);
    EXPECT_TRUE(s.enemy[mourner]->x != x || s.enemy[mourner]->y != y) << "walks on";
}

INSTANTIATE_TEST_SUITE_P(
    Level14RevivalTest, Level14RevivalConclusionsMournWhenTheCrossIsSpentOrTheHighPriestFell, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace conclusions_mourn_when_the_cross_is_spent_or_the_high_priest_fell

// The high priest falls before the priest stands (in which the wave ends):
// effect and flash gone, nobody revived, nothing pending.
namespace high_priest_falling_mid_revival_stops_it {

struct Case {
    const char* phase;
    double after_ms;  // from the first line
};

class Level14RevivalHighPriestFallingMidRevivalStopsIt : public Level14RevivalTest, public ::testing::WithParamInterface<Case> {};

// Kills the high priest at a chosen moment of the revival. The priest is already dead, so the
// count falls from 1 to 0 and the wave ends at once with its result; the rest checks that no later
// step of the revival still arrives.
TEST_P(Level14RevivalHighPriestFallingMidRevivalStopsIt, Case) {
    const Case c = GetParam();
    priest_falls_apart();
    auto& s = gs();
    meet();
    ASSERT_TRUE(run_until([] { return said(1) == l::kUseCross; }, 2000));
    run_ms(c.after_ms);
    kill({1});
    plat::step_frame();
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    // Time for leftovers to show: in the flash row this reaches 8500 + 5000 = 13500 ms, past the
    // 9000 at which the priest would have stood.
    run_ms(5000);
    EXPECT_FALSE(scenario()->revive_effect);
    EXPECT_FALSE(scenario()->revival_flash);
    EXPECT_FALSE(s.screen_fader) << "no flash outlives its wave";
    EXPECT_FALSE(scenario()->revival_running);
    EXPECT_FALSE(scenario()->resurrection_latch);
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
}

// Taken from the timeline of the full revival: 1000 is within the first line, 7500 between the
// effect at 7000 and the flash at 8000, 8500 after the flash but before the priest stands at 9000.
INSTANTIATE_TEST_SUITE_P(
    Level14RevivalTest, Level14RevivalHighPriestFallingMidRevivalStopsIt, ::testing::Values(Case{"first line", 1000}, Case{"effect", 7500}, Case{"flash", 8500}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case c = info.param;
        return row_name(info, case_name(c.phase));
    });

}  // namespace high_priest_falling_mid_revival_stops_it

// A second hook while the cross is at work (the monster's fight ending
// beside the body) leaves the pair to it: one effect, the counts raised once.
TEST_F(Level14RevivalTest, SecondHookMidRevivalStartsNoSecond) {
    priest_falls_apart();
    auto& s = gs();
    meet();
    ASSERT_TRUE(run_until([] { return said(1) == l::kPrayer; }, 5000));
    tell(News::battle_ended, 1);
    plat::step_frame();
    int effects = 0;
    Ref last;
    ASSERT_TRUE(run_until(
        [&] {
            // Counts distinct effect objects, not frames: one that stays for many frames is
            // counted once, a replacement would be counted again.
            if (scenario()->revive_effect && scenario()->revive_effect != last) {
                ++effects;
                last = scenario()->revive_effect;
            }
            return scenario()->resurrection_latch;
        },
        30000));
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    // Waits on after the latch, so that a second revival running late would still show in the
    // count.
    run_ms(5000);
    EXPECT_EQ(s.enemy_number, 2);
}

// Once revived, a second death counts and is mourned, with no cross; a
// new visit to the level has the cross again.
TEST_F(Level14RevivalTest, SecondDeathIsMournedAndANewVisitHasTheCross) {
    priest_falls_apart();
    auto& s = gs();
    meet();
    ASSERT_TRUE(run_until([&] { return scenario()->resurrection_latch; }, 30000));
    // Holds the pair in place, so that the second death happens beside the high priest.
    hold({1, 2}, 1);
    kill({2});
    plat::step_frame();
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_alive_in_group[1], 1);
    // The same hook that would have led to the cross now leads to mourning, because the latch is
    // set from the first revival.
    tell(News::battle_ended, 1);
    ASSERT_TRUE(run_until([] { return said(1) == script::with_names(l::kApologyBury); }, 10000))
        << said(1) << " rooms " << s.enemy_room_pos[1].value_or(-1) << " " << s.enemy_room_pos[2].value_or(-1) << " "
        << to_string(s.enemy_status[1], "") << " sep " << s.enemy_group_separated;
    EXPECT_FALSE(scenario()->revive_effect);
    ASSERT_TRUE(run_until([&] { return s.enemy_status[1] == Status::Calm; }, 5000));
    EXPECT_FALSE(s.enemy_room_pos[2]) << "mourned once";
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_EQ(s.enemy_number, 1);
    leave_by_back_key();
    enter();
    EXPECT_FALSE(scenario()->resurrection_latch);
}

// The flash takes no taps; the back key in the middle of it leaves no
// flash behind.
TEST_F(Level14RevivalTest, FlashLetsTapsThroughAndGoesWithTheBackKey) {
    priest_falls_apart();
    auto& s = gs();
    meet();
    ASSERT_TRUE(run_until([&] { return bool(scenario()->revival_flash); }, 10000));
    // With no listener of its own the flash lets a tap pass to what lies beneath it, as the next
    // tap shows.
    EXPECT_FALSE(s.screen_fader->has_listener("tap"));
    EXPECT_FALSE(s.screen_fader->has_listener("touch"));
    // A tap on the high priest under the light opens his figures.
    tap(s.enemy[1]);
    EXPECT_EQ(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->stat_panel_visitor(), 1);
    // A Ref does not keep its object alive: once the flash is removed this copy reads as false,
    // which tells a removed flash from a merely forgotten one.
    const Ref flash = s.screen_fader;
    leave_by_back_key();
    EXPECT_FALSE(flash);
    EXPECT_FALSE(s.screen_fader);
}

// The back key at each stage of the revival: nothing of it is left behind
// or pending, nothing changes afterwards, and the next visit has the cross.
namespace back_key_mid_revival_leaves_nothing_behind {

struct Case {
    const char* stage;
    double after_ms;  // from the first line
};

class Level14RevivalBackKeyMidRevivalLeavesNothingBehind : public Level14RevivalTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14RevivalBackKeyMidRevivalLeavesNothingBehind, Case) {
    const Case c = GetParam();
    priest_falls_apart();
    meet();
    ASSERT_TRUE(run_until([] { return said(1) == l::kUseCross; }, 2000));
    run_ms(c.after_ms);
    // Guards the rows themselves: if the durations changed and the moment fell outside the
    // revival, the test would fail here and not pass without testing anything.
    ASSERT_TRUE(scenario()->revival_running);
    leave_by_back_key();
    run_ms(1000);
    // Counted at the level selection, where nothing else is expected to run, so any timer or tween
    // left would be the level's.
    EXPECT_EQ(plat::timer_count(), 0u);
    EXPECT_EQ(plat::tween_count(), 0u);
    EXPECT_FALSE(gs().screen_fader);
    const size_t tree = plat::tree_size(plat::stage());
    // Longer than a whole revival of about 24000 ms, so a step still pending would come due and
    // change the size of the tree.
    run_ms(30000);
    EXPECT_EQ(plat::tree_size(plat::stage()), tree);
    EXPECT_EQ(plat::current_scene(), "level_select");
    enter();
    EXPECT_FALSE(scenario()->resurrection_latch);
    EXPECT_FALSE(scenario()->revival_running);
}

// The last row, 12000, falls after the priest stands at 9000 and before the talk ends at 24000,
// when he is already alive again.
INSTANTIATE_TEST_SUITE_P(
    Level14RevivalTest, Level14RevivalBackKeyMidRevivalLeavesNothingBehind, ::testing::Values(Case{"prayer", 4000}, Case{"effect", 7500}, Case{"flash", 8500}, Case{"talk", 12000}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case c = info.param;
        return row_name(info, case_name(c.stage));
    });

}  // namespace back_key_mid_revival_leaves_nothing_behind

}  // namespace
}  // namespace castle::testing
