// A level under test: the real level scene with the level's scenario and
// controller, entered as the level selection enters it, and the player's
// moves by taps on the screen.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/progress.h"
#include "platform/platform.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"
#include "rules/call_probe.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/call_query.h"
#include "rules/castle_layout.h"
#include "rules/castle_screen.h"
#include "levels/common/script.h"
#include "support/level_controller_shared_library.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle::testing {

template <class Scenario, class Controller>
class LevelTest : public ::testing::Test {
protected:
    static constexpr double W = layout::W;
    static constexpr double H = layout::H;

    // `register_level` hooks the level's code up; `run_limit_ms` is how long
    // run_until waits by default.
    LevelTest(int level, uint64_t seed, void (*register_level)(), double run_limit_ms)
        : level_(level), seed_(seed), register_level_(register_level), run_limit_ms_(run_limit_ms) {}

    void SetUp() override {
        plat::reset();
        reset_game_state();
        plat::seed_random(seed_);
        for (const auto& [key, file] : gs().sfx) plat::preload_sound(key, file);
        register_level_select_scene();
        register_level_scenes();
        register_level_();
    }
    void TearDown() override {
        set_call_probe({});
        for (int l : level_numbers()) clear_level_code(l);
        shared_module_loaders() = default_shared_module_loaders();
        plat::reset();
        reset_game_state();
    }

    // The player as they reach the level: its own progress, as the game
    // enters it from the level selection.
    void own_progress() { load_progress_file(plat::resource_path(level_progress_file(level_)), gs()); }

