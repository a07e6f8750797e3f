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
#include "platform/platform.h"
#include "support/scenario_registry.h"

namespace castle {

namespace {

// Every scenario gives monster_battle(wave, group); it is called only while
// the module is loaded.
template <class Scenario>
void register_monster_battles() {
    register_monster_battle(Scenario::kModule, [](int wave, int group) {
        if (!plat::module_loaded(Scenario::kModule)) return;
        plat::load_module<Scenario>(Scenario::kModule)->monster_battle(wave, group);
    });
}

template <class Scenario, class Controller>
LevelEntry level(int number) {
    return {.number = number,
            .load = level_modules_loader<Scenario, Controller>(),
            .register_scenario = &register_monster_battles<Scenario>};
}

}  // namespace

std::span<const LevelEntry> level_table() {
    static const std::array<LevelEntry, 13> kLevels = {
        level<Level1Scenario, Level1Controller>(1),    level<Level2Scenario, Level2Controller>(2),
        level<Level10Scenario, Level10Controller>(10), level<Level11Scenario, Level11Controller>(11),
        level<Level12Scenario, Level12Controller>(12), level<Level13Scenario, Level13Controller>(13),
        level<Level14Scenario, Level14Controller>(14), level<Level15Scenario, Level15Controller>(15),
        level<Level16Scenario, Level16Controller>(16), level<Level17Scenario, Level17Controller>(17),
        level<Level18Scenario, Level18Controller>(18), level<Level19Scenario, Level19Controller>(19),
        level<Level20Scenario, Level20Controller>(20),
    };
    return kLevels;
}

void register_level(int number) {
    for (const LevelEntry& l : level_table()) {
        if (l.number != number) continue;
        l.register_scenario();
        set_level_code(l.number, l.waves, l.load);
    }
}

void register_levels() {
    for (const LevelEntry& l : level_table()) register_level(l.number);
}

}  // namespace castle
