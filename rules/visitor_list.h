// A few of a wave's visitors by index, kept in place.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace castle {

// Some of a wave's visitors, at most its six: kept in place, as the frame
// makes such lists every frame.
struct VisitorList {
    std::array<int, 6> who{};
    size_t count = 0;

    void push_back(int i) { who[count++] = i; }
    bool empty() const { return count == 0; }
    size_t size() const { return count; }
    int front() const { return who[0]; }
    const int* begin() const { return who.data(); }
    const int* end() const { return who.data() + count; }
    operator std::span<const int>() const { return {who.data(), count}; }
};

}  // namespace castle
