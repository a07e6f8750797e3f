// The build menu: amulet menu, start button with the per-wave reset, skip
// button, and leaving the level with menus open.
#include <functional>

#include "rules/castle_screen.h"
#include "tests/support/build_menu_fixture.h"
#include "movement/groups.h"

namespace castle::testing {
namespace build_menu_test {

using BuildMenu = BuildMenuFixture;

// Looks are counted from 1: entry 1 is the selected look, 2 the normal one, 3 the placed one. Any
// k other than 1 or 2 falls through to the madness amulet, so callers must keep k within 1 to 3.
Arr<Ref, 3>& looks_of(BuildMenuCreator& m, int k) {
    return k == 1 ? m.amulet_destruction : k == 2 ? m.amulet_prosperity : m.amulet_madness;
}

// "selected", "normal" or "placed": the one look of amulet k on screen.
std::string amulet_look(BuildMenuCreator& m, int k) {
    auto& l = looks_of(m, k);
    // Each visible look adds one, so a correct amulet gives exactly 1. With none or several the
    // text returned, such as "looks shown: 2", matches no expected look and puts the count into
    // the failure message.
    const int n = visible(l[1]) + visible(l[2]) + visible(l[3]);
    if (n != 1) return "looks shown: " + std::to_string(n);
    return visible(l[1]) ? "selected" : visible(l[2]) ? "normal" : "placed";
}

// Menu objects still on the stage (the built traps and the placer's
// objects are not the menu's).
std::vector<std::string> leftovers() {
    std::vector<std::string> out;
    for (const auto& o : plat::stage()->children()) {
        // Rects and sprites are passed over whatever their state, so a menu object of either kind
        // would not be noticed here.
        if (o->removed() || o->kind == plat::Kind::Rect || o->kind == plat::Kind::Sprite) continue;
        bool built = false;
        // A trap's image is matched by object identity, not by picture, so another object that
        // shows the same sheet still counts as left over.
        for (const auto& t : gs().trap) built = built || t.image.get() == o.get();
        // Pictures are listed as path#frame and texts by their words, so a failed comparison with
        // an empty list names the objects that stayed.
        if (!built) out.push_back(o->image.empty() ? o->text() : o->image + "#" + std::to_string(o->sheet_frame));
    }
    return out;
}

// ---------------------------------------------------------------- amulet menu

struct AmuletCase {
    const char* name;
    std::vector<std::string> steps;  // "a<k>": tap amulet k's shown look; "r<n>": tap room n
    Phase state;
    // Entry 0 belongs to amulet 1, so the checks read entry k - 1.
    std::array<std::string, 3> looks;
};
// GoogleTest finds this by its name and prints the case name in failure messages instead of a dump
// of the struct's bytes.
void PrintTo(const AmuletCase& c, std::ostream* os) { *os << c.name; }

class AmuletMenu : public BuildMenuFixture, public ::testing::WithParamInterface<AmuletCase> {};

TEST_P(AmuletMenu, SelectionFollowsTheTaps) {
    const auto& c = GetParam();
    m().create_amulet_menu();
    for (const auto& step : c.steps) {
        // Everything after the first letter is the number, so rooms of two digits work: "r12"
        // gives 12.
        const int n = std::stoi(step.substr(1));
        if (step[0] == 'r') {
            tap_room(n);
        } else {
            auto& l = looks_of(m(), n);
            // The tap goes to whichever look is shown, with the placed look as the last resort.
            // That lets a case tap an amulet that is already placed, as "placed_inert" does with
            // its second "a1".
            tap(visible(l[1]) ? l[1] : visible(l[2]) ? l[2] : l[3]);
        }
    }
    EXPECT_EQ(gs().game_state, c.state);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(amulet_look(m(), k), c.looks[k - 1]) << "amulet " << k;
    // No tap on the menu reached a room: only the room taps of the steps did.
    int room_steps = 0;
    // A bool adds 0 or 1. "all_placed" has three room steps, so exactly three taps may arrive at
    // rooms; an amulet tap that fell through the menu would make it more.
    for (const auto& s : c.steps) room_steps += s[0] == 'r';
    EXPECT_EQ(static_cast<int>(room_taps.size()), room_steps);
}

// Trace of "placed_keeps_look": a1 selects amulet 1, r2 places it, a3 selects amulet 3, and a2
// moves the selection on. Amulet 3 returns to normal while amulet 1 stays placed, and the phase
// names amulet 2.
INSTANTIATE_TEST_SUITE_P(
    Taps, AmuletMenu,
    ::testing::Values(
        AmuletCase{"select", {"a1"}, Phase::Amulet1Placement, {"selected", "normal", "normal"}},
        AmuletCase{"move", {"a1", "a2"}, Phase::Amulet2Placement, {"normal", "selected", "normal"}},
        AmuletCase{"unselect", {"a1", "a1"}, Phase::AmuletPlacement, {"normal", "normal", "normal"}},
        AmuletCase{"placed", {"a1", "r2"}, Phase::AmuletPlaced, {"placed", "normal", "normal"}},
        AmuletCase{"placed_keeps_look", {"a1", "r2", "a3", "a2"}, Phase::Amulet2Placement,
                   {"placed", "selected", "normal"}},
        // The placed look answers nothing, and the tap stays on the menu.
        AmuletCase{"placed_inert", {"a1", "r2", "a3", "a1"}, Phase::Amulet3Placement, {"placed", "normal", "selected"}},
        AmuletCase{"all_placed", {"a1", "r2", "a2", "r7", "a3", "r12"}, Phase::AmuletPlaced,
                   {"placed", "placed", "placed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildMenu, NextButtonEndsTheAmuletPhase) {
    m().create_amulet_menu();
    for (int k = 1; k <= 3; ++k) {
        tap(looks_of(m(), k)[2]);
        // Gives rooms 2, 7 and 12, a different one for each amulet.
        tap_room(k * 5 - 3);
    }
    // Three amulets were placed but the placer is asked for the NEXT button once only, so it must
    // not be asked after each placement.
    EXPECT_EQ(placer->amulet_next_calls, 1);
    ASSERT_TRUE(m().amulet_next_button);
    EXPECT_DOUBLE_EQ(m().amulet_next_button->x, screen::kNextButtonX);
    EXPECT_DOUBLE_EQ(m().amulet_next_button->y, screen::kBottomButtonY);
    // Reading the sounds also empties the list. Without this call the sounds of the taps so far
    // would be mixed into the check after NEXT.
    sounds();
    tap(m().amulet_next_button);
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx3"});
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(looks_of(m(), k)[i]) << k << "/" << i;
    EXPECT_FALSE(m().build_button_shadow[1]);
    EXPECT_FALSE(m().build_button_shadow[2]);
    EXPECT_FALSE(m().amulet_next_button);
    EXPECT_TRUE(leftovers().empty());
    // The placed amulets stay in their rooms.
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(m().amulet[k]);
}

// ---------------------------------------------------------------- start button

TEST_F(BuildMenu, StartResetsThePerWaveFields) {
    open_build_phase();
    // A reference, so the checks after the press read the live state and not a copy taken before
    // it.
    auto& s = gs();
    // Every field is first given a value that differs from the one expected after the press. A
    // field left at its default would pass its check even if the start never touched it.
    for (auto* f : {&s.enemy1_body_collision_parallel, &s.enemy2_body_collision_parallel,
                    &s.enemy3_body_collision_parallel, &s.enemy4_body_collision_parallel,
                    &s.enemy5_body_collision_parallel, &s.enemy6_body_collision_parallel})
        f->fill(true);
    // This table is filled with false because the start sets it to true, the opposite of the body
    // switches above.
    s.monster_enemy_body_collision_parallel.fill(false);
    s.monster_body_collision_parallel.fill(true);
    s.intro_skipped = s.monster_action_parallel = true;
    // The group fields are set through the groups functions, while the checks below read them
    // directly from the state.
    groups::may_join(true);
    groups::fight_begins(1);
    groups::fight_begins(2);
    groups::mark_first_trap_talk(1);
    groups::mark_first_trap_talk(2);
    s.trap_triggered.fill(true);
    s.trap_triggered_group2.fill(true);
    s.amulet_destruction_contentbounds = {{{10.0, 20.0}}};
    s.amulet_prosperity_contentbounds = {{{30.0, 40.0}}};
    s.amulet_madness_contentbounds = {{{50.0, 60.0}}};
    s.enemy_killed_by[2] = TrapKind::GasRoom;
    // Resets to -10 and not to zero, so a default-constructed value would be wrong for this field.
    s.crazy_enemy_group_current_room = 7;
    s.enemy_room_pos[1] = 4;
    groups::place(1, 5);
    groups::place(2, 9);
    groups::appoint_door_opener(1, 2);
    groups::assign(3, 2);
    groups::count_living(1, 3);
    groups::remember_count(2, 1);
    s.enemy_magicpointmax[1] = 120;
    groups::amulet_drew(1);
    groups::amulet_drew(2);
    s.killed_in_amulet = s.enemy_killed_by_monster = true;
    s.enemy_status[1] = Status::Calm;
    // Left to the wave's own code.
    groups::walk_on(1);
    // Both groups are set walking and must still be walking after the press, as must the health
    // maximum of 300 below. A reset that cleared everything would fail here.
    groups::walk_on(2);
    s.enemy_healthpointmax[1] = 300;

    tap(m().start_button);

    // A value-initialised table has all switches off, so one comparison covers every entry of a
    // visitor's table.
    const BodySwitches off{};
    EXPECT_EQ(s.enemy1_body_collision_parallel, off);
    EXPECT_EQ(s.enemy2_body_collision_parallel, off);
    EXPECT_EQ(s.enemy3_body_collision_parallel, off);
    EXPECT_EQ(s.enemy4_body_collision_parallel, off);
    EXPECT_EQ(s.enemy5_body_collision_parallel, off);
    EXPECT_EQ(s.enemy6_body_collision_parallel, off);
    EXPECT_EQ(s.monster_enemy_body_collision_parallel, (VisitorBools{{{true, true, true, true, true, true}}}));
    EXPECT_EQ(s.monster_body_collision_parallel, VisitorBools{});
    EXPECT_FALSE(s.intro_skipped);
    EXPECT_FALSE(s.monster_action_parallel);
    EXPECT_EQ(s.monster_battle_parallel, GroupBools{});
    EXPECT_FALSE(s.group_joinnable);
    EXPECT_EQ(s.had_first_trap_talk, GroupBools{});
    EXPECT_EQ(s.trap_triggered, KindBools{});
    EXPECT_EQ(s.trap_triggered_group2, KindBools{});
    // Empty tables, not absent fields: both edges unset.
    EXPECT_EQ(s.amulet_destruction_contentbounds, EdgePair{});
    EXPECT_EQ(s.amulet_prosperity_contentbounds, EdgePair{});
    EXPECT_EQ(s.amulet_madness_contentbounds, EdgePair{});
    EXPECT_EQ(s.enemy_killed_by, VisitorKills{});
    EXPECT_EQ(s.crazy_enemy_group_current_room, -10);
    EXPECT_EQ(s.enemy_room_pos, VisitorInts{});
    EXPECT_EQ(s.enemy_group_current_room, (GroupInts{{{0, 0}}}));
    EXPECT_EQ(s.enemy_group_door_opener, GroupCounts{});
    EXPECT_EQ(s.enemy_group_id, VisitorInts{});
    EXPECT_EQ(s.enemy_alive_in_group, GroupCounts{});
    EXPECT_EQ(s.pre_enemy_alive_in_group, GroupCounts{});
    EXPECT_EQ(s.enemy_magicpointmax, VisitorNums{});
    EXPECT_EQ(s.amulet_group_id, GroupBools{});
    EXPECT_FALSE(s.killed_in_amulet);
    EXPECT_FALSE(s.enemy_killed_by_monster);
    EXPECT_EQ(s.enemy_status, VisitorStatuses{});
    // The wave number is raised by the press and not reset with the other fields: the first start
    // makes it 1.
    EXPECT_EQ(s.wave_number, 1);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);

    EXPECT_EQ(s.enemy_action_parallel, (GroupBools{{{true, true}}}));
    EXPECT_EQ(s.enemy_healthpointmax[1], 300);
}

TEST_F(BuildMenu, WaveNumberCountsTheStarts) {
    open_build_phase();
    for (int wave = 1; wave <= 4; ++wave) {
        tap(m().start_button);
        EXPECT_EQ(gs().wave_number, wave);
        // The skip button is already up 300 ms after the press, so 400 ms is enough for it to
        // exist and be removed below.
        plat::run_for_ms(400);
        // The wave ends and the level library opens the next build phase.
        plat::remove(gs().skip_button);
        gs().game_state = Phase::TrapAndSummonPlacement;
        // The press took the menu and the start button away, so both are made anew before the next
        // round can tap start. The expected number rises from 1 to 4 over the rounds, which shows
        // that rebuilding the menu does not reset it.
        m().create_build_menu();
        m().create_start_game_button();
    }
}

TEST_F(BuildMenu, StartClosesTheTrapDialogWithOneClick) {
    open_build_phase();
    build_trap(1, 3);
    // The trap needs its bar for the dialog to open. Without one, a tap on a trap built in the
    // same phase takes it back at once.
    give_bar(1, 0.5);
    tap(gs().trap[1].image);
    ASSERT_TRUE(gs().confirmation_window);
    sounds();
    tap(m().start_button);
    // One sound for the whole press: closing the dialog on the way must not add a click of its
    // own.
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx3"});
    EXPECT_FALSE(gs().confirmation_window);
    EXPECT_FALSE(gs().confirmation_text);
    EXPECT_FALSE(gs().confirmation_button[1]);
    EXPECT_FALSE(gs().confirmation_button[2]);
}

TEST_F(BuildMenu, StartFadesTheMenuAndPutsUpTheSkipButton) {
    open_build_phase();
    // The handle is copied so the same object can be checked and tapped again while it fades.
    const Ref start = m().start_button;
    tap(start);
    EXPECT_FALSE(start->enabled);
    // During the fade: a second press, BUILD and SUMMON do nothing, and no
    // tap reaches what lies beneath.
    tap(start);
    tap(m().build_button_closed_look());
    tap(m().summon_button_closed_look());
    // A second press that got through would have raised this to 2.
    EXPECT_EQ(gs().wave_number, 1);
    EXPECT_FALSE(m().list_window());
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx3"});
    EXPECT_TRUE(room_taps.empty());

    plat::run_for_ms(300);
    EXPECT_FALSE(m().start_button);
    EXPECT_FALSE(m().build_button_closed_look());
    EXPECT_FALSE(m().build_button_open_look());
    EXPECT_FALSE(m().summon_button_closed_look());
    EXPECT_FALSE(m().summon_button_open_look());
    EXPECT_FALSE(m().build_button_shadow[1]);
    const Ref skip = gs().skip_button;
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->sheet_frame, 1);
    EXPECT_DOUBLE_EQ(skip->x, screen::kNextButtonX);
    EXPECT_DOUBLE_EQ(skip->y, screen::kBottomButtonY);
    // The button has only just been put up and is still almost transparent, so its fade-in starts
    // after the menu is gone and not with the press.
    EXPECT_LT(skip->alpha, 0.2);

    // Inert while it fades in.
    plat::run_for_ms(400);
    tap(skip);
    EXPECT_FALSE(gs().intro_skipped);
    EXPECT_TRUE(sounds().empty());

    // The three waits add up to 300 + 400 + 700 = 1400 ms, by which time the button must be opaque
    // and answer taps.
    plat::run_for_ms(700);  // 1300 ms after the press and more
    EXPECT_DOUBLE_EQ(skip->alpha, 1);
    for (int i = 0; i < 2; ++i) {
        // Cleared before each tap so that the second round proves the button still works after its
        // first use.
        gs().intro_skipped = false;
        tap(skip);
        EXPECT_TRUE(gs().intro_skipped);
        EXPECT_EQ(sounds(), std::vector<std::string>{"sfx3"});
    }
    EXPECT_TRUE(room_taps.empty()) << "the skip button keeps its taps";
}

TEST_F(BuildMenu, LeavingWithinTheFadeLeavesNothingBehind) {
    open_build_phase();
    tap(m().start_button);
    // A few frames start the fade but do not finish it, so the steps that follow the fade are
    // still pending when the level is left.
    frames(3);
    // The scene's exit: everything pending is cancelled, then the clean-up.
    plat::cancel_all_tweens();
    plat::cancel_all_timers();
    // The clean-up comes after the cancelling. In the other order, a pending step could still put
    // up the skip button on a stage that was already cleared.
    m().remove_all_menu();
    // Longer than the whole fade-out and fade-in, so any timer or tween that survived the
    // cancelling would have shown its effect by now.
    plat::run_for_ms(2000);
    EXPECT_FALSE(gs().skip_button);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// ---------------------------------------------------------------- leaving the level

struct LeaveCase {
    const char* name;
    std::function<void(BuildMenuFixture&)> setup;
    // May be left empty as {}. The test looks before calling, because calling an empty
    // std::function throws.
    std::function<void(BuildMenuFixture&)> check;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

using Leaving = BuildMenuFixture;

class LeaveLevel : public BuildMenuFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveLevel, RemovesEveryMenuObject) {
    const auto& c = GetParam();
    c.setup(*this);
    m().remove_all_menu();
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    EXPECT_FALSE(gs().trap_dummy.preview);
    if (c.check) c.check(*this);
}

// Takes a placement as far as the preview and stops before NEXT. The placer is told to mark the
// room at the preview, so the clean-up has a mark to take back and the checks for rooms 13 and 18
// mean something.
void pending_trap_in(Leaving& f, int room) {
    f.open_build_phase();
    f.placer->write_room_at_preview = true;
    f.tap(f.m().build_button_closed_look());
    f.tap(f.m().trap_card(2, 1));
    f.tap(f.m().action_button(1));
    f.tap_room(room);
}

INSTANTIATE_TEST_SUITE_P(
    States, LeaveLevel,
    ::testing::Values(
        LeaveCase{"amulet_phase", [](Leaving& f) { f.m().create_amulet_menu(); }, {}},
        LeaveCase{"amulet_next_shown",
                  [](Leaving& f) {
                      f.m().create_amulet_menu();
                      for (int k = 1; k <= 3; ++k) {
                          f.tap(looks_of(f.m(), k)[2]);
                          // Uses rooms 2, 3 and 4. With all three amulets placed the NEXT button
                          // and its shadow are on the stage when the level is left.
                          f.tap_room(k + 1);
                      }
                  },
                  [](Leaving& f) { EXPECT_FALSE(f.m().build_button_shadow[2]); }},
        LeaveCase{"trap_card_selected",
                  [](Leaving& f) {
                      f.open_build_phase();
                      f.tap(f.m().build_button_closed_look());
                      f.tap(f.m().trap_card(1, 1));
                  },
                  {}},
        LeaveCase{"trap_info_panel",
                  [](Leaving& f) {
                      f.open_build_phase();
                      f.tap(f.m().build_button_closed_look());
                      f.tap(f.m().trap_card(1, 1));
                      f.tap(f.m().action_button(2));
                  },
                  {}},
        LeaveCase{"trap_placement_no_room",
                  [](Leaving& f) {
                      f.open_build_phase();
                      f.tap(f.m().build_button_closed_look());
                      f.tap(f.m().trap_card(1, 1));
                      f.tap(f.m().action_button(1));
                  },
                  {}},
        LeaveCase{"trap_preview_room_13", [](Leaving& f) { pending_trap_in(f, 13); },
                  [](Leaving&) { EXPECT_FALSE(gs().room_container[13]); }},
        // Only a confirm writes a room's entry, in every room.
        LeaveCase{"trap_preview_room_18", [](Leaving& f) { pending_trap_in(f, 18); },
                  [](Leaving&) { EXPECT_FALSE(gs().room_container[18]); }},
        LeaveCase{"monster_panel",
                  [](Leaving& f) {
                      f.open_build_phase();
                      f.tap(f.m().summon_button_closed_look());
                      f.tap(f.m().monster_card(1, 1));
                      f.tap(f.m().action_button(2));
                  },
                  {}},
        LeaveCase{"summon_pending",
                  [](Leaving& f) {
                      f.open_build_phase();
                      f.tap(f.m().summon_button_closed_look());
                      f.tap(f.m().monster_card(1, 1));
                      f.tap(f.m().action_button(1));
                      f.tap_room(4);
                  },
                  [](Leaving&) {
                      // A summon that was never confirmed must leave no part behind: sprite,
                      // marker, kind and room entry are all empty.
                      EXPECT_FALSE(gs().monster.sprite);
                      EXPECT_FALSE(gs().monster.marker2);
                      EXPECT_FALSE(gs().monster.kind);
                      EXPECT_FALSE(gs().room_container_monster);
                  }},
        // A trap placement begun while a summoned monster stands: the monster
        // is not taken for a pending one.
        LeaveCase{"monster_placed_trap_placement",
                  [](Leaving& f) {
                      f.open_build_phase();
                      // This summon is completed before the trap placement starts, so the level is
                      // left with a standing monster and an unfinished trap. The check expects the
                      // opposite of "summon_pending": sprite, kind and room 4 are kept.
                      f.summon(1, 4);
                      f.tap(f.m().build_button_closed_look());
                      f.tap(f.m().trap_card(1, 1));
                      f.tap(f.m().action_button(1));
                  },
                  [](Leaving&) {
                      EXPECT_TRUE(gs().monster.sprite);
                      EXPECT_EQ(gs().monster.kind, MonsterKind::Imp);
                      EXPECT_EQ(gs().room_container_monster, 4);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace castle::testing
