// A level's own part of its controller: each wave's configuration, for the
// one-group engine or, for a split wave, the two-group engine. A level
// defines these for its number in its controller source.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"

namespace castle {

template <int Level>
struct LevelWaves {
    static WaveConfig wave_config(int wave);
    // Nothing for a one-group wave; a level of one-group waves only leaves
    // it undefined.
    static std::optional<SplitWaveConfig> split_config(int wave);
};

// "level_N_controller", spelled at compile time.
template <int Level>
struct LevelControllerModule {
    static_assert(Level >= 1 && Level <= 99);
    static constexpr std::array<char, 20> make() {
        constexpr std::string_view head = "level_", tail = "_controller";
        std::array<char, 20> s{};
        size_t k = 0;
        for (char c : head) s[k++] = c;
        if (Level >= 10) s[k++] = static_cast<char>('0' + Level / 10);
        s[k++] = static_cast<char>('0' + Level % 10);
        for (char c : tail) s[k++] = c;
        return s;
    }
    static constexpr std::array<char, 20> name = make();
};

}  // namespace castle
