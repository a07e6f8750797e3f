// Level 20's king's wave: the king and his soldier apart, one and one, two
// or four by the platform's draw; the king's guard out of sight until the
// meeting or a fall brings it in; each of the two wiped once; one game over
// whoever reaches the lord, the soldier apart too; and the wave played
// headless by taps, won with two and with four, and lost.
#include <algorithm>

#include "levels/level_20/level_20_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level20_fixture.h"
#include "tests/support/news.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level20_king_test {

using Who = std::vector<int>;
namespace l = level_20_lines::w4;
constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level20KingTest : public Level20Test {
protected:
    // Wave 4 started straight away, the platform's draw giving `count`.
    void start_king_wave(int count) {
        for (uint64_t seed = 1; seed < 64; ++seed) {
            TearDown();
            SetUp();
            enter();
            plat::seed_random(seed);
            start_wave(4);
            if (gs().dynamic_enemy_amount == count) return;
        }
        FAIL() << "no seed draws " << count;
    }
    // ... and its intro skipped: both stand in room 3, apart.
    void release_king_wave(int count) {
        start_king_wave(count);
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    }
    // The player's castle: amulets, spikes on the ground floor, the
    // headless horseman; `armed` false leaves the amulets alone.
    void build_castle(bool armed) {
        enter_and_place_amulets(4, 7, 12);
        if (!armed) return;
        auto& s = gs();
        s.gold = 9000;
        s.magic_blood = 999;
        s.skull = 999;
        for (int room : {2, 13, 14}) build(kDeathSpike, room);
        summon(kHeadless, 15);
        s.magic_blood = 999;
    }
    // Wave 4 from the build phase, the draw giving `count`, played by taps:
    // the intro skipped, the magic panel opened, wrath whenever the window
    // is open on the weakest in sight when `casting`. What it cost.
    struct Played {
        double gold = 0, blood = 0, spent = 0;
        bool guard_came_apart = false;  // the guard came to one left
    };
    Played play_king_wave(int count, bool armed) {
        Played p;
        for (uint64_t seed = 1; seed < 64; ++seed) {
            TearDown();
            SetUp();
            build_castle(armed);
            gs().wave_number = 3;
            p.gold = gs().gold;
            p.blood = gs().magic_blood;
            plat::seed_random(seed);
            start();
            if (gs().dynamic_enemy_amount == count) break;
        }
        EXPECT_EQ(gs().dynamic_enemy_amount, count);
        auto& s = gs();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        double next_cast = 0;
        const double end = plat::now_ms() + 900000;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            if (count == 4 && guard_in_sight() && is_dead(1) != is_dead(2)) p.guard_came_apart = true;
            if (!armed || !lib->player_magic().magic_window_open() || plat::now_ms() < next_cast) continue;
            int weakest = 0;
            for (int i = 1; i <= count; ++i)
                if (s.enemy[i] && s.enemy[i]->visible && !is_dead(i) &&
                    (!weakest || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[weakest].value_or(0)))
                    weakest = i;
            next_cast = plat::now_ms() + 500;
            if (weakest) p.spent += cast_wrath_on(weakest);
        }
        return p;
    }
    static bool guard_in_sight() {
        const auto& s = gs();
        return s.enemy[3] && s.enemy[3]->visible && s.enemy[4] && s.enemy[4]->visible;
    }
    static std::vector<int> group_ids(int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) v.push_back(gs().enemy_group_id[i].value_or(-1));
        return v;
    }
    // Joined (the guard come, in a wave of four) and handed back: every
    // living one "Calm", group 1 walking.
    bool handed_back(int n) {
        return run_until([n] {
            const auto& s = gs();
            bool walks = s.enemy_action_parallel[1];
            for (int i = 1; i <= n; ++i) {
                if (!is_dead(i) && !has_status(i, Status::Calm)) return false;
                walks = walks || (!is_dead(i) && walking(i));
            }
            return !s.enemy_group_separated && (s.dynamic_enemy_amount == 2 || guard_in_sight()) && walks;
        }, 30000);
    }
};

