#include "levels/families/amulet_handlers.h"

#include <algorithm>

#include "combat/placed_amulets.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle::family {

namespace {

// The amulet standing in group g's room, if any.
Ref amulet_in_room_of(int g) {
    const auto& s = gs();
    const int room = groups::room(std::clamp(g, 1, 2));
    if (room < 1 || room > 25 || !s.room_container[room]) return {};
    const auto placed = load_placed_amulets();
    if (!placed) return {};
    for (int k = 1; k <= 3; ++k)
        if (s.room_container[room] == amulet_of_number(k)) return placed->amulet[static_cast<size_t>(k)];
    return {};
}

}  // namespace

void amulet_reaction(const AmuletReactionSpec& spec, double b1, double b2) {
    int lead = 0;
    for (int i : spec.approach.members)
        if (!lead && is_alive(i)) lead = i;
    if (!lead) return;
    const AmuletReactionSpec* sp = &spec;
    Span span = [b1, b2] { return std::pair<double, double>{b1, b2}; };
    const int gid = groups::group_of(lead);
    // The episode ends with its amulet: once broken, the group is handed
    // back by the amulet's conclusion, and a walk or strike left over would
    // take it again for good.
    std::function<bool()> gone;
    if (const Ref amulet = amulet_in_room_of(gid)) gone = [amulet] { return !amulet; };
    approach(spec.approach, span, gid,
             [sp](const std::shared_ptr<Episode>& e) {
                 const AmuletCase c = first_amulet() ? kFirstAmulet : kLaterAmulet;
                 const int k = static_cast<int>(e->members.size());
                 const Chain& chain = k == 1 ? sp->lone[static_cast<size_t>(e->visitor(1))][c]
                                             : sp->by_count[static_cast<size_t>(std::min(k, 6))][c];
                 play(chain, e);
             },
             std::move(gone));
}

}  // namespace castle::family
