// Leaving a level by the back key's OK, whatever the level shows at that
// moment: nothing of it stays on the stage, nothing of it runs on, the
// level selection looks as it did before the level was entered, and what
// the player had open takes no tap once the level is entered again. And a
// level entered and left two hundred times holds no more than after the
// first time.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "support/level_controller_shared_library.h"
#include "shell/level_shared_library.h"
#include "support/scenario_shared_library.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/level20_fixture.h"

namespace castle::testing {
namespace leave_level_test {

constexpr int kTrapRoom = 4;  // on the first waves' way in both levels
constexpr int kWrath = 1;

// What the stage shows and what is still to run.
struct Stage {
    std::string tree;
    size_t timers = 0, tweens = 0;
};

Stage stage_now() { return {plat::describe_tree(plat::stage()).dump(), plat::timer_count(), plat::tween_count()}; }

// The objects by kind and image or text, for a message that names what
// was left behind.
std::map<std::string, int> census() {
    std::map<std::string, int> out;
    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
        std::string k = plat::kind_name(o.kind);
        if (!o.image.empty()) k += " " + o.image;
        if (!o.text().empty()) k += " \"" + o.text() + "\"";
        ++out[k];
    });
    return out;
}

std::string difference(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::string out;
    std::map<std::string, int> all = before;
    for (const auto& [k, n] : after) all[k] += 0;
    for (const auto& [k, n] : all) {
        const int a = after.count(k) ? after.at(k) : 0, b = before.count(k) ? before.at(k) : 0;
        if (a != b) out += "\n  " + std::to_string(a - b) + " x " + k;
    }
    return out;
}

template <class Fixture>
class LeaveLevel : public Fixture {
public:
    // The player's build moves, for the cases' set-ups.
    void build_trap(int kind, int room) { this->build(kind, room); }
    void summon_monster(int kind, int room) { this->summon(kind, room); }

protected:
    using Fixture::run_ms;
    using Fixture::run_until;
    using Fixture::tap;
    using Fixture::leave_by_back_key;

    struct Case {
        std::string name;
        int wave = 1;                               // 0: left in the build phase
        std::function<void(LeaveLevel&)> build;     // in the build phase
        std::function<bool(LeaveLevel&)> showing;   // asked each frame of the wave (or build phase); may play
        std::function<Ref()> opened = {};           // what the player opened, if anything
        std::array<int, 3> amulets = {17, 18, 19};  // the destruction, prosperity and madness amulets' rooms
    };

