// Level 11 played as a player plays it: a wave started from the build
// phase, its intro skipped, and frames until it ends, the player casting
// wrath on the weakest visitor in reach while the magic window is open.
#pragma once

#include <set>
#include <string>

#include "support/level_controller_shared_library.h"
#include "tests/support/level11_fixture.h"

namespace castle::testing {

class Level11Play : public Level11Test {
protected:
    // What a wave showed while it ran.
    struct Seen {
        bool won = false;
        bool joined = false;            // the two groups became one
        int monster_battles = 0;
        std::set<std::string> killed_by;
        std::set<std::string> crazed;   // who went "Crazy", by index
    };

    Seen play_wave(int n, bool with_magic, double limit_ms = 600000) {
        Seen seen;
        auto& s = gs();
        double next_cast = 0;
        bool fighting = false;
        this->play_skipped(limit_ms, [&] {
            if (s.monster_battle_parallel[1] && !fighting) ++seen.monster_battles;
            fighting = s.monster_battle_parallel[1];
            if (!s.enemy_group_separated && s.enemy_group_current_room[1] != 0 && n > 1) seen.joined = true;
            for (int i = 1; i <= n; ++i) {
                if (s.enemy_killed_by[i]) seen.killed_by.insert(to_string(*s.enemy_killed_by[i]));
                if (has_status(i, Status::Crazy)) seen.crazed.insert(std::to_string(i));
            }
            if (with_magic && lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                cast_wrath(n);
            }
        });
        seen.won = s.game_state == Phase::WaveResult && s.enemy_number == 0;
        return seen;
    }
    // The castle armed against a lone visitor: the amulets placed, death
    // spikes on his way and an imp at its post.
    void armed_against_one() {
        constexpr int kDeathSpike = 6, kImp = 1;
        enter_and_place_amulets(4, 7, 12);
        build(kDeathSpike, 2);
        build(kDeathSpike, 8);
        summon(kImp, 6);
    }
    // The lone visitor of `wave` against the castle armed against one, the
    // player's wrath on him: the wave won.
    void expect_won_alone(int wave) {
        armed_against_one();
        const double gold = gs().gold, blood = gs().magic_blood;
        gs().wave_number = wave - 1;
        ASSERT_TRUE(play_wave(1, true).won) << wave_stand();
        expect_won(1, gold, blood);
    }
    // The wave's result window: its Continue opens the build phase.
    void next_wave() {
        run_ms(500);
        plat::inject_tap(W / 2, H / 2 + 140);
        plat::step_frames(3);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }

private:
    static std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // Wrath on the living visitor with the least health.
    void cast_wrath(int n) {
        auto& s = gs();
        int weakest = 0;
        for (int i = 1; i <= n; ++i)
            if (s.enemy[i] && !is_dead(i) &&
                (!weakest || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[weakest].value_or(0)))
                weakest = i;
        const Ref& button = lib()->player_magic().spell_button(1);
        if (!weakest || !button || s.magic_blood < s.magic_blood_cost[1]) return;
        tap(button);
        const Ref& v = s.enemy[weakest];
        if (!v) return;
        plat::inject_tap(v->x, v->y - 24);
        plat::step_frame();
    }
};

}  // namespace castle::testing
