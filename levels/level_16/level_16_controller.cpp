#include "levels/level_16/level_16_controller.h"

#include "levels/level_16/level_16_lines.h"
#include "levels/level_16/level_16_wave_3.h"
#include "support/castle_layout.h"

namespace castle {

namespace {

constexpr double W = layout::W;
namespace lines = level_16_lines;

}  // namespace

WaveConfig Level16Controller::wave_config(int wave) {
    WaveConfig s;
    s.wave = wave;
    s.scenario_module = Level16Scenario::kModule;
    // Rooms and slots 1 to 15 in every wave, and the magic latch, once set,
    // stays set for the level.
    s.scan_limit = 15;
    s.latch_clears = false;
    if (wave == 4) {
        // Two soldiers and two healing priests, walking as many as they
        // count alive.
        s.n = 4;
        s.last_words = last_words_of(lines::w4::kLastWords);
        s.casters = {3, 4};
        s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
        s.movement = MovementRule::by_alive_count;
        return s;
    }
    // The three pistol soldiers, walking as their statuses say.
    s.n = 3;
    s.last_words = last_words_of(lines::w1::kLastWords);
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}};
    s.movement = MovementRule::by_status;
    return s;
}

std::optional<SplitWaveConfig> Level16Controller::split_config(int wave) {
    if (wave == 3) return level_16::wave_3_config();
    if (wave != 2) return std::nullopt;
    // The priests and demon hunters, two and two, all four casting; the
    // groups do not join while either fights the monster.
    SplitWaveConfig s =
        controller_split_2_2(2, last_words_of(lines::w2::kSplit.last_words), Level16Scenario::kModule, {1, 2, 3, 4});
    s.join_waits_for_either_fight = true;
    return s;
}

}  // namespace castle
