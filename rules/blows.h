// A visitor's blow, said once for everything he strikes (an amulet, a trap's
// heart, the monster, a companion when crazed): "attack" frame 1 starts a
// swing; a hand weapon's blow lands on frame 9, a shooter's shot on frame 10;
// a swing lands its blow once, however many game frames its frame shows.
//
// The sheets show every frame of "attack" for longer than a game frame, so a
// look once a game frame sees each of them; a frame skipped lands nothing.
// The caller tells whether he is in "attack" at all, and keeps the swing's
// record per thing struck, so a blow at one does not spend the swing at
// another.
#pragma once

#include "state/vocabulary.h"

namespace castle::blow {

inline constexpr int kSwingStarts = 1;
inline constexpr int kMeleeLands = 9;
inline constexpr int kShotLands = 10;

constexpr int lands_on(WeaponKind weapon) { return weapon == WeaponKind::Melee ? kMeleeLands : kShotLands; }

// A new swing's record: its first frame arms it again.
constexpr void rearm(bool& spent, int frame) {
    if (frame == kSwingStarts) spent = false;
}

// Whether the swing showing `frame` lands its blow in this game frame;
// `spent` is the swing's record (false: its blow is still to land).
constexpr bool lands(bool& spent, int frame, WeaponKind weapon) {
    rearm(spent, frame);
    if (frame != lands_on(weapon) || spent) return false;
    spent = true;
    return true;
}

// The frame of a shooter's "attack" that looses a missile.
constexpr bool looses_shot(int frame) { return frame == kShotLands; }

// Whether a shooter's missile that reaches what he shoots at hits it now: a
// missile hits once, and his next shot's frame (whatever he shows) arms his
// record again.
constexpr bool missile_hits(bool& spent, int frame) {
    if (looses_shot(frame)) spent = false;
    if (spent) return false;
    spent = true;
    return true;
}

}  // namespace castle::blow
