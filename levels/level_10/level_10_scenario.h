// Level 10's scenario module: the set-up and intro of each wave (the magic
// lesson, the reporter's arrival, the wardens, the head warden) and the
// answers to each wave's events. Loaded as module "level_10_scenario".
#pragma once

#include <array>
#include <memory>

#include "state/game_state.h"
#include "levels/common/single_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level10Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_10_scenario";
    Level10Scenario();

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();

    // The magic lesson's effects: fire, ice, lightning, one sequence.
    std::array<plat::SheetRef, 3> lesson_sheets;
    std::vector<plat::Sequence> skill_effect_sequence;
};

}  // namespace castle
