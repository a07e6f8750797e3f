// Level 18's last wave played headless: the captain's three and the bomb
// squad won with the bombing played out and with it skipped, lost to the
// squad reaching the lord, and ended by the squad's own bomb when the
// captain's men find both of them dead; the reunion's talks by who lives.
#include <algorithm>

#include "levels/level_18/level_18_bombing.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level18_bomb_squad_test {

namespace l = level_18_lines::w4;

class Level18BombSquadTest : public Level18Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // The castle armed as for the playthroughs, the last wave next.
    void armed() {
        Level18Test::armed();
        gs().wave_number = 3;
    }
    // Wrath twice a second while the magic window is open, until the wave
    // ends.
    void cast_until_the_end(double limit_ms = 900000) {
        auto& s = gs();
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            if (lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                cast_wrath(5);
            }
        }
    }
    void won(double gold, double blood) {
        auto& s = gs();
        auto& b = bombing();
        ASSERT_EQ(s.game_state, Phase::WaveResult) << wave_stand();
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GE(s.gold, gold + 5 * 300);
        EXPECT_NE(s.magic_blood, blood);
        EXPECT_EQ(s.wave_number, 4);
        // The first trap built (room 2's) was bombed; the wreck stays.
        EXPECT_FALSE(s.trap[1]);
        EXPECT_FALSE(s.room_container[2]);
        EXPECT_TRUE(b.room_destroyed_by_bomb);
        nothing_after_the_result();
    }
};

TEST_F(Level18BombSquadTest, WonWithTheBombingPlayedOut) {
    armed();
    auto& s = gs();
    auto& b = bombing();
    const double gold = s.gold, blood = s.magic_blood;
    start();
    bool heli_seen = false;
    ASSERT_TRUE(run_until([&] {
        heli_seen = heli_seen || b.heli;
        return released();
    }, 120000));
    EXPECT_TRUE(heli_seen);
    EXPECT_EQ(b.event_triggered, std::optional<bool>(true));
    cast_until_the_end();
    won(gold, blood);
}

TEST_F(Level18BombSquadTest, WonWithTheBombingSkipped) {
    armed();
    auto& s = gs();
    auto& b = bombing();
    const double gold = s.gold, blood = s.magic_blood;
    start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    EXPECT_FALSE(b.heli);
    EXPECT_EQ(b.event_triggered, std::optional<bool>(false)) << "the replay leaves the landing's mark alone";
    cast_until_the_end();
    won(gold, blood);
}

// Left alone, the captain's three cut down, the squad walks on to the lord.
TEST_F(Level18BombSquadTest, TheBombSquadReachesTheLord) {
    auto& s = gs();
    release_by_skip(4);
    const double blood = s.magic_blood;
    kill({1, 2, 3});
    ASSERT_TRUE(run_until([&] { return said(4) == l::kGameOver[3]; }, 600000)) << wave_stand();
    EXPECT_EQ(said(5), l::kGameOver[4]);
    ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 3000)) << wave_stand();
    EXPECT_EQ(s.game_state, Phase::GameOver) << wave_stand();
    EXPECT_EQ(s.enemy_number, 2);
    for (int i : {4, 5}) EXPECT_NE(s.enemy_status[i], Status::Dead) << i;
    // The three's blood, and no more.
    EXPECT_EQ(s.magic_blood, blood + 3 * 30);
    ASSERT_TRUE(run_until([&] { return bool(scenario()->game_over_screen->gameover_image); }, 10000));
    nothing_after_the_result();
    tap(scenario()->game_over_screen->gameover_image);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// The captain's men meet the squad: the talk by who of the squad lives.