    // The level selection as it stands once faded in.
    void open_selection() {
        plat::goto_scene("level_select");
        run_ms(1000);
    }
    // The level's button on the level selection, tapped.
    void tap_level(int level) {
        Ref face;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (o.kind == plat::Kind::Rect && o.num == level) face = o.ref();
        });
        tap(face);
        ASSERT_EQ(plat::current_scene(), level_scene_name(level));
    }

    // The wave started from the build phase, then played until the case's
    // moment has come.
    void play_to(int level, const Case& c) {
        tap_level(level);
        plat::step_frame();
        this->place_amulets(c.amulets[0], c.amulets[1], c.amulets[2]);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
        if (c.build) c.build(*this);
        if (c.wave > 0) {
            gs().wave_number = c.wave - 1;
            tap(this->menu()->start_button);
            ASSERT_EQ(gs().game_state, Phase::LevelRunning);
        }
        ASSERT_TRUE(run_until([&] { return c.showing(*this); }, 600000)) << "the moment never came";
    }

    // The level entered again, settled; a tap where the opened object stood
    // lands on the new level's own objects, which take it as they would
    // have anyway: nothing of the old level answers it.
    void expect_tap_where_it_stood_does_nothing(int level, double x, double y) {
        tap_level(level);
        if (::testing::Test::HasFatalFailure()) return;
        run_until([] { return plat::tween_count() == 0; }, 5000);
        const std::string before = stage_now().tree;
        plat::inject_tap(x, y);
        plat::step_frame();
        EXPECT_EQ(plat::current_scene(), level_scene_name(level));
        EXPECT_EQ(stage_now().tree, before);
    }

    // The case played to its moment from the level selection, then the
    // level left by the back key.
    void expect_left_as_entered(int level, const Case& c) {
        open_selection();
        const Stage before = stage_now();
        const auto objects = census();
        play_to(level, c);
        if (::testing::Test::HasFatalFailure()) return;
        Ref opened = c.opened ? c.opened() : Ref();
        if (c.opened) {
            ASSERT_TRUE(opened) << "nothing open";
        }
        const plat::Bounds spot = opened ? opened->bounds() : plat::Bounds{};
        opened.reset();
        leave_by_back_key();
        run_ms(1000);  // the selection's fade-in
        const Stage after = stage_now();
        EXPECT_EQ(after.tree, before.tree) << "left on the stage:" << difference(objects, census());
        EXPECT_EQ(after.timers, 0u);
        EXPECT_EQ(after.tweens, 0u);
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(gs().enemy[i] || gs().enemy_text[i]) << "visitor " << i;
        // Time goes by and nothing of the level wakes up.
        run_ms(30000);
        EXPECT_EQ(stage_now().tree, after.tree);
        if (c.opened)
            expect_tap_where_it_stood_does_nothing(level, (spot.xMin + spot.xMax) / 2, (spot.yMin + spot.yMax) / 2);
    }

    // ---------------------------------------------------------------- the moments

    static bool trap_working(LeaveLevel&) { return bool(gs().trap_heart[kTrapRoom]); }
    static bool monster_fighting(LeaveLevel&) { return bool(gs().monster_battle_parallel[1]); }
    static bool speech_box_open(LeaveLevel&) { return bool(gs().enemy_textbox[1]); }
    static bool game_over_fading(LeaveLevel& t) {
        const Ref& picture = t.scenario()->game_over_screen->gameover_image;
        return picture && picture->alpha > 0.2 && picture->alpha < 0.8;
    }
    // While the visitors hit the trap, the magic panel opened and wrath
    // cast on the first one: true once its cost is rising off the counter.
    static bool wrath_cast(LeaveLevel&) {
        auto& s = gs();
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        if (!lib->player_magic().magic_window_open() || !s.enemy[1] || s.enemy[1]->sequence() != "attack") return false;
        if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0)
            tap(plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule)->magic_button());
        const double blood = s.magic_blood;
        if (!lib->player_magic().spell_button(kWrath)) return false;
        tap(lib->player_magic().spell_button(kWrath));
        plat::inject_tap(s.enemy[1]->x, s.enemy[1]->y - 24);
        plat::step_frame();
        return s.magic_blood < blood;
    }

    static std::shared_ptr<ScenarioSharedLibrary> visitors() {
        return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    }
    static std::shared_ptr<LevelSharedLibrary> level_library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
    static bool released() { return gs().blood_harvest_start && !gs().skip_button; }
    // Every visitor of the wave down: its result follows.
    static bool result_showing(LeaveLevel&) {
        auto& s = gs();
        if (s.game_state == Phase::LevelRunning && released())
            for (int i = 1; i <= 6; ++i)
                if (s.enemy[i]) s.enemy_currentHP[i] = 0.0;
        return bool(level_library()->result_button());
    }

    // What the player can open: a visitor's panel, the magic panel, a
    // result window in a wave; a built trap's dialog and an info panel in
    // the build phase; and the visitors' talk at an amulet.
    static std::vector<Case> opened_cases(int wave) {
        std::vector<Case> cases;
        cases.push_back({"a visitor's panel", wave, {},
                         [](LeaveLevel&) {
                             auto& s = gs();
                             if (!visitors()->stat_panel() && released() && s.enemy[1]) tap(s.enemy[1]);
                             return bool(visitors()->stat_panel());
                         },
                         [] { return visitors()->stat_panel(); }});
        cases.push_back({"the magic panel", wave, {},
                         [](LeaveLevel&) {
                             const Ref& panel = gs().ui_bar[2];
                             if (released() && panel && panel->alpha == 0) tap(level_library()->magic_button());
                             return panel && panel->alpha > 0;
                         },
                         [] { return gs().ui_bar[2]; }});
        cases.push_back({"a result window", wave, {}, result_showing, [] { return level_library()->result_button(); }});
        cases.push_back({"the level's last result window", 4, {}, result_showing,
                         [] { return level_library()->result_button(); }});
        // A trap asks before it goes once it has stood through a wave.
        cases.push_back({"a trap's dialog", wave, [](LeaveLevel& t) { t.build_trap(1, kTrapRoom); },
                         [](LeaveLevel& t) {
                             auto& s = gs();
                             if (s.confirmation_window) return true;
                             if (level_library()->result_button()) tap(level_library()->result_button());
                             else if (s.game_state == Phase::LevelRunning) result_showing(t);
                             else if (s.game_state == Phase::TrapAndSummonPlacement && s.trap[1].image)
                                 tap(s.trap[1].image);
                             return bool(s.confirmation_window);
                         },
                         [] { return gs().confirmation_window; }});
        cases.push_back({"an info panel", 0, {},
                         [](LeaveLevel& t) {
                             auto m = t.menu();
                             if (!m->trap_portrait_image()) {
                                 tap(m->build_button_closed_look());
                                 tap(m->trap_card(1, 1));
                                 tap(m->action_button(2));
                             }
                             return bool(m->trap_portrait_image());
                         },
                         [] {
                             return plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule)
                                 ->trap_portrait_image();
                         }});
        cases.push_back({"the talk at an amulet", wave, {},
                         [](LeaveLevel&) { return has_status(1, Status::Attrctd) && gs().enemy_textbox[1]; },
                         [] { return gs().enemy_textbox[1]; }, {kTrapRoom, 18, 19}});
        return cases;
    }

    // Every trap kind at work, every monster kind fighting, a speech box,
    // the player's spell, the game-over picture fading in, and what the
    // player opens.
    static std::vector<Case> common_cases() {
        std::vector<Case> cases;
        for (int k = 1; k <= 10; ++k)
            cases.push_back({"trap kind " + std::to_string(k) + " at work", 1,
                             [k](LeaveLevel& t) { t.build_trap(k, kTrapRoom); }, trap_working});
        for (int k = 1; k <= 6; ++k)
            cases.push_back({"monster kind " + std::to_string(k) + " fighting", 1,
                             [k](LeaveLevel& t) { t.summon_monster(k, kTrapRoom); }, monster_fighting});
        cases.push_back({"a speech box open", 1, {}, speech_box_open, [] { return gs().enemy_textbox[1]; }});
        cases.push_back({"the wrath's cost showing", 1, [](LeaveLevel& t) { t.build_trap(1, kTrapRoom); }, wrath_cast});
        cases.push_back({"the game-over picture fading in", 1, {}, game_over_fading});
        for (Case& c : opened_cases(1)) cases.push_back(std::move(c));
        return cases;
    }
};

