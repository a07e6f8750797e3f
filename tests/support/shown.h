// What the player sees of an object.
#pragma once

#include "platform/platform.h"

namespace castle::testing {

// Alpha as drawn: 0 when it or a group above it is hidden.
inline double shown_alpha(const plat::Obj& o) {
    if (!o.visible) return 0;
    double a = o.alpha;
    for (Ref p = o.parent(); p; p = p->parent()) {
        if (!p->visible) return 0;
        a *= p->alpha;
    }
    return a;
}

}  // namespace castle::testing
