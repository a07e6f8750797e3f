// Level 14's scenario module: the set-up and intro of each wave (the priest
// and his acolytes, one of whom quits before they go in) and the answers to
// each wave's events. Loaded as module "level_14_scenario".
#pragma once

#include <memory>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/families/level_scenario.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level14Scenario : public family::LevelScenario {
public:
    static constexpr const char* kModule = "level_14_scenario";
    // The acolyte who quits in wave 1's intro: a walker, never a visitor.
    static constexpr int kQuitter = 5;
    Level14Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();

    void memory_cleanup();

    // Set by wave 4's revival; the level revives at most once a visit.
    bool resurrection_latch = false;
    // The revival under way (from its first line to its last), its number
    // (a stopped one's pending steps find another), its effect and flash.
    bool revival_running = false;
    int revival_id = 0;
    Ref revive_effect, revival_flash;
};

// The quitter's speech bubble kept on it while it stands, walks and runs.
void keep_quitter_bubble();
// An intro skip takes the quitter away, its walk, run and bubble with it.
void remove_quitter();

}  // namespace castle
