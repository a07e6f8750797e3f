// Level 19's lone soldier: his four trap cases and their times, his "Oh!"
// only while all three amulets stand, his conclusions' lines, and the game
// over of every wave of the level (who shouts, how long, who is brought up;
// one game over for the level, none once the last visitor is dead).
#include <algorithm>

#include "levels/level_19/level_19_lines.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"

namespace castle::testing {
namespace level19_wave1_test {

namespace lines = level_19_lines;

using Level19Wave1Test = Level19Test;

// A harvest's room is only set working (the trap library makes its heart
// as the doors shut); struck down, the fight ends in his conclusion.
TEST_F(Level19Wave1Test, AHarvestFoughtToItsConclusion) {
    release_by_skip(1);
    plat::step_frame();
    put_group_in(8, 1);
    build_trap(8, 8, "blood_harvest");
    auto& s = gs();
    s.trap[8].trap_name = TrapKind::BloodHarvestTransformed;
    s.trap_currentHP[8] = 400.0;
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 15000)) << stand(1);
    EXPECT_TRUE(s.trap_heart[8]);
    ASSERT_TRUE(run_until([&] { return said(1) == lines::w1::kAwful; }, 120000)) << stand(1);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 4000));
    EXPECT_TRUE(s.had_first_trap_talk[1]);
}

// "Oh!" while all three amulets stand, then the blow; once one has fallen
// in the wave he strikes the next at once.
namespace his_oh_only_while_all_three_amulets_stand {

class Level19Wave1HisOhOnlyWhileAllThreeAmuletsStand : public Level19Wave1Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Level19Wave1HisOhOnlyWhileAllThreeAmuletsStand, Case) {
    bool one_fallen = GetParam();
    release_by_skip(1);
    auto& s = gs();
    hold_group(1);
    s.amulet_bounds_cleared[2] = one_fallen;
    record_calls();
    const double x = s.enemy[1]->x;
    handlers_of(*scenario(), 1).amulet(x - 140, x - 100);
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::ApproachArrived) >= 0; }, 10000));
    EXPECT_NEAR(s.enemy[1]->x, s.enemy[1]->xscale < 0 ? x - 100 : x - 140, 1e-6);
    EXPECT_EQ(said(1), one_fallen ? "" : lines::w1::kOh);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 5000));
    EXPECT_NEAR(call_time(CallName::Attack) - call_time(CallName::ApproachArrived), one_fallen ? 0 : 3500, 40);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
}

INSTANTIATE_TEST_SUITE_P(
    Level19Wave1Test, Level19Wave1HisOhOnlyWhileAllThreeAmuletsStand, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        bool one_fallen = info.param;
        return row_name(info, case_name(one_fallen ? "one fallen" : "all standing"));
    });

}  // namespace his_oh_only_while_all_three_amulets_stand

TEST_F(Level19Wave1Test, HisConclusionsLinesAndTimes) {
    namespace l = lines::w1;
    release_by_skip(1);
    auto& s = gs();
    hold_group(1);
    WaveHandlers h = handlers(1);
    struct Step {
        const char* name;
        std::function<void()> call;
        Status status;  // before, and while he speaks
        const char* words;
        double ms, wrap;
        Status speaking;  // his status meanwhile
    };
    const Step steps[] = {
        {"first trap", h.trap_conclusion, Status::Attrctd, l::kAwful, 3500, 240, Status::Attrctd},
        {"later trap", h.trap_conclusion, Status::Attrctd, l::kGahh, 3500, 0, Status::Attrctd},
        {"monster", h.monster_battle_conclusion, Status::Panic, l::kCalmMyself, 2000, 240, Status::Relieved},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        hold_group(1);
        s.enemy_status[1] = st.status;
        st.call();
        EXPECT_EQ(said(1), st.words);
        EXPECT_EQ(s.enemy_text[1]->wrap_width, st.wrap);
        EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1]));
        run_ms(st.ms - 50);
        EXPECT_EQ(s.enemy_status[1], st.speaking);
        run_ms(100);
        EXPECT_EQ(s.enemy_status[1], Status::Calm);
        EXPECT_FALSE(s.enemy_text[1]);
    }
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    // The amulet's: eased and on his way at once, without a word.
    hold_group(1);
    s.enemy_status[1] = Status::Attrctd;
    h.amulet_conclusion();
    EXPECT_EQ(s.enemy_status[1], Status::Calm);
    EXPECT_FALSE(s.enemy_text[1]);
    // Dead, he is past every conclusion.
    kill({1});
    plat::step_frame();
    for (auto* c : {&h.trap_conclusion, &h.amulet_conclusion, &h.monster_battle_conclusion}) (*c)();
    EXPECT_FALSE(s.enemy_text[1] && said(1) != l::kLastWords);
}

