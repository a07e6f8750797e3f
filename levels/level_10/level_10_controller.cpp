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

}  // namespace

WaveConfig Level10Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level10Scenario::kModule;
    switch (wave) {
        case 1:
        case 2:
            s.n = 2;
            s.last_words = wave == 1 ? last_words_of(lines::w1::kLastWords) : last_words_of(lines::w2::kLastWords);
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
            s.last_words = last_words_of(lines::w3::kLastWords);
            s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
            s.movement = MovementRule::by_alive_count;
            break;
        default:
            s.n = 1;
            s.last_words = last_words_of(lines::w4::kLastWords);
            s.skip = {SkipPlace{W / 1.9, -1}};
            break;
    }
    return s;
}

}  // namespace castle
