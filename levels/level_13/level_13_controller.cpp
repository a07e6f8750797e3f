#include "levels/level_13/level_13_controller.h"

#include <algorithm>
#include <array>

#include "support/castle_layout.h"

namespace castle {

namespace {

constexpr double W = layout::W;

// Each visitor's last cry, by wave.
constexpr std::array<std::array<const char*, 3>, 4> kLastWords = {{
    {"Merciful Lord, pleeease...", "Damn you...", "Aaaaaagh!"},
    {"Lord, receive me...", "No!", "Help!"},
    {"Curse you, demon!", "No, no, no!", "Aaaaaah..."},
    {"My Lord...!", nullptr, nullptr},
}};

}  // namespace

WaveConfig Level13Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level13Scenario::kModule;
    const auto& cries = kLastWords[static_cast<size_t>(std::clamp(wave, 1, 4) - 1)];
    for (size_t i = 0; i < cries.size(); ++i)
        if (cries[i]) s.last_words[i] = cries[i];
    // The group keeps to rooms and slots 1 to 15, and the magic latch, once
    // set, stays set for the whole visit.
    s.scan_limit = 15;
    s.latch_clears = false;
    if (wave == 4) {
        s.n = 1;
        s.casters = {1};
        s.skip = {SkipPlace{W / 1.9, -1}};
        return s;
    }
    s.n = 3;
    if (wave >= 2) s.casters = {1, 2, 3};
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}};
    return s;
}

}  // namespace castle
