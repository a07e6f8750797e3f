#include "levels/families/amulet_handlers.h"

#include <algorithm>

#include "rules/visitor_rules.h"

namespace castle::family {

void amulet_reaction(const AmuletReactionSpec& spec, double b1, double b2) {
    int lead = 0;
    for (int i : spec.approach.members)
        if (!lead && is_alive(i)) lead = i;
    if (!lead) return;
    const AmuletReactionSpec* sp = &spec;
    Span span = [b1, b2] { return std::pair<double, double>{b1, b2}; };
    approach(spec.approach, span, gs().enemy_group_id[static_cast<size_t>(lead)].value_or(1),
             [sp](const std::shared_ptr<Episode>& e) {
                 const AmuletCase c = first_amulet() ? kFirstAmulet : kLaterAmulet;
                 const int k = static_cast<int>(e->members.size());
                 const Chain& chain = k == 1 ? sp->lone[static_cast<size_t>(e->visitor(1))][c]
                                             : sp->by_count[static_cast<size_t>(std::min(k, 6))][c];
                 play(chain, e);
             });
}

}  // namespace castle::family
