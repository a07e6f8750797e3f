#include "levels/level_10/level_10_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_10/level_10_handler_data.h"
#include "levels/level_10/level_10_lines.h"

namespace castle {

namespace {

namespace lines = level_10_lines;

// The magic lesson's two casters. A skip takes the teacher's demonstration
// effect away with it, where the pair's keeps it, so a cast cut short never
// reaches its end and the lesson stops there.
auto wave_1_config() {
    auto s = controller_single_2(last_words_of(lines::w1::kLastWords));
    s.casters = {1, 2};
    s.skip_fx = SkipFx::removed;
    return s;
}

}  // namespace

// The casters (a skip ending the lesson), the reporter and the artist, the
// wardens (each episode keeping the living count its conclusion counts the
// dead by) and the head warden.
template <>
WaveTable<Level10Scenario> level_waves(Level10Scenario& s) {
    using S = Level10Scenario;
    return {
        family::wave(&S::wave_1, wave_1_config(), level_10::wave_1(), s),
        family::wave(&S::wave_2, controller_single_2(last_words_of(lines::w2::kLastWords)), level_10::wave_2(), s),
        family::wave(&S::wave_3, controller_single_4(last_words_of(lines::w3::kLastWords)), level_10::wave_3(), s),
        family::wave(&S::wave_4, controller_single_1(lines::w4::kLastWords[0]), level_10::wave_4(), s),
    };
}

}  // namespace castle