// ---------------------------------------------------------------- two or four

// Under either draw, the king or the soldier falling first: who comes and
// in which group, the guard out of sight and out of the counts, the skip
// placing the king and the soldier only, every visitor's last words, the
// fallen one's group wiped once (the soldier's with its unlocker), the
// guard come to the one left, and the wave's end over the drawn count.
TEST_F(Level20KingTest, TheKingsWaveUnderTwoAndUnderFour) {
    struct Case {
        int count;
        int first;  // who falls first
    };
    const std::string melee = "army_melee_lv2";
    const Case cases[] = {{2, 1}, {2, 2}, {4, 1}, {4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", first " + std::to_string(c.first));
        start_king_wave(c.count);
        auto& s = gs();
        EXPECT_EQ(s.scenario, ScenarioName::Wave4);
        EXPECT_EQ(s.enemy_number, c.count);
        EXPECT_EQ(bool(s.enemy[3]), c.count == 4);
        EXPECT_EQ(group_ids(c.count), (c.count == 2 ? Who{1, 2} : Who{1, 2, 0, 0}));
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_EQ(s.enemy_sprite_name[i], i == 1 ? "king" : melee) << i;
            EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
            EXPECT_EQ(s.enemy_gold[i], 400) << i;
            EXPECT_EQ(s.enemy_magicpointmax[i].value_or(0) > 0, i == 1) << i;
        }
        EXPECT_EQ(s.enemy_skill_type[1], "final_slash");
        EXPECT_TRUE(has_sequence(s.enemy[1], "skill"));
        EXPECT_EQ(s.enemy_alive_in_group[1], 1);
        EXPECT_EQ(s.enemy_alive_in_group[2], 1);
        EXPECT_EQ(s.enemy_group_door_opener[2], 2);

        record_calls();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
        EXPECT_GT(call_count({CallName::UpdateEnemyUibarInfo, {double(c.count)}}), 0);
        const std::array<double, 3> x = {0, W / 2, W / 2.2};
        for (int i = 1; i <= 2; ++i) {
            EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(facing(i), i == 1 ? -1 : +1) << i;
            EXPECT_EQ(s.enemy[i]->sequence(), "standby") << i;
            EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1) << i;
            EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
        }
        EXPECT_EQ(s.enemy_magicbar[1]->alpha, 1);
        EXPECT_TRUE(s.enemy_group_separated);
        if (c.count == 4) {
            // The guard keeps its place out of sight, its bars with it.
            EXPECT_FALSE(guard_in_sight());
            EXPECT_FALSE(s.enemy_healthbar_frame_UI[3]->visible);
            EXPECT_FALSE(s.enemy_room_pos[3]);
        }

        const int other = 3 - c.first;
        const auto wipe = [](int g) {
            return CallQuery(CallName::TransformTrapToNormalNotWaveEnd, {double(g), double(g), 0, 0});
        };
        const CallQuery unlock(CallName::BloodHarvestDoorUnlockerSplitGroup, {2});
        kill({c.first});
        plat::step_frame();
        EXPECT_EQ(said(c.first), l::kLastWords[static_cast<size_t>(c.first - 1)]);
        EXPECT_EQ(call_count(wipe(c.first)), 1);
        EXPECT_EQ(call_count(unlock), c.first == 2 ? 1 : 0);
        if (c.count == 4) {
            // The guard runs in to the one left; his room is group 1's.
            ASSERT_TRUE(handed_back(4)) << stand(4);
            EXPECT_TRUE(guard_in_sight());
            EXPECT_FALSE(s.enemy_group_separated);
            EXPECT_EQ(group_ids(4), (c.first == 1 ? Who{1, 1, 1, 1} : Who{1, 2, 1, 1}));
            EXPECT_EQ(s.enemy_alive_in_group[1], 3);
            EXPECT_EQ(s.enemy_alive_in_group[2], 0);
            EXPECT_EQ(s.enemy_room_pos[3], s.enemy_room_pos[other]);
            EXPECT_TRUE(s.enemy_uibar[3]);
            EXPECT_TRUE(s.enemy_healthbar_frame_UI[3]->visible);
            // The three walk on together.
            ASSERT_TRUE(run_until([] { return walking(3) && walking(4); }, 5000)) << stand(4);
            kill({3, 4});
            plat::step_frame();
            EXPECT_EQ(said(3), l::kLastWords[2]);
            EXPECT_EQ(said(4), l::kLastWords[3]);
            EXPECT_EQ(s.enemy_alive_in_group[1], 1);
        }
        kill({other});
        plat::step_frame();
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= c.count; ++i) EXPECT_FALSE(s.enemy[i]) << i;
        EXPECT_EQ(call_count({CallName::WaveResult, {double(c.count), 20}}), 1);
        // Apart the last one's group is wiped too; joined, nobody's is.
        EXPECT_EQ(call_count(wipe(other)), c.count == 2 ? 1 : 0);
        EXPECT_EQ(call_count(unlock), c.count == 2 || c.first == 2 ? 1 : 0);
    }
}

