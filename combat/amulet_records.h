// The per-amulet records by amulet number: 1 destruction, 2 prosperity,
// 3 madness.
#pragma once

#include <stdexcept>

#include "state/game_state.h"

namespace castle {

inline auto& amulet_healthbar(int k) {
    GameState& s = gs();
    switch (k) {
        case 1: return s.amulet_destruction_healthbar;
        case 2: return s.amulet_prosperity_healthbar;
        case 3: return s.amulet_madness_healthbar;
    }
    throw std::out_of_range("no amulet " + std::to_string(k));
}

inline VisitorBools& amulet_immunity_switch(int k) {
    GameState& s = gs();
    switch (k) {
        case 1: return s.amulet_destruction_immunity_switch;
        case 2: return s.amulet_prosperity_immunity_switch;
        case 3: return s.amulet_madness_immunity_switch;
    }
    throw std::out_of_range("no amulet " + std::to_string(k));
}

}  // namespace castle