// A level's cases as rows: each played from a fresh start and left.
template <class Self, class Fixture>
class LeaveLevelRows : public LeaveLevel<Fixture>, public ::testing::WithParamInterface<int> {
public:
    static auto rows() { return ::testing::Range(0, static_cast<int>(Self::cases().size())); }
    static std::string name(const ::testing::TestParamInfo<int>& info) {
        return row_name(info, case_name(Self::cases()[static_cast<size_t>(info.param)].name));
    }

protected:
    void expect_case_left_as_entered(int level) {
        this->expect_left_as_entered(level, Self::cases()[static_cast<size_t>(this->GetParam())]);
    }
};

class LeaveLevel1Cases : public LeaveLevelRows<LeaveLevel1Cases, Level1Test> {
public:
    static std::vector<Case> cases() {
        auto cases = common_cases();
        cases.push_back({"the skip's fade", 1, {}, [](LeaveLevel&) {
                             auto& s = gs();
                             if (s.skip_button && s.skip_button->alpha >= 1 && !s.screen_fader) tap(s.skip_button);
                             return s.screen_fader && s.screen_fader->alpha > 0.3;
                         }});
        return cases;
    }
};
TEST_P(LeaveLevel1Cases, TheBackKeyLeavesNothingOfTheLevelWhateverItShows) { expect_case_left_as_entered(1); }
INSTANTIATE_TEST_SUITE_P(Cases, LeaveLevel1Cases, LeaveLevel1Cases::rows(), LeaveLevel1Cases::name);

class LeaveLevel10Cases : public LeaveLevelRows<LeaveLevel10Cases, Level10Test> {
public:
    static std::vector<Case> cases() {
        auto cases = common_cases();
        cases.push_back({"a caster's spell effect", 1, {}, [](LeaveLevel&) { return bool(gs().enemy_skill_fx[1]); }});
        return cases;
    }
};
TEST_P(LeaveLevel10Cases, TheBackKeyLeavesNothingOfTheLevelWhateverItShows) { expect_case_left_as_entered(10); }
INSTANTIATE_TEST_SUITE_P(Cases, LeaveLevel10Cases, LeaveLevel10Cases::rows(), LeaveLevel10Cases::name);

// The split wave of three and two, and the detective alone.
class LeaveLevel11Cases : public LeaveLevelRows<LeaveLevel11Cases, Level11Test> {
public:
    static std::vector<Case> cases() {
        std::vector<Case> cases;
        for (int wave : {3, 4}) {
            const std::string w = "wave " + std::to_string(wave) + ": ";
            cases.push_back({w + "a death spike at work", wave, [](LeaveLevel& t) { t.build_trap(6, kTrapRoom); },
                             trap_working});
            cases.push_back({w + "the imp fighting", wave, [](LeaveLevel& t) { t.summon_monster(1, kTrapRoom); },
                             monster_fighting});
            cases.push_back({w + "a speech box open", wave, {}, speech_box_open});
            cases.push_back({w + "the game-over picture fading in", wave, {}, game_over_fading});
        }
        cases.push_back({"the wardens apart", 3, {}, [](LeaveLevel&) {
                             return gs().enemy_group_separated && gs().enemy_group_current_room[2] > 3;
                         }});
        return cases;
    }
};
TEST_P(LeaveLevel11Cases, TheBackKeyLeavesNothingOfTheLevelWhateverItShows) { expect_case_left_as_entered(11); }
INSTANTIATE_TEST_SUITE_P(Cases, LeaveLevel11Cases, LeaveLevel11Cases::rows(), LeaveLevel11Cases::name);

