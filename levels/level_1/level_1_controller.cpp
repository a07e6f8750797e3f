#include "levels/level_1/level_1_controller.h"

#include "levels/families/wave_forms.h"
#include "levels/level_1/level_1_handler_data_3_4.h"
#include "levels/level_1/level_1_lines.h"

namespace castle {

namespace {

namespace lines = level_1_lines;

}  // namespace

// The honeymoon couple, a pair; then the lost hunters, the travellers and
// the nobleman with his servants, trios.
template <>
WaveTable<Level1Scenario> level_waves(Level1Scenario& s) {
    using S = Level1Scenario;
    return {
        family::wave(&S::wave_1, controller_single_2(last_words_of(lines::kW1LastWords)), level_1::wave_1_data(), s),
        family::wave(&S::wave_2, controller_single_3(last_words_of(lines::kW2LastWords)), level_1::wave_2_data(), s),
        family::wave(&S::wave_3, controller_single_3(last_words_of(lines::kW3LastWords)), level_1::wave_3_data(), s),
        family::wave(&S::wave_4, controller_single_3(last_words_of(lines::kW4LastWords)), level_1::wave_4_data(), s),
    };
}

}  // namespace castle
