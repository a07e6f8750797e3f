// Level 16's scenario module: the set-up and intro of each wave (the
// soldiers with the new pistols, the priests and demon hunters two by two,
// the troubled brother, the soldiers and priests of the holy sword) and the
// answers to each wave's events. Loaded as module "level_16_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level16Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_16_scenario";
    Level16Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    // Wave 3, the troubled brother, is built in files of its own; until it
    // plays its set-up does nothing.
    void wave_3();
    void wave_4();
};

}  // namespace castle