class LeaveLevel12Cases : public LeaveLevelRows<LeaveLevel12Cases, Level12Test> {
public:
    static std::vector<Case> cases() {
        auto cases = common_cases();
        cases.push_back({"the hunters apart", 3, {}, [](LeaveLevel&) {
                             return gs().enemy_group_separated && gs().enemy_group_current_room[2] > 3;
                         }});
        cases.push_back({"the hunters' reunion", 3, {}, [](LeaveLevel&) {
                             return !gs().enemy_group_separated && has_status(1, Status::Regrouped);
                         }});
        return cases;
    }
};
TEST_P(LeaveLevel12Cases, TheBackKeyLeavesNothingOfTheLevelWhateverItShows) { expect_case_left_as_entered(12); }
INSTANTIATE_TEST_SUITE_P(Cases, LeaveLevel12Cases, LeaveLevel12Cases::rows(), LeaveLevel12Cases::name);

// The king's first escort, as the player finds it in its second wave.
class LeaveLevel20Cases : public LeaveLevelRows<LeaveLevel20Cases, Level20Test> {
public:
    static std::vector<Case> cases() { return opened_cases(2); }
};
TEST_P(LeaveLevel20Cases, WhatThePlayerOpensTakesNoTapOnceTheLevelIsLeft) { expect_case_left_as_entered(20); }
INSTANTIATE_TEST_SUITE_P(Cases, LeaveLevel20Cases, LeaveLevel20Cases::rows(), LeaveLevel20Cases::name);

// ---------------------------------------------------------------- again and again

// A level entered from the level selection, a death spike built, the wave
// started and played until the spike works, then left by the back key: two
// hundred times. The second time on, everything is as after the first.
using LeaveLevel1 = LeaveLevel<Level1Test>;

TEST_F(LeaveLevel1, TwoHundredVisitsHoldNoMoreThanOne) {
    struct Held {
        size_t tree, live, timers, tweens, sounds;
        plat::EngineCounts engine;
        bool operator==(const Held&) const = default;
    };
    auto held = [] {
        plat::EngineCounts engine = plat::engine_counts();
        engine.modules = 0;  // the kill sheets' tables load on the first kill and stay: once, not each visit
        return Held{plat::tree_size(plat::stage()), plat::live_objects(), plat::timer_count(), plat::tween_count(),
                    plat::sound_log().size(), engine};
    };
    auto describe = [](const Held& h) {
        return ::testing::Message() << "tree " << h.tree << ", live objects " << h.live << ", timers " << h.timers
                                    << ", tweens " << h.tweens << ", sounds " << h.sounds << ", engine lists "
                                    << h.engine.tweens << "/" << h.engine.timers << "/" << h.engine.sprites << "/"
                                    << h.engine.emitters << "/" << h.engine.frame_listeners << "/"
                                    << h.engine.key_listeners << "/" << h.engine.alerts << "/" << h.engine.scenes;
    };
    const Case visit{"a visit", 1, [](LeaveLevel& t) { t.build_trap(6, kTrapRoom); }, [](LeaveLevel&) {
                         auto& s = gs();
                         if (s.skip_button && s.skip_button->alpha >= 1 && !s.screen_fader) tap(s.skip_button);
                         return bool(s.trap_heart[kTrapRoom]);
                     }};
    open_selection();
    Held first{};
    for (int k = 1; k <= 200; ++k) {
        SCOPED_TRACE(::testing::Message() << "visit " << k);
        play_to(1, visit);
        if (HasFatalFailure()) return;
        run_ms(1500 + 100 * (k % 7));  // a little more of the wave, not always the same
        leave_by_back_key();
        run_ms(1000);
        plat::take_sound_log();  // as the runner's `sounds` does
        const Held now = held();
        if (k == 1) first = now;
        else if (!(now == first)) {
            ADD_FAILURE() << "after the first visit: " << describe(first) << "\nnow: " << describe(now);
            return;
        }
    }
    EXPECT_EQ(first.timers, 0u);
    EXPECT_EQ(first.tweens, 0u);
    EXPECT_EQ(first.sounds, 0u);
}

}  // namespace
}  // namespace castle::testing
