#include "levels/level_1/level_1_controller.h"

#include "levels/level_1/level_1_lines.h"
#include "levels/level_1/level_1_scenario.h"
#include "movement/enemy_movement.h"
#include "support/level_controller_shared_library.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_1_lines;

}  // namespace

WaveConfig Level1Controller::wave_config(int wave) {
    if (wave == 1) return controller_single_2(wave, last_words_of(lines::kW1LastWords), Level1Scenario::kModule);
    return controller_single_3(
        wave, last_words_of(wave == 2 ? lines::kW2LastWords : wave == 3 ? lines::kW3LastWords : lines::kW4LastWords),
        Level1Scenario::kModule);
}

}  // namespace castle
