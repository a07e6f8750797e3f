#include "levels/level_20/level_20_controller.h"

#include "levels/level_20/level_20_guards.h"
#include "levels/level_20/level_20_lines.h"
#include "levels/level_20/level_20_steps.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_20_lines;

// The king and his soldier, one and one, with the king's guard (visitors 3
// and 4) when the wave counts four: the king the one caster, the join at
// once (a fight stops the reunion, not the join), by slots once joined,
// each of the two wiped once in the level, and the wave's own steps (the
// count, the guard's last words, the monster's order, the soldier's walk,
// the amulets and the game over: level_20_steps.h).
SplitWaveConfig king_wave() {
    SplitWaveConfig s = controller_split_1_1(4, last_words_of(lines::w4::kLastWords), Level20Scenario::kModule);
    s.casters = {1};
    s.join_gate = JoinGate::at_once;
    s.joined_movement = MovementRule::by_alive_count;
    s.own_step = level_20::watch_guard;
    s.steps = &level_20::king_wave_steps();
    return s;
}

}  // namespace

template <>
WaveConfig LevelWaves<20>::wave_config(int wave) {
    // The big wave: four walking as many as they count alive. (The other
    // waves are split.)
    return controller_single_4(wave, last_words_of(lines::w2::kLastWords), Level20Scenario::kModule);
}

template <>
std::optional<SplitWaveConfig> LevelWaves<20>::split_config(int wave) {
    // Three and three; in wave 3 the two priests cast. Each wave's end lets
    // each group be wiped again.
    if (wave == 1)
        return controller_split_3_3(1, last_words_of(lines::w1::kLastWords), Level20Scenario::kModule, {},
                                    WipeLatch::resets_each_wave);
    if (wave == 3)
        return controller_split_3_3(3, last_words_of(lines::w3::kLastWords), Level20Scenario::kModule, {3, 6},
                                    WipeLatch::resets_each_wave);
    if (wave == 4) return king_wave();
    return std::nullopt;
}

}  // namespace castle
