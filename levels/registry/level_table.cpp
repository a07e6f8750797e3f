#include "levels/registry/level_table.h"

#include <array>

#include "levels/level_1/level_1_controller.h"
#include "levels/level_10/level_10_controller.h"
#include "levels/level_11/level_11_controller.h"
#include "levels/level_12/level_12_controller.h"
#include "levels/level_13/level_13_controller.h"
#include "levels/level_14/level_14_controller.h"
#include "levels/level_15/level_15_controller.h"
#include "levels/level_16/level_16_controller.h"
#include "levels/level_17/level_17_controller.h"
#include "levels/level_18/level_18_controller.h"
#include "levels/level_19/level_19_controller.h"
#include "levels/level_2/level_2_controller.h"
#include "levels/level_20/level_20_controller.h"

namespace castle {

namespace {

template <class Controller>
LevelEntry level() {
    using Scenario = typename Controller::Scenario;
    return {.number = Controller::kLevel, .load = level_code_loader<Scenario, Controller>()};
}

}  // namespace

std::span<const LevelEntry> level_table() {
    static const std::array<LevelEntry, 13> kLevels = {
        level<Level1Controller>(),  level<Level2Controller>(),  level<Level10Controller>(), level<Level11Controller>(),
        level<Level12Controller>(), level<Level13Controller>(), level<Level14Controller>(), level<Level15Controller>(),
        level<Level16Controller>(), level<Level17Controller>(), level<Level18Controller>(), level<Level19Controller>(),
        level<Level20Controller>(),
    };
    return kLevels;
}

void register_level(int number) {
    for (const LevelEntry& l : level_table()) {
        if (l.number != number) continue;
        set_level_code(l.number, l.waves, l.load);
    }
}

void register_levels() {
    for (const LevelEntry& l : level_table()) register_level(l.number);
}

}  // namespace castle
