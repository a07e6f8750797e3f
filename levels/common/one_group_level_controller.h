// What every level's controller module is: one controller engine, the
// shared modules it holds while the level runs, a configuration per wave
// with the scenario's handlers, and the one clean-up order. Level N's is
// `OneGroupLevelController<N, LevelNScenario>`, module "level_N_controller",
// its waves configured by LevelWaves<N>.
#pragma once

#include <array>
#include <memory>

#include "levels/common/level_waves.h"
#include "levels/common/single_group_controller.h"
#include "movement/enemy_movement.h"
#include "platform/platform.h"
#include "support/level_controller_shared_library.h"
#include "combat/monster_enemy_action_collision.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"

namespace castle {

// Loads a level's modules on construction, fills configs_ with a configuration per wave, and lets
// each wave call pass its own entry to the one engine, which runs a single frame per call. State
// that must last from frame to frame stays in the engine; the configurations are only read there.
// Wave calls belong between construction and memory_cleanup, which gives up the modules that the
// frames work with.
template <int Level, class ScenarioModule>
class OneGroupLevelController {
public:
    using Scenario = ScenarioModule;
    static constexpr int kLevel = Level;
    static constexpr const char* kModule = LevelControllerModule<Level>::name.data();

    OneGroupLevelController()
        : enemy_movement_(plat::load_module<EnemyMovement>(EnemyMovement::kModule)),
          monster_enemy_action_collision_(
              plat::load_module<MonsterEnemyActionCollision>(MonsterEnemyActionCollision::kModule)),
          scenario_(plat::load_module<Scenario>(Scenario::kModule)),
          textbox_creator_(plat::load_module<TextboxCreator>(TextboxCreator::kModule)),
          trap_creation_and_collision_(
              plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)),
          level_controller_shared_library_(
              plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)),
          scenario_shared_library_(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)) {
        // Runs after the initialiser list, so scenario_ is already loaded when its handlers are
        // asked for.
        for (int k = 1; k <= 4; ++k) {
            configs_[static_cast<size_t>(k)] = wave_config(k);
            // Has to follow the assignment above, which replaces the whole WaveConfig and would
            // wipe handlers set earlier.
            configs_[static_cast<size_t>(k)].handlers = scenario_->handlers(k);
        }
    }

    // Needs no controller: gives the wave's configuration as LevelWaves has it, before the
    // constructor puts the scenario's handlers in.
    static WaveConfig wave_config(int wave) { return LevelWaves<Level>::wave_config(wave); }

    void wave_1() { engine_.frame(configs_[1]); }
    void wave_2() { engine_.frame(configs_[2]); }
    void wave_3() { engine_.frame(configs_[3]); }
    void wave_4() { engine_.frame(configs_[4]); }

    // Each pointer is reset before its module is discarded, so this controller holds no share in a
    // module at the moment it is unloaded.
    void memory_cleanup() {
        engine_.memory_cleanup();
        enemy_movement_.reset();
        plat::discard_module(EnemyMovement::kModule);
        scenario_.reset();
        plat::discard_module(Scenario::kModule);
        textbox_creator_.reset();
        plat::discard_module(TextboxCreator::kModule);
        // A second clean-up finds the libraries already let go.
        if (level_controller_shared_library_) {
            // The library's own clean-up needs the pointer, so it comes before the reset.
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

    // The configuration in use for a wave (its handlers can be replaced).
    WaveConfig& config(int wave) { return configs_[static_cast<size_t>(wave)]; }
    const SingleGroupController& engine() const { return engine_; }
    SingleGroupController& engine() { return engine_; }

private:
    // One engine serves all four waves, so the pending news and the game-over flag it keeps carry
    // over from one wave call to the next.
    SingleGroupController engine_;
    // The pointers from here on mostly just hold their modules: the frame code fetches the same
    // ones by name through load_module.
    std::shared_ptr<EnemyMovement> enemy_movement_;
    std::shared_ptr<MonsterEnemyActionCollision> monster_enemy_action_collision_;
    std::shared_ptr<Scenario> scenario_;
    std::shared_ptr<TextboxCreator> textbox_creator_;
    std::shared_ptr<TrapCreationAndCollision> trap_creation_and_collision_;
    std::shared_ptr<LevelControllerSharedLibrary> level_controller_shared_library_;
    std::shared_ptr<ScenarioSharedLibrary> scenario_shared_library_;
    // Indexed by the wave number itself, 1 to 4; entry 0 stays default, so wave 4 needs a fifth
    // element.
    std::array<WaveConfig, 5> configs_;
};

}  // namespace castle
