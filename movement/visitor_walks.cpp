#include "movement/visitor_walks.h"

#include <array>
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
    Test lasts = nullptr;
};
std::array<Kept, 7> g_kept{};

// Each visitor's latest walk.
struct Latest {
    const plat::Obj* sprite = nullptr;
    uint64_t serial = 0;
    plat::TweenId id{};
    bool waited_for = false;
};
std::array<Latest, 7> g_latest{};

bool in_range(int i) { return i >= 1 && i <= 6; }

void stand(int i) { poses().show(i, Seq::Standby); }

}  // namespace

namespace detail {

Made prepare(const Walk& w) {
    const int who = w.who;
    Made m;
    if (!in_range(who) || !gs().enemy[who]) return m;
    m.sprite = &gs().enemy[who];
    m.ms = horizontal_distance(*m.sprite, w.to) / w.speed;
    m.walks = !is_dead(who);
    if (!m.walks) return m;
    if (g_kept[static_cast<size_t>(who)].why != Standing::none) g_kept[static_cast<size_t>(who)] = {};
    // A walk of his that nothing waits for gives way to one that takes
    // over: going on under it, it would move him toward its own end and
    // stand him there in the middle of this one.
    const Latest& last = g_latest[static_cast<size_t>(who)];
    if (w.takes_over && !last.waited_for && last.sprite == m.sprite->get() && last.serial == (*m.sprite)->serial)
        plat::cancel(last.id);
    // He waits out the delay standing: a walk this one takes over may have
    // left him walking.
    if (w.delay > 0 && w.look.seq) {
        const Opt<Seq> shown = poses().shown(who);
        if (shown && walking_pose(*shown)) stand(who);
    }
    return m;
}

void set_off(const Start& s) {
    const int who = s.who;
    if (is_dead(who)) return;
    if (s.facing) set_facing(who, s.facing);
    if (s.seq && (s.again || !poses().shows(who, *s.seq))) poses().show(who, *s.seq);
}

bool end(const Finish& f, const Tests* t) {
    const int i = f.who;
    if (is_dead(i)) return false;
    End how = f.end;
    if (how == End::stands && t && t->keeps_walk_if && t->keeps_walk_if(t->keeps_walk_of)) how = End::keeps_walk;
    switch (how) {
        case End::walks_on: return false;
        case End::stands:
            if (f.facing) set_facing(i, f.facing);
            stand(i);
            return false;
        case End::turns_and_stands:
            set_facing(i, -facing(i));
            stand(i);
            return false;
        case End::keeps_walk: keep_walk(i, f.kept, t ? t->kept_while : nullptr); return true;
    }
    return false;
}

void stand_if_not_moved(int who) {
    if (is_dead(who)) return;
    const Opt<Seq> pose = poses().shown(who);
    if (pose && walking_pose(*pose) && !plat::being_moved(gs().enemy[who])) stand(who);
}

void made(int who, plat::TweenId id, bool waited_for) {
    const Ref& o = gs().enemy[who];
    g_latest[static_cast<size_t>(who)] = {o.get(), o->serial, id, waited_for};
}

void after(const Made& m, const Walk& w, std::function<void()> then) {
    const double total = w.delay + m.ms;
    if (w.follows == Follows::by_clock) {
        // One of his moves: a hold stands it still with the walk.
        const plat::TimerId clock = plat::move_timer(*m.sprite, total, std::move(then));
        if (in_range(w.slot)) gs().enemy_timer[static_cast<size_t>(w.slot)] = clock;
    } else {
        // A body stays where it lies; its walk's time still passes.
        plat::timer(total, std::move(then));
    }
}

}  // namespace detail

void keep_walk(int i, Standing why, Test lasts) {
    if (!in_range(i)) return;
    const Ref& o = gs().enemy[i];
    const Opt<Seq> pose = poses().shown(i);
    if (!o || is_dead(i) || !pose || !walking_pose(*pose)) return;
    g_kept[static_cast<size_t>(i)] = {o.get(), o->serial, why, o->x, o->y, *pose, lasts};
}

Standing standing_walk(int i) {
    if (!in_range(i)) return Standing::none;
    const Kept& k = g_kept[static_cast<size_t>(i)];
    const Ref& o = gs().enemy[i];
    if (k.why == Standing::none || !o || o.get() != k.sprite || o->serial != k.serial || is_dead(i) || o->x != k.x ||
        o->y != k.y || poses().shown(i) != k.seq || (k.lasts && !k.lasts(i)))
        return Standing::none;
    return k.why;
}

void forget() {
    g_kept = {};
    g_latest = {};
}

}  // namespace castle::walks
