/*
 * Keeps the wave's one scope id in the game state, with the root id standing for none, so ending
 * twice is harmless.
 */
#include "levels/common/wave_scope.h"

#include "state/game_state.h"

namespace castle {

plat::ScopeId begin_wave_scope() {
    end_wave_scope();
    gs().wave_scope.id = plat::new_scope();
    return gs().wave_scope.id;
}

void end_wave_scope() {
    auto& w = gs().wave_scope;
    if (w.id != plat::kRootScope) plat::cancel_scope(w.id);
    w.id = plat::kRootScope;
}

plat::ScopeId wave_scope() { return gs().wave_scope.id; }

// What fn starts belongs to the root scope, which end_wave_scope never cancels.
void outside_wave(const std::function<void()>& fn) {
    plat::ScopeGuard guard(plat::kRootScope);
    fn();
}

}  // namespace castle
