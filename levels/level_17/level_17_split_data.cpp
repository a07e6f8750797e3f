// Wave 3, four soldiers in two groups of two: the split family's scenes
// with this wave's lines, each spoken for the time and at the wrap its line
// gives.
#include "levels/families/split_2_2.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"

namespace castle::level_17 {

namespace {

using namespace family;
const SplitLines& w = level_17_lines::w3::kSplit;

SplitWaveData make_wave_3() {
    SplitWaveData d = split_2_2_wave(w, false);
    // Whoever falls during a lure is out of the episode: a pair member dead
    // in the pause leaves its partner to act alone.
    for (auto* a : {&d.joined.trap_reaction.approach, &d.joined.amulet.approach, &d.groups[1].trap_reaction.approach,
                    &d.groups[1].amulet.approach, &d.groups[2].trap_reaction.approach, &d.groups[2].amulet.approach})
        a->recount_at_lure = true;
    return d;
}

}  // namespace

const SplitWaveData& wave_3() {
    static const SplitWaveData d = make_wave_3();
    return d;
}

}  // namespace castle::level_17
