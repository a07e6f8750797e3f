#include "movement/visitor_walks.h"

#include <array>
#include <memory>
#include <utility>

#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::walks {

namespace {

// A walk a scene gives a visitor to show as he stands: whose, and how he
// stood as it was given.
struct Kept {
    const plat::Obj* sprite = nullptr;
    uint64_t serial = 0;
    Standing why = Standing::none;
    double x = 0, y = 0;
    Seq seq = Seq::Standby;
    std::function<bool()> lasts;
};
std::array<Kept, 7> g_kept{};

bool in_range(int i) { return i >= 1 && i <= 6; }

void keep_in(int slot, plat::TimerId id) {
    if (in_range(slot)) gs().enemy_timer[static_cast<size_t>(slot)] = id;
}

void stand(int i) { poses().show(i, Seq::Standby); }

void set_off(const Walk& w) {
    if (w.on_start) w.on_start();
    if (is_dead(w.who)) return;
    if (w.look.facing) set_facing(w.who, w.look.facing);
    if (w.look.seq && (w.look.again || !poses().shows(w.who, *w.look.seq))) poses().show(w.who, *w.look.seq);
}

// His end, as the walk gives it; whether he keeps his walk.
bool end(const Walk& w) {
    const int i = w.who;
    if (is_dead(i)) return false;
    End how = w.end;
    if (how == End::stands && w.keeps_walk_if && w.keeps_walk_if()) how = End::keeps_walk;
    switch (how) {
        case End::walks_on: return false;
        case End::stands:
            if (w.end_facing) set_facing(i, w.end_facing);
            stand(i);
            return false;
        case End::turns_and_stands:
            set_facing(i, -facing(i));
            stand(i);
            return false;
        case End::keeps_walk: keep_walk(i, w.kept, w.kept_while); return true;
    }
    return false;
}

// Arrived, and what follows done, he stands if nothing walks or poses him.
void stand_if_not_moved(int i, const Ref& sprite) {
    if (is_dead(i)) return;
    const Opt<Seq> pose = poses().shown(i);
    if (pose && walking_pose(*pose) && !plat::being_moved(sprite)) stand(i);
}

}  // namespace

double time_to(int who, double x, double speed) {
    const Ref& o = in_range(who) ? gs().enemy[who] : Ref{};
    return o ? horizontal_distance(o, x) / speed : 0;
}

plat::TweenId walk(Walk w) {
    const int who = w.who;
    const Ref sprite = in_range(who) ? gs().enemy[who] : Ref{};
    if (!sprite) {
        if (w.then) w.then();
        return {};
    }
    const double ms = horizontal_distance(sprite, w.to) / w.speed;
    const double total = w.delay + ms;
    const int slot = w.slot;
    std::function<void()> then = std::move(w.then);
    const bool by_clock = w.follows == Follows::by_clock;
    plat::TweenId id{};
    if (!is_dead(who)) {
        g_kept[static_cast<size_t>(who)] = {};
        // He waits out the delay standing: a walk this one takes over may
        // have left him walking.
        if (w.delay > 0 && w.look.seq) {
            const Opt<Seq> shown = poses().shown(who);
            if (shown && walking_pose(*shown)) stand(who);
        }
        const auto k = std::make_shared<const Walk>(std::move(w));
        const bool now = k->sets == Sets::now && k->delay <= 0;
        if (now) set_off(*k);
        std::function<void()> arrived;
        if (by_clock || !then)
            arrived = [k, sprite] {
                if (!end(*k)) stand_if_not_moved(k->who, sprite);
            };
        else
            arrived = [k, sprite, then] {
                const bool kept = end(*k);
                then();
                if (!kept) stand_if_not_moved(k->who, sprite);
            };
        id = plat::tween(sprite, {.x = k->to,
                                  .time = ms,
                                  .delay = k->delay,
                                  .on_start = now ? std::function<void()>() : [k] { set_off(*k); },
                                  .on_complete = std::move(arrived)});
    } else if (then && !by_clock) {
        // A body stays where it lies; its walk's time still passes.
        plat::timer(total, std::move(then));
        return id;
    }
    if (then && by_clock) keep_in(slot, plat::move_timer(sprite, total, std::move(then)));
    return id;
}

void keep_walk(int i, Standing why, std::function<bool()> lasts) {
    if (!in_range(i)) return;
    const Ref& o = gs().enemy[i];
    const Opt<Seq> pose = poses().shown(i);
    if (!o || is_dead(i) || !pose || !walking_pose(*pose)) return;
    g_kept[static_cast<size_t>(i)] = {o.get(), o->serial, why, o->x, o->y, *pose, std::move(lasts)};
}

Standing standing_walk(int i) {
    if (!in_range(i)) return Standing::none;
    const Kept& k = g_kept[static_cast<size_t>(i)];
    const Ref& o = gs().enemy[i];
    if (k.why == Standing::none || !o || o.get() != k.sprite || o->serial != k.serial || is_dead(i) || o->x != k.x ||
        o->y != k.y || poses().shown(i) != k.seq || (k.lasts && !k.lasts()))
        return Standing::none;
    return k.why;
}

void forget() { g_kept = {}; }

}  // namespace castle::walks
