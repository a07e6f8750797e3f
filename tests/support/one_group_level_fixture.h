// A one-group level under test, with the moves its handler tests make: the
// group held and put in a room, traps built by hand, the handlers' calls
// recorded with their times, the level entered with its amulets placed.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "support/level_controller_shared_library.h"
#include "rules/visitor_rules.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {

template <class Scenario, class Controller>
class OneGroupLevelTest : public LevelTest<Scenario, Controller> {
protected:
    using Base = LevelTest<Scenario, Controller>;
    using Base::H;
    using Base::W;
    OneGroupLevelTest(int level, uint64_t seed, void (*register_level)(), double run_limit_ms)
        : Base(level, seed, register_level, run_limit_ms), level_(level) {}

    // Holds the group where it stands: no step walk runs, none starts.
    static void hold_group(int n) {
        std::vector<int> who;
        for (int i = 1; i <= n; ++i) who.push_back(i);
        Base::hold(who, 1);
    }

    // ---------------------------------------------------------------- the player's moves

    // The level entered and its three amulets placed in these rooms; the
    // build phase open.
    void enter_and_place_amulets(int destruction, int prosperity, int madness) {
        enter_level(level_);
        plat::step_frames(3);
        this->place_amulets(destruction, prosperity, madness);
        plat::step_frames(3);
    }

    // The start button, as the build phase shows it.
    void start() {
        Base::tap(this->menu()->start_button);
        ASSERT_EQ(gs().game_state, Phase::LevelRunning);
    }

    // Wrath on the living visitor of 1..n with the least health, cast from
    // the open magic panel; `step` runs each of its frames. What it cost.
    double cast_wrath(int n, const std::function<void()>& step = [] { plat::step_frame(); }) {
        auto& s = gs();
        int weakest = 0;
        for (int i : living(n))
            if (!weakest || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[weakest].value_or(0)) weakest = i;
        const Ref& button = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)
                                ->player_magic().spell_button(1);
        if (!weakest || !button || s.magic_blood < s.magic_blood_cost[1]) return 0;
        const double before = s.magic_blood;
        const plat::Bounds b = button->bounds();
        plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        step();
        const Ref& v = s.enemy[weakest];
        if (!v) return 0;
        plat::inject_tap(v->x, v->y - 24);
        step();
        return std::max(0.0, before - s.magic_blood);
    }
    // The wave's result window: its Continue opens the build phase.
    static void next_wave() {
        plat::inject_tap(W / 2, H / 2 + 140);
        plat::step_frames(3);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }

    // The intro is over and the group may walk.
    static bool released() {
        const auto& s = gs();
        return s.enemy_group_current_room[1] != 0 && s.blood_harvest_start && !s.skip_button;
    }
    static std::string said(int i) {
        const Ref& t = gs().enemy_text[i];
        return t ? t->text() : std::string();
    }

private:
    int level_;
};

}  // namespace castle::testing