// The intro left to play hands over as the skip does (the king's magic bar
// shown, the guard still out of sight), and a trap in room 3 is met only
// once the two stand there.
TEST_F(Level20KingTest, ThePlayedIntroHandsOverAsTheSkip) {
    start_king_wave(4);
    auto& s = gs();
    build_trap(1, 3, "death_spike");
    bool met_early = false;
    ASSERT_TRUE(run_until([&] {
        if (!released()) met_early = met_early || !has_status(1, Status::Calm) || !has_status(2, Status::Calm);
        return released();
    }, 90000)) << stand(4);
    EXPECT_FALSE(met_early);
    EXPECT_FALSE(s.skip_button);
    EXPECT_TRUE(s.enemy_group_separated);
    const std::array<double, 3> x = {0, W / 2, W / 2.2};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[static_cast<size_t>(i)]) << i;
        EXPECT_DOUBLE_EQ(s.enemy[i]->y, H / 1.11) << i;
        EXPECT_EQ(facing(i), i == 1 ? -1 : +1) << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
        EXPECT_EQ(s.enemy_group_current_room[i], 3) << i;
    }
    EXPECT_EQ(s.enemy_magicbar[1]->alpha, 1);
    EXPECT_FALSE(guard_in_sight());
    ASSERT_TRUE(run_until([&] { return !has_status(1, Status::Calm); }, 3000)) << stand(4);
}

// ---------------------------------------------------------------- the meeting and the guard

