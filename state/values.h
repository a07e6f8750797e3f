// Value types of the game-state table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace castle {

using plat::Ref;

// An optional value: empty where the game says "nothing here".
template <class T>
using Opt = std::optional<T>;

// Throws std::out_of_range for index i of a 1..n array.
[[noreturn]] void index_out_of_range(std::size_t i, std::size_t n);

// A fixed array indexed from 1, as the game counts visitors, groups, rooms,
// trap slots and kinds. Index 0 or past the end throws instead of reading
// a neighbour.
template <class T, std::size_t N>
struct Arr {
    std::array<T, N> v{};

    static constexpr std::size_t size() { return N; }
    T& operator[](std::size_t i) { return v[check(i) - 1]; }
    const T& operator[](std::size_t i) const { return v[check(i) - 1]; }
    void fill(const T& x) { v.fill(x); }
    auto begin() { return v.begin(); }
    auto end() { return v.end(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }
    bool operator==(const Arr&) const = default;

private:
    // Small enough to be inlined at every index of every frame.
    static std::size_t check(std::size_t i) {
        if (i < 1 || i > N) [[unlikely]]
            index_out_of_range(i, N);
        return i;
    }
};

// Comma-free names for the table's array types, so they fit the field lists.
using VisitorRefs = Arr<Ref, 6>;
using VisitorNums = Arr<Opt<double>, 6>;
using VisitorInts = Arr<Opt<int>, 6>;
using VisitorBools = Arr<bool, 6>;
using VisitorStrings = Arr<Opt<std::string>, 6>;
using GroupInts = Arr<int, 2>;
using GroupBools = Arr<bool, 2>;
using GroupNums = Arr<Opt<double>, 2>;
using SlotRefs = Arr<Ref, 20>;
using SlotNums = Arr<Opt<double>, 20>;
using KindNums = Arr<double, 10>;
using KindBools = Arr<bool, 10>;
using MonsterNums = Arr<double, 6>;
using MonsterInts = Arr<int, 6>;
using LevelNums = Arr<double, 5>;
using AmuletNums = Arr<double, 3>;
using MagicNums = Arr<double, 4>;
using SpellNums = Arr<double, 6>;

// The preloaded sounds, key -> file, as the game has them: a table fixed at
// compile time (so the game state it belongs to is made there too), read as
// a map is, by key in order and with find().
class SoundTable {
public:
    struct Sound {
        const char* first;   // the key
        const char* second;  // the file, under assets/sounds/
    };

    constexpr SoundTable(std::initializer_list<Sound> sounds) {
        if (sounds.size() > kMost) throw std::length_error("more sounds than the table holds");
        for (const Sound& sound : sounds) sounds_[count_++] = sound;
        std::sort(sounds_.begin(), sounds_.begin() + static_cast<std::ptrdiff_t>(count_),
                  [](const Sound& a, const Sound& b) { return std::string_view(a.first) < b.first; });
    }

    const Sound* begin() const { return sounds_.data(); }
    const Sound* end() const { return sounds_.data() + count_; }
    std::size_t size() const { return count_; }
    const Sound* find(std::string_view key) const {
        return std::find_if(begin(), end(), [key](const Sound& s) { return key == s.first; });
    }

    friend plat::json to_value(const SoundTable& t) {
        plat::json out = plat::json::object();
        for (const auto& [key, file] : t) out[key] = file;
        return out;
    }

private:
    static constexpr std::size_t kMost = 32;
    std::array<Sound, kMost> sounds_{};
    std::size_t count_ = 0;
};

}  // namespace castle
