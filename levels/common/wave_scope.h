// The running wave's scope: every timer and tween started while a wave's
// code runs (its set-up, its controller frames and whatever they call)
// belongs to the wave, and the wave's end cancels what is still pending, so
// no step of a finished wave reaches the build phase or the next wave.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace castle {

// A fresh scope for the wave that starts now; a scope some earlier wave
// left open is cancelled first.
plat::ScopeId begin_wave_scope();
// Cancels what the running wave still has pending and closes its scope.
void end_wave_scope();
// The running wave's scope (the root scope while no wave runs).
plat::ScopeId wave_scope();

// Runs code in the running wave's scope.
class WaveScopeGuard {
public:
    WaveScopeGuard() : guard_(wave_scope()) {}

private:
    plat::ScopeGuard guard_;
};

// Steps that must outlive the wave (the game over's picture, the monster's
// walk back to its post at the wave's end) run in a scope of their own.
void outside_wave(const std::function<void()>& fn);

}  // namespace castle
