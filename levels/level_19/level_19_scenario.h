// Level 19's scenario module: the set-up and intro of each wave (the lone
// soldier, the two with pistols, the two healing priests, the decoy of four)
// and the answers to each wave's events. Loaded as module "level_19_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_rules.h"

namespace castle {

class Level19Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_19_scenario";
    Level19Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();

    // Every scripted walk's time is this distance over its speed.
    static double horizontal_distance(const Ref& object, double x) { return castle::horizontal_distance(object, x); }
};

}  // namespace castle
