// Level 1 waves 1 and 2, the monster and game-over families: the alarm, the
// conclusions' rows, and the lost level's screens in both castle sizes.
#include "levels/families/monster_handlers.h"
#include "tests/support/level1_handler_bench.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level1_waves12_monster_test {

using Who = std::vector<int>;

constexpr int kRoom = 7;

class MonsterFamilyTest : public HandlerBench {
protected:
    // Places a monster straight into the game state without any summoning. It stands still until a
    // test or a handler moves it, so a change in its x can be put down to one of them.
    void monster_at(double x) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = x;
        s.monster.sprite->y = layout::kFloorWalkY[2] - 30;
        s.monster.kind = MonsterKind::Imp;
    }
    void battle(int wave) {
        if (wave == 1) monster_battle_of(*scenario(), 1, 0);
        else monster_battle_of(*scenario(), 2, 0);
    }
    void conclude(int wave) {
        if (wave == 1) handlers_of(*scenario(), 1).monster_battle_conclusion();
        else handlers_of(*scenario(), 2).monster_battle_conclusion();
    }
};

// ---------------------------------------------------------------- the alarm

namespace the_alarm_cries_for_one_moment_and_gathers_the_group_at_its_door_opener {

// Lists hold visitor numbers counted from 1, but poses is a plain vector, so visitor i is found at
// i - 1. An opener of 0 means nobody is left to open a door.
struct Case {
    const char* name;
    int wave;
    Who dead;
    std::vector<const char*> poses;  // by visitor, living only
    Who gathered;                    // who goes to the opener
    int opener;
};
// In these rows the opener is the lowest-numbered living visitor and the other living ones gather
// at it. A gathering visitor is expected to walk, so its entry in poses is not looked at: for the
// couple only the husband's "standby" counts.
const Case cases[] = {
    {"the couple", 1, {}, {"standby", "standby"}, {2}, 1},
    {"the wife alone", 1, {1}, {"", "standby"}, {}, 2},
    {"the hunters: their leader draws", 2, {}, {"attack", "standby", "standby"}, {2, 3}, 1},
    {"hunters 2 and 3", 2, {1}, {"", "standby", "standby"}, {3}, 2},
    {"hunter 3 alone", 2, {1, 2}, {"", "", "standby"}, {}, 3},
    {"nobody left: the mark still goes", 2, {1, 2, 3}, {"", "", ""}, {}, 0},
};

class MonsterFamilyTheAlarmCriesForOneMomentAndGathersTheGroupAtItsDoorOpener : public MonsterFamilyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MonsterFamilyTheAlarmCriesForOneMomentAndGathersTheGroupAtItsDoorOpener, Case) {
    const Case& c = GetParam();
    const int n = c.wave == 1 ? 2 : 3;
    visitors(n, kRoom, {800, 860, 920});
    monster_at(1100);
    // The monster is already on its way to the right when the alarm sounds, so the test can see
    // that the battle stops this movement.
    plat::tween(gs().monster.sprite, {.x = 1200.0, .time = 5000});
    for (int i : c.dead) kill(i);
    // A dead visitor may keep its last words on screen. They are removed here so that the later
    // check for empty texts sees only what the alarm put up.
    for (int i : c.dead) plat::remove(gs().enemy_text[i]);
    std::array<double, 4> x0{};
    // Slot 0 stays unused so that the visitor number can serve as the index.
    for (int i = 1; i <= n; ++i) x0[static_cast<size_t>(i)] = gs().enemy[i]->x;
    battle(c.wave);
    ASSERT_TRUE(gs().monster_exclamation_mark);
    // The mark is centred half its own height above the monster's upper edge, so its lower edge
    // rests on the sprite's top.
    EXPECT_NEAR(gs().monster_exclamation_mark->y, gs().monster.sprite->bounds().yMin - family::kMarkHeight / 2, 0.01);
    for (int i = 1; i <= n; ++i) {
        if (is_dead(i)) continue;
        // Checked before any time runs: panic, the cry, the pose and the added stress all have to
        // be in place when the battle call returns.
        EXPECT_EQ(gs().enemy_status[i], Status::Panic) << "visitor " << i;
        const bool goes = std::find(c.gathered.begin(), c.gathered.end(), i) != c.gathered.end();
        EXPECT_EQ(gs().enemy[i]->sequence(), goes ? "walk" : c.poses[static_cast<size_t>(i - 1)]) << "visitor " << i;
        EXPECT_TRUE(gs().enemy_text[i]) << "visitor " << i;
        EXPECT_GT(*gs().enemy_stress[i], 0.0) << "visitor " << i;
    }
    run_ms(1400 - 2 * kFrame);
    EXPECT_TRUE(gs().monster_exclamation_mark);
    // 1400 less two frames, plus three, is one frame past the end of the cry. The mark and the
    // texts must last up to that moment and then go together.
    run_ms(3 * kFrame);
    EXPECT_FALSE(gs().monster_exclamation_mark);
    for (int i = 1; i <= n; ++i) EXPECT_FALSE(gs().enemy_text[i]) << "visitor " << i;
    for (int i = 1; i <= n; ++i) {
        const bool goes = std::find(c.gathered.begin(), c.gathered.end(), i) != c.gathered.end();
        if (goes) {
            // Compares the distances to the opener now and at the start. For the couple, visitor 2
            // begins 860 - 800 = 60 units away and must have come closer.
            EXPECT_LT(std::abs(gs().enemy[i]->x - gs().enemy[c.opener]->x),
                      std::abs(x0[static_cast<size_t>(i)] - gs().enemy[c.opener]->x))
                << "visitor " << i << " goes to " << c.opener;
        } else if (i != c.opener) {
            // By the table only the dead get here, since the living are either the opener or
            // gathered. They must not have been moved at all.
            EXPECT_EQ(gs().enemy[i]->x, x0[static_cast<size_t>(i)]) << "visitor " << i;
        }
    }
    if (c.opener) {
        EXPECT_LT(gs().monster.sprite->x, 1100) << "the monster goes at the opener";
    } else {
        // Exactly 1100 shows that the earlier movement was cancelled before it could take even one
        // step.
        EXPECT_EQ(gs().monster.sprite->x, 1100) << "stopped, sent nowhere";
    }
}

