// Level 20 played whole as a player plays it: the three amulets placed,
// traps built and the horseman summoned, each intro skipped, wrath cast on
// the weakest in sight while the magic window is open; the four waves won
// one after another, the last paying the level's bonus of 12 skulls and
// leading to the level selection.
#include "shell/level_catalog.h"
#include "tests/support/level20_fixture.h"

namespace castle::testing {
namespace level20_playthrough_test {

constexpr int kDeathSpike = 6;
constexpr int kHeadless = 6;

class Level20PlaythroughTest : public Level20Test {
protected:
    // The weakest living visitor in sight (0: none).
    static int weakest_in_sight(int n) {
        const auto& s = gs();
        int w = 0;
        for (int i = 1; i <= n; ++i)
            if (s.enemy[i] && s.enemy[i]->visible && !is_dead(i) &&
                (!w || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[w].value_or(0)))
                w = i;
        return w;
    }
    // The wave from its start button to its end; what the wrath cost.
    double play_wave() {
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        double next_cast = 0, spent = 0;
        play_skipped(900000, [&] {
            if (!lib->player_magic().magic_window_open() || plat::now_ms() < next_cast) return;
            next_cast = plat::now_ms() + 500;
            if (const int i = weakest_in_sight(6)) spent += cast_wrath_on(i);
        });
        return spent;
    }
};

TEST_F(Level20PlaythroughTest, TheWholeLevelWonToItsBonusAndTheLevelSelection) {
    EXPECT_TRUE(level_playable(20));
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(4, 7, 12);
    // Spikes on the ways, before the meeting and after it, as far as the
    // gold goes; renewed where a wave spent them.
    const auto spikes = [&] {
        for (int room : {2, 8, 11, 13, 16, 17})
            if (!s.room_container[room] && s.gold >= s.trap_cost[kDeathSpike]) build(kDeathSpike, room);
    };
    spikes();
    summon(kHeadless, 15);
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const double gold = s.gold, blood = s.magic_blood, skulls = s.skull;
        const double spent = play_wave();
        const int n = wave == 4 ? s.dynamic_enemy_amount : n_of(wave);
        ASSERT_EQ(s.game_state, Phase::WaveResult) << stand(n);
        EXPECT_EQ(s.wave_number, wave);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GT(s.gold, gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        EXPECT_EQ(s.skull, wave == 4 ? skulls + 12 : skulls);
        run_ms(3000);
        plat::inject_tap(W / 2, H / 2 + 140);  // Continue, or Level Select
        plat::step_frames(3);
        if (wave == 4) break;
        ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
        spikes();
    }
    EXPECT_EQ(plat::current_scene(), "level_select");
}

}  // namespace
}  // namespace castle::testing