    // The level entered, its amulet phase passed over.
    void enter() {
        enter_level(level_);
        plat::step_frame();
        gs().game_state = Phase::TrapAndSummonPlacement;
        plat::step_frame();
    }
    std::shared_ptr<BuildMenuCreator> menu() { return plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule); }
    std::shared_ptr<Controller> controller() { return plat::load_module<Controller>(Controller::kModule); }
    std::shared_ptr<Scenario> scenario() { return plat::load_module<Scenario>(Scenario::kModule); }

    // The start button pressed: the next wave starts in the next frame.
    void press_start() {
        menu()->create_start_game_button();
        tap(menu()->start_button);
        ASSERT_EQ(gs().game_state, Phase::LevelRunning);
    }
    // Starts wave k straight away (the waves before it are not played).
    void start_wave(int k) {
        gs().wave_number = k - 1;
        press_start();
    }
    // The skip button tapped once it takes taps (1300 ms after the start).
    void tap_skip() {
        ASSERT_TRUE(gs().skip_button) << "no skip button";
        tap(gs().skip_button);
    }
    // The back key, then the alert's OK (button 1): the level selection.
    void leave_by_back_key() {
        plat::inject_key("down", "back");
        plat::inject_key("up", "back");
        plat::step_frame();
        ASSERT_TRUE(plat::open_alert());
        plat::click_alert(1);
        plat::step_frame();
        ASSERT_EQ(plat::current_scene(), "level_select");
    }
    // A game over's picture, once it has faded in, tapped as the player
    // taps it: the level selection, and no picture left behind.
    void tap_through_game_over() {
        const auto screen = scenario()->game_over_screen;
        ASSERT_TRUE(run_until([&] { return bool(screen->gameover_image); }, 10000));
        const Ref picture = screen->gameover_image;
        ASSERT_TRUE(run_until([&] { return picture->alpha >= 1; }, 4000));
        plat::step_frame();
        plat::inject_tap(W / 2, H / 2);
        plat::step_frames(2);
        EXPECT_EQ(plat::current_scene(), "level_select");
        EXPECT_FALSE(screen->gameover_image);
        EXPECT_FALSE(screen->gameover_room_sprite);
    }
    void run_ms(double ms) { plat::run_for_ms(ms); }
    // Steps until the condition holds; false after the limit.
    template <class F>
    bool run_until(F done, double limit_ms = -1) {
        const double end = plat::now_ms() + (limit_ms < 0 ? run_limit_ms_ : limit_ms);
        while (!done()) {
            if (plat::now_ms() > end) return false;
            plat::step_frame();
        }
        return true;
    }
    // The running wave left alone (but for `each` after every frame) until
    // it ends, in its result or a game over; false if it still runs after
    // `limit_ms`.
    static bool wave_ends_within(double limit_ms, const std::function<void()>& each = {}) {
        const auto& s = gs();
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning) {
            if (plat::now_ms() > end) return false;
            plat::step_frame();
            if (each) each();
        }
        return s.game_state == Phase::WaveResult || s.game_state == Phase::GameOver;
    }
    // Where a wave that does not end stands, for the failure message.
    static std::string wave_stand() {
        const auto& s = gs();
        std::string out = to_string(s.game_state) + ", group in room " + std::to_string(s.enemy_group_current_room[1]);
        for (int i = 1; i <= s.enemy_number; ++i)
            out += ", visitor " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " " +
                   (s.enemy[i] ? s.enemy[i]->sequence() : std::string("gone"));
        return out;
    }
    // Nothing of an intro comes after its hand-over, the groups held: for
    // `seconds`, no line over visitors 1 to n and no group handed over again.
    static void expect_no_intro_after(int seconds, int n) {
        const auto& s = gs();
        for (int f = 0; f < 30 * seconds; ++f) {
            plat::step_frame();
            for (int i = 1; i <= n; ++i) ASSERT_FALSE(s.enemy_text[i]) << "a line after the hand-over, visitor " << i;
            ASSERT_FALSE(s.enemy_action_parallel[1] || s.enemy_action_parallel[2]) << "handed over twice";
        }
    }
    // Wave k started and its intro skipped: the group stands in room 3 and
    // takes its first step in the next frame.
    void release_by_skip(int wave) {
        enter();
        start_wave(wave);
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    }

    static void kill(const std::vector<int>& who) {
        for (int i : who) gs().enemy_currentHP[i] = 0.0;
    }
    // By the kind's word, as the room keeps it.
    static void build_trap(int slot, int room, const std::string& name) {
        auto& s = gs();
        Trap& t = s.trap[slot];
        t.image = plat::new_image(s.screenGroup, "assets/graphics/gameplay/trap_object_spritesheet.png", 69, 84);
        t.image->x = (layout::room_left(room) + layout::room_right(room)) / 2;
        t.image->y = layout::kFloorWalkY[layout::floor_of(room)];
        t.number = slot;
        t.room_number = room;
        t.trap_name = parse_word<TrapKind>(name);
        s.room_container[room] = t.trap_name;
    }
    // The calls the handlers make (doors, traps, attacks), with their time.
    struct Call {
        std::string name;
        double ms;
    };
    std::vector<Call> calls;
    void record_calls() {
        calls.clear();
        set_call_probe([this](const std::string& c) { calls.push_back({c, plat::now_ms()}); });
    }
    // The time of the nth call the query matches; -1 if none.
    double call_time(const CallQuery& q, int nth = 1) const {
        for (const Call& c : calls)
            if (q(c.name) && --nth == 0) return c.ms;
        return -1;
    }
    int call_count(const CallQuery& q) const {
        int n = 0;
        for (const Call& c : calls)
            if (q(c.name)) ++n;
        return n;
    }

    static std::string said(int i) {
        const Ref& t = gs().enemy_text[i];
        return t ? t->text() : std::string();
    }

    // Holds a group where it stands: no step walk runs, none starts.
    static void hold(const std::vector<int>& who, int group) {
        groups::stop(group);
        for (int i : who) script::halt_now(i);
    }
    // A group standing in `room` of its floor, every member where it was
    // told, none walking.
    static void put_in(int room, const std::vector<int>& who, int group) {
        auto& s = gs();
        hold(who, group);
        const double x = (layout::room_left(room) + layout::room_right(room)) / 2;
        for (int i : who) {
            if (!s.enemy[i]) continue;
            s.enemy[i]->x = x + 10 * i;
            s.enemy[i]->y = layout::kFloorWalkY[layout::floor_of(room)];
            s.enemy_room_pos[i] = room;
        }
        groups::place(group, room);
    }
    static void put_group_in(int room, int n) {
        std::vector<int> who;
        for (int i = 1; i <= n; ++i) who.push_back(i);
        put_in(room, who, 1);
    }
    // The group of n put in `room` with a trap of `kind` in the room's own
    // slot and an amulet beside it: whether, in the next frame, the wave's
    // `handlers` heard of the amulet and of the trap (by that slot and room).
    struct Scan {
        bool amulet = false, trap = false;
    };
    template <class Handlers>
    static Scan scan_room(Handlers& handlers, int room, int n, const std::string& kind) {
        Scan seen;
        const Handlers before = handlers;
        handlers.trap_triggered = [&seen, room](int slot, int at) {
            EXPECT_EQ(slot, room);
            EXPECT_EQ(at, room);
            seen.trap = true;
        };
        handlers.amulet = [&seen](double, double) { seen.amulet = true; };
        put_group_in(room, n);
        build_trap(room, room, kind);
        gs().room_container[room] = Amulet::Destruction;
        plat::step_frame();
        handlers.trap_triggered = before.trap_triggered;
        handlers.amulet = before.amulet;
        return seen;
    }
    static std::vector<int> living_of(int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i)
            if (gs().enemy[i] && !is_dead(i)) v.push_back(i);
        return v;
    }
    // The player's wrath on the living visitor with the least health.
    static void cast_wrath(int n) {
        auto& s = gs();
        int weakest = 0;
        for (int i : living_of(n))
            if (!weakest || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[weakest].value_or(0)) weakest = i;
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        const Ref& button = lib->player_magic().spell_button(1);
        if (!weakest || !button || s.magic_blood < s.magic_blood_cost[1]) return;
        tap(button);
        const Ref& v = s.enemy[weakest];
        if (!v) return;
        plat::inject_tap(v->x, v->y - 24);
        plat::step_frame();
    }

    // ---------------------------------------------------------------- the player's moves

    // A tap at the middle of the object, then one frame.
    static void tap(const Ref& obj) {
        ASSERT_TRUE(obj) << "tap on an object that is not there";
        const auto b = obj->bounds();
        plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        plat::step_frame();
    }
    // A tap on the room, above where its things stand.
    static void tap_room(int room) {
        plat::inject_tap(screen::stand_x(room), screen::floor_y(room) - 40);
        plat::step_frame();
    }
    // The three amulets placed in these rooms, then the next button.
    void place_amulets(int destruction, int prosperity, int madness) {
        auto m = menu();
        const std::array<int, 3> rooms = {destruction, prosperity, madness};
        const std::array<Arr<Ref, 3>*, 3> looks = {&m->amulet_destruction, &m->amulet_prosperity, &m->amulet_madness};
        for (size_t k = 0; k < 3; ++k) {
            tap((*looks[k])[2]);
            tap_room(rooms[k]);
        }
        tap(m->amulet_next_button);
    }
    // Builds trap kind k (1 gas room .. 10 blood harvest) in the room.
    void build(int k, int room) {
        auto m = menu();
        tap(m->build_button_closed_look());
        tap(m->trap_card(k, 1));
        tap(m->action_button(1));
        tap_room(room);
        tap(m->trap_next_button);
    }
    // Summons monster kind k (1 imp .. 6 headless) in the room.
    void summon(int k, int room) {
        auto m = menu();
        tap(m->summon_button_closed_look());
        tap(m->monster_card(k, 1));
        tap(m->action_button(1));
        tap_room(room);
        tap(m->summon_next_button);
    }

    // The level entered and its three amulets placed in these rooms; the
    // build phase open.
    void enter_and_place_amulets(int destruction, int prosperity, int madness) {
        enter_level(level_);
        plat::step_frames(3);
        place_amulets(destruction, prosperity, madness);
        plat::step_frames(3);
    }

    // The wave started, its intro skipped and the magic panel opened; then
    // one frame after another while the level runs (at most `limit_ms`),
    // `each` after every frame.
    template <class F>
    void play_skipped(double limit_ms, F each) {
        auto& s = gs();
        start();
        run_ms(1500);
        tap_skip();
        run_until([] { return !gs().screen_fader; });
        plat::inject_tap(W / 22, H / 1.1);  // the magic panel
        plat::step_frame();
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            each();
        }
    }

    // The start button, as the build phase shows it.
    void start() {
        tap(menu()->start_button);
        ASSERT_EQ(gs().game_state, Phase::LevelRunning);
    }

private:
    int level_;
    uint64_t seed_;
    void (*register_level_)();
    double run_limit_ms_;
};

}  // namespace castle::testing