// The king meets his soldier, or both fall apart: the guard comes in sight,
// everyone living is group 1's and counted in it, group 2 is left with
// nobody and its flag down, and the group walks on together (at the
// meeting where they stand, after a double fall from room 3).
TEST_F(Level20KingTest, TheGuardComesAtTheMeetingAndWhenBothFall) {
    struct Case {
        const char* event;
        Who ids;
        int count;
        int room;
    };
    const Case cases[] = {{"meeting", {1, 1, 1, 1}, 4, 9}, {"both fall", {1, 2, 1, 1}, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        release_king_wave(4);
        auto& s = gs();
        plat::step_frame();
        if (c.room == 9) {
            put_in(9, {1}, 1);
            put_in(9, {2}, 2);
            groups::may_join(true);
        } else {
            kill({1, 2});
        }
        plat::step_frame();
        ASSERT_FALSE(s.enemy_group_separated) << stand(4);
        EXPECT_TRUE(guard_in_sight());
        EXPECT_FALSE(s.enemy_action_parallel[2]);
        EXPECT_EQ(s.enemy_alive_in_group[1], c.count);
        EXPECT_EQ(s.enemy_alive_in_group[2], 0);
        if (c.room == 9) {
            EXPECT_EQ(s.enemy_room_pos[3], 9);
        }
        ASSERT_TRUE(handed_back(4)) << stand(4);
        EXPECT_EQ(group_ids(4), c.ids);
        EXPECT_EQ(s.enemy_alive_in_group[1], c.count);
        EXPECT_EQ(s.enemy_group_current_room[1], c.room);
        EXPECT_EQ(s.enemy_room_pos[4], c.room);
        EXPECT_FALSE(s.enemy_action_parallel[2]);
        ASSERT_TRUE(run_until([] { return walking(3) && walking(4); }, 5000)) << stand(4);
        for (int i = 1; i <= 4; ++i) {
            if (!is_dead(i)) {
                EXPECT_TRUE(walking(i)) << i;
            }
        }
    }
}

// The meeting's speaker is the first of group 1 who lives and is not
// crazed: with the king dead or crazed nobody speaks and the two stay
// apart; a crazed soldier is taken in, and a fight going on holds the
// reunion but not the meeting.
TEST_F(Level20KingTest, TheMeetingWantsTheKingLivingAndInHisWits) {
    struct Case {
        const char* what;
        int count;
        Who dead, crazed;
        bool fight;
        bool joins;
    };
    const Case cases[] = {
        {"king dead", 2, {1}, {}, false, false},
        {"king crazed", 2, {}, {1}, false, false},
        {"soldier crazed", 2, {}, {2}, false, true},
        {"group 1 fighting", 4, {}, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        release_king_wave(c.count);
        auto& s = gs();
        kill(c.dead);
        plat::step_frame();
        put_in(9, {1}, 1);
        put_in(9, {2}, 2);
        for (int i : c.crazed) s.enemy_status[i] = Status::Crazy;
        s.crazy_enemy_group_current_room = -10;
        if (c.fight) groups::fight_begins(1);
        else groups::fight_ends(1);
        groups::may_join(true);
        plat::step_frame();
        EXPECT_EQ(!s.enemy_group_separated, c.joins) << stand(c.count);
        if (!c.joins) continue;
        EXPECT_EQ(s.enemy_group_id[2], 1);
        EXPECT_EQ(s.enemy_alive_in_group[1], c.count);
        EXPECT_EQ(guard_in_sight(), c.count == 4);
        // A fight holds the group: the meeting's talk waits for its end.
        if (c.fight) {
            EXPECT_TRUE(said(1).empty());
        }
    }
}

// Joined, a trap draws the group whoever of it is "Calm", an amulet only
// through the king or the soldier: the guard alone walks past amulets.
TEST_F(Level20KingTest, JoinedTheGuardAloneMeetsTrapsButNoAmulet) {
    struct Case {
        const char* who;
        bool amulet;
    };
    const Case cases[] = {{"the guard alone", false}, {"all four", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        release_king_wave(4);
        auto& s = gs();
        plat::step_frame();
        if (c.amulet) {
            put_in(9, {1}, 1);
            put_in(9, {2}, 2);
            groups::may_join(true);
        } else {
            kill({1, 2});
        }
        ASSERT_TRUE(handed_back(4)) << stand(4);
        int traps = 0, amulets = 0;
        auto& joined = controller()->split_wave(4).handlers.by_side[kJoined];
        joined.trap_triggered = [&](int, int) { ++traps; };
        joined.amulet = [&](double, double) { ++amulets; };
        put_in(8, {1, 2, 3, 4}, 1);
        build_trap(8, 8, "gear_of_death");
        s.room_container[8] = Amulet::Destruction;
        plat::step_frame();
        EXPECT_GT(traps, 0);
        EXPECT_EQ(amulets > 0, c.amulet);
    }
}

// The magic window watches the drawn count (the guard too, with four), and
// its latch goes as it closes, so the next attack clears the tap blockers
// again.
TEST_F(Level20KingTest, TheMagicWindowWatchesTheDrawnCountAndItsLatchClears) {
    for (int count : {2, 4}) {
        SCOPED_TRACE("count " + std::to_string(count));
        release_king_wave(count);
        auto& s = gs();
        hold({1, 2}, 1);
        hold({2}, 2);
        for (int round = 0; round < 2; ++round) {
            poses().show(count, Seq::Attack);
            s.enemy_tap_blocker.fill(true);
            plat::step_frame();
            EXPECT_TRUE(controller()->magic_attack_latch()) << round;
            EXPECT_FALSE(s.enemy_tap_blocker[1]) << round;
            poses().show(count, Seq::Standby);
            s.ui_bar[2]->alpha = 0;
            plat::step_frame();
            EXPECT_FALSE(controller()->magic_attack_latch()) << round;
        }
    }
}

// Wave 3's end lets each group be wiped again in the king's wave: group 2
// wiped in wave 3, fresh when the king comes.
TEST_F(Level20KingTest, TheWipesAreFreshWhenTheKingComes) {
    release_by_skip(3);
    auto& s = gs();
    kill({4, 5, 6});
    plat::step_frame();
    EXPECT_TRUE(controller()->split_engine().group_wiped(2));
    kill({1, 2, 3});
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::WaveResult; }, 3000));
    run_ms(3000);
    next_wave();
    start();
    EXPECT_EQ(s.scenario, ScenarioName::Wave4);
    EXPECT_FALSE(controller()->split_engine().group_wiped(1));
    EXPECT_FALSE(controller()->split_engine().group_wiped(2));
}

