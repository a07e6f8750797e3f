#include "levels/level_13/level_13_controller.h"

#include <algorithm>
#include <array>

#include "rules/castle_layout.h"

namespace castle {

namespace {

// Each visitor's last cry, by wave.
constexpr std::array<std::array<const char*, 3>, 4> kLastWords = {{
    {"Merciful Lord, pleeease...", "Damn you...", "Aaaaaagh!"},
    {"Lord, receive me...", "No!", "Help!"},
    {"Curse you, demon!", "No, no, no!", "Aaaaaah..."},
    {"My Lord...!", nullptr, nullptr},
}};

}  // namespace

template <>
WaveConfig LevelWaves<13>::wave_config(int wave) {
    const auto& cries = kLastWords[static_cast<size_t>(std::clamp(wave, 1, 4) - 1)];
    if (wave == 4) {
        WaveConfig s = controller_single_1(wave, cries[0], Level13Scenario::kModule);
        s.casters = {1};
        return s;
    }
    WaveConfig s = controller_single_3(wave, last_words_of(cries), Level13Scenario::kModule);
    if (wave >= 2) s.casters = {1, 2, 3};
    return s;
}

}  // namespace castle