// With both dead the speaker takes their bomb, and it goes off at him
// 12 s after the meeting, killing every one of his group: the wave ends.
namespace the_reunion_by_who_of_the_squad_lives {

struct Case {
    std::vector<int> dead;
    std::vector<const char*> lines;  // the speaker's, in turn
    double talk_ms;                  // until the group walks on, or the blast
};
const Case cases[] = {
    {{}, {l::kBothUnhurt}, 3500},
    {{5}, {l::kWhatKilledHim, l::kGoOnThen}, 11500},
    {{4}, {l::kWhatKilledHim, l::kGoOnThen}, 11500},
    {{4, 5}, {l::kSquadGone, l::kUseTheBomb, l::kUnstrap, l::kItsActive}, 12000},
};

class Level18BombSquadTheReunionByWhoOfTheSquadLives : public Level18BombSquadTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18BombSquadTheReunionByWhoOfTheSquadLives, Case) {
    const Case& c = GetParam();
    release_held(4);
    auto& s = gs();
    auto& b = bombing();
    const double gold = s.gold;
    kill(c.dead);
    plat::step_frame();
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5}, 2);
    groups::may_join(true);
    plat::take_sound_log();
    plat::step_frame();
    const double t0 = plat::now_ms();
    ASSERT_FALSE(s.enemy_group_separated);
    for (int i : {4, 5}) EXPECT_EQ(s.enemy_group_id[i], 1) << i;
    std::vector<std::string> heard;
    const bool blast = c.dead.size() == 2;
    bool knelt = false;
    ASSERT_TRUE(run_until([&] {
        // His talk, not the last words the blast leaves up over the result.
        if (!is_dead(1) && !said(1).empty() && (heard.empty() || heard.back() != said(1)))
            heard.push_back(said(1));
        if (said(1) == l::kUnstrap) knelt = s.enemy[1]->sequence() == "dead";
        return blast ? bool(b.explosion) : bool(s.enemy_action_parallel[1]) || walking(1);
    }, 20000));
    EXPECT_NEAR(plat::now_ms() - t0, c.talk_ms, 100);
    ASSERT_EQ(heard.size(), c.lines.size());
    for (size_t k = 0; k < heard.size(); ++k) EXPECT_EQ(heard[k], c.lines[k]) << k;
    if (c.dead.size() == 1) {
        const int survivor = c.dead[0] == 5 ? 4 : 5;
        EXPECT_TRUE(has_status(survivor, Status::Calm));
        EXPECT_FALSE(s.enemy_room_pos[c.dead[0]]);
        EXPECT_EQ(s.enemy_alive_in_group[1], 4);
    }
    if (!blast) return;
    bool boom = false;
    for (const auto& e : plat::take_sound_log()) boom = boom || (e.op == "play" && e.sound == "sfx65");
    EXPECT_TRUE(boom);
    EXPECT_TRUE(knelt) << "he kneels to unstrap the bomb";
    ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 3000));
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_EQ(s.enemy_number, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
    EXPECT_GE(s.gold, gold + 5 * 300);
    run_ms(1500);
    EXPECT_FALSE(b.explosion) << "the blast plays out and goes";
}

INSTANTIATE_TEST_SUITE_P(
    Level18BombSquadTest, Level18BombSquadTheReunionByWhoOfTheSquadLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_reunion_by_who_of_the_squad_lives

// A squad man left alone by the monster kneels at his partner, speaks and
// waits, still panicked, for the captain's men; when they are all cut down
// first, he walks on alone, calm, and so still answers traps.
namespace the_squads_mourner_waits_until_the_captains_men_are_gone {

class Level18BombSquadTheSquadsMournerWaitsUntilTheCaptainsMenAreGone : public Level18BombSquadTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level18BombSquadTheSquadsMournerWaitsUntilTheCaptainsMenAreGone, Case) {
    const int survivor = GetParam();
    release_held(4);
    auto& s = gs();
    const int partner = 9 - survivor;
    kill({partner});
    plat::step_frame();
    put_in(12, {4, 5}, 2);
    s.enemy_room_pos[partner] = 12;
    s.enemy_status[survivor] = Status::Panic;
    const int before = facing(survivor);
    tell(News::battle_ended, 2);
    plat::step_frame();
    EXPECT_EQ(said(survivor), l::kSquadMonsterMourns);
    EXPECT_EQ(s.enemy[survivor]->sequence(), "dead");
    EXPECT_EQ(facing(survivor), -before) << "he turns to his partner";
    run_ms(survivor == 4 ? 3600 : 4100);
    EXPECT_TRUE(said(survivor).empty());
    EXPECT_EQ(s.enemy[survivor]->sequence(), "standby");
    EXPECT_TRUE(has_status(survivor, Status::Panic));
    run_ms(3000);
    EXPECT_FALSE(s.enemy_action_parallel[2] || walking(survivor)) << "he waits for the captain's men";
    kill({1, 2, 3});
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[2] || walking(survivor); }, 3000));
    EXPECT_TRUE(has_status(survivor, Status::Calm));
}

