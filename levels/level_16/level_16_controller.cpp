#include "levels/level_16/level_16_controller.h"

#include "levels/level_16/level_16_lines.h"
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
    // Wave 3, the troubled brother's two and one, comes with its own files.
    if (wave != 2) return std::nullopt;
    // The priests and demon hunters, two and two, all four casting.
    SplitWaveConfig s;
    s.wave = 2;
    s.n = 4;
    s.members = {{{}, {1, 2}, {3, 4}}};
    s.last_words = last_words_of(lines::w2::kSplit.last_words);
    s.casters = {1, 2, 3, 4};
    s.crazy_polled = {3, 4};
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
    s.joined_movement = MovementRule::by_alive_count;
    s.scan_limit = 15;
    s.latch_clears = false;
    s.wipe_latch_resets = true;
    // A crazed visitor does not speak for its group at the join, and the
    // groups do not join while either fights the monster.
    s.join_speaker_not_crazy = true;
    s.join_waits_for_either_fight = true;
    s.scenario_module = Level16Scenario::kModule;
    return s;
}

}  // namespace castle
