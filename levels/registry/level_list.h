// The levels that play, as their controllers: the one list the level table
// is made from, for code that needs each level's own types (a level's
// scenario, its wave table, its controller's news).
#pragma once

#include <cstddef>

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

template <class... Controllers>
struct LevelList {
    static constexpr std::size_t size = sizeof...(Controllers);
    // f.template operator()<Controller>() for each level, in the list's order.
    template <class F>
    static void for_each(F&& f) {
        (f.template operator()<Controllers>(), ...);
    }
};

using Levels = LevelList<Level1Controller, Level2Controller, Level10Controller, Level11Controller, Level12Controller,
                         Level13Controller, Level14Controller, Level15Controller, Level16Controller, Level17Controller,
                         Level18Controller, Level19Controller, Level20Controller>;

}  // namespace castle
