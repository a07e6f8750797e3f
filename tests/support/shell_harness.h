// A level scene under test: fake wave code for its level, the calls the
// shell makes recorded in order, and a few moves of the player.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"
#include "shell/level_data.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"
#include "rules/call_probe.h"
#include "tests/support/call_query.h"

namespace castle::testing {

// What the fake wave code of the level under test does.
struct FakeWaveScript {
    int dynamic_amount = 2;        // level 20's last wave
    bool end_wave = false;         // the controller's next call ends the wave
    bool game_over = false;        // the controller's next call loses the level
    std::vector<std::string>* log = nullptr;
    int controller_calls = 0;
};

// level_N_scenario: each set-up makes its row's visitors (the front list
// included), newest first, so that a bring-to-front shows in the order.
struct FakeScenario {
    int level = 0;
    FakeWaveScript* script = nullptr;
    void wave(int k) {
        auto& s = gs();
        const WaveRow& row = find_level_config(level)->waves[k - 1];
        int n = row.n;
        if (n == kDynamicCount) n = s.dynamic_enemy_amount = script->dynamic_amount;
        s.scenario = wave_scenario(k);
        s.enemy_number = n;
        for (int i = std::min(6, std::max(n, row.front_to)); i >= 1; --i) {
            s.enemy[i] = plat::new_image(s.screenGroup, "assets/graphics/gameplay/enemy.png", 56, 56);
            s.enemy[i]->num = i;
            s.enemy_gold[i] = 0.1 * s.base_gold;
            s.enemy_blood[i] = 5;
            s.enemy_healthpointmax[i] = 100;
        }
    }
};

struct FakeController {
    FakeWaveScript* script = nullptr;
    void wave(int) {
        auto& s = gs();
        ++script->controller_calls;
        if (script->game_over) {
            script->game_over = false;
            s.game_state = Phase::GameOver;
        } else if (script->end_wave) {
            script->end_wave = false;
            for (int i = 1; i <= 6; ++i) {
                if (s.enemy[i]) s.enemy_status[i] = Status::Dead;
                plat::remove(s.enemy[i]);
            }
            s.enemy_number = 0;
            s.game_state = Phase::WaveResult;
        }
    }
};

inline std::string level_module(int level, const char* what) {
    return "level_" + std::to_string(level) + "_" + what;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::reset();
        reset_game_state();
        // From no level's code: a test before may have booted the game,
        // which registers every level's own.
        for (int l : level_numbers()) clear_level_code(l);
        plat::preload_sound("sfx2", "sfx2.ogg");
        plat::preload_sound("sfx3", "sfx3.ogg");
        script.log = &calls;
        set_call_probe([this](const std::string& c) { calls.push_back(c); });
        register_level_select_scene();
        register_level_scenes();
    }
    void TearDown() override {
        set_call_probe({});
        for (int l : level_numbers()) clear_level_code(l);
        // A test's own loaders may hold its locals: the game's come back.
        shared_module_loaders() = default_shared_module_loaders();
        plat::reset();
        reset_game_state();
    }

    // Gives the level fake code for waves 1..waves_ready.
    void give_wave_code(int level, int waves_ready = 4) {
        set_level_code(level, waves_ready, [this, level] {
            auto sc = plat::load_module<FakeScenario>(level_module(level, "scenario"));
            auto ct = plat::load_module<FakeController>(level_module(level, "controller"));
            sc->level = level;
            sc->script = &script;
            ct->script = &script;
            LevelCode code;
            for (int k = 1; k <= 4; ++k) {
                code.wave_setup[k] = [sc, k] { sc->wave(k); };
                code.wave_controller[k] = [ct, k] { ct->wave(k); };
            }
            code.remove_gameover_screen = [this] { calls.push_back("scenario.remove_gameover_screen"); };
            code.controller_memory_cleanup = [this, level] {
                calls.push_back("controller.memory_cleanup");
                plat::discard_module(level_module(level, "scenario"));
            };
            code.scenario_memory_cleanup = [this] { calls.push_back("scenario.memory_cleanup"); };
            return code;
        });
    }

    // Enters a level with wave code, as the level selection does.
    LevelScene& enter(int level) {
        if (!level_code_loader(level)) give_wave_code(level);
        enter_level(level);
        return scene(level);
    }
    LevelScene& scene(int level) {
        auto* s = dynamic_cast<LevelScene*>(plat::find_scene(level_scene_name(level)));
        if (!s) throw std::logic_error("level scene not loaded");
        return *s;
    }

    // The start button: the next wave runs from the next frame.
    void press_start(int wave) {
        gs().enemy_status.fill({});
        gs().wave_number = wave;
        gs().game_state = Phase::LevelRunning;
    }
    // A monster standing in room 7.
    void place_monster() {
        gs().monster.sprite = plat::new_image(gs().screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        gs().monster.kind = MonsterKind::Imp;
        gs().room_container_monster = 7;
    }

    // Calls since the mark, and those of one kind.
    std::vector<std::string> calls_since(size_t mark) const {
        return {calls.begin() + static_cast<long>(std::min(mark, calls.size())), calls.end()};
    }
    std::vector<std::string> calls_named(const CallQuery& q, size_t mark = 0) const {
        std::vector<std::string> out;
        for (const auto& c : calls_since(mark))
            if (q(c)) out.push_back(c);
        return out;
    }
    std::vector<std::string> without_frame_bookkeeping(std::vector<std::string> v) const {
        std::erase_if(v, [](const std::string& c) {
            return is_call(c, CallName::DynamicTimeSystem) || is_call(c, CallName::GameStateChecker);
        });
        return v;
    }

    std::vector<std::string> calls;
    FakeWaveScript script;
};

}  // namespace castle::testing
