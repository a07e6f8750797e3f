// The approach of a lured group to a trap or an amulet: at the call the
// living members are "Attrctd" (so the controller calls no handler again)
// and the followers take the door opener's facing; 1000 ms later their step
// walks are cancelled and each walks to its post at the object by how many
// live; the last walker's arrival starts the episode.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "levels/families/episode.h"

namespace castle::family {

// Where a member stops at the object: at its near edge, at its far edge
// (turning back on arrival), 20 units beyond the far edge (turning), or 20
// units short of the near edge.
enum class Post { near, far, far_out, near_in };

// The approach's own wait between the call and the walks: the same for
// every group that walks to an object.
inline constexpr double kLureMs = 1000;

struct ApproachSpec {
    std::vector<int> members;  // the group's members, ascending
    int group = 1;
    // Two-visitor form: the follower's facing is set when the walks start,
    // to the lead's if the lead lives and faces right, else left.
    bool pair_rule_at_lure = false;
    // Larger forms: at the call the followers take the door opener's facing.
    bool copy_opener_facing = true;
    // "walk" restarted for lone walkers / for the others.
    script::Anim lone_anim = script::Anim::walk_if_not;
    script::Anim group_anim = script::Anim::walk_if_not;
    // By how many live: everybody stands when the lure ends, and the walker
    // that starts the episode sets off this much later (the amulet trio).
    std::array<bool, 7> standby_at_lure{};
    std::array<double, 7> trigger_delay{};
    int lure_slot = 0;  // where the lure's timer is kept (0: nowhere)
    // A lone survivor keeps the lure's timer in its own slot instead.
    bool lone_lure_in_own_slot = false;
    double lure_ms = kLureMs;
    // A lone survivor's wait by its index, where it differs (0: lure_ms).
    std::array<double, 7> lone_lure_ms{};
    // Three alive: the second walker stops 20 beyond the far edge.
    bool second_far_out = true;
    // Five or six alive: the fifth stops 20 short of the near edge (else 20
    // beyond the far one).
    bool fifth_near_in = false;
    // By how many live: the role whose arrival starts the episode (0: the
    // last walker's).
    std::array<int, 7> trigger_role{};
    // The living are counted again when the lure ends: a member that died
    // meanwhile is out of the episode, and a lone survivor walks and acts
    // alone (a pair's step would wait for the dead).
    bool recount_at_lure = false;
    // Named by the lines after the members (the roles past them): a lone
    // member calling for someone of the other group.
    std::vector<int> named_after;
    // What a walker that does not start the episode does as he arrives
    // once the strike has begun.
    Late late = Late::stands_by;
};

// A group that walks as one (four and more): the followers take the door
// opener's facing at the call, all set off walking afresh (a lone survivor
// unless it walks already), and with three the first two both stop at the
// far edge.
ApproachSpec as_one_approach(std::vector<int> members);

// The posts of k living members, in the order of the cast.
std::vector<Post> posts_of(int k, bool second_far_out, bool fifth_near_in = false);

using Span = std::function<std::pair<double, double>()>;
using Arrived = std::function<void(const std::shared_ptr<Episode>&)>;

// Starts the approach; nothing happens when every member is dead. The
// episode's cast is fixed at the call: the living ascending, then the dead.
// Once `gone` holds, the episode is over (see Episode::cut_short).
void approach(const ApproachSpec& spec, Span span, int gid, Arrived arrived, std::function<bool()> gone = {});

}  // namespace castle::family
