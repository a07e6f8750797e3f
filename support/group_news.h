// What one of a frame's calls saw happen to the groups: a fight's end, an
// amulet broken, a trap fallen, the lord's room reached, a shut door met.
// The call returns it for the level's engine to answer in the same frame.
#pragma once

#include <array>

namespace castle {

// News by group (1, 2); a one-group wave's is group 1's.
struct GroupNews {
    std::array<bool, 3> group{};

    bool operator[](int g) const { return g >= 1 && g <= 2 && group[static_cast<size_t>(g)]; }
    void raise(int g) {
        if (g >= 1 && g <= 2) group[static_cast<size_t>(g)] = true;
    }
    bool any() const { return group[1] || group[2]; }
    GroupNews& operator|=(const GroupNews& other) {
        for (int g = 1; g <= 2; ++g)
            if (other[g]) raise(g);
        return *this;
    }
};

// The monster's frame: whose fight ended, who reached the lord's room.
struct MonsterNews {
    GroupNews battle_ended;
    GroupNews lords_room;
};

}  // namespace castle
