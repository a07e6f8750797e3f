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
    void lower(int g) {
        if (g >= 1 && g <= 2) group[static_cast<size_t>(g)] = false;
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

// The kinds of news a frame brings.
enum class News { battle_ended, amulet_broken, trap_fallen, lords_room, shut_door };

// A wave's news of every kind that its engine has not answered yet: most
// is answered in the frame that brings it; some waits for its group (an
// amulet's end waits until an amulet has drawn the group).
struct FrameNews {
    GroupNews battle_ended, amulet_broken, trap_fallen, lords_room, shut_door;

    GroupNews& operator[](News k) {
        switch (k) {
            case News::battle_ended: return battle_ended;
            case News::amulet_broken: return amulet_broken;
            case News::trap_fallen: return trap_fallen;
            case News::lords_room: return lords_room;
            case News::shut_door: break;
        }
        return shut_door;
    }
    const GroupNews& operator[](News k) const { return const_cast<FrameNews&>(*this)[k]; }
};

}  // namespace castle
