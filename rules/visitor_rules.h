// Small rules about visitors that the shared libraries and every wave's
// scripts share: who lives, which way a visitor faces, the edges of what
// it walks to, the facing that puts a group back on its way.
#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "rules/castle_layout.h"
#include "rules/turning_rooms.h"
#include "rules/visitor_list.h"

namespace castle {

constexpr double kWalkSpeed = 0.05;     // to a trap or an amulet
constexpr double kPartnerSpeed = 0.08;  // to a partner or a body
constexpr double kIntroSpeed = 0.1;     // the intro's walk-in
constexpr double kGroundY = layout::H / 1.11;   // the ground floor's walking line

inline bool has_status(int i, Status status) { return gs().enemy_status[i] == status; }
inline bool is_dead(int i) { return has_status(i, Status::Dead); }
inline bool is_alive(int i) { return gs().enemy[i] && !is_dead(i); }

// Visitors 1..n that live, in ascending order.
inline VisitorList living(int n) {
    VisitorList out;
    for (int i = 1; i <= n; ++i)
        if (!is_dead(i) && gs().enemy[i]) out.push_back(i);
    return out;
}

inline int facing(int i) {
    const Ref& o = gs().enemy[i];
    return o && o->xscale < 0 ? -1 : +1;
}
// A fallen visitor lies as it fell: nothing turns it.
inline void set_facing(int i, int f) {
    if (const Ref& o = gs().enemy[i]; o && !is_dead(i)) o->xscale = f < 0 ? -1 : 1;
}
// Faces the other way: to the right from the left, else to the left.
inline void turn_around(int i) { set_facing(i, facing(i) < 0 ? +1 : -1); }

// Of an object's horizontal span, the side a visitor facing `f` reaches
// first, and the side beyond.
inline double near_edge(double left, double right, int f) { return f < 0 ? right : left; }
inline double far_edge(double left, double right, int f) { return f < 0 ? left : right; }

// No amulet destroyed in this wave yet: every amulet's bounds record is
// still there (a destroyed one's record is cleared for the rest of the wave).
inline bool first_amulet() {
    const auto& c = gs().amulet_bounds_cleared;
    return !c[1] && !c[2] && !c[3];
}

inline double horizontal_distance(const Ref& object, double x) { return std::abs(object->x - x); }

// The sprite of a visitor that has fallen: it keeps its fall's look until
// the wave's end clears it (or a revival raises it), whatever was queued for
// it before.
inline bool is_body(const Ref& o) {
    const auto& s = gs();
    for (int i = 1; i <= 6; ++i)
        if (s.enemy[i] == o) return is_dead(i);
    return false;
}

// Shows a sequence of a sprite other than a visitor's (the monster's, a
// door's: a visitor's pose is kept by visitor_poses.h); plays it when
// asked. A body is left as it lies.
inline void show_sequence(const Ref& o, const std::string& name, bool play = true) {
    if (!o || is_body(o)) return;
    o->set_sequence(name);
    if (play) o->play();
}
inline bool has_sequence(const Ref& o, const std::string& name) {
    if (!o) return false;
    for (const auto& s : o->sequences)
        if (s.name == name) return true;
    return false;
}
// The same by the game's name of the sequence; the platform keeps words.
inline void show_sequence(const Ref& o, Seq seq, bool play = true) { show_sequence(o, to_string(seq), play); }
inline bool has_sequence(const Ref& o, Seq seq) { return has_sequence(o, to_string(seq)); }
// Plays a sequence the sprite has, unless it shows it already.
inline void play_if_has(const Ref& o, Seq seq) {
    if (o && has_sequence(o, seq) && o->sequence() != spelling(seq)) show_sequence(o, seq);
}

}  // namespace castle
