// Level 13 played through as a player plays it: amulets placed, traps
// built and a monster summoned between the waves, wrath cast on visitors
// while they attack, the intros skipped; the priests heal, the hunters and
// the leader cast, a trap kills, an amulet falls, and every wave is won to
// the level's end.
#include <set>

#include "combat/amulet_records.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level13_fixture.h"

namespace castle::testing {
namespace level13_playthrough_test {

constexpr int kDeathSpike = 6;
constexpr int kImp = 1, kHeadless = 6;

class Level13PlaythroughTest : public Level13Test {
protected:
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }

    // What a wave showed while it ran.
    struct Seen {
        bool cast = false;  // a caster spent magic on a spell (a priest's or the leader's: a heal)
        bool amulet_fallen = false;
        bool trap_kill = false;  // a kill animation played
        bool won = false;
    };

    // One frame, and what it showed of the wave's n visitors.
    void frame(int n, Seen& seen) {
        auto& s = gs();
        std::array<double, 7> magic{};
        for (int i = 1; i <= n; ++i) magic[static_cast<size_t>(i)] = s.enemy_currentMP[i].value_or(0);
        plat::step_frame();
        for (int i = 1; i <= n; ++i) {
            if (s.enemy_currentMP[i].value_or(0) < magic[static_cast<size_t>(i)]) seen.cast = true;
            if (s.enemy_fatality_body[i]) seen.trap_kill = true;
        }
        for (int k = 1; k <= 3; ++k) seen.amulet_fallen = seen.amulet_fallen || s.amulet_bounds_cleared[k];
    }

    // Blood the player keeps back from the spells, for the next summon.
    double blood_kept = 0;

    // The wave started, its intro skipped, the magic panel opened; then one
    // frame after another until it ends. With magic, while the magic window
    // is open the player casts wrath on the weakest visitor, twice a second,
    // as long as blood_kept is left.
    Seen play_wave(int n, bool with_magic, double limit_ms = 900000) {
        Seen seen;
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0, spent = 0;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            frame(n, seen);
            if (with_magic && s.magic_blood >= s.magic_blood_cost[1] + blood_kept &&
                lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                spent += cast_wrath(n, [&] { frame(n, seen); });
            }
        }
        seen.won = s.game_state == Phase::WaveResult;
        if (!seen.won) return seen;
        // The result: nobody left, the rewards paid.
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_GT(s.gold, gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        return seen;
    }
    // After a result nothing of the wave runs on: no door, trap or attack in
    // the next half minute, however long its handlers' chains were.
    void nothing_runs_after_the_result() {
        record_calls();
        run_ms(30000);
        EXPECT_EQ(call_count(CallQuery::of_module(TrapCreationAndCollision::kModule)), 0);
        EXPECT_EQ(call_count(CallName::Attack), 0);
        EXPECT_EQ(gs().game_state, Phase::WaveResult);
        set_call_probe({});
    }
};

TEST_F(Level13PlaythroughTest, AllFourWavesWon) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(4, 7, 12);

    // The acolytes: an amulet on their way, spikes, the horseman. The
    // castle takes three traps.
    build(kDeathSpike, 8);
    build(kDeathSpike, 11);
    summon(kHeadless, 6);
    blood_kept = s.headless_blood_cost[s.monster_current_level[kHeadless]];
    const Seen w1 = play_wave(3, false);
    ASSERT_TRUE(w1.won) << wave_stand();
    EXPECT_TRUE(w1.amulet_fallen);
    nothing_runs_after_the_result();
    next_wave();

    // The priests heal one another: the imp gives them time to.
    build(kDeathSpike, 14);
    if (!s.monster.sprite) summon(kImp, 6);
    const Seen w2 = play_wave(3, true);
    ASSERT_TRUE(w2.won) << wave_stand();
    EXPECT_TRUE(w2.cast);
    nothing_runs_after_the_result();
    next_wave();

    // The hunters cast at the monster and the amulets: the gold of two
    // waves in spikes.
    build(kDeathSpike, 4);
    build(kDeathSpike, 12);
    if (!s.monster.sprite) summon(kHeadless, 6);
    const Seen w3 = play_wave(3, true);
    ASSERT_TRUE(w3.won) << wave_stand();
    EXPECT_TRUE(w3.cast);
    nothing_runs_after_the_result();
    next_wave();

    // The leader alone: no summon after him, all the blood for the spells.
    if (!s.monster.sprite) summon(kHeadless, 6);
    blood_kept = 0;
    const Seen w4 = play_wave(1, true);
    ASSERT_TRUE(w4.won) << wave_stand();
    EXPECT_TRUE(w4.cast);
    EXPECT_FALSE(w1.cast);
    EXPECT_TRUE(w1.trap_kill || w2.trap_kill || w3.trap_kill);
    run_ms(500);
    // The level's end: its result leads back to the level selection.
    plat::inject_tap(W / 2, H / 2 + 140);
    plat::step_frames(3);
    EXPECT_EQ(plat::current_scene(), "level_select");
}

}  // namespace
}  // namespace castle::testing

namespace castle::testing {
namespace level13_playthrough_test {

// The hunters' spells, fixed by slot, strike an amulet they attack with
// their own strength: fire 200, ice 135, lightning 170 (not their 85 to
// 100 of a blow).
TEST_F(Level13PlaythroughTest, TheHuntersSpellsStrikeTheAmulet) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    s.wave_number = 2;
    start();
    run_ms(1500);
    tap_skip();
    std::set<double> blows;
    double before = -1;
    ASSERT_TRUE(run_until([&] {
        const auto& health = amulet_healthbar(1).health;
        if (health && before >= 0 && *health < before) blows.insert(before - *health);
        before = health ? *health : -1;
        return s.amulet_bounds_cleared[1];
    }, 300000)) << wave_stand();
    // Casts that land in one frame strike together.
    const std::set<double> spells = {200, 135, 170, 200 + 135, 200 + 170, 135 + 170, 200 + 135 + 170};
    bool spell = false;
    for (double b : blows) spell = spell || spells.count(b);
    EXPECT_TRUE(spell) << ::testing::PrintToString(blows);
}

}  // namespace
}  // namespace castle::testing
