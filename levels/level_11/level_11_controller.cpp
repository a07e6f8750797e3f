#include "levels/level_11/level_11_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines.h"
#include "levels/level_11/level_11_lines_3_4.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_11_lines;

// The lone caster.
auto wave_1_config() {
    auto s = controller_single_1(lines::w1::kLastWords[0]);
    s.casters = {1};
    return s;
}

// The two and two: any living member of group 1 speaks the join, a crazed
// one too, where the two and two passes over a crazed one.
auto wave_2_config() {
    auto s = controller_split_2_2(last_words_of(lines::w2::kLastWords));
    s.join_speaker = JoinSpeaker::anyone;
    return s;
}

}  // namespace

// The lone caster, the two and two (a crazed member still its group's join
// speaker), the wardens' three and two, and the lone detective.
template <>
WaveTable<Level11Scenario> level_waves(Level11Scenario& s) {
    using S = Level11Scenario;
    return {
        family::wave(&S::wave_1, wave_1_config(), level_11::wave_1(), s),
        family::wave(&S::wave_2, wave_2_config(), level_11::wave_2(), s),
        family::wave(&S::wave_3,
                     controller_split_3_2(last_words_of(lines::w3::kLastWords), {}, WipeLatch::resets_each_wave),
                     level_11::wave_3(), s),
        family::wave(&S::wave_4, controller_single_1(lines::w4::kLastWords[0]), level_11::wave_4(), s),
    };
}

}  // namespace castle
