// Makes level 1's waves known to the level scene: its scenario and
// controller, and the speech bubbles' clean-up at the scene's exit. Called
// once at start-up.
#pragma once

namespace castle {

// The waves of level 1 that can be played so far.
constexpr int kLevel1WavesReady = 4;

void register_level_1();

}  // namespace castle
