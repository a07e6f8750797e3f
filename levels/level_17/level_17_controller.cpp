#include "levels/level_17/level_17_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

namespace lines = level_17_lines;

auto wave_3_config() {
    auto s = controller_split_2_2(last_words_of(lines::w3::kLastWords));
    // The wave's end keeps the wipe latch as it stands.
    s.wipe_latch = WipeLatch::kept_for_level;
    return s;
}

// The three soldiers' trap episodes keep the living count their end counts
// the dead by.
void counting_traps(WaveHandlers& h) {
    const level_17::TrioCountingWave* w = &level_17::wave_2();
    h.trap_triggered = [w](int slot, int room) {
        family::store_living_count();
        family::trap_reaction(w->trio.trap_reaction, slot, room);
    };
    h.trap_conclusion = [w] { family::counting_trap_conclusion(w->trap_conclusion); };
}

// The captain's four meet the monster with its alarm alone.
void alarm_only(WaveHandlers& h) {
    h.monster_battle = [] { family::monster_alarm(level_17::wave_4().monster_alarm); };
}

}  // namespace

// The six priests' three and three, every one a healer, the wave's end
// letting each group be wiped again in wave 3; the three soldiers; the four
// soldiers' two and two; the captain's four.
template <>
WaveTable<Level17Scenario> level_waves(Level17Scenario& s) {
    using S = Level17Scenario;
    return {
        family::wave(&S::wave_1,
                     controller_split_3_3(last_words_of(lines::w1::kLastWords), {1, 2, 3, 4, 5, 6},
                                          WipeLatch::resets_each_wave),
                     level_17::wave_1(), s),
        family::wave(&S::wave_2, controller_single_3(last_words_of(lines::w2::kLastWords)), level_17::wave_2().trio, s,
                     counting_traps),
        family::wave(&S::wave_3, wave_3_config(), level_17::wave_3(), s),
        family::wave(&S::wave_4, controller_single_4(last_words_of(lines::w4::kLastWords)), level_17::wave_4(), s,
                     alarm_only),
    };
}

}  // namespace castle