INSTANTIATE_TEST_SUITE_P(
    Level18BombSquadTest, Level18BombSquadTheSquadsMournerWaitsUntilTheCaptainsMenAreGone, ::testing::Values(4, 5),
    [](const ::testing::TestParamInfo<int>& info) {
        const int survivor = info.param;
        return row_name(info, case_name("survivor " + std::to_string(survivor)));
    });

}  // namespace the_squads_mourner_waits_until_the_captains_men_are_gone

TEST_F(Level18BombSquadTest, TheSetUpWritesTheCaptainTheSoldiersAndTheirGroups) {
    enter();
    auto& s = gs();
    auto& b = bombing();
    b.event_triggered = true;
    start_wave(4);
    struct Row {
        const char* name;
        double hp, atk;
        int group;
    };
    const Row rows[] = {{"army_capt_melee", 3500, 230, 1},
                        {"army_melee_lv2", 3200, 200, 1},
                        {"army_melee_lv2", 3000, 150, 1},
                        {"army_melee_lv2", 3500, 130, 2},
                        {"army_melee_lv2", 3100, 170, 2}};
    EXPECT_EQ(s.scenario, ScenarioName::Wave4);
    EXPECT_EQ(s.enemy_number, 5);
    for (int i = 1; i <= 5; ++i) {
        const Row& r = rows[i - 1];
        EXPECT_EQ(s.enemy_sprite_name[i], r.name) << i;
        EXPECT_EQ(s.enemy_healthpointmax[i], r.hp) << i;
        EXPECT_EQ(s.enemy_ATK[i], r.atk) << i;
        EXPECT_EQ(s.enemy_group_id[i], r.group) << i;
        EXPECT_EQ(s.enemy_sprite_type[i], 1) << i;
        EXPECT_EQ(s.enemy_gold[i], 0.1 * s.base_gold) << i;
        EXPECT_EQ(s.enemy_blood[i], 30) << i;
        EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
        EXPECT_FALSE(s.enemy_magicbar[i]) << "nobody casts";
    }
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[2], 4);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
    EXPECT_EQ(s.enemy_alive_in_group[2], 2);
    EXPECT_EQ(b.event_triggered, std::optional<bool>(false));
}

// Each group's game over: who stops and shouts what; the other group walks
// on until the level is lost.
namespace game_over_shouts_by_group {

struct Case {
    int side;  // 0 joined, 1, 2
    std::vector<int> who;
    std::vector<const char*> shouts;
};
const Case cases[] = {
    {0, {1, 2, 3, 4, 5}, {l::kGameOver[0], l::kGameOver[1], l::kGameOver[2], l::kGameOver[3], l::kGameOver[4]}},
    {1, {1, 2, 3}, {l::kGameOver[0], l::kGameOver[1], l::kGroup1GameOver3}},
    {2, {4, 5}, {l::kGameOver[3], l::kGameOver[4]}},
};

class Level18BombSquadGameOverShoutsByGroup : public Level18BombSquadTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level18BombSquadGameOverShoutsByGroup, Case) {
    const Case& c = GetParam();
    release_held(4);
    auto& s = gs();
    if (c.side == 0) groups::walk_as_one();
    split_handlers(4).by_side[static_cast<size_t>(c.side)].game_over();
    for (size_t k = 0; k < c.who.size(); ++k) EXPECT_EQ(said(c.who[k]), c.shouts[k]) << c.who[k];
    for (int i = 1; i <= 5; ++i)
        if (std::find(c.who.begin(), c.who.end(), i) == c.who.end()) {
            EXPECT_TRUE(said(i).empty()) << i;
        }
    ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 2100));
}

