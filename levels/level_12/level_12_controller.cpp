#include "levels/level_12/level_12_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_12/level_12_handler_data.h"
#include "levels/level_12/level_12_lines.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_12_lines;

// The casting pair. A skip in their intro takes away visitor 1's spell
// effect if one still shows, where the pair's keeps it.
auto wave_2_config() {
    auto s = controller_single_2(last_words_of(lines::w2::kLastWords));
    s.casters = {1, 2};
    s.skip_fx = SkipFx::removed;
    return s;
}

// The leader alone, casting.
auto wave_4_config() {
    auto s = controller_single_1(lines::w4::kLastWords);
    s.casters = {1};
    return s;
}

}  // namespace

// Two pairs, the second casting (its skip taking the spell's effect), then
// one and one: only the eastern hunter turns crazy; no join
// while the western hunter fights (his fight's end is dropped at the join).
// Then the leader.
template <>
WaveTable<Level12Scenario> level_waves(Level12Scenario& s) {
    using S = Level12Scenario;
    return {
        family::wave(&S::wave_1, controller_single_2(last_words_of(lines::w1::kLastWords)), level_12::wave_1(), s),
        family::wave(&S::wave_2, wave_2_config(), level_12::wave_2(), s),
        family::wave(&S::wave_3, controller_split_1_1(last_words_of(lines::w3::kLastWords)), level_12::wave_3(), s),
        family::wave(&S::wave_4, wave_4_config(), level_12::wave_4(), s),
    };
}

}  // namespace castle
