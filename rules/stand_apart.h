// Figures shown at one moment in one place (a spell's damage over visitors
// standing together, a counter's loss and gain) would lie on each other and
// read as one: a new figure is moved past those still lit.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace castle {

enum class Away { up = -1, down = 1 };

// Moves the figure `away` from where it stands, just past each figure of
// `others` it would cover, keeping `gap` between them. One already more than
// half faded does not count: it is gone soon. True once it covers none;
// false, and moved, where that would take it farther than `reach`.
inline bool stand_apart(plat::Obj& figure, const std::vector<Ref>& others, Away away, double gap, double reach) {
    // A hair's overlap left by rounding is none.
    constexpr double kHair = 1e-6;
    const plat::Bounds own = figure.bounds();
    // Each pass sets it past one more figure: at most one pass a figure.
    for (size_t pass = 0; pass <= others.size(); ++pass) {
        const plat::Bounds mine = figure.bounds();
        if (away == Away::up ? mine.yMin < own.yMin - reach - kHair : mine.yMax > own.yMax + reach + kHair)
            return false;
        const plat::Obj* met = nullptr;
        for (const Ref& m : others) {
            if (!m || m.get() == &figure || m->alpha <= 0.5) continue;
            const plat::Bounds b = m->bounds();
            if (mine.xMin < b.xMax - kHair && b.xMin < mine.xMax - kHair && mine.yMin < b.yMax + gap - kHair &&
                b.yMin - gap < mine.yMax - kHair) {
                met = m.get();
                break;
            }
        }
        if (!met) return true;
        const plat::Bounds b = met->bounds();
        figure.y += away == Away::up ? (b.yMin - gap) - mine.yMax : (b.yMax + gap) - mine.yMin;
    }
    return false;
}

}  // namespace castle
