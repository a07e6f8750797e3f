// Level 10's wave controllers, one frame per call: the two-visitor form for
// waves 1 (two casters) and 2, the four-visitor form for wave 3 and the
// one-visitor form for wave 4. Loaded as module "level_10_controller".
#pragma once

#include <array>
#include <memory>

#include "levels/common/single_group_controller.h"

namespace castle {

class EnemyMovement;
class Level10Scenario;
class TextboxCreator;
class TrapCreationAndCollision;
class LevelControllerSharedLibrary;
class ScenarioSharedLibrary;
class MonsterEnemyActionCollision;

class Level10Controller {
public:
    static constexpr const char* kModule = "level_10_controller";
    Level10Controller();

    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
    void memory_cleanup();

    // Each wave's configuration of the controller.
    static WaveConfig wave_config(int wave);
    WaveConfig& config(int wave) { return configs_[static_cast<size_t>(wave)]; }
    const SingleGroupController& engine() const { return engine_; }
    SingleGroupController& engine() { return engine_; }

private:
    SingleGroupController engine_;
    std::shared_ptr<EnemyMovement> enemy_movement_;
    std::shared_ptr<MonsterEnemyActionCollision> monster_enemy_action_collision_;
    std::shared_ptr<Level10Scenario> level_10_scenario_;
    std::shared_ptr<TextboxCreator> textbox_creator_;
    std::shared_ptr<TrapCreationAndCollision> trap_creation_and_collision_;
    std::shared_ptr<LevelControllerSharedLibrary> level_controller_shared_library_;
    std::shared_ptr<ScenarioSharedLibrary> scenario_shared_library_;
    std::array<WaveConfig, 5> configs_;
};

}  // namespace castle