INSTANTIATE_TEST_SUITE_P(
    Level18BombSquadTest, Level18BombSquadGameOverShoutsByGroup, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("side " + std::to_string(c.side)));
    });

}  // namespace game_over_shouts_by_group

// Locked doors: the group stops and its lowest living man speaks; the
// crazed squad man met by the captain's men: they panic and cry out.
TEST_F(Level18BombSquadTest, LockedDoorsAndTheCrazedSquadMan) {
    release_held(4);
    auto& s = gs();
    kill({1});
    plat::step_frame();
    const SplitWaveHandlers h = split_handlers(4);
    h.locked_door[1]();
    EXPECT_EQ(said(2), l::kGroup1Locked);
    EXPECT_TRUE(said(3).empty());
    h.locked_door[2]();
    EXPECT_EQ(said(4), l::kGroup2Locked);
    run_ms(3600);
    for (int i : {2, 4}) EXPECT_TRUE(said(i).empty()) << i;
    s.enemy_status[5] = Status::Crazy;
    h.crazy_battle();
    EXPECT_EQ(said(2), l::kCrazyCries[1]);
    EXPECT_EQ(said(3), l::kCrazyCries[2]);
    for (int i : {2, 3}) EXPECT_TRUE(has_status(i, Status::Panic)) << i;
    EXPECT_TRUE(has_status(4, Status::Calm)) << "the squad's own man is no part of it";
}

// Once joined, the five answer a trap as one group: the captain's scorn at
// the first, and all five at the heart; an amulet the same, its call
// wrapped.
namespace the_joined_five_at_a_trap_and_an_amulet {

class Level18BombSquadTheJoinedFiveAtATrapAndAnAmulet : public Level18BombSquadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Level18BombSquadTheJoinedFiveAtATrapAndAnAmulet, Case) {
    const bool amulet = GetParam();
    release_held(4);
    auto& s = gs();
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5}, 2);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 6000));
    hold_group(5);
    put_in(12, {1, 2, 3, 4, 5}, 1);
    if (amulet) {
        s.room_container[12] = Amulet::Destruction;
        s.amulet_destruction_contentbounds[1] = s.enemy[1]->x - 150;
        s.amulet_destruction_contentbounds[2] = s.enemy[1]->x - 90;
    } else {
        build_trap(1, 12, "gas_room");
    }
    bool heard = false;
    double wrap = -1;
    ASSERT_TRUE(run_until([&] {
        if (!heard && said(1) == (amulet ? l::kAmuletRally : l::kTrapScorn)) {
            heard = true;
            wrap = s.enemy_text[1]->wrap_width;
        }
        for (int i = 1; i <= 5; ++i)
            if (s.enemy[i]->sequence() != "attack") return false;
        return true;
    }, 20000)) << wave_stand();
    EXPECT_TRUE(heard);
    EXPECT_EQ(wrap, amulet ? 240 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Level18BombSquadTest, Level18BombSquadTheJoinedFiveAtATrapAndAnAmulet, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        const bool amulet = info.param;
        return row_name(info, case_name(amulet ? "amulet" : "trap"));
    });

}  // namespace the_joined_five_at_a_trap_and_an_amulet

