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

}  // namespace

WaveConfig Level1Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level1Scenario::kModule;
    if (wave == 1) {
        s.n = 2;
        s.last_words = last_words_of(lines::kW1LastWords);
        s.skip = {SkipPlace{W / 2, -1}, SkipPlace{W / 2.2, -1}};
        s.scan_limit = 20;
        s.latch_clears = true;
    } else {
        s.n = 3;
        s.last_words = last_words_of(wave == 2 ? lines::kW2LastWords : wave == 3 ? lines::kW3LastWords : lines::kW4LastWords);
        s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}};
        s.scan_limit = 15;
        s.latch_clears = false;
    }
    return s;
}

}  // namespace castle
