/*
 * Ends a split wave's intro: the climb's end opens the visitors' statistics, and the hand-over
 * describes both groups to intro_hand_over, repeating the climb's step if that returns true.
 */
#include "levels/common/split_intro_end.h"

#include "movement/groups.h"
#include "state/game_state.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_rules.h"

namespace castle {

void split_intro_climbed(const SplitIntroEnd& end) {
    auto& s = gs();
    if (end.apart_from_climb) groups::split_apart();
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    for (int k = 1; k <= split_groups(end.form).n(); ++k) {
        // A bar already set is kept, so a second run from the hand-over does not replace it.
        if (!s.enemy_uibar[k]) s.enemy_uibar[k] = s.enemy_healthbar_frame_UI[k];
        visitors->attach_stat_taps(k);
    }
}

void split_intro_hand_over(const SplitIntroEnd& end, HandOverBy by) {
    const auto members = split_groups(end.form).members();
    std::vector<HandOverGroup> groups;
    // Group numbers index both arrays directly, place 0 unread: by default group 1 gets facing -1,
    // group 2 +1.
    for (int g = 1; g <= 2; ++g)
        groups.push_back({.group = g,
                          .members = members[static_cast<size_t>(g)],
                          .room = 3,
                          .facing = end.facing[static_cast<size_t>(g)]});
    // A skip can come before the last climb's end: its taps come with it.
    if (intro_hand_over(groups, by)) split_intro_climbed(end);
}

}  // namespace castle
