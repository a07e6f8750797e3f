// Level 16's wave 3, "The Troubled Brother": the leader (visitor 1) and
// the little brother (visitor 2) as group 1, the elder brother (visitor 3)
// alone as group 2, one group of three once they meet again; with the
// little brother dead at the meeting, the quarrel that kills the other two.
#pragma once

#include <memory>

#include "levels/common/two_group_controller.h"
#include "levels/families/game_over.h"
#include "levels/families/split_2_1_wave.h"

namespace castle::level_16 {

// The wave's data: the two-and-one form with the brothers' words and
// meeting, the quarrel among its talks.
const family::TwoOneWaveData& wave_3();

// The quarrel's times from the join: the elder brother's blow, and both
// falling.
constexpr double kQuarrelStrikeMs = 29700;
constexpr double kQuarrelFallMs = 32400;

SplitConfig<Form::split_2_1> wave_3_config();

}  // namespace castle::level_16