// The soldier fights the monster apart and the two meet before it ends:
// the fight's end is the joined group's, which walks on together, the
// guard with it.
TEST_F(Level20KingTest, AFightOfTheSoldierEndingAfterTheMeetingHandsTheGroupBack) {
    for (int count : {2, 4}) {
        SCOPED_TRACE("count " + std::to_string(count));
        release_king_wave(count);
        auto& s = gs();
        plat::step_frame();
        put_in(9, {1}, 1);
        put_in(9, {2}, 2);
        groups::fight_begins(2);
        s.enemy_status[2] = Status::Sad;
        groups::may_join(true);
        plat::step_frame();
        ASSERT_FALSE(s.enemy_group_separated) << stand(count);
        EXPECT_EQ(s.enemy_alive_in_group[1], count);
        run_ms(8000);
        groups::fight_ends(2);
        tell(News::battle_ended, 2);
        plat::step_frame();
        EXPECT_FALSE(waiting(News::battle_ended, 2));
        ASSERT_TRUE(run_until([&] {
            for (int i = 1; i <= count; ++i)
                if (!has_status(i, Status::Calm)) return false;
            return walking(1) && walking(2);
        }, 20000)) << stand(count);
        EXPECT_FALSE(s.enemy_action_parallel[2]);
    }
}

// The soldier crazed after the meeting, met by group 1: the king cries out
// and panics, and the guard with him in a wave of four.
TEST_F(Level20KingTest, TheCrazedSoldierMetByTheKingAndHisGuard) {
    for (int count : {2, 4}) {
        SCOPED_TRACE("count " + std::to_string(count));
        release_king_wave(count);
        auto& s = gs();
        plat::step_frame();
        put_in(9, {1}, 1);
        put_in(9, {2}, 2);
        groups::may_join(true);
        ASSERT_TRUE(handed_back(count)) << stand(count);
        put_in(9, count == 4 ? Who{1, 3, 4} : Who{1}, 1);
        put_in(9, {2}, 1);
        s.enemy_status[2] = Status::Crazy;
        plat::step_frame();
        EXPECT_EQ(s.crazy_enemy_group_current_room, 99);
        EXPECT_EQ(s.enemy_status[1], Status::Panic);
        EXPECT_EQ(said(1), l::kKingAtCrazed);
        if (count == 4) {
            EXPECT_EQ(s.enemy_status[3], Status::Panic);
            EXPECT_EQ(said(3), l::kGuardAtCrazed);
        }
    }
}

