// Level 1's waves 3 and 4 set up: the travellers' looks and characters, the
// nobleman's fixed household, the talk's timing and the moment the group
// sets off.
#include <set>

#include "rules/visitor_rules.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level1_waves34_setup_test {

class Level1LastWavesSetupTest : public Level1Test {
protected:
    // Wave k starts in the frame after this returns.
    void start_wave(int k) {
        enter();
        gs().wave_number = k - 1;
        press_start();
        ASSERT_EQ(gs().scenario, wave_scenario(k));
    }
    // The letter (1..3) of the sheet a sprite wears.
    static int letter_of(const Ref& o) {
        for (int k = 0; k < 3; ++k)
            if (o->image.find(std::string("_type_") + char('a' + k) + ".png") != std::string::npos) return k + 1;
        return 0;
    }
    // Each bubble of the intro: speaker and when it went up (ms after the start).
    struct Said {
        int speaker;
        double at;
    };
    std::vector<Said> listen_until_released() {
        std::vector<Said> said;
        std::array<std::string, 4> up{};
        const double t0 = plat::now_ms();
        EXPECT_TRUE(run_until([&] {
            for (int i = 1; i <= 3; ++i) {
                // New words are a new line, even straight after the last.
                const std::string now = gs().enemy_text[i] ? gs().enemy_text[i]->text() : "";
                if (!now.empty() && now != up[static_cast<size_t>(i)]) said.push_back({i, plat::now_ms() - t0});
                up[static_cast<size_t>(i)] = now;
            }
            return released();
        }));
        return said;
    }
    // The last climb is over and visitor 1 says the final line (or, in
    // wave 4, its first).
    static bool final_line() {
        const auto& s = gs();
        for (int i = 1; i <= 3; ++i)
            if (!s.enemy[i] || s.enemy[i]->y != kGroundY) return false;
        return bool(s.enemy_text[1]);
    }
};

TEST_F(Level1LastWavesSetupTest, TheThreeTravellersWearThreeDifferentSheetsAndKnowTheirLetters) {
    std::set<Personality> seen_2, seen_3;
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        plat::seed_random(seed);
        start_wave(3);
        auto& s = gs();
        std::set<int> letters;
        for (int i = 1; i <= 3; ++i) {
            const int letter = letter_of(s.enemy[i]);
            EXPECT_NE(s.enemy[i]->image.find("traveller/traveller_male_type_"), std::string::npos);
            EXPECT_EQ(s.enemy_sprite_type[i], letter) << "visitor " << i;
            EXPECT_EQ(s.enemy_sprite_name[i], "traveller_male");
            letters.insert(letter);
        }
        EXPECT_EQ(letters, (std::set<int>{1, 2, 3}));
        EXPECT_TRUE(s.enemy_personality[1] == Personality::Curious || s.enemy_personality[1] == Personality::Brave);
        seen_2.insert(*s.enemy_personality[2]);
        seen_3.insert(*s.enemy_personality[3]);
        EXPECT_EQ(s.enemy_healthpointmax[1], 1150.0);
        EXPECT_EQ(s.enemy_ATK[3], 20.0);
        TearDown();
        SetUp();
    }
    EXPECT_EQ(seen_2, (std::set<Personality>{Personality::Curious, Personality::Coward, Personality::Paranoid}));
    EXPECT_EQ(seen_3, (std::set<Personality>{Personality::Coward, Personality::Curious}));
}

TEST_F(Level1LastWavesSetupTest, TheNoblemansServantsWearSheetsAAndBAndAreAlwaysBrave) {
    start_wave(4);
    auto& s = gs();
    const std::array<const char*, 3> sheets = {"noble/noble_male_type_a.png", "servant/servant_type_a.png",
                                               "servant/servant_type_b.png"};
    const std::array<int, 3> types = {1, 1, 2};
    const std::array<const char*, 3> names = {"noble_male", "servant", "servant"};
    const std::array<Personality, 3> personalities = {Personality::Curious, Personality::Brave, Personality::Brave};
    for (int i = 1; i <= 3; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        EXPECT_NE(s.enemy[i]->image.find(sheets[k]), std::string::npos) << s.enemy[i]->image;
        EXPECT_EQ(s.enemy_sprite_type[i], types[k]);
        EXPECT_EQ(s.enemy_sprite_name[i], names[k]);
        EXPECT_EQ(s.enemy_personality[i], personalities[k]);
        EXPECT_EQ(s.enemy_group_id[i], 1);
    }
    EXPECT_EQ(s.enemy_healthpointmax[1], 1500.0);
    EXPECT_EQ(s.enemy_ATK[2], 75.0);
    EXPECT_EQ(s.enemy_wrath_damage[1], 0.15);
    EXPECT_EQ(s.enemy_slash_chance[3], 4.0);
    EXPECT_EQ(s.enemy_weapon_type[1], WeaponKind::Melee);
    EXPECT_EQ(s.enemy_number, 3);
    EXPECT_EQ(s.enemy_alive_in_group[1], 3);
}