// The game over of each wave: the living shout (2000 ms in wave 1, 1000 ms
// after), the dead do not; 2000 ms after the call the level is lost and the
// lord's room shown, every visitor of the wave brought up in front of it.
namespace each_waves_game_over {

struct Case {
    int wave;
    std::vector<int> dead;
    std::vector<const char*> shouts;  // by visitor
    double shout_ms;
};
const Case cases[] = {
    {1, {}, {lines::w1::kGameOver}, 2000},
    {2, {1}, {lines::w2::kGameOver[0], lines::w2::kGameOver[1]}, 1000},
    {3, {}, {lines::w3::kGameOver[0], lines::w3::kGameOver[1]}, 1000},
    {4, {2, 4}, {lines::w4::kGameOver[0], lines::w4::kGameOver[1], lines::w4::kGameOver[2], lines::w4::kGameOver[3]},
     1000},
};

class Level19Wave1EachWavesGameOver : public Level19Wave1Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19Wave1EachWavesGameOver, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    auto& s = gs();
    const int n = n_of(c.wave);
    kill(c.dead);
    plat::step_frame();
    hold_group(n);
    WaveHandlers h = handlers(c.wave);
    h.game_over();
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    for (int i = 1; i <= n; ++i) {
        const bool dead = std::find(c.dead.begin(), c.dead.end(), i) != c.dead.end();
        const char* shout = c.shouts[static_cast<size_t>(i - 1)];
        if (dead) {
            EXPECT_NE(said(i), shout) << i;
        } else {
            EXPECT_EQ(said(i), shout) << i;
            EXPECT_EQ(s.enemy_text[i]->wrap_width, 0);
        }
    }
    // A second call (the flag raised again) starts no second game over.
    h.game_over();
    const double t0 = plat::now_ms();
    const auto until = [&](double ms) { run_until([&] { return plat::now_ms() >= t0 + ms; }, ms + 100); };
    until(c.shout_ms - 50);
    for (int i : living(n)) EXPECT_TRUE(s.enemy_text[i]) << i;
    until(c.shout_ms + 50);
    for (int i : living(n)) EXPECT_FALSE(s.enemy_text[i]) << i;
    if (c.shout_ms < 1950) {
        until(1950);
        EXPECT_EQ(s.game_state, Phase::LevelRunning);
    }
    until(2050);
    EXPECT_EQ(s.game_state, Phase::GameOver);
    const Ref room = scenario()->game_over_screen->gameover_room_sprite;
    ASSERT_TRUE(room);
    EXPECT_DOUBLE_EQ(room->x, screen::room_centre_x(20));
    EXPECT_DOUBLE_EQ(room->y, screen::room_middle_y(20));
    const auto& kids = room->parent()->children();
    auto at = [&](const Ref& r) { return std::find(kids.begin(), kids.end(), r.shared()) - kids.begin(); };
    for (int i = 1; i <= n; ++i) EXPECT_GT(at(s.enemy[i]), at(room)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level19Wave1Test, Level19Wave1EachWavesGameOver, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave)));
    });

}  // namespace each_waves_game_over

// The last visitor killed in the frame he would reach the lord: the wave
// ends in its result, and no game over follows.
TEST_F(Level19Wave1Test, NoGameOverBesideTheLastDeath) {
    release_by_skip(1);
    auto& s = gs();
    put_group_in(layout::last_room(false), 1);
    kill({1});
    plat::step_frame();
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    run_ms(3000);
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_FALSE(scenario()->game_over_screen->gameover_room_sprite);
}

}  // namespace
}  // namespace castle::testing
