#include "levels/level_20/level_20_controller.h"

#include "levels/level_20/level_20_guards.h"
#include "levels/level_20/level_20_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_20_lines;

// The king and his soldier, one and one, with the king's guard (visitors 3
// and 4) when the wave counts four: the count read each frame, the king
// the one caster, the guard's last words only while it is there, the join
// at once (a fight stops the reunion, not the join), by slots once joined,
// the soldier walking whatever the mode, an amulet drawing the joined group
// by the king or the soldier only, one game over for either group, and
// each of the two wiped once in the level.
SplitWaveConfig king_wave() {
    SplitWaveConfig s = controller_split_1_1(4, last_words_of(lines::w4::kLastWords), Level20Scenario::kModule);
    s.count = WaveCount::dynamic;
    s.casters = {1};
    s.last_words_split_at = 2;
    s.order = SplitOrder::all_monster_steps_after_crazy_battle;
    s.join_gate = JoinGate::at_once;
    s.joined_movement = MovementRule::by_alive_count;
    s.group2_walks = Group2Walks::in_either_mode;
    s.joined_amulet_testers = 2;
    s.game_over = GameOverBy::plain;
    s.own_step = level_20::watch_guard;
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
