// What a tap at a visitor reaches: what the player sees at that place. A
// visitor not drawn (faded out on the stairs) lets the tap through to what
// lies under him; the panels drawn over the castle (the visitors' bar, the
// eyes of evil) keep it from the visitors under them. Asked by the
// listeners on a visitor's sprite and on his entry in the bar.
#pragma once

#include "state/game_state.h"

namespace castle {

// Neither the object nor a group above it is hidden or wholly faded out.
inline bool drawn(const plat::Obj& o) {
    if (!o.visible || o.alpha <= 0) return false;
    for (Ref p = o.parent(); p; p = p->parent())
        if (!p->visible || p->alpha <= 0) return false;
    return true;
}

// A panel over the castle, drawn, lies at the tap's place.
inline bool under_a_panel(const plat::Event& e) {
    const auto& s = gs();
    for (const Ref* panel : {&s.ui_bar[1], &s.eyes_of_evil_window}) {
        const plat::Obj* o = panel->get();
        if (!o || !drawn(*o)) continue;
        const plat::Bounds b = o->bounds();
        if (e.x >= b.xMin && e.x <= b.xMax && e.y >= b.yMin && e.y <= b.yMax) return true;
    }
    return false;
}

// A tap on the object carrying the listener reaches it: it is drawn, and,
// for a visitor's sprite, no panel covers it there.
inline bool tap_reaches_entry(const plat::Event& e) { return e.target && drawn(*e.target); }
inline bool tap_reaches_sprite(const plat::Event& e) { return tap_reaches_entry(e) && !under_a_panel(e); }

}  // namespace castle