INSTANTIATE_TEST_SUITE_P(
    MonsterFamilyTest, MonsterFamilyTheAlarmCriesForOneMomentAndGathersTheGroupAtItsDoorOpener, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace the_alarm_cries_for_one_moment_and_gathers_the_group_at_its_door_opener

TEST_F(MonsterFamilyTest, AHunterWhoDiesWhileCryingKeepsItsLastWords) {
    visitors(3, kRoom, {800, 860, 920});
    monster_at(1100);
    battle(2);
    // Halfway through the 1400 ms of crying. The 800 ms after the death then carry the clock to
    // 1500, past the point where the cries are cleared, and that clearing must skip the dead
    // visitor's text.
    run_ms(700);
    kill(2);
    const std::string last_words = gs().enemy_text[2]->text();
    run_ms(800);
    ASSERT_TRUE(gs().enemy_text[2]);
    EXPECT_EQ(gs().enemy_text[2]->text(), last_words);
    EXPECT_FALSE(gs().enemy_text[1]);
}

TEST_F(MonsterFamilyTest, ThePersonalityPicksTheCry) {
    // Personalities are given in visitor order, and the cries are read straight after the call
    // because they appear at once.
    visitors(3, kRoom, {800, 860, 920}, -1, {Personality::Brave, Personality::Joker, Personality::Paranoid});
    monster_at(1100);
    battle(2);
    EXPECT_EQ(gs().enemy_text[1]->text(), "Come at me, beast!");
    EXPECT_EQ(gs().enemy_text[2]->text(), "WHOA!");
    EXPECT_EQ(gs().enemy_text[3]->text(), "AAAAAAAAH!");
}

// ---------------------------------------------------------------- the conclusion

namespace the_conclusions_rows {

// When walker is set, talk counts from the end of its approach, otherwise from the call. A talk of
// 0 means the group is released immediately. cleared and kept name the dead whose room must be
// empty or still set afterwards.
struct Case {
    const char* name;
    int wave;
    std::vector<std::pair<int, int>> dead;  // visitor, room where it lies (0: mourned)
    int walker, to;                         // the approach (0: none)
    double talk;                            // after the approach
    int room;
    Who cleared, kept;
};
// The walker goes to a living companion or to a body, depending on who is dead. With hunter 2
// fallen, 1 walks to 3 and not to the body, yet the body's room is cleared. A hunter left alone
// clears nothing, even with two bodies beside it.
const Case cases[] = {
    {"the couple: he walks up to her", 1, {}, 1, 2, 8000, kRoom, {}, {}},
    {"the husband alone, she fell elsewhere", 1, {{2, 4}}, 0, 0, 2000, kRoom, {}, {2}},
    {"the wife beside his body", 1, {{1, kRoom}}, 2, 1, 6000, kRoom, {1}, {}},
    {"the husband beside her body", 1, {{2, kRoom}}, 1, 2, 6000, kRoom, {2}, {}},
    {"the three hunters", 2, {}, 1, 2, 8000, kRoom, {}, {}},
    {"hunter 2 alone: nothing is cleared", 2, {{1, kRoom}, {3, kRoom}}, 0, 0, 2000, kRoom, {}, {1, 3}},
    {"hunters 1 and 3 beside 2", 2, {{2, kRoom}}, 1, 3, 10500, kRoom, {2}, {}},
    {"hunters 2 and 3, 1 mourned before", 2, {{1, 0}}, 2, 3, 10500, kRoom, {1}, {}},
    {"no row: hunters 1 and 2, 3 fell elsewhere", 2, {{3, 5}}, 0, 0, 0, kRoom, {}, {3}},
};

class MonsterFamilyTheConclusionsRows : public MonsterFamilyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MonsterFamilyTheConclusionsRows, Case) {
    const Case& c = GetParam();
    const int n = c.wave == 1 ? 2 : 3;
    visitors(n, c.room, {800, 860, 920});
    for (const auto& [i, room] : c.dead) {
        kill(i);
        if (room) gs().enemy_room_pos[i] = room;
        else gs().enemy_room_pos[i].reset();
    }
    for (int i = 1; i <= n; ++i)
        if (!is_dead(i)) gs().enemy_status[i] = Status::Panic;
    double approach = 0;
    int f0 = 0;
    if (c.walker) {
        const plat::Bounds b = gs().enemy[c.to]->bounds();
        f0 = facing(c.walker);
        // The walker ends at the edge of the other on the side it was facing, even if that means
        // walking past. Facing left, the wife at 860 goes to the left edge of the husband at 800
        // and then turns right to look at him. Facing and distance are taken before the call
        // because the conclusion changes both.
        approach = horizontal_distance(gs().enemy[c.walker], f0 < 0 ? b.xMin : b.xMax) / kPartnerSpeed;
    }
    conclude(c.wave);
    if (c.walker) {
        const bool mourning = is_dead(c.to);
        // Sorrow if the one approached is dead, relief if it lives. The same flag decides below
        // whether the mourning pose is expected.
        EXPECT_EQ(gs().enemy_status[c.walker], mourning ? Status::Sad : Status::Relieved);
        run_ms(approach + kFrame);
        EXPECT_EQ(facing(c.walker), -f0) << "turned to face it";
        if (mourning) {
            // A living mourner borrows the "dead" sequence, held at frame 7, so the sequence name
            // alone does not tell whether a visitor is alive. The status does.
            EXPECT_EQ(gs().enemy[c.walker]->sequence(), "dead");
            EXPECT_EQ(gs().enemy[c.walker]->frame(), 7);
        }
        // One frame past the approach has already been spent, so three are taken off here to land
        // two frames before the release. The branch without a walker has spent none and takes off
        // two.
        run_ms(c.talk - 3 * kFrame);
    } else if (c.talk > 0) {
        run_ms(c.talk - 2 * kFrame);
    }
    if (c.talk > 0) {
        EXPECT_FALSE(gs().enemy_action_parallel[1]);
        EXPECT_MS(ms_until_released(), 2 * kFrame);
    } else {
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    }
    if (c.walker) {
        // The turn towards the other must be undone by the time the group is released, or it would
        // set off the wrong way.
        EXPECT_EQ(facing(c.walker), f0) << "back on its way";
    }
    for (int i = 1; i <= n; ++i) EXPECT_EQ(gs().enemy_status[i], is_dead(i) ? Status::Dead : Status::Calm) << "visitor " << i;
    for (int i : c.cleared) EXPECT_FALSE(gs().enemy_room_pos[i]) << "visitor " << i;
    for (int i : c.kept) EXPECT_TRUE(gs().enemy_room_pos[i]) << "visitor " << i;
}

INSTANTIATE_TEST_SUITE_P(
    MonsterFamilyTest, MonsterFamilyTheConclusionsRows, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace the_conclusions_rows

namespace a_lone_survivor_faces_the_way_on_from_rooms_one_ten_and_fifteen {

struct Case {
    int room;
    int want;
};

class MonsterFamilyALoneSurvivorFacesTheWayOnFromRoomsOneTenAndFifteen : public MonsterFamilyTest, public ::testing::WithParamInterface<Case> {};

// Hunter 2 starts out facing right and is the only one left alive. Rooms 15 and 7 are the rows
// where it must have turned round by its release.
TEST_P(MonsterFamilyALoneSurvivorFacesTheWayOnFromRoomsOneTenAndFifteen, Case) {
    const Case& c = GetParam();
    visitors(3, c.room, {800, 860, 920}, +1);
    kill(1);
    kill(3);
    conclude(2);
    // Runs the clock up to the release, so the facing below is the one the survivor walks on with.
    ASSERT_GE(ms_until_released(), 0);
    EXPECT_EQ(facing(2), c.want);
}

// Elsewhere it keeps its facing (room 14 goes both ways), unless that
// leads nowhere (room 7 is walked left only).
INSTANTIATE_TEST_SUITE_P(
    MonsterFamilyTest, MonsterFamilyALoneSurvivorFacesTheWayOnFromRoomsOneTenAndFifteen, ::testing::Values(Case{1, +1}, Case{10, +1}, Case{15, -1}, Case{14, +1}, Case{7, -1}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("room " + std::to_string(c.room)));
    });

}  // namespace a_lone_survivor_faces_the_way_on_from_rooms_one_ten_and_fifteen

// A group of one (by its count or by its members) is a lone survivor from
// the start: its own words, if it has any, then on its way, "Calm".
TEST_F(MonsterFamilyTest, AGroupOfOneIsALoneSurvivor) {
    struct Case {
        const char* name;
        family::MonsterConclusionSpec spec;
        double talk;
    };
    // Two ways to describe a group of one: a count of 1, or a member list with a single entry. The
    // conclusion is called directly with these specs, since neither wave's own handler describes
    // such a group.
    family::MonsterConclusionSpec by_count;
    by_count.n = 1;
    family::MonsterConclusionSpec by_members;
    by_members.members = {1};
    by_members.lone_talk[1] = {family::line(1, family::said("Phew."), {.ms = 2000, .slot = 0, .wrap = 0})};
    const Case cases[] = {{"by its count, no words", by_count, 0}, {"by its members, its words", by_members, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        visitors(1, kRoom, {800});
        gs().enemy_status[1] = Status::Panic;
        // The group is halted first, so the release measured below comes from this conclusion and
        // not from the pass before.
        groups::stop(1);
        family::monster_conclusion(c.spec);
        const double released = ms_until_released();
        EXPECT_GE(released, c.talk - 2 * kFrame);
        EXPECT_LE(released, c.talk + 2 * kFrame);
        EXPECT_EQ(gs().enemy_status[1], Status::Calm);
        // The loop stages visitor 1 anew on each pass, so the old sprite is taken off the stage.
        plat::remove(gs().enemy[1]);
    }
}

TEST_F(MonsterFamilyTest, SurvivorsTurnedToTheFightFaceTheOnlyWayOnWhenHandedBack) {
    // Room 16 is walked to the right only; gathered at the opener the
    // hunters faced left, and would find no step from there.
    visitors(3, 16, {300, 340, 380}, -1);
    kill(1);
    conclude(2);
    // Two survivors have words to say before they go on, so the facing is read only once the
    // release has come.
    ASSERT_GE(ms_until_released(), 0);
    EXPECT_EQ(facing(2), +1);
    EXPECT_EQ(facing(3), +1);
}

// ---------------------------------------------------------------- game over

class GameOverTest : public HandlerBench {
protected:
    // The base class prepares the game state, so it goes first. The doors and the background are
    // stand-alone shapes, enough for the game-over code to find and reorder.
    void SetUp() override {
        HandlerBench::SetUp();
        auto& s = gs();
        s.game_state = Phase::LevelRunning;
        doors = plat::new_group(s.screenGroup);
        s.door_anim[16] = plat::new_rect(doors, 1000, 300, 30, 60);
        s.door_anim[20] = plat::new_rect(doors, 1000, 150, 30, 60);
        // Drawn last, this shape lies in front of both doors. A door can then be the last child
        // only if the game-over code has brought it to the front.
        plat::new_rect(doors, 0, 0, 5, 5);
        s.gold_background = plat::new_rect(s.screenGroup, W / 2, H / 2, 100, 100);
        plat::new_rect(s.screenGroup, 0, 0, 5, 5);
    }
    const family::GameOverScreen& screen() { return *scenario()->game_over_screen; }
    // Counts what is really on the stage instead of asking the screen's own reference, which can
    // name only one sprite and would hide a second one made by a repeated call.
    int room_sprites() const {
        int k = 0;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (o.kind == plat::Kind::Sprite && o.image.find("orvane_room_destroyed") != std::string::npos) ++k;
        });
        return k;
    }
    Ref doors;
};

