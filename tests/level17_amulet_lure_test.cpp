// The one-group waves at an amulet: who speaks and for how long while all
// three amulets stand, the silent strike once one has fallen this wave, and
// a soldier alone who never speaks; the three soldiers' near walker sets off
// a second late.
#include "tests/support/level17_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level17_amulet_lure_test {

using Who = std::vector<int>;

class Level17AmuletLureTest : public Level17Test {};

namespace who_speaks_and_when_they_strike {

namespace l2 = level_17_lines::w2;
namespace l4 = level_17_lines::w4;
// The trio's own line, as the wave's data has it.
const char* const trio = level_17::wave_2().trio.amulet.by_count[3][family::kFirstAmulet].front().words.text;
struct Case {
    int wave;
    Who dead;
    bool intact;
    int speaker;  // 0: silent
    double ms;    // the line's time (wrap 240 for the three soldiers')
    const char* words;
};
const Case cases[] = {
    {2, {}, true, 1, 4500, trio},
    {2, {3}, true, 1, 4500, l2::kAmuletPair},
    {2, {1}, true, 2, 4500, l2::kAmuletPair},
    {2, {}, false, 0, 0, nullptr},
    {2, {1, 2}, true, 0, 0, nullptr},
    {4, {}, true, 1, 3500, l4::kAmuletSmash},
    {4, {1}, true, 2, 3500, l4::kAmuletSmash},
    {4, {2, 3}, true, 1, 3500, l4::kAmuletSmash},
    {4, {}, false, 0, 0, nullptr},
    {4, {1, 2, 3}, true, 0, 0, nullptr},
};

class Level17AmuletLureWhoSpeaksAndWhenTheyStrike : public Level17AmuletLureTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17AmuletLureWhoSpeaksAndWhenTheyStrike, Case) {
    const Case& c = GetParam();
    enter_and_place_amulets(8, 12, 14);
    auto& s = gs();
    s.wave_number = c.wave - 1;
    press_start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until(released));
    kill(c.dead);
    plat::step_frame();
    const int n = n_of(c.wave);
    hold_group(n);
    if (!c.intact) {
        s.amulet_prosperity_contentbounds = {};
        s.amulet_bounds_cleared[2] = true;
    }
    put_group_in(8, n);
    record_calls();
    plat::step_frame();
    if (getenv("DBG")) for (int f = 0; f < 200; f += 1) { plat::step_frame(); if (f % 6) continue; std::printf("%.0f", plat::now_ms()); for (int i = 1; i <= n; ++i) std::printf(" %s/%s/%.0f", to_string(s.enemy_status[i], "").c_str(), s.enemy[i]->sequence().c_str(), s.enemy[i]->x); std::printf(" | %.0f %.0f\n", s.amulet_destruction_contentbounds[1].value_or(-1), s.amulet_destruction_contentbounds[2].value_or(-1)); }
    int spoke = 0;
    std::string words;
    double spoke_at = -1, quiet_at = -1;
    std::array<bool, 5> struck{};
    const auto watch = [&] {
        for (int i = 1; i <= n; ++i)
            if (is_alive(i) && !said(i).empty() && !spoke) {
                spoke = i;
                spoke_at = plat::now_ms();
                words = said(i);
            }
        if (spoke && quiet_at < 0 && said(spoke).empty()) quiet_at = plat::now_ms();
        bool any = false;
        for (int i = 1; i <= n; ++i)
            if (is_alive(i) && s.enemy[i]->sequence() == "attack") any = struck[static_cast<size_t>(i)] = true;
        return any;
    };
    ASSERT_TRUE(run_until(watch, 20000)) << wave_stand();
    const double first_blow = plat::now_ms();
    EXPECT_EQ(spoke, c.speaker);
    if (c.speaker) {
        EXPECT_EQ(words, c.words);
        EXPECT_NEAR(quiet_at - spoke_at, c.ms, 40);
        EXPECT_GE(first_blow, quiet_at) << "they strike once the line is over";
    }
    for (int i = 1; i <= n; ++i)
        if (is_alive(i)) {
            EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
        }
    // Every living soldier joins in soon after.
    run_until([&] {
        watch();
        for (int i = 1; i <= n; ++i)
            if (is_alive(i) && !struck[static_cast<size_t>(i)]) return false;
        return true;
    }, 3000);
    for (int i = 1; i <= n; ++i)
        if (is_alive(i)) {
            EXPECT_TRUE(struck[static_cast<size_t>(i)]) << i << " never strikes";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Level17AmuletLureTest, Level17AmuletLureWhoSpeaksAndWhenTheyStrike, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + ::testing::PrintToString(c.dead) +
                 (c.intact ? "" : ", an amulet fallen")));
    });

}  // namespace who_speaks_and_when_they_strike

// Three soldiers at an amulet: the two far walkers set off at the lure's
// end, the near one a second later.
TEST_F(Level17AmuletLureTest, TheThreesNearWalkerSetsOffASecondLate) {
    enter_and_place_amulets(8, 12, 14);
    auto& s = gs();
    s.wave_number = 1;
    press_start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until(released));
    hold_group(3);
    put_group_in(8, 3);
    std::array<double, 4> x{};
    for (int i = 1; i <= 3; ++i) x[static_cast<size_t>(i)] = s.enemy[i]->x;
    plat::step_frame();
    run_ms(1500);
    EXPECT_NE(s.enemy[1]->x, x[1]);
    EXPECT_NE(s.enemy[2]->x, x[2]);
    EXPECT_EQ(s.enemy[3]->x, x[3]) << "not before 2000 ms";
    run_ms(1000);
    EXPECT_NE(s.enemy[3]->x, x[3]);
}

}  // namespace
}  // namespace castle::testing
