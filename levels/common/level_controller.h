// What every level's controller module is: the one-group and the
// two-group engines, the shared modules it holds while the level runs, the level's waves as its
// table declares them (level_waves, bound to the loaded scenario), and the
// one clean-up order. Level N's is `LevelController<N, LevelNScenario>`,
// whatever forms its waves take, module "level_N_controller".
#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "levels/common/level_waves.h"
#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "movement/enemy_movement.h"
#include "platform/platform.h"
#include "support/level_controller_shared_library.h"
#include "combat/monster_enemy_action_collision.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"

namespace castle {

template <int Level, LevelScenarioModule ScenarioModule>
class LevelController {
public:
    using Scenario = ScenarioModule;
    static constexpr int kLevel = Level;
    static constexpr const char* kModule = LevelControllerModule<Level>::name.data();

    LevelController()
        : enemy_movement_(plat::load_module<EnemyMovement>(EnemyMovement::kModule)),
          monster_enemy_action_collision_(
              plat::load_module<MonsterEnemyActionCollision>(MonsterEnemyActionCollision::kModule)),
          scenario_(plat::load_module<Scenario>(Scenario::kModule)),
          textbox_creator_(plat::load_module<TextboxCreator>(TextboxCreator::kModule)),
          trap_creation_and_collision_(
              plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)),
          level_controller_shared_library_(
              plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)),
          scenario_shared_library_(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)),
          waves_(level_waves(*scenario_)) {
        for (Wave<Scenario>& w : waves_) {
            if (WaveConfig* c = w.one_group()) only_while_loaded(c->handlers.monster_battle);
            if (SplitWaveConfig* c = w.split())
                for (WaveHandlers& h : c->handlers.by_side) only_while_loaded(h.monster_battle);
        }
    }

    // One frame of wave 1..4.
    void frame(int wave) {
        news_of(wave);
        if (const SplitWaveConfig* c = this->wave(wave).split()) split_.frame(*c, engine_.magic_attack_latch);
        else engine_.frame(config(wave));
    }

    // News of the wave now played as a frame's call would give it, told
    // from outside the frame (a test's seam): answered where that call's is.
    void tell(News k, int g) {
        const int w = std::clamp(gs().wave_number, 1, 4);
        news_of(w);
        if (is_split(w)) split_.tell(k, g);
        else engine_.tell(k, g);
    }
    // News told and not answered yet.
    bool waiting(News k, int g) const { return engine_.waiting(k, g) || split_.waiting(k, g); }
    // No news waits any longer (a test's seam).
    void drop_news() {
        engine_.drop_news();
        split_.drop_news();
    }

    void memory_cleanup() {
        split_.memory_cleanup();
        engine_.memory_cleanup();
        enemy_movement_.reset();
        plat::discard_module(EnemyMovement::kModule);
        scenario_.reset();
        plat::discard_module(Scenario::kModule);
        textbox_creator_.reset();
        plat::discard_module(TextboxCreator::kModule);
        // A second clean-up finds the libraries already let go.
        if (level_controller_shared_library_) {
            level_controller_shared_library_->memory_cleanup();
            level_controller_shared_library_.reset();
            plat::discard_module(LevelControllerSharedLibrary::kModule);
        }
        if (trap_creation_and_collision_) {
            trap_creation_and_collision_->memory_cleanup();
            trap_creation_and_collision_.reset();
            plat::discard_module(TrapCreationAndCollision::kModule);
        }
        monster_enemy_action_collision_.reset();
        plat::discard_module(MonsterEnemyActionCollision::kModule);
        scenario_shared_library_.reset();
        plat::discard_module(ScenarioSharedLibrary::kModule);
    }

    // Wave 1..4 as declared, its configuration in use (its handlers can be
    // replaced).
    Wave<Scenario>& wave(int wave) { return waves_[static_cast<size_t>(wave - 1)]; }
    WaveConfig& config(int wave) { return *this->wave(wave).one_group(); }
    bool is_split(int wave) const { return waves_[static_cast<size_t>(wave - 1)].split() != nullptr; }
    SplitWaveConfig& split_wave(int wave) { return *this->wave(wave).split(); }

    const SingleGroupController& engine() const { return engine_; }
    SingleGroupController& engine() { return engine_; }
    const TwoGroupController& split_engine() const { return split_; }
    // One latch for the level, shared by its one-group and split waves.
    bool magic_attack_latch() const { return engine_.magic_attack_latch; }

private:
    // The fight's start reached after the level is left finds nothing to
    // answer it.
    static void only_while_loaded(std::function<void()>& battle) {
        if (!battle) return;
        battle = [start = std::move(battle)] {
            if (plat::module_loaded(Scenario::kModule)) start();
        };
    }

    // The engines' news belong to one wave: another wave hears none of it.
    void news_of(int wave) {
        if (wave == news_wave_) return;
        news_wave_ = wave;
        drop_news();
    }

    SingleGroupController engine_;
    TwoGroupController split_;
    int news_wave_ = 0;
    std::shared_ptr<EnemyMovement> enemy_movement_;
    std::shared_ptr<MonsterEnemyActionCollision> monster_enemy_action_collision_;
    std::shared_ptr<Scenario> scenario_;
    std::shared_ptr<TextboxCreator> textbox_creator_;
    std::shared_ptr<TrapCreationAndCollision> trap_creation_and_collision_;
    std::shared_ptr<LevelControllerSharedLibrary> level_controller_shared_library_;
    std::shared_ptr<ScenarioSharedLibrary> scenario_shared_library_;
    WaveTable<Scenario> waves_;
};

}  // namespace castle