namespace the_lords_room_falls_then_the_picture_fades_in_and_a_tap_leaves {

// The lord's room and its door depend on the castle's size: room 20 with door 16 in the smaller
// castle, room 25 with door 20 in the upgraded one.
struct Case {
    bool upgraded;
    double y;
    int door;
};

class GameOverTheLordsRoomFallsThenThePictureFadesInAndATapLeaves : public GameOverTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GameOverTheLordsRoomFallsThenThePictureFadesInAndATapLeaves, Case) {
    const Case& c = GetParam();
    gs().castle_size_upgraded = c.upgraded;
    visitors(2, 20, {900, 950});
    // The group is set walking so that the check after the call shows it being halted.
    groups::walk_on(1);
    // Empties the sound log, so the search further down finds only what was played from here on.
    plat::take_sound_log();
    handlers_of(*scenario(), 1).game_over();
    EXPECT_FALSE(gs().enemy_action_parallel[1]);
    EXPECT_TRUE(gs().enemy_text[1]);
    EXPECT_TRUE(gs().enemy_text[2]);
    run_ms(1000 + kFrame);
    EXPECT_FALSE(gs().enemy_text[1]);
    // The clock now stands at 2000 ms less two frames: the shout is over but the level still
    // counts as running. The next two frames reach 2000, where the phase changes and the ruined
    // room appears.
    run_ms(1000 - 3 * kFrame);
    EXPECT_EQ(gs().game_state, Phase::LevelRunning);
    EXPECT_FALSE(screen().gameover_room_sprite);
    run_ms(2 * kFrame);
    EXPECT_EQ(gs().game_state, Phase::GameOver);
    const Ref room = screen().gameover_room_sprite;
    ASSERT_TRUE(room);
    EXPECT_NEAR(room->x, screen::room_centre_x(screen::lord_room(c.upgraded)), 0.01);
    EXPECT_NEAR(room->y, c.y, 0.01);
    EXPECT_EQ(doors->children().back().get(), gs().door_anim[c.door].get());
    bool sfx31 = false;
    for (const auto& e : plat::take_sound_log()) sfx31 = sfx31 || (e.op == "play" && e.sound == "sfx31");
    EXPECT_TRUE(sfx31);

