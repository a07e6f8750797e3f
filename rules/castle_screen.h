// Where things stand on the castle screen: rooms, their floors and doors.
#pragma once

#include "rules/castle_layout.h"

namespace castle::screen {

using layout::H;
using layout::W;

// A floor's rooms reach from 95 above its walk line to 28 below it.
constexpr double kRoomAbove = 95;
constexpr double kRoomBelow = 28;

constexpr double floor_y(int room) { return layout::kFloorWalkY[layout::floor_of(room)]; }
constexpr double room_centre_x(int room) { return (layout::room_left(room) + layout::room_right(room)) / 2; }
constexpr double room_top(int room) { return floor_y(room) - kRoomAbove; }
constexpr double room_bottom(int room) { return floor_y(room) + kRoomBelow; }
// A room's box: what a picture of the whole room (a wreck, a flash) covers.
constexpr double kRoomHeight = kRoomAbove + kRoomBelow;
constexpr double room_width(int room) { return layout::room_right(room) - layout::room_left(room); }
constexpr double room_middle_y(int room) { return (room_top(room) + room_bottom(room)) / 2; }

constexpr int room_count(bool upgraded) { return layout::last_room(upgraded); }
// The lord's room: the last room, where walks end.
constexpr int lord_room(bool upgraded) { return layout::last_room(upgraded); }

// Doors stand between neighbouring rooms of a floor, four to a floor:
// door d joins rooms r and r + 1, so door 16 (20) opens the lord's room.
constexpr int door_count(bool upgraded) { return layout::floor_count(upgraded) * 4; }
constexpr int door_room(int door) { return (door - 1) / 4 * 5 + (door - 1) % 4 + 1; }  // the room before it
constexpr double door_x(int door) {
    const int a = door_room(door);
    const int ca = layout::column_of(a), cb = layout::column_of(a + 1);
    return layout::kRoomBorders[layout::floor_of(a)][ca < cb ? ca : cb];
}
constexpr double door_y(int door) { return floor_y(door_room(door)) - 20; }

// A visitor's bars (9 high) stand under its sprite's y, health over magic.
constexpr double kBarHeight = 9;
constexpr double kVisitorHealthBarBelow = 35, kVisitorMagicBarBelow = 43;

// The foot of the strip across the top of the screen that holds the
// counters, the menu's buttons and the visitors' bars (50 high at H/30).
constexpr double kTopBarBottom = H / 30 + 25;

// The eyes-of-evil panel from the build phase on: against the castle's left
// wall at the frame loop's height, over the left ends of floors 3 and 4,
// which the walks leave free (they come up the stairs further right).
constexpr double kEyesPanelWidth = 130;
constexpr double kEyesPanelHeight = 150;
constexpr double kEyesPanelX = 4 + kEyesPanelWidth / 2;
constexpr double kEyesPanelY = H / 2.45;
constexpr double kEyesPanelRight = kEyesPanelX + kEyesPanelWidth / 2;
constexpr double kEyesPanelTop = kEyesPanelY - kEyesPanelHeight / 2;
constexpr double kEyesPanelBottom = kEyesPanelY + kEyesPanelHeight / 2;
// The panel's lines: the kinds above its middle, their count below.
constexpr double kEyesKindsDy = -14;
constexpr double kEyesCountDy = 42;

// The controls keep to the two strips the rooms leave free in either
// castle: the top one, beside the counters, and the one under the ground
// floor. Their buttons are the 232 x 59 button art drawn smaller.
constexpr double kBottomStripTop = room_bottom(1);
constexpr double kStripButtonW = 160;
constexpr double kStripButtonH = 40;
constexpr double kStripGap = 8;
constexpr double kTopButtonY = kTopBarBottom / 2;
constexpr double kBottomButtonY = (kBottomStripTop + H) / 2;
// The menu's buttons from the top strip's left: the amulets 1 to 3, then
// BUILD (1) and SUMMON (2).
constexpr double menu_button_x(int k) { return kStripGap + kStripButtonW / 2 + (k - 1) * (kStripButtonW + kStripGap); }
// The bottom strip's buttons stand at its ends: START, NEXT and SKIP at the
// right, a placement's BACK at the left; the help line between them.
constexpr double kNextButtonX = W - kStripGap - kStripButtonW / 2;
constexpr double kBackButtonX = kStripGap + kStripButtonW / 2;
constexpr double kHelpLineX = W / 2;

// The list window below the top strip, over all but the castle's left end.
constexpr double kListWindowWidth = 1023;
constexpr double kListWindowHeight = 660;
constexpr double kListWindowX = W / 1.68;
constexpr double kListWindowY = kTopBarBottom + 3 + kListWindowHeight / 2;

// The visitors' bar strip across the top during a wave (its bars at
// W / 11 .. W / 2.17), the bars' switch left of it, the wave counter right
// of it, before the counters' strip.
constexpr double kVisitorStripX = W / 3.62;
constexpr double kVisitorStripWidth = 560;
constexpr double kBarSwitchWidth = 64;
constexpr double kBarSwitchHeight = 36;
constexpr double kBarSwitchX = (kVisitorStripX - kVisitorStripWidth / 2) / 2;
constexpr double kWaveCounterX = 738;
constexpr double kWaveCounterY = H / 30;

// Things placed in a room stand at its centre, or beside the eyes-of-evil
// panel far enough right of it that neither a trap nor the visitors at it
// (the walks stop one up to 20 beyond a trap's edge) go under it. On the
// ground floor they keep clear of the bottom strip's end buttons: a
// monster's frame and its circle hang a little below the floor.
// A trap's half width, the walks' 20 beyond its edge, a visitor's half
// width, and a little.
constexpr double kClearOfPanel = 35 + 20 + 28 + 3;
constexpr double kPlacedHalfWidth = 50;  // a monster's
constexpr double kGroundStandLeft = kBackButtonX + kStripButtonW / 2 + kStripGap + kPlacedHalfWidth;
constexpr double kGroundStandRight = kNextButtonX - kStripButtonW / 2 - kStripGap - kPlacedHalfWidth;
constexpr double stand_x(int room) {
    const double x = room_centre_x(room);
    if (layout::floor_of(room) == 1) return x < kGroundStandLeft ? kGroundStandLeft : x > kGroundStandRight ? kGroundStandRight : x;
    const bool beside_panel = room_top(room) < kEyesPanelBottom && room_bottom(room) > kEyesPanelTop;
    if (beside_panel && x < kEyesPanelRight + kClearOfPanel) return kEyesPanelRight + kClearOfPanel;
    return x;
}

// Which room a point on the screen lies in, 0 for none.
constexpr int room_at_point(double x, double y, bool upgraded) {
    for (int f = 1; f <= layout::floor_count(upgraded); ++f) {
        const double fy = layout::kFloorWalkY[f];
        if (y >= fy - kRoomAbove && y < fy + kRoomBelow) return layout::room_at(f, x);
    }
    return 0;
}

}  // namespace castle::screen
