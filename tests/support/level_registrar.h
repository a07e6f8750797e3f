// A level's hook-up as the plain function a level fixture takes, found by
// the level's number among the levels that play: for tables of waves drawn
// from the level table.
#pragma once

#include "levels/registry/level_list.h"
#include "levels/registry/level_table.h"

namespace castle::testing {

using LevelRegistrar = void (*)();

// nullptr for a number no level that plays has.
inline LevelRegistrar level_registrar(int level) {
    LevelRegistrar out = nullptr;
    Levels::for_each([level, &out]<class Controller>() {
        if (Controller::kLevel == level) out = &register_level<Controller::kLevel>;
    });
    return out;
}

}  // namespace castle::testing
