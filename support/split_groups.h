// What the shared code tells the controller of a split wave about its two
// groups: whether they may join, and whether a shut door stops one of them.
#pragma once

#include "support/group_news.h"

namespace castle {

// Once a frame, after the rooms are tracked:
// - whether the groups may join (groups::may_join): both stand in one
//   room 1..25 while apart, once either has left the room it was handed
//   over in (they leave the intro apart, never joined in it);
// - a shut door: a member of group g walks up to a door the other group's
//   trap has shut; its group's walks, paused by the handler, go on with
//   "walk" when the door opens again;
// - the fight with the crazed once group 1 has met them: group 1 hits back,
//   and walks on ("Calm", along its route) when none of them stands.
// Returns the groups that met a shut door in this frame.
GroupNews watch_split_groups(int n);

// How near a walker comes to a shut door before it stops.
constexpr double kDoorStopReach = 12;
// Group 1's blows at a crazed visitor.
constexpr double kCrazyReach = 70;
constexpr double kCrazyBlowMs = 1000;

}  // namespace castle
