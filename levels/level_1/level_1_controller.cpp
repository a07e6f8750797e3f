#include "levels/level_1/level_1_controller.h"

#include "levels/level_1/level_1_lines.h"
#include "levels/level_1/level_1_scenario.h"
#include "movement/enemy_movement.h"
#include "support/level_controller_shared_library.h"
#include "support/scenario_shared_library.h"
#include "support/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "support/visitor_rules.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_1_lines;

template <size_t N>
std::array<std::string, 6> words(const std::array<const char*, N>& w) {
    std::array<std::string, 6> out{};
    for (size_t i = 0; i < N; ++i) out[i] = w[i];
    return out;
}

}  // namespace

WaveConfig Level1Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level1Scenario::kModule;
    if (wave == 1) {
        s.n = 2;
        s.last_words = words(lines::kW1LastWords);
        s.skip = {SkipPlace{W / 2, -1}, SkipPlace{W / 2.2, -1}};
        s.scan_limit = 20;
        s.latch_clears = true;
    } else {
        s.n = 3;
        s.last_words = words(wave == 2 ? lines::kW2LastWords : wave == 3 ? lines::kW3LastWords : lines::kW4LastWords);
        s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}};
        s.scan_limit = 15;
        s.latch_clears = false;
    }
    return s;
}

Level1Controller::Level1Controller()
    : enemy_movement_(plat::load_module<EnemyMovement>("enemy_movement")),
      level_1_scenario_(plat::load_module<Level1Scenario>(Level1Scenario::kModule)),
      textbox_creator_(plat::load_module<TextboxCreator>(TextboxCreator::kModule)),
      trap_creation_and_collision_(plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)),
      level_controller_shared_library_(
          plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)),
      scenario_shared_library_(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)) {
    for (int k = 1; k <= 4; ++k) {
        configs_[static_cast<size_t>(k)] = wave_config(k);
        configs_[static_cast<size_t>(k)].handlers = level_1_scenario_->handlers(k);
    }
}

void Level1Controller::wave_1() { engine_.frame(configs_[1]); }
void Level1Controller::wave_2() { engine_.frame(configs_[2]); }
void Level1Controller::wave_3() { engine_.frame(configs_[3]); }
void Level1Controller::wave_4() { engine_.frame(configs_[4]); }

void Level1Controller::memory_cleanup() {
    engine_.memory_cleanup();
    enemy_movement_.reset();
    plat::discard_module("enemy_movement");
    level_1_scenario_.reset();
    plat::discard_module(Level1Scenario::kModule);
    textbox_creator_.reset();
    plat::discard_module(TextboxCreator::kModule);
    if (plat::module_loaded(LevelControllerSharedLibrary::kModule)) {
        level_controller_shared_library_->memory_cleanup();
        level_controller_shared_library_.reset();
        plat::discard_module(LevelControllerSharedLibrary::kModule);
    }
    if (plat::module_loaded(TrapCreationAndCollision::kModule)) {
        trap_creation_and_collision_->memory_cleanup();
        trap_creation_and_collision_.reset();
        plat::discard_module(TrapCreationAndCollision::kModule);
    }
    plat::discard_module("monster_enemy_action_collision");
    scenario_shared_library_.reset();
    plat::discard_module(ScenarioSharedLibrary::kModule);
}

}  // namespace castle
