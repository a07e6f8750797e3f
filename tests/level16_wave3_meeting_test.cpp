// Level 16's wave 3 when the brothers' groups meet again: each talk by who
// lives and when it hands the three back, the little brother kneeling by
// his brother, the quarrel to the last blow; and the wave played headless,
// won by the quarrel and won after the reunion.
#include "levels/level_16/level_16_wave_3_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level16_wave3_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level16_wave3_meeting_test {

using Who = std::vector<int>;
namespace lines = level_16_lines::w3;
constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;
// A trap that holds a soldier a while and leaves him standing.
constexpr int kHolding = 2;

class Level16MeetingTest : public Level16Wave3Test {
protected:
    // Apart in room 7 with `dead` killed: in the next frame the deaths are
    // seen, then the groups meet.
    void meet_with_dead(const Who& dead) {
        apart_in(7);
        kill(dead);
    }
};

namespace each_talk_by_who_lives_hands_the_living_back_in_its_time {

struct Case {
    Who dead;
    const char* first_line;
    int first_speaker;
    double ms;
};
const Case cases[] = {
    {{}, lines::kReunion[0], 2, 17500},
    {{1}, lines::kReunionNoLeader[0], 2, 21000},
    // With the leader alive he has his 3500 ms after the lament.
    {{3}, lines::kLament, 2, 7000},
    {{1, 3}, lines::kLament, 2, 3500},
    {{2, 3}, lines::kLeaderAlone, 1, 3500},
};

class Level16MeetingEachTalkByWhoLivesHandsTheLivingBackInItsTime : public Level16MeetingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16MeetingEachTalkByWhoLivesHandsTheLivingBackInItsTime, Case) {
    const Case& c = GetParam();
    meet_with_dead(c.dead);
    auto& s = gs();
    plat::step_frame();
    const double t = plat::now_ms();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(said(c.first_speaker), c.first_line);
    Who alive;
    for (int i = 1; i <= 3; ++i)
        if (std::find(c.dead.begin(), c.dead.end(), i) == c.dead.end()) alive.push_back(i);
    for (int i : alive) EXPECT_EQ(s.enemy_status[i], Status::Regrouped) << "visitor " << i;
    ASSERT_TRUE(run_until([&] { return calm(alive); }, 30000));
    EXPECT_NEAR(plat::now_ms() - t, c.ms, 70);
    // Handed back: the flag, or the step it has started already.
    EXPECT_TRUE(s.enemy_action_parallel[1] || walking(alive[0]));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(said(i).empty()) << "visitor " << i << ": " << said(i);
    if (is_dead(3)) {
        EXPECT_FALSE(s.enemy_room_pos[3]);
    } else {
        EXPECT_EQ(facing(3), facing(1));
    }
    EXPECT_EQ(s.enemy_alive_in_group[1], static_cast<int>(alive.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Level16MeetingTest, Level16MeetingEachTalkByWhoLivesHandsTheLivingBackInItsTime, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead: " + ::testing::PrintToString(c.dead)));
    });

}  // namespace each_talk_by_who_lives_hands_the_living_back_in_its_time

// The leader dead: when the last line ends the elder brother takes the way
// the leader last faced, not the kid's, and the kid goes along with him
// (in a room whose way on leads both ways).
class Level16MeetingWithTheLeaderDead : public Level16MeetingTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level16MeetingWithTheLeaderDead, TheElderTakesTheLeadersFacing) {
    const int leader = GetParam();
    apart_in(2);
    kill({1});
    auto& s = gs();
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    // The body is turned as a set-up: nothing in the game turns one.
    s.enemy[1]->xscale = leader;
    ASSERT_TRUE(run_until([&] { return calm({2, 3}); }, 30000));
    EXPECT_EQ(facing(3), leader);
    EXPECT_EQ(facing(2), leader) << "the kid goes along";
    EXPECT_TRUE(s.enemy_action_parallel[1] || walking(3));
}

INSTANTIATE_TEST_SUITE_P(Level16MeetingTest, Level16MeetingWithTheLeaderDead, ::testing::Values(-1, +1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param < 0 ? "leader_faced_left" : "leader_faced_right");
                         });

