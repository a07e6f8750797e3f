#include "levels/level_10/level_10_controller.h"

#include "levels/level_10/level_10_lines.h"
#include "levels/level_10/level_10_scenario.h"
#include "movement/enemy_movement.h"
#include "support/level_controller_shared_library.h"
#include "support/monster_enemy_action_collision.h"
#include "support/scenario_shared_library.h"
#include "support/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "support/visitor_rules.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_10_lines;

template <size_t N>
std::array<std::string, 6> words(const std::array<const char*, N>& w) {
    std::array<std::string, 6> out{};
    for (size_t i = 0; i < N; ++i) out[i] = w[i];
    return out;
}

}  // namespace

WaveConfig Level10Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level10Scenario::kModule;
    switch (wave) {
        case 1:
        case 2:
            s.n = 2;
            s.last_words = wave == 1 ? words(lines::w1::kLastWords) : words(lines::w2::kLastWords);
            if (wave == 1) {
                s.casters = {1, 2};
                s.skip_removes_skill_fx = true;
            }
            s.skip = {SkipPlace{W / 2, -1}, SkipPlace{W / 2.2, -1}};
            s.scan_limit = 20;
            s.latch_clears = true;
            break;
        case 3:
            s.n = 4;
            s.last_words = words(lines::w3::kLastWords);
            s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
            s.movement = MovementRule::by_alive_count;
            break;
        default:
            s.n = 1;
            s.last_words = words(lines::w4::kLastWords);
            s.skip = {SkipPlace{W / 1.9, -1}};
            break;
    }
    return s;
}

Level10Controller::Level10Controller()
    : enemy_movement_(plat::load_module<EnemyMovement>("enemy_movement")),
      monster_enemy_action_collision_(
          plat::load_module<MonsterEnemyActionCollision>(MonsterEnemyActionCollision::kModule)),
      level_10_scenario_(plat::load_module<Level10Scenario>(Level10Scenario::kModule)),
      textbox_creator_(plat::load_module<TextboxCreator>(TextboxCreator::kModule)),
      trap_creation_and_collision_(plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)),
      level_controller_shared_library_(
          plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)),
      scenario_shared_library_(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)) {
    for (int k = 1; k <= 4; ++k) {
        configs_[static_cast<size_t>(k)] = wave_config(k);
        configs_[static_cast<size_t>(k)].handlers = level_10_scenario_->handlers(k);
    }
}

void Level10Controller::wave_1() { engine_.frame(configs_[1]); }
void Level10Controller::wave_2() { engine_.frame(configs_[2]); }
void Level10Controller::wave_3() { engine_.frame(configs_[3]); }
void Level10Controller::wave_4() { engine_.frame(configs_[4]); }

void Level10Controller::memory_cleanup() {
    engine_.memory_cleanup();
    enemy_movement_.reset();
    plat::discard_module("enemy_movement");
    level_10_scenario_.reset();
    plat::discard_module(Level10Scenario::kModule);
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

}  // namespace castle
