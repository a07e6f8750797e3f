#include "levels/families/handlers_split_1_1.h"

namespace castle::family {

SplitWaveHandlers split_1_1_handlers(const OneOneWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    SplitWaveHandlers h;
    const OneOneWaveData* d = &w;
    h.by_side[kJoined] = w.joined_by_count ? handlers_single_4(*w.joined_by_count, screen)
                                           : handlers_single_2(w.joined, screen);
    for (int g = 1; g <= 2; ++g) {
        h.by_side[static_cast<size_t>(g)] = handlers_single_1(w.groups[static_cast<size_t>(g)], screen);
        h.locked_door[static_cast<size_t>(g)] = [d, g] { locked_door(d->locked_door[static_cast<size_t>(g)]); };
    }
    h.join = [d](int speaker) { join(d->join, speaker); };
    h.crazy_battle = [d] { crazy_battle(d->crazy_battle); };
    return h;
}

void split_1_1_monster_battle(const OneOneWaveData& w, int group) {
    if (group == 0 && w.joined_by_count) single_4_monster_battle(*w.joined_by_count);
    else if (group == 0) monster_alarm(w.joined.monster_alarm);
    else if (group <= 2) single_monster_alarm(w.groups[static_cast<size_t>(group)]);
}

}  // namespace castle::family