// The two meet in the room whose trap the soldier has set working: the trap
// is put back as the meeting cuts his episode short, and the joined group
// meets it afresh and gets out of it (its clock would otherwise end it
// under the new episode, which then never ends).
TEST_F(Level20KingTest, AMeetingAtTheSoldiersWorkingTrapLetsTheGroupMeetItAfresh) {
    for (int count : {2, 4}) {
        SCOPED_TRACE("count " + std::to_string(count));
        release_king_wave(count);
        auto& s = gs();
        plat::step_frame();
        build_trap(1, 9, "crazy_gas_room");
        hold({1}, 1);
        put_in(9, {2}, 2);
        groups::walk_on(2);
        ASSERT_TRUE(run_until([&] { return bool(s.trap_heart[9]); }, 20000)) << stand(count);
        put_in(9, {1}, 1);
        groups::may_join(true);
        plat::step_frame();
        ASSERT_FALSE(s.enemy_group_separated) << stand(count);
        EXPECT_FALSE(s.trap_heart[9]);
        ASSERT_TRUE(run_until([&] { return !has_status(1, Status::Calm) && !has_status(1, Status::Regrouped); }, 20000))
            << "the trap met afresh: " << stand(count);
        ASSERT_TRUE(run_until([&] {
            return s.game_state != Phase::LevelRunning || s.enemy_group_current_room[1] != 9;
        }, 120000)) << stand(count);
    }
}

// ---------------------------------------------------------------- the lord

// The king or the soldier reaches the lord while the two are apart: the
// wave's one game over, its flag taken down, the other one stopped too and
// a guard still out of sight silent; the level is lost as it stood.
TEST_F(Level20KingTest, EitherReachingTheLordApartLosesTheLevel) {
    struct Case {
        int count, who;
    };
    for (const Case c : {Case{2, 2}, Case{4, 2}, Case{4, 1}}) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", visitor " + std::to_string(c.who));
        release_king_wave(c.count);
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        const int other = 3 - c.who;
        put_in(19, {c.who}, c.who);
        set_facing(c.who, +1);
        groups::walk_on(c.who);
        ASSERT_TRUE(run_until([&] { return said(c.who) == l::kGameOver[static_cast<size_t>(c.who - 1)]; }, 30000))
            << stand(c.count);
        EXPECT_TRUE(s.enemy_group_separated);
        EXPECT_FALSE(waiting(News::lords_room, c.who));
        EXPECT_FALSE(s.enemy_action_parallel[other]);
        EXPECT_EQ(said(other), l::kGameOver[static_cast<size_t>(other - 1)]);
        EXPECT_TRUE(said(3).empty());
        ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 2500));
        EXPECT_EQ(s.enemy_number, c.count);
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        tap_through_game_over();
    }
}

// ---------------------------------------------------------------- played

// The king's wave played by taps: won with two and with four (the guard
// comes and falls too), and lost to a castle left bare.
TEST_F(Level20KingTest, TheKingsWaveWonWithTwoAndWithFourAndLost) {
    for (int count : {2, 4}) {
        SCOPED_TRACE("won with " + std::to_string(count));
        const Played p = play_king_wave(count, true);
        auto& s = gs();
        ASSERT_EQ(s.game_state, Phase::WaveResult) << stand(count);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= count; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GT(s.gold, p.gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, p.blood - p.spent));
        if (count == 4) {
            EXPECT_TRUE(p.guard_came_apart);
        }
    }
    SCOPED_TRACE("lost");
    const Played p = play_king_wave(4, false);
    auto& s = gs();
    ASSERT_EQ(s.game_state, Phase::GameOver) << stand(4);
    EXPECT_EQ(s.enemy_number, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_NE(s.enemy_status[i], Status::Dead) << i;
    EXPECT_EQ(s.gold, p.gold);
    EXPECT_EQ(s.magic_blood, p.blood);
    tap_through_game_over();
}

}  // namespace
}  // namespace castle::testing
