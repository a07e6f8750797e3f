#include "levels/level_13/level_13_controller.h"

#include <algorithm>
#include <array>

#include "levels/families/wave_forms.h"
#include "levels/level_13/level_13_handler_data.h"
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

auto trio_config(const std::array<const char*, 3>& cries, std::vector<int> casters) {
    auto s = controller_single_3(last_words_of(cries));
    s.casters = std::move(casters);
    return s;
}

auto leader_config() {
    auto s = controller_single_1(kLastWords[3][0]);
    s.casters = {1};
    return s;
}

}  // namespace

// The acolytes, the healing priests and the hunters three each (all but the
// acolytes casting), then the acolyte leader alone.
template <>
WaveTable<Level13Scenario> level_waves(Level13Scenario& s) {
    using S = Level13Scenario;
    return {
        family::wave(&S::wave_1, trio_config(kLastWords[0], {}), level_13::acolytes(), s),
        family::wave(&S::wave_2, trio_config(kLastWords[1], {1, 2, 3}), level_13::priests(), s),
        family::wave(&S::wave_3, trio_config(kLastWords[2], {1, 2, 3}), level_13::hunters(), s),
        family::wave(&S::wave_4, leader_config(), level_13::leader(), s),
    };
}

}  // namespace castle