    ASSERT_TRUE(run_until([&] { return bool(screen().gameover_image); }, 20000));
    const Ref image = screen().gameover_image;
    // The picture is created fully transparent and needs 3000 ms to become opaque. The first tap
    // falls at the start of that time and the second just after it.
    EXPECT_EQ(image->alpha, 0);
    // Taps during the fade are swallowed.
    plat::inject_tap(W / 2, H / 2);
    run_ms(1500);
    EXPECT_TRUE(screen().gameover_image);
    EXPECT_NE(plat::current_scene(), "level_select");
    run_ms(1500 + kFrame);
    EXPECT_EQ(image->alpha, 1);
    plat::inject_tap(W / 2, H / 2);
    // An injected tap takes effect when a frame is processed, so one step is needed before the
    // scene can change.
    plat::step_frame();
    EXPECT_EQ(plat::current_scene(), "level_select");
    EXPECT_FALSE(screen().gameover_room_sprite);
    EXPECT_FALSE(screen().gameover_image);
}

INSTANTIATE_TEST_SUITE_P(
    GameOverTest, GameOverTheLordsRoomFallsThenThePictureFadesInAndATapLeaves, ::testing::Values(Case{false, screen::room_middle_y(20), 16}, Case{true, screen::room_middle_y(25), 20}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.upgraded ? "five floors" : "four floors"));
    });

}  // namespace the_lords_room_falls_then_the_picture_fades_in_and_a_tap_leaves

