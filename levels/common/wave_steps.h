// Steps every wave controller takes alike, whatever its groups: the intro
// skip, the player's magic window and the wave's end.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace castle {

// Where a visitor stands, and which way it faces, once a skip has cut the
// intro short.
struct SkipPlace {
    double x = 0;
    int facing = -1;
};

// A skip leaves the visitors' skill effects, or removes them.
enum class SkipFx { kept, removed };
// The magic latch: kept for the level, or cleared when the window closes.
enum class MagicLatch { kept, clears_with_window };

struct IntroSkip {
    static constexpr double kFadeMs = 1000;
    int n = 0;
    std::array<SkipPlace, 6> places{};
    // Removed: the skip takes away a spell effect still showing in
    // enemy_skill_fx[1].
    SkipFx skill_fx = SkipFx::kept;
    // The level's own clean-up once the screen is black (a visitor that only
    // the intro has).
    std::function<void()> at_black;
    // The wave's own hand-over, once the screen has faded back.
    std::function<void()> hand_over;
};

// The skip button's answer, once per intro: the screen fades to black, the
// visitors' intro walks, timers and lines stop, they stand on the ground floor
// at their places with their bars shown, the screen fades back and the wave's
// hand-over runs. Does nothing unless a skip was asked while the intro runs.
void intro_skip_step(const IntroSkip& skip);

// The magic window: open while any of visitors 1..n attacks (the first
// attack of the level clears the tap blockers and sets the latch), closed
// once none does and the magic bar is hidden; `MagicLatch::clears_with_window`
// lets the latch go with it.
void magic_window_step(int n, MagicLatch rule, bool& latch);

// The wave's end once no visitor is left: the monster back to its post, the
// bars, doors and traps back to idle, "wave_result", visitors 1..n and their
// bodies and lines removed (last words still up stay for their time), and
// no event flag of this wave left for the next one. False while visitors
// are left.
bool wave_end_step(int n);

}  // namespace castle
