#include "levels/families/approach.h"

#include "movement/enemy_movement.h"
#include "movement/groups.h"
#include "rules/call_probe.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::family {

namespace {

constexpr double kOut = 20;  // how far beyond the edge the outer walkers stop

double post_x(Post p, double left, double right, int f) {
    switch (p) {
        case Post::near: return near_edge(left, right, f);
        case Post::far: return far_edge(left, right, f);
        case Post::far_out: return far_edge(left, right, f) + (f < 0 ? -kOut : kOut);
        case Post::near_in: return near_edge(left, right, f) + (f < 0 ? kOut : -kOut);
    }
    return left;
}

int opener_of(int group, const std::vector<int>& alive) {
    const int o = groups::door_opener(group < 2 ? 1 : 2);
    if (o >= 1 && o <= 6 && is_alive(o)) return o;
    return alive.front();
}

}  // namespace

ApproachSpec as_one_approach(std::vector<int> members) {
    ApproachSpec a;
    a.members = std::move(members);
    a.copy_opener_facing = true;
    a.lone_anim = script::Anim::walk_if_not;
    a.group_anim = script::Anim::walk;
    a.second_far_out = false;
    return a;
}

std::vector<Post> posts_of(int k, bool second_far_out, bool fifth_near_in) {
    using P = Post;
    switch (k) {
        case 1: return {P::near};
        case 2: return {P::far, P::near};
        case 3: return {P::far, second_far_out ? P::far_out : P::far, P::near};
        case 4: return {P::far, P::far_out, P::near, P::near_in};
        case 5: return {P::far, P::far_out, P::near, P::near_in, fifth_near_in ? P::near_in : P::far_out};
        default:
            return {P::far, P::far_out, P::near, P::near_in, fifth_near_in ? P::near_in : P::far_out, P::near_in};
    }
}

void approach(const ApproachSpec& spec, Span span, int gid, Arrived arrived, std::function<bool()> gone) {
    std::vector<int> alive;
    for (int i : spec.members)
        if (is_alive(i)) alive.push_back(i);
    if (alive.empty()) return;

    auto e = std::make_shared<Episode>();
    e->cast = cast_of(spec.members);
    e->cast.insert(e->cast.end(), spec.named_after.begin(), spec.named_after.end());
    e->members = alive;
    e->gid = gid;
    e->span = std::move(span);
    e->gone = std::move(gone);
    e->late = spec.late;

    auto& s = gs();
    for (int i : alive) s.enemy_status[i] = Status::Attrctd;
    // A step that ends within the lure must not start another (a climb
    // begun there would be cut off half-way): the group is held from now on.
    groups::hold(gid);
    if (spec.copy_opener_facing && !spec.pair_rule_at_lure && alive.size() >= 2) {
        const int opener = opener_of(spec.group, alive);
        for (int i : alive)
            if (i != opener) set_facing(i, facing(opener));
    }

    const ApproachSpec o = spec;
    const double own = alive.size() == 1 ? o.lone_lure_ms[static_cast<size_t>(alive.front())] : 0;
    const plat::TimerId lure = plat::timer(own > 0 ? own : o.lure_ms, [o, e, arrived] {
        if (e->cut_short()) return;
        for (int i : o.members) script::halt_now(i);
        if (o.recount_at_lure) {
            std::vector<int> living;
            for (int i : e->members)
                if (is_alive(i)) living.push_back(i);
            if (living.empty()) return;
            e->members = living;
            e->cast = cast_of(o.members);
            e->cast.insert(e->cast.end(), o.named_after.begin(), o.named_after.end());
        }
        const int k = static_cast<int>(e->members.size());
        if (o.standby_at_lure[static_cast<size_t>(k)])
            for (int i : e->members)
                if (is_alive(i)) poses().show(i, Seq::Standby);
        if (o.pair_rule_at_lure && k == 2) {
            const int lead = e->visitor(1);
            set_facing(e->visitor(2), is_alive(lead) && facing(lead) > 0 ? +1 : -1);
        }
        const std::vector<Post> posts = posts_of(k, o.second_far_out, o.fifth_near_in);
        const int trigger_role = o.trigger_role[static_cast<size_t>(k)] ? o.trigger_role[static_cast<size_t>(k)] : k;
        for (int r = 1; r <= k; ++r) {
            const int v = e->visitor(r);
            const Post post = posts[static_cast<size_t>(r - 1)];
            const bool trigger = r == trigger_role;
            const bool turns = post == Post::far || post == Post::far_out;
            script::Target to = [e, v, post] {
                const auto [left, right] = e->span();
                return post_x(post, left, right, facing(v));
            };
            script::WalkOpts w{.anim = k == 1 ? o.lone_anim : o.group_anim,
                               .delay = trigger ? o.trigger_delay[static_cast<size_t>(k)] : 0};
            Episode::WalkHold hold = e->walk_started(v);
            script::run({script::walk(v, to, w), script::act([e, v, trigger, turns, arrived, hold] {
                             if (!e->arrive(v, {.turns = turns, .starts = trigger}) || !trigger) return;
                             probe_call(CallName::ApproachArrived, {double(v)});
                             if (arrived) arrived(e);
                         })});
        }
    });
    const int slot = o.lone_lure_in_own_slot && alive.size() == 1 ? alive.front() : o.lure_slot;
    if (slot >= 1 && slot <= 6) s.enemy_timer[static_cast<size_t>(slot)] = lure;
}

}  // namespace castle::family
