// The per-amulet records by amulet number: 1 destruction, 2 prosperity,
// 3 madness.
#pragma once

#include <stdexcept>
#include <string>

#include "state/game_state.h"

namespace castle {

// Out of line, so the lookups below inline where the frame asks for them.
[[noreturn, gnu::cold, gnu::noinline]] inline void no_amulet(int k) {
    throw std::out_of_range("no amulet " + std::to_string(k));
}

inline auto& amulet_healthbar(int k) {
    GameState& s = gs();
    switch (k) {
        case 1: return s.amulet_destruction_healthbar;
        case 2: return s.amulet_prosperity_healthbar;
        case 3: return s.amulet_madness_healthbar;
    }
    no_amulet(k);
}

inline VisitorBools& amulet_immunity_switch(int k) {
    GameState& s = gs();
    switch (k) {
        case 1: return s.amulet_destruction_immunity_switch;
        case 2: return s.amulet_prosperity_immunity_switch;
        case 3: return s.amulet_madness_immunity_switch;
    }
    no_amulet(k);
}

}  // namespace castle