TEST_F(GameOverTest, TheLevelIsLostOnceWhicheverWaveCallsFirst) {
    visitors(3, 20, {900, 950, 1000});
    handlers_of(*scenario(), 1).game_over();
    run_ms(500);
    handlers_of(*scenario(), 1).game_over();
    handlers_of(*scenario(), 2).game_over();
    // Wave 1 has only two visitors, so a text on visitor 3 could come only from wave 2's handler
    // starting the shout again.
    EXPECT_FALSE(gs().enemy_text[3]) << "no second shout";
    // Reaches 3000 ms. A second countdown begun by the calls at 500 would have ended at 2500 and
    // left another room sprite to count.
    run_ms(2500);
    EXPECT_EQ(room_sprites(), 1);
    ASSERT_TRUE(run_until([&] { return bool(screen().gameover_image); }, 20000));
    // The guard must also hold once the picture is up, and 3000 ms is longer than the two-second
    // countdown.
    handlers_of(*scenario(), 2).game_over();
    run_ms(3000);
    EXPECT_EQ(room_sprites(), 1);
}

TEST_F(GameOverTest, LeavingDuringTheTwoSecondsShowsNothing) {
    visitors(2, 20, {900, 950});
    handlers_of(*scenario(), 1).game_over();
    run_ms(1000);
    // The scene's exit.
    plat::cancel_all_timers();
    plat::cancel_all_tweens();
    // Called halfway through the countdown, before the room sprite or the picture exists, so the
    // removal has to cope with empty references.
    scenario()->remove_gameover_screen();
    run_ms(5000);
    EXPECT_EQ(room_sprites(), 0);
    EXPECT_FALSE(screen().gameover_image);
}

}  // namespace
}  // namespace castle::testing
