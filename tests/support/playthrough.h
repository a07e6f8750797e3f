// A level played headless as a player plays it, over any level fixture with
// the player's moves (OneGroupLevelTest): a wave started, its intro skipped,
// wrath cast while the magic window is open, frames stepped to its end; what
// the wave showed while it ran; that nothing of it runs on after its end;
// the wave lost when its visitors are left to reach the lord.
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "support/level_controller_shared_library.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {

// How a wave is left alone to reach the lord.
struct LeftAlone {
    bool amulets = true;  // placed in rooms 4, 7 and 12; else their phase passed over
    bool apart = false;   // a split wave whose groups never meet on the way
};

template <class Fixture>
class Playthrough : public Fixture {
protected:
    using Fixture::H;
    using Fixture::W;

    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }

    // What a wave showed while it ran.
    struct Seen {
        std::set<std::string> killed_by;  // the traps that killed
        bool amulet_fell = false;
        int monster_battles = 0;
        bool met = false;         // split groups became one
        std::string meeting_talk; // the first line said once they met
        bool won = false;
    };

    // Blood the player keeps back from the spells, for the next summon.
    double blood_kept = 0;

    // The wave started, its intro skipped, the magic panel opened; then one
    // frame after another until it ends, wrath cast twice a second while
    // the magic window is open (when asked), as long as blood_kept is left. A win pays each visitor's gold,
    // leaves every one of the n dead and gone, and nothing runs on after it.
    Seen play_wave(int n, bool with_magic = true, double limit_ms = 900000) {
        Seen seen;
        auto& s = gs();
        const double gold = s.gold, blood = s.magic_blood;
        const int wave = s.wave_number + 1;
        this->start();
        this->run_ms(1500);
        this->tap_skip();
        this->run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0, spent = 0;
        bool fighting = false;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            const bool apart = s.enemy_group_separated;
            plat::step_frame();
            if (apart && !s.enemy_group_separated && !seen.met) seen.met = true;
            if (seen.met && seen.meeting_talk.empty())
                for (int i = 6; i >= 1 && seen.meeting_talk.empty(); --i) seen.meeting_talk = this->said(i);
            if (s.monster_battle_parallel[1] && !fighting) ++seen.monster_battles;
            fighting = s.monster_battle_parallel[1];
            for (int i = 1; i <= n; ++i)
                if (s.enemy_killed_by[i]) seen.killed_by.insert(to_string(*s.enemy_killed_by[i]));
            for (int k = 1; k <= 3; ++k) seen.amulet_fell = seen.amulet_fell || s.amulet_bounds_cleared[k];
            if (with_magic && s.magic_blood >= s.magic_blood_cost[1] + blood_kept &&
                lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                spent += this->cast_wrath(n);
            }
        }
        seen.won = s.game_state == Phase::WaveResult;
        if (!seen.won) return seen;
        EXPECT_EQ(s.wave_number, wave);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
            EXPECT_FALSE(s.enemy[i]) << i;
        }
        EXPECT_DOUBLE_EQ(s.gold, gold + n * 0.1 * s.base_gold);
        EXPECT_GE(s.magic_blood, std::min(999.0, blood - spent));
        nothing_runs_on(8000);
        return seen;
    }

    // After a wave's end nothing of it goes on: no handler, no line (the
    // last words up at the end only, for no longer than their time), no
    // reward, the state and the count as they were.
    void nothing_runs_on(double ms = 4000) {
        auto& s = gs();
        const Phase state = s.game_state;
        const double gold = s.gold, blood = s.magic_blood;
        const int number = s.enemy_number;
        std::array<Ref, 7> last_words{};
        for (int i = 1; i <= 6; ++i)
            if (lib()->visitor_falls().says_last_words(i)) last_words[static_cast<size_t>(i)] = s.enemy_text[i];
        this->record_calls();
        const double from = plat::now_ms(), end = from + ms;
        while (plat::now_ms() < end) {
            plat::step_frame();
            const bool in_time = plat::now_ms() - from < VisitorFalls::kLastWordsMs;
            for (int i = 1; i <= 6; ++i)
                ASSERT_TRUE(!s.enemy_text[i] || (in_time && s.enemy_text[i] == last_words[static_cast<size_t>(i)]))
                    << "a line after the end, visitor " << i << ": " << this->said(i);
        }
        EXPECT_EQ(wave_calls(), "");
        EXPECT_EQ(s.game_state, state);
        EXPECT_EQ(s.enemy_number, number);
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        set_call_probe({});
    }
    // The calls recorded but the level scene's own clock and state checks,
    // which run in every frame of the level.
    std::string wave_calls() const {
        std::string out;
        for (const auto& c : this->calls)
            if (!is_call(c.name, CallName::DynamicTimeSystem) && !is_call(c.name, CallName::GameStateChecker))
                out += c.name + " ";
        return out;
    }

    static void well_off() {
        gs().gold = 5000;
        gs().magic_blood = 999;
        gs().skull = 500;
    }

    // Left alone, wave `wave`'s n visitors reach the lord: the game over,
    // nobody dead, no reward, the lord's room fallen, nothing of the wave
    // going on behind the picture, which takes no tap while it fades in and
    // then leads to the level selection.
    void lost_at_the_lord(int wave, int n, LeftAlone how = {}) {
        auto& s = gs();
        if (how.amulets)
            this->enter_and_place_amulets(4, 7, 12);
        else
            this->enter();
        const double gold = s.gold, blood = s.magic_blood;
        s.wave_number = wave - 1;
        this->start();
        this->run_ms(1500);
        this->tap_skip();
        bool met = false, apart = s.enemy_group_separated;
        ASSERT_TRUE(this->run_until([&] {
            met = met || (apart && !s.enemy_group_separated);
            apart = s.enemy_group_separated;
            return s.game_state != Phase::LevelRunning;
        }, 900000)) << Fixture::wave_stand();
        EXPECT_EQ(s.game_state, Phase::GameOver);
        if (how.apart) {
            EXPECT_FALSE(met) << "the groups met";
            EXPECT_TRUE(s.enemy_group_separated);
        }
        EXPECT_EQ(s.enemy_number, n);
        for (int i = 1; i <= n; ++i) EXPECT_NE(s.enemy_status[i], Status::Dead) << i;
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        const auto screen = this->scenario()->game_over_screen;
        const Ref room = screen->gameover_room_sprite;
        ASSERT_TRUE(room);
        EXPECT_DOUBLE_EQ(room->x, castle::screen::room_centre_x(castle::screen::lord_room(s.castle_size_upgraded)));
        EXPECT_DOUBLE_EQ(room->y, castle::screen::room_middle_y(castle::screen::lord_room(s.castle_size_upgraded)));
        ASSERT_TRUE(this->run_until([&] { return bool(screen->gameover_image); }, 10000));
        const Ref picture = screen->gameover_image;
        plat::inject_tap(W / 2, H / 2);
        plat::step_frame();
        EXPECT_NE(plat::current_scene(), "level_select") << "a tap while the picture fades in";
        ASSERT_TRUE(this->run_until([&] { return picture->alpha >= 1; }, 4000));
        nothing_runs_on(10000);
        this->tap_through_game_over();
    }

    // The last wave's result: its button pays nothing more and leads to the
    // level selection.
    void leave_by_the_last_result() {
        this->run_ms(500);
        plat::inject_tap(W / 2, H / 2 + 140);
        plat::step_frames(3);
        EXPECT_EQ(plat::current_scene(), "level_select");
    }
};

}  // namespace castle::testing
