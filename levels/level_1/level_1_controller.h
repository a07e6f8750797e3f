// Level 1's wave controllers, one frame per call: the two-visitor form for
// wave 1 and the three-visitor form for waves 2 to 4. Loaded as module
// "level_1_controller".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"

namespace castle {

class EnemyMovement;
class Level1Scenario;
class TextboxCreator;
class TrapCreationAndCollision;
class LevelControllerSharedLibrary;
class ScenarioSharedLibrary;

class Level1Controller {
public:
    static constexpr const char* kModule = "level_1_controller";
    Level1Controller();

    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();
    void memory_cleanup();

    // Each wave's configuration of the controller.
    static WaveConfig wave_config(int wave);
    // The configuration in use for a wave (its handlers can be replaced).
    WaveConfig& config(int wave) { return configs_[static_cast<size_t>(wave)]; }
    const SingleGroupController& engine() const { return engine_; }
    SingleGroupController& engine() { return engine_; }

private:
    SingleGroupController engine_;
    std::shared_ptr<EnemyMovement> enemy_movement_;
    std::shared_ptr<Level1Scenario> level_1_scenario_;
    std::shared_ptr<TextboxCreator> textbox_creator_;
    std::shared_ptr<TrapCreationAndCollision> trap_creation_and_collision_;
    std::shared_ptr<LevelControllerSharedLibrary> level_controller_shared_library_;
    std::shared_ptr<ScenarioSharedLibrary> scenario_shared_library_;
    std::array<WaveConfig, 5> configs_;
};

}  // namespace castle
