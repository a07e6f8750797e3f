// Wave 3, four soldiers in two groups of two: the split family's scenes
// with this wave's lines.
#include "levels/families/split_2_2.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"

namespace castle::level_17 {

namespace {

family::SplitWaveData make_wave_3() {
    family::SplitWaveData w = family::split_2_2_wave(level_17_lines::w3::kSplit, false);
    // Whoever falls during a lure is out of the episode: a pair member dead
    // in the pause leaves its partner to act alone.
    for (auto* a : {&w.joined.trap_reaction.approach, &w.joined.amulet.approach, &w.groups[1].trap_reaction.approach,
                    &w.groups[1].amulet.approach, &w.groups[2].trap_reaction.approach, &w.groups[2].amulet.approach})
        a->recount_at_lure = true;
    return w;
}

}  // namespace

const family::SplitWaveData& wave_3() {
    static const family::SplitWaveData w = make_wave_3();
    return w;
}

}  // namespace castle::level_17
