// Level 18 played headless as a player plays it: amulets placed, traps
// built, the intro skipped, wrath cast while the soldiers attack; each
// playable wave won to its result. Every result is the last thing that
// happens: no step runs after it.
#include <algorithm>

#include "support/level_controller_shared_library.h"
#include "tests/support/level18_fixture.h"

namespace castle::testing {
namespace level18_playthrough_test {

class Level18PlaythroughTest : public Level18Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    struct Seen {
        bool joined = false;
        double spent = 0;  // the blood the spells cost
    };
    // The wave played from its skipped intro to its end, wrath cast twice a
    // second while the magic window is open (once the groups have met, when
    // asked).
    Seen play_wave(bool cast, bool only_joined = false, double limit_ms = 900000, int n = 4) {
        Seen seen;
        double next_cast = 0;
        play_skipped(limit_ms, [&] {
            const auto& s = gs();
            if (!s.enemy_group_separated && s.enemy_group_current_room[1] >= 1) seen.joined = true;
            if (cast && (seen.joined || !only_joined) && lib()->player_magic().magic_window_open() &&
                plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                const double blood = gs().magic_blood;
                cast_wrath(n);
                seen.spent += std::max(0.0, blood - gs().magic_blood);
            }
        });
        return seen;
    }
    void won(int wave, double gold, const Seen& seen, int n = 4) {
        auto& s = gs();
        ASSERT_EQ(s.game_state, Phase::WaveResult) << wave_stand();
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        // Every visitor paid 300 at least; the spells are paid in blood.
        EXPECT_GE(s.gold, gold + n * 300);
        EXPECT_GT(seen.spent, 0);
        EXPECT_EQ(s.wave_number, wave);
        nothing_after_the_result();
    }
};

TEST_F(Level18PlaythroughTest, TheRiflemenKilledOnTheirWay) {
    armed();
    auto& s = gs();
    const double gold = s.gold;
    won(1, gold, play_wave(true));
}

TEST_F(Level18PlaythroughTest, TheBladesKilledOnceTheyHaveMet) {
    armed();
    auto& s = gs();
    s.wave_number = 1;
    const double gold = s.gold;
    const Seen seen = play_wave(true, true);
    EXPECT_TRUE(seen.joined) << "the pairs meet before the end";
    won(2, gold, seen);
}

// The four waves one after the other as the player meets them: each won,
// the result's Continue leading to the next build phase; the last result
// pays the level's bonus and leads to the level selection.
TEST_F(Level18PlaythroughTest, TheWholeLevelWonToTheLevelSelection) {
    auto& s = gs();
    armed(true);
    for (int wave : {1, 2, 3, 4}) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const double gold = s.gold, skulls = s.skull;
        const int n = wave == 3 ? 6 : wave == 4 ? 5 : 4;
        const Seen seen = play_wave(true, false, 900000, n);
        won(wave, gold, seen, n);
        // The second and third waves are won once their groups have met.
        if (wave == 2 || wave == 3) {
            EXPECT_TRUE(seen.joined);
        }
        EXPECT_EQ(s.skull, wave == 4 ? skulls + 11 : skulls);
        plat::inject_tap(W / 2, H / 2 + 140);  // Continue, or Level Select
        plat::step_frames(3);
        if (wave == 4) break;
        ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    }
    EXPECT_EQ(plat::current_scene(), "level_select");
}

}  // namespace
}  // namespace castle::testing