// The three alive: the runners reach the elder brother's edge, the leader
// stands there and the kid drops to his knees.
TEST_F(Level16MeetingTest, TheLittleBrotherKneelsByHisBrother) {
    meet_with_dead({});
    auto& s = gs();
    // Group 1 comes from the left, the elder brother ahead of it.
    set_facing(1, +1);
    set_facing(2, +1);
    const double edge = s.enemy[3]->bounds().xMin;
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(facing(3), -1);
    ASSERT_TRUE(run_until([&] { return std::abs(s.enemy[1]->x - edge) < 0.5 && std::abs(s.enemy[2]->x - edge) < 0.5; },
                          5000));
    plat::step_frame();
    EXPECT_EQ(s.enemy[2]->sequence(), "dead");
    EXPECT_EQ(s.enemy[2]->frame(), 7);
    EXPECT_EQ(s.enemy[1]->sequence(), "standby");
    EXPECT_EQ(facing(1), +1);
    EXPECT_EQ(facing(2), +1);
}

// The kid dead: nine lines, the elder brother's blow at 29,700 ms with
// his own sound and the leader's blood, the leader's answer, and both at
// 0 at 32,400 ms; nobody walks on meanwhile and the wave ends with none
// left.
TEST_F(Level16MeetingTest, TheQuarrelToTheLastBlow) {
    meet_with_dead({2});
    auto& s = gs();
    record_calls();
    plat::step_frame();
    const double t = plat::now_ms();
    ASSERT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(said(3), lines::kQuarrel[0]);
    ASSERT_TRUE(run_until([] { return gs().enemy[3]->sequence() == "attack"; }, 40000));
    EXPECT_NEAR(plat::now_ms() - t, 29000, 70);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(s.amulet_ammo_collision[k]);
    ASSERT_TRUE(run_until([] { return !said(1).empty(); }, 2000));
    EXPECT_NEAR(plat::now_ms() - t, 29700, 70);
    EXPECT_EQ(said(1), lines::kStruck);
    EXPECT_NEAR(call_time({CallName::CreateBloodParticle, {1}}) - t, 29700, 70);
    EXPECT_EQ(s.enemy[3]->sequence(), "standby");
    EXPECT_TRUE(has_status(1, Status::Regrouped) && has_status(3, Status::Regrouped));
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    ASSERT_TRUE(run_until([] { return gs().enemy_currentHP[1] == 0.0; }, 5000));
    EXPECT_NEAR(plat::now_ms() - t, 32400, 70);
    EXPECT_EQ(s.enemy_currentHP[3], 0.0);
    EXPECT_NEAR(call_time({CallName::CreateBloodParticle, {3}}) - t, 32400, 70);
    // Each blow with the striker's own weapon.
    int blows = 0;
    for (const plat::SoundEvent& e : plat::sound_log()) blows += e.op == "play" && e.sound == "attack_machete";
    EXPECT_GE(blows, 2);
    ASSERT_TRUE(run_until([] { return gs().game_state != Phase::LevelRunning; }, 1000));
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_EQ(s.enemy_number, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy_status[i], Status::Dead) << "visitor " << i;
}

// ---------------------------------------------------------------- the wave played

class Level16Wave3PlayTest : public Level16MeetingTest {
protected:
    // Watches the wave until it ends: whether the groups met and how.
    struct Seen {
        bool met = false;
        std::string talk;  // the first line of the meeting
    };
    Seen play(double limit_ms = 900000) {
        Seen seen;
        auto& s = gs();
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            const bool apart = s.enemy_group_separated;
            plat::step_frame();
            if (apart && !s.enemy_group_separated) {
                seen.met = true;
                seen.talk = said(3).empty() ? said(2) : said(3);
                if (seen.talk.empty()) seen.talk = said(1);
            }
        }
        return seen;
    }
};

// A trap holds the elder brother in room 4 while the leader comes on
// alone, the kid fallen on his way out: the two quarrel there, and the
// wave is won with nobody left, their gold and blood the castle's.
TEST_F(Level16Wave3PlayTest, WonByTheQuarrelAfterTheLittleBrotherFalls) {
    auto& s = gs();
    enter();
    build(kHolding, 4);
    const double gold = s.gold, blood = s.magic_blood;
    skip_in();
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] == 2; }, 60000));
    kill({2});
    const Seen seen = play();
    EXPECT_TRUE(seen.met);
    EXPECT_EQ(seen.talk, lines::kQuarrel[0]);
    EXPECT_EQ(s.game_state, Phase::WaveResult) << wave_stand();
    EXPECT_EQ(s.enemy_number, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.enemy_status[i], Status::Dead) << "visitor " << i;
    EXPECT_GT(s.gold, gold);
    EXPECT_GT(s.magic_blood, blood);
}

