// The castle's geometry: five floors of five rooms, numbered floor by floor
// from room 1 on the ground floor. Floor 5 exists only in the upgraded
// castle. Positions are in content units (1280 x 720).
#pragma once

#include <array>
#include <limits>

namespace castle::layout {

constexpr double W = 1280.0;
constexpr double H = 720.0;

constexpr int kFloors = 5;
constexpr int kRoomsPerFloor = 5;
constexpr int kEntryRoom = 3;

// The y a visitor walks at on each floor (1-based floor index).
constexpr std::array<double, kFloors + 1> kFloorWalkY = {0, H / 1.11, H / 1.37, H / 1.79, H / 2.59, H / 4.7};

// Rooms of each floor from left to right. Floor 2 is walked right to left,
// so its numbers run backwards across the screen.
constexpr std::array<std::array<int, kRoomsPerFloor>, kFloors + 1> kFloorRooms = {{
    {0, 0, 0, 0, 0},
    {1, 2, 3, 4, 5},
    {10, 9, 8, 7, 6},
    {11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20},
    {21, 22, 23, 24, 25},
}};

// x of the borders between neighbouring rooms on each floor, left to right:
// the middle of the gaps the walks leave between their stand points.
constexpr std::array<std::array<double, kRoomsPerFloor - 1>, kFloors + 1> kRoomBorders = {{
    {0, 0, 0, 0},
    {316.65, 519.45, 712.9, 932.8},
    {294.9, 547.05, 752.9, 1004.15},
    {268.9, 499.45, 758.85, 952.8},
    {268.9, 499.45, 697.65, 932.8},
    {268.9, 499.45, 697.65, 932.8},
}};

// 0 for anything that is not a room of the castle (0 means "on no floor").
constexpr int floor_of(int room) {
    return room < 1 || room > kFloors * kRoomsPerFloor ? 0 : (room - 1) / kRoomsPerFloor + 1;
}
constexpr int last_room(bool upgraded) { return upgraded ? 25 : 20; }
constexpr int floor_count(bool upgraded) { return upgraded ? 5 : 4; }

// Column (0..4, left to right) of a room on its floor.
constexpr int column_of(int room) {
    const int f = floor_of(room);
    if (f == 0) return -1;
    for (int c = 0; c < kRoomsPerFloor; ++c)
        if (kFloorRooms[f][c] == room) return c;
    return -1;
}

// Left and right x of a room's span on its floor (both 0 for no room).
constexpr double room_left(int room) {
    const int c = column_of(room);
    return c <= 0 ? 0.0 : kRoomBorders[floor_of(room)][c - 1];
}
constexpr double room_right(int room) {
    const int c = column_of(room);
    if (c < 0) return 0.0;
    return c >= kRoomsPerFloor - 1 ? W : kRoomBorders[floor_of(room)][c];
}

// The room at x on a floor (0 off the floors).
constexpr int room_at(int floor, double x) {
    if (floor < 1 || floor > kFloors) return 0;
    int c = 0;
    while (c < kRoomsPerFloor - 1 && x >= kRoomBorders[floor][c]) ++c;
    return kFloorRooms[floor][c];
}

// Each room's span on its floor, as room_at draws it: from the border on
// its left (none for the first) up to the one on its right (none for the
// last).
struct RoomSpan {
    double from, to;
};
constexpr std::array<RoomSpan, kFloors * kRoomsPerFloor + 1> kRoomSpans = [] {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::array<RoomSpan, kFloors * kRoomsPerFloor + 1> spans{};
    for (int f = 1; f <= kFloors; ++f)
        for (int c = 0; c < kRoomsPerFloor; ++c)
            spans[static_cast<size_t>(kFloorRooms[f][c])] = {c == 0 ? -kNone : kRoomBorders[f][c - 1],
                                                             c == kRoomsPerFloor - 1 ? kNone : kRoomBorders[f][c]};
    return spans;
}();
// The spans hold room_at's answer only while each floor's borders run left
// to right.
constexpr bool borders_in_order() {
    for (int f = 1; f <= kFloors; ++f)
        for (int c = 1; c < kRoomsPerFloor - 1; ++c)
            if (!(kRoomBorders[f][c - 1] < kRoomBorders[f][c])) return false;
    return true;
}
static_assert(borders_in_order());

// The room at x on the floor of `room`: room_at's answer, told at once
// while x is still within the room's own span (every walker asks every
// frame, and walkers mostly stay in their rooms).
constexpr int room_at_from(int room, double x) {
    const int f = floor_of(room);
    if (f == 0) return 0;
    const RoomSpan& span = kRoomSpans[static_cast<size_t>(room)];
    if (span.from <= x && x < span.to) return room;
    return room_at(f, x);
}

// Stairs: from the door of a room to the first room of the next floor.
struct Stair {
    int from_room;
    double door_x;
    int to_room;
    double arrival_x;  // < 0: the x is kept
    int arrival_facing;
};
constexpr std::array<Stair, 4> kStairs = {{
    {5, W / 1.16, 6, -1, -1},
    {9, W / 3.05, 11, W / 7.2, +1},
    {13, W / 2, 16, W / 7.2, +1},
    {20, W / 1.16, 21, W / 7.2, +1},  // upgraded castle only
}};

}  // namespace castle::layout
