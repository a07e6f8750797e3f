// Level 11's waves 1 and 2 played headless as a player plays them: amulets
// placed, traps built between the waves, the intros skipped, the player's
// wrath cast while the visitors attack; won. And each wave left alone with
// a trap in a few rooms ends, won or lost.
#include <set>

#include "levels/level_11/level_11_lines.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level11_playthrough_test {

constexpr int kDeathSpike = 6, kCrazyGas = 7, kHeat = 8, kHair = 9;
namespace l = level_11_lines::w2;

class Level11PlayTest : public Level11Test {
protected:
    struct Seen {
        bool won = false;
        bool joined = false;
        bool locked_door = false;
        bool crazy_battle = false;
    };
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    enum class Magic { none, always, once_joined };
    Seen play(int n, Magic magic, double limit_ms = 600000) {
        Seen seen;
        auto& s = gs();
        double next_cast = 0;
        play_skipped(limit_ms, [&] {
            if (!s.enemy_group_separated && s.enemy_group_current_room[1] >= 1) seen.joined = true;
            if (s.crazy_enemy_group_current_room == 99) seen.crazy_battle = true;
            for (int i = 1; i <= n; ++i) {
                const std::string w = said(i);
                if (w == l::kG1Locked || w == l::kG2Locked) seen.locked_door = true;
            }
            const bool casting = magic == Magic::always || (magic == Magic::once_joined && seen.joined);
            // Every two seconds: every wrath lands, and twice a second they
            // would kill the joined group before it reaches its trap.
            if (casting && lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 2000;
                cast_wrath(n);
            }
        });
        seen.won = s.game_state == Phase::WaveResult && s.enemy_number == 0;
        return seen;
    }
    void cast_wrath(int n) {
        auto& s = gs();
        int weakest = 0;
        for (int i : living(n))
            if (s.enemy[i]->sequence() == "attack" &&
                (!weakest || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[weakest].value_or(0)))
                weakest = i;
        const Ref& button = lib()->player_magic().spell_button(1);
        if (!weakest || !button || s.magic_blood < s.magic_blood_cost[1]) return;
        tap(button);
        plat::inject_tap(s.enemy[weakest]->x, s.enemy[weakest]->y - 24);
        plat::step_frame();
    }
    void next_wave() {
        run_ms(500);
        plat::inject_tap(W / 2, H / 2 + 140);
        plat::step_frames(3);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }
};

TEST_F(Level11PlayTest, WaveTwoWonATrapForEachGroupACrazedReporterTheJoinAndAJoinedTrap) {
    auto& s = gs();
    armed_for_both_ways();
    const double gold = s.gold;
    const double blood = s.magic_blood;
    s.wave_number = 1;
    const Seen w = play(4, Magic::once_joined);
    ASSERT_TRUE(w.won) << s.game_state;
    EXPECT_TRUE(w.joined);
    EXPECT_TRUE(w.crazy_battle) << "a reporter crazed by group 2's gas comes upon group 1";
    EXPECT_TRUE(s.trap_triggered[7]) << "group 1's gas";
    EXPECT_TRUE(s.trap_triggered_group2[7]) << "group 2's gas";
    EXPECT_TRUE(s.trap_triggered[6]) << "the joined group's spike";
    expect_won(4, gold, blood);
}

// Left alone with a trap in a few rooms, each wave ends within 15 minutes:
// won by the traps, or lost at the lord.
namespace each_wave_left_alone_with_a_few_traps_ends {

class Level11PlayEachWaveLeftAloneWithAFewTrapsEnds : public Level11PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level11PlayEachWaveLeftAloneWithAFewTrapsEnds, Case) {
    int wave = GetParam();
    auto& s = gs();
    enter_and_place_amulets(6, 8, 14);
    s.gold = 20000;
    build(kCrazyGas, 2);
    build(kDeathSpike, 4);
    build(kDeathSpike, 13);
    s.wave_number = wave - 1;
    const Seen w = play(wave == 1 ? 1 : 4, Magic::none, 15 * 60000);
    EXPECT_NE(s.game_state, Phase::LevelRunning);
    EXPECT_TRUE(w.won || s.game_state == Phase::GameOver);
}

INSTANTIATE_TEST_SUITE_P(
    Level11PlayTest, Level11PlayEachWaveLeftAloneWithAFewTrapsEnds, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name("wave " + std::to_string(wave)));
    });

}  // namespace each_wave_left_alone_with_a_few_traps_ends

}  // namespace
}  // namespace castle::testing
