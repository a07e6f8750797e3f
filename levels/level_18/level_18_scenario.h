// Level 18's scenario module: the set-up and intro of each wave (four
// riflemen as one group, two pairs of blades that go apart, soldiers and
// healing priests three and three, the bombing and the bomb squad) and the
// answers to each wave's events. Loaded as module "level_18_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "levels/level_18/level_18_bombing.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level18Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_18_scenario";
    Level18Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();

    void memory_cleanup();

    // The last wave's bombing, let go when the level is left.
    std::shared_ptr<level_18::Bombing> bombing = std::make_shared<level_18::Bombing>();
};

}  // namespace castle
