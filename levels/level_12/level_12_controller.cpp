#include "levels/level_12/level_12_controller.h"

#include "levels/level_12/level_12_lines.h"
#include "support/visitor_rules.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_12_lines;

template <size_t N>
std::array<std::string, 6> words(const std::array<const char*, N>& w) {
    std::array<std::string, 6> out{};
    for (size_t i = 0; i < N; ++i) out[i] = w[i];
    return out;
}

}  // namespace

WaveConfig Level12Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level12Scenario::kModule;
    if (wave == 1 || wave == 2) {
        // Two visitors: every room and slot scanned, the latch cleared
        // whenever the window closes.
        s.n = 2;
        s.last_words = wave == 1 ? words(lines::w1::kLastWords) : words(lines::w2::kLastWords);
        if (wave == 2) {
            s.casters = {1, 2};
            s.skip_removes_skill_fx = true;
        }
        s.skip = {SkipPlace{W / 2, -1}, SkipPlace{W / 2.2, -1}};
        s.scan_limit = 20;
        s.latch_clears = true;
    } else {
        // The leader alone; the latch, once set, stays for the wave.
        s.n = 1;
        s.last_words[0] = lines::w4::kLastWords;
        s.casters = {1};
        s.skip = {SkipPlace{W / 1.9, -1}};
    }
    return s;
}

std::optional<SplitWaveConfig> Level12Controller::split_config(int wave) {
    if (wave != 3) return std::nullopt;
    // One and one: only the eastern hunter turns crazy; no join while the
    // western hunter fights (his fight's end is dropped at the join).
    return controller_split_1_1(3, words(lines::w3::kLastWords), Level12Scenario::kModule);
}

}  // namespace castle
