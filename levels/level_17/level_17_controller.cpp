#include "levels/level_17/level_17_controller.h"

#include "levels/level_17/level_17_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_17_lines;

}  // namespace

template <>
WaveConfig LevelWaves<17>::wave_config(int wave) {
    // The captain's four, and the three soldiers.
    if (wave == 4) return controller_single_4(wave, last_words_of(lines::w4::kLastWords), Level17Scenario::kModule);
    return controller_single_3(wave, last_words_of(lines::w2::kLastWords), Level17Scenario::kModule);
}

template <>
std::optional<SplitWaveConfig> LevelWaves<17>::split_config(int wave) {
    // The six priests' three and three, every one a healer; the wave's end
    // lets each group be wiped again in wave 3.
    if (wave == 1)
        return controller_split_3_3(1, last_words_of(lines::w1::kLastWords), Level17Scenario::kModule,
                                    {1, 2, 3, 4, 5, 6}, WipeLatch::resets_each_wave);
    if (wave != 3) return std::nullopt;
    SplitWaveConfig s;
    s.wave = 3;
    s.n = 4;
    s.members = {{{}, {1, 2}, {3, 4}}};
    s.last_words = last_words_of(lines::w3::kLastWords);
    s.crazy_polled = {3, 4};
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
    // A crazed soldier does not speak for group 1 at the join, and the
    // wave's end keeps the wipe latch as it stands.
    s.join_speaker = JoinSpeaker::not_crazy;
    s.wipe_latch = WipeLatch::kept_for_level;
    s.scenario_module = Level17Scenario::kModule;
    return s;
}

}  // namespace castle
