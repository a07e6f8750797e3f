// The per-level records of the level scenes: starting resources, the wave
// previews and the frame loop's wave table.
#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"
#include "state/state_types.h"

namespace castle {

// A wave count read from dynamic_enemy_amount at each use (level 20's last wave).
constexpr int kDynamicCount = 0;

struct WavePreview {
    const char* kinds;  // eyes_of_evil_texts[k]
    PreviewCount count;  // eyes_of_evil_texts2[k]
};

// One row of a level's wave table.
struct WaveRow {
    const char* title;
    bool red;        // waves 1-3 white, wave 4 red
    int n;           // visitor count, or kDynamicCount
    int front_to;    // visitors 1..front_to are brought to front with a monster placed
};

struct LevelConfig {
    int level;
    double magic_blood;
    double gold;  // also base_gold
    double completion_bonus;
    std::array<WavePreview, 4> preview;
    std::array<WaveRow, 4> waves;  // waves[k - 1]
};

// Colour of a red wave title.
constexpr plat::Color kRedTitle{0.96, 0.22, 0.16};

const std::vector<LevelConfig>& level_configs();
// nullptr for a level without a scene.
const LevelConfig* find_level_config(int level);

}  // namespace castle