// The talk's rhythm: who speaks in turn, and how long each line holds.
namespace each_waves_talk_keeps_its_order_and_its_times {

struct Case {
    int wave;
    std::vector<int> speakers;
    std::vector<double> gaps;  // from one line to the next
};
const std::vector<Case> cases = {
    {3, {1, 2, 3, 1, 1, 2, 1, 1}, {3500, 3500, 3500, 4500, 4500, 3500}},
    {4, {1, 2, 1, 3, 1, 1, 1, 2}, {3500, 3500, 3500, 3500, 4500}},
};

class EachWavesTalkKeepsItsOrderAndItsTimes : public Level1LastWavesSetupTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EachWavesTalkKeepsItsOrderAndItsTimes, Case) {
    const Case& c = GetParam();
    start_wave(c.wave);
    const auto said = listen_until_released();
    ASSERT_EQ(said.size(), c.speakers.size()) << "wave " << c.wave;
    for (size_t k = 0; k < said.size(); ++k) EXPECT_EQ(said[k].speaker, c.speakers[k]) << "line " << k + 1;
    for (size_t k = 0; k < c.gaps.size(); ++k)
        EXPECT_NEAR(said[k + 1].at - said[k].at, c.gaps[k], plat::kFrameMs * 2)
            << "wave " << c.wave << " after line " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Level1LastWavesSetupTest, EachWavesTalkKeepsItsOrderAndItsTimes, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) { return row_name(info, case_name("wave", info.param.wave)); });

}  // namespace each_waves_talk_keeps_its_order_and_its_times

TEST_F(Level1LastWavesSetupTest, TheNoblemansGroupSetsOffOnlyAfterTheServantsPromise) {
    start_wave(4);
    auto& s = gs();
    // The last climb ends with the nobleman's order; nothing of the castle
    // knows the group is in until the hand-over.
    ASSERT_TRUE(run_until(final_line));
    const double climbed = plat::now_ms();
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    EXPECT_TRUE(s.enemy_text[1]);
    EXPECT_TRUE(s.skip_button);
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[2]); }));
    EXPECT_FALSE(s.enemy_text[1]);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[2]));
    EXPECT_TRUE(s.skip_button) << "a skip is still possible during the promise";
    // The hand-over lets the group take its first step in the same frame.
    ASSERT_TRUE(run_until([&] { return released(); }));
    EXPECT_NEAR(plat::now_ms() - climbed, 4500 + 3500, plat::kFrameMs * 2);
    EXPECT_FALSE(s.enemy_text[2]);
    EXPECT_FALSE(s.skip_button);
}

// A skip, even during the nobleman's order or the servant's promise, leaves
// the group where the intro would have, facing the skip's way: the intro
// played out first, then again with a skip early (moment 0), in the talk
// (1), after the climbs (2) or in the last line (3).
namespace a_skip_at_any_moment_leaves_the_group_where_the_intro_would {

class Level1LastWavesASkipAtAnyMomentLeavesTheGroupWhereTheIntroWould
    : public Level1LastWavesSetupTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Level1LastWavesASkipAtAnyMomentLeavesTheGroupWhereTheIntroWould, Case) {
    const int wave = std::get<0>(GetParam());
    const int moment = std::get<1>(GetParam());
    auto places = [] {
        std::vector<double> x;
        for (int i = 1; i <= 3; ++i) x.push_back(gs().enemy[i]->x);
        return x;
    };
    start_wave(wave);
    ASSERT_TRUE(run_until([&] { return released(); }));
    const std::vector<double> ran = places();
    // The same intro again from a fresh level, skipped this time.
    TearDown();
    SetUp();
    start_wave(wave);
    auto& s = gs();
    bool reached = true;
    if (moment == 0) run_ms(1400);
    if (moment == 1) reached = run_until([&] { return bool(s.enemy_text[1]); });
    if (moment >= 2) reached = run_until(final_line);
    if (moment == 3) reached = run_until([&] { return bool(s.enemy_text[wave == 4 ? 2 : 1]); });
    ASSERT_TRUE(reached);
    tap_skip();
    ASSERT_TRUE(run_until([&] { return released(); }));
    EXPECT_EQ(places(), ran);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(facing(i), i == 3 ? +1 : -1);
        EXPECT_FALSE(s.enemy_text[i]);
        EXPECT_FALSE(plat::timer_pending(s.enemy_timer[i]));
        EXPECT_EQ(s.enemy_room_pos[i], 3);
    }
    EXPECT_FALSE(s.screen_fader);
}

INSTANTIATE_TEST_SUITE_P(
    Level1LastWavesSetupTest, Level1LastWavesASkipAtAnyMomentLeavesTheGroupWhereTheIntroWould,
    ::testing::Combine(::testing::Values(3, 4), ::testing::Range(0, 4)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param)) + " moment " +
                                        std::to_string(std::get<1>(info.param))));
    });

}  // namespace a_skip_at_any_moment_leaves_the_group_where_the_intro_would
}  // namespace
}  // namespace castle::testing