// The bomb squad drawn to an amulet: the first man's arrival at its far side
// sets both striking, the second too while still on his way; arriving, he
// strikes on.
TEST_F(Level18BombSquadTest, TheSquadStrikesAnAmuletAtTheFirstMansArrival) {
    release_held(4);
    auto& s = gs();
    put_in(9, {1, 2, 3}, 1);
    put_in(12, {4, 5}, 2);
    for (int i : {4, 5}) set_facing(i, +1);
    const double b1 = s.enemy[4]->x + 30, b2 = b1 + 40;
    s.enemy[5]->x = b1 - 200;
    const auto split = controller()->split_wave(4);
    split.handlers.by_side[2].amulet(b1, b2);
    ASSERT_TRUE(run_until([&] { return s.enemy[4]->sequence() == "attack"; }, 6000)) << wave_stand();
    EXPECT_NEAR(s.enemy[4]->x, b2, 1) << "at the far side";
    ASSERT_LT(s.enemy[5]->x, b1 - 1) << "the second still on his way";
    EXPECT_EQ(s.enemy[5]->sequence(), "attack");
    ASSERT_TRUE(run_until([&] { return std::abs(s.enemy[5]->x - b1) < 0.5; }, 6000)) << wave_stand();
    plat::step_frame();
    EXPECT_EQ(s.enemy[5]->sequence(), "attack");
    EXPECT_EQ(s.enemy[4]->sequence(), "attack");
}

// Both groups at the lord in one frame: the level is lost once, to group 1;
// the picture's tap leads out and leaves nothing behind.
TEST_F(Level18BombSquadTest, BothGroupsAtTheLordLoseTheLevelOnce) {
    release_held(4);
    auto& s = gs();
    tell(News::lords_room, 1);
    tell(News::lords_room, 2);
    plat::step_frame();
    EXPECT_EQ(said(1), l::kGameOver[0]);
    EXPECT_TRUE(said(4).empty()) << "the second loss is not shouted";
    const auto screen = scenario()->game_over_screen;
    ASSERT_TRUE(run_until([&] { return bool(screen->gameover_image); }, 10000));
    EXPECT_EQ(s.game_state, Phase::GameOver);
    run_ms(3100);
    tap(screen->gameover_image);
    EXPECT_EQ(plat::current_scene(), "level_select");
    EXPECT_FALSE(screen->gameover_image);
    EXPECT_FALSE(screen->gameover_room_sprite);
}

// A join while the monster fights either group only regroups: no talk, no
// run; the end of that fight then lets all five walk on, calm.
namespace a_join_during_a_fight_only_regroups {

class Level18BombSquadAJoinDuringAFightOnlyRegroups : public Level18BombSquadTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level18BombSquadAJoinDuringAFightOnlyRegroups, Case) {
    const int fighting = GetParam();
    release_held(4);
    auto& s = gs();
    put_in(9, {1, 2, 3}, 1);
    put_in(9, {4, 5}, 2);
    for (int i : fighting == 1 ? std::vector<int>{1, 2, 3} : std::vector<int>{4, 5}) s.enemy_status[i] = Status::Panic;
    groups::fight_begins(fighting);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], 5);
    run_ms(1000);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(said(i).empty()) << i;
        EXPECT_FALSE(walking(i)) << i;
    }
    groups::fight_ends(fighting);
    tell(News::battle_ended, static_cast<size_t>(fighting));
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= 5; ++i)
            if (!has_status(i, Status::Calm)) return false;
        return s.enemy_action_parallel[1] || walking(1);
    }, 6000)) << wave_stand();
}

INSTANTIATE_TEST_SUITE_P(
    Level18BombSquadTest, Level18BombSquadAJoinDuringAFightOnlyRegroups, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        const int fighting = info.param;
        return row_name(info, case_name("fighting group " + std::to_string(fighting)));
    });

}  // namespace a_join_during_a_fight_only_regroups

}  // namespace
}  // namespace castle::testing