// The trap in room 4 holds the elder brother until the others reach him,
// all three alive: after the reunion they walk on as one; struck down
// then, the wave is won; left alone, they find the lord together.
namespace after_the_reunion_won_or_lost_as_one {

class Level16Wave3PlayAfterTheReunionWonOrLostAsOne : public Level16Wave3PlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Level16Wave3PlayAfterTheReunionWonOrLostAsOne, Case) {
    bool struck = GetParam();
    auto& s = gs();
    enter();
    build(kHolding, 4);
    const double gold = s.gold;
    skip_in();
    ASSERT_TRUE(run_until([] { return !gs().enemy_group_separated; }, 600000)) << wave_stand();
    EXPECT_EQ(said(2), lines::kReunion[0]);
    ASSERT_TRUE(run_until([&] { return calm({1, 2, 3}); }, 20000));
    plat::step_frame();
    EXPECT_TRUE(walking(1) && walking(2) && walking(3));
    if (struck) {
        kill({1, 2, 3});
        ASSERT_TRUE(run_until([] { return gs().game_state != Phase::LevelRunning; }, 1000));
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_EQ(s.enemy_number, 0);
        EXPECT_GT(s.gold, gold);
    } else {
        play();
        EXPECT_EQ(s.game_state, Phase::GameOver) << wave_stand();
        EXPECT_EQ(s.enemy_number, 3);
        EXPECT_EQ(s.enemy_group_current_room[1], 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave3PlayTest, Level16Wave3PlayAfterTheReunionWonOrLostAsOne, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool struck = info.param;
        return row_name(info, case_name(struck ? "struck down" : "left alone"));
    });

}  // namespace after_the_reunion_won_or_lost_as_one

// The trap in room 4 holds the elder brother until the others reach him,
// all three alive; then, walking on as one, they fall to the spikes and
// the horseman on their way: the wave won by the castle alone, nobody
// left, their gold the castle's, and nothing of it going on after.
TEST_F(Level16Wave3PlayTest, WonAfterTheReunionByTheCastlesTrapsAndMonster) {
    auto& s = gs();
    armed_for_the_reunion();
    const double gold = s.gold, blood = s.magic_blood;
    skip_in();
    const Seen seen = play();
    EXPECT_TRUE(seen.met);
    EXPECT_EQ(seen.talk, lines::kReunion[0]);
    won(gold, 0.1 * s.base_gold, blood);
}

// The trap in room 4 holds the elder brother; on the way the player's
// wrath falls on the kid alone until he dies: the leader comes on to his
// brother, the two quarrel to the death, and the wave is won with nobody
// left.
TEST_F(Level16Wave3PlayTest, WonByTheQuarrelAfterTheKidFallsToTheLordsWrath) {
    auto& s = gs();
    enter();
    s.magic_blood = 999;
    build(kHolding, 4);
    const double gold = s.gold;
    skip_in();
    plat::inject_tap(W / 22, H / 1.1);  // the magic panel
    plat::step_frame();
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    double next_cast = 0;
    int casts = 0;
    ASSERT_TRUE(run_until([&] {
        if (is_dead(2) || !s.enemy_group_separated) return true;
        if (lib->player_magic().magic_window_open() && plat::now_ms() >= next_cast &&
            lib->player_magic().spell_button(1)) {
            next_cast = plat::now_ms() + 500;
            ++casts;
            tap(lib->player_magic().spell_button(1));
            plat::inject_tap(s.enemy[2]->x, s.enemy[2]->y - 24);
        }
        return false;
    }, 300000)) << wave_stand();
    ASSERT_TRUE(is_dead(2));
    ASSERT_TRUE(s.enemy_group_separated) << "the kid fell after they met";
    EXPECT_GT(casts, 1);
    const double blood = s.magic_blood;
    EXPECT_LT(blood, 999);
    const Seen seen = play();
    EXPECT_TRUE(seen.met);
    EXPECT_EQ(seen.talk, lines::kQuarrel[0]);
    won(gold, 0.1 * s.base_gold, blood);
}

}  // namespace
}  // namespace castle::testing
