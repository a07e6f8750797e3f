#include "levels/level_20/level_20_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_20/level_20_handler_data.h"
#include "levels/level_20/level_20_lines.h"
#include "levels/level_20/level_20_steps.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_20_lines;

// The king and his soldier, one and one, with the king's guard (visitors 3
// and 4) when the wave counts four: the king the one caster, each of the
// two wiped once in the level; they join at once, even in a fight, and walk
// joined as many as they count alive; and the wave's own steps (the count,
// the guard's last words, the monster's order, the soldier's walk, the
// amulets, the game over, the guard's coming and the king's own answers:
// level_20_steps.h).
auto king_wave() {
    auto s = controller_split_1_1(last_words_of(lines::w4::kLastWords));
    s.casters = {1};
    s.join_gate = JoinGate::at_once;
    s.joined_movement = MovementRule::by_alive_count;
    return s;
}

}  // namespace

// Three and three; the big wave, four walking as many as they count alive;
// three and three again, the two priests casting (each of these wave's end
// lets each group be wiped again); the king's wave.
template <>
WaveTable<Level20Scenario> level_waves(Level20Scenario& s) {
    using S = Level20Scenario;
    return {
        family::wave(&S::wave_1,
                     controller_split_3_3(last_words_of(lines::w1::kLastWords), {}, WipeLatch::resets_each_wave),
                     level_20::wave_1(), s),
        family::wave(&S::wave_2, controller_single_4(last_words_of(lines::w2::kLastWords)), level_20::wave_2(), s),
        family::wave(&S::wave_3,
                     controller_split_3_3(last_words_of(lines::w3::kLastWords), {3, 6}, WipeLatch::resets_each_wave),
                     level_20::wave_3(), s),
        family::wave(&S::wave_4, king_wave(), level_20::wave_4(false), s, level_20::king_wave_steps()),
    };
}

}  // namespace castle
