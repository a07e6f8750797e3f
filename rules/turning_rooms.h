// The rooms where the way on turns back, in a header of their own: the
// walks (movement) and the handlers that turn visitors onto their way read
// the one rule.
#pragma once

namespace castle {

// Where the way on turns back: right in rooms 1 and 10 (the left ends of
// the first and second floors), left in room 15 (the right end of the
// third); 0 elsewhere (the facing stays).
constexpr int room_facing(int room) {
    if (room == 1 || room == 10) return +1;
    if (room == 15) return -1;
    return 0;
}

}  // namespace castle
