// The clock and everything it drives: input, tweens, timers, sprites,
// emitters, frame and key listeners; audio, alerts, scenes, modules,
// numbers and files.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <queue>
#include <sstream>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

constexpr double kEps = 1e-6;

// A tween is kept in rows of four lists of one index: what every frame
// reads (Tween), where each property goes (Ends), and the rest, which
// most frames do not need (TweenRest).
struct Tween {
    double elapsed = 0;
    double time = 0;
    uint32_t place;  // the object's row of the placement tables
    bool started : 1 = false;
    bool paused : 1 = false;
    bool dead : 1 = false;
    bool has_x : 1 = false;
    bool has_y : 1 = false;
    bool has_alpha : 1 = false;
};
struct Ends {
    double from = 0, to = 0;
};
struct TweenRest {
    struct Calls {
        std::function<void()> on_start, on_complete;
    };
    uint64_t id;
    Ref obj;  // keeps the object, and so its row, while the tween lasts
    ScopeId scope;
    double delay_left;
    std::unique_ptr<Calls> calls;  // none when it has no callback
};

// For the engine's long lists: one past a large page's size is given whole
// large pages, where the system has them, so that a frame's pass over tens
// of thousands of entries looks up a page for every 2 MB rather than 4 kB.
constexpr size_t kLargePage = size_t{2} << 20;
[[gnu::noinline]] void* take_list(size_t bytes) {
    if (bytes < kLargePage) return ::operator new(bytes);
    bytes = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* p = std::aligned_alloc(kLargePage, bytes);
    if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, bytes, MADV_HUGEPAGE);
#endif
    return p;
}
void give_list(void* p, size_t bytes) {
    if (bytes < kLargePage) ::operator delete(p);
    else std::free(p);
}
template <class T>
using List = std::vector<T, detail::StoreAllocator<T, take_list, give_list>>;

// Tweens in creation order, so by id.
struct Tweens {
    List<Tween> hot;
    List<Ends> x, y, alpha;
    List<TweenRest> rest;

    size_t size() const { return hot.size(); }
    // The first of those with an id above `id`.
    size_t after(uint64_t id) const {
        auto it = std::upper_bound(rest.begin(), rest.end(), id, [](uint64_t i, const TweenRest& r) { return i < r.id; });
        return static_cast<size_t>(it - rest.begin());
    }
    void push(Tween t, Ends ex, Ends ey, Ends ea, TweenRest r) {
        hot.push_back(t);
        x.push_back(ex);
        y.push_back(ey);
        alpha.push_back(ea);
        rest.push_back(std::move(r));
    }
    // Drops the dead, keeping the order.
    void prune() {
        size_t k = 0;
        for (size_t i = 0; i < hot.size(); ++i) {
            if (hot[i].dead) continue;
            if (k != i) {
                hot[k] = hot[i];
                x[k] = x[i];
                y[k] = y[i];
                alpha[k] = alpha[i];
                rest[k] = std::move(rest[i]);
            }
            ++k;
        }
        hot.resize(k);
        x.resize(k);
        y.resize(k);
        alpha.resize(k);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k), rest.end());
    }
};

struct Timer {
    uint64_t id;
    double due;
    std::function<void()> fn;
    ScopeId scope;
    int64_t born_frame;
    bool dead = false;
    // The object whose move it times (move_timer), if any; by its address
    // too, for the end of a hold of an object gone since.
    std::weak_ptr<Obj> of;
    const Obj* of_at = nullptr;
    double made_at = 0;
};

struct FrameL {
    ListenerId id;
    // Shared, so a listener that removes itself runs on to its end.
    std::shared_ptr<const std::function<void()>> fn;
};
struct KeyL {
    ListenerId id;
    std::function<bool(const KeyEvent&)> fn;
};

struct TapIn {
    double x, y;
};
struct TouchIn {
    std::string phase;
    double x, y;
};
struct KeyIn {
    KeyEvent e;
};
using Input = std::variant<TapIn, TouchIn, KeyIn>;

struct ModuleSlot {
    std::type_index type;
    std::shared_ptr<void> ptr;
};
using ModuleMap = std::map<std::string, ModuleSlot, std::less<>>;

// Sprites and emitters the engine drives; `obj` is read only while `w`
// has not expired.
struct Tracked {
    std::weak_ptr<Obj> w;
    Obj* obj;
    bool gone() const { return w.expired() || obj->removed(); }
};
// The sprites' clocks, all a frame reads of them, apart from the sprites
// themselves, needed only after removals and to send "ended".
// `may_play` is 1 wherever the sprite's clock may be playing: play() sets
// it, the pass clears it on finding the clock stopped, so that a frame
// reads few clocks of the many sprites that stand still.
struct Sprites {
    List<detail::SpriteClock*> clocks;  // each the object's own, for as long as it lives
    List<Tracked> who;
    List<uint8_t> may_play;
};

// Sound keys are looked up as the callers hold them, with no string made.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
};

struct Engine {
    uint64_t ids = 0;
    int64_t frame = 0;
    int64_t taps = 0;
    double now = 0;
    std::shared_ptr<Obj> stage = detail::make_obj(Kind::Group);

    Tweens tweens;
    // The last id handed out before this frame began: those above it were
    // made in this frame.
    uint64_t ids_before_frame = 0;
    // Tweens and timers in creation order, so by id; dropped once dead, at
    // the end of their phase of the frame.
    List<Timer> timers;
    // (due, id) of the timers, soonest first, so that a frame looks only at
    // those due; a fired or cancelled timer's entry waits for its time.
    std::priority_queue<std::pair<double, uint64_t>, std::vector<std::pair<double, uint64_t>>, std::greater<>>
        timer_queue;
    bool tweens_died = false, timers_died = false;
    // The objects whose moves are held, and since when.
    struct Held {
        std::weak_ptr<Obj> obj;
        const Obj* at;
        double since;
    };
    std::vector<Held> held;
    std::vector<FrameL> frame_listeners;
    std::vector<KeyL> key_listeners;
    std::vector<Input> input;
    std::vector<Input> input_spare;  // emptied, its room kept for the next frame's
    Sprites sprites;
    List<Tracked> emitters;
    uint64_t sprites_pruned_at = ~0ULL, emitters_pruned_at = ~0ULL;
    // What a touch may reach, looked over only after removals.
    List<Tracked> pointer_targets;
    uint64_t pointer_targets_pruned_at = ~0ULL;
    // Reused from frame to frame.
    std::vector<std::pair<double, uint64_t>> due_scratch;
    std::vector<FrameL> listener_scratch;

    ScopeId scope = kRootScope;
    ScopeId scopes = 0;

    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> sounds;  // key: file
    std::vector<SoundEvent> log;
    bool keep_log = true;
    int next_channel = 1;

    std::vector<Alert> alerts;

    std::map<std::string, SceneFactory> factories;
    std::map<std::string, std::unique_ptr<Scene>> scenes;
    std::string current;
    std::vector<std::string> scenes_left;  // to remove as the next frame starts

    // The last lookups, by the name's characters' address: most callers
    // name a module by the same constant every time. Emptied with every
    // module dropped (and before the map, when the engine is reset).
    struct ModuleHit {
        const char* name = nullptr;
        size_t size = 0;
        ModuleMap::iterator it;
    };
    std::array<ModuleHit, 256> module_hits{};
    ModuleMap modules;

    uint64_t rng = 1;
    std::function<int(int)> random_source;
};

// Made on first use; the pointer spares every later call the guard of a
// function's static.
[[gnu::noinline]] Engine& make_engine() {
    static Engine e;
    return e;
}
Engine* g_engine = nullptr;
inline Engine& E() {
    if (!g_engine) [[unlikely]]
        g_engine = &make_engine();
    return *g_engine;
}

// Kept outside the engine so reset() leaves the back ends in place.
// The root is built on first use: a file-scope constant elsewhere may ask for
// a path before this file's globals are constructed.
std::string& resource_root_store() {
    static std::string root;
    return root;
}
Presenter* g_presenter = nullptr;
std::shared_ptr<AudioBackend> g_audio;
std::function<void(const std::string&)> g_screenshot;

template <class V>
void prune(List<V>& v, bool& died) {
    if (!died) return;
    died = false;
    v.erase(std::remove_if(v.begin(), v.end(), [](const V& x) { return x.dead; }), v.end());
}

template <class V>
V* find_by_id(List<V>& v, uint64_t id) {
    auto it = std::lower_bound(v.begin(), v.end(), id, [](const V& x, uint64_t i) { return x.id < i; });
    return it != v.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- internals

namespace detail {
uint64_t next_id() { return ++E().ids; }
void track_sprite(const std::shared_ptr<Obj>& o, SpriteClock* clock) {
    Sprites& s = E().sprites;
    o->set_sprite_row(static_cast<uint32_t>(s.who.size()));
    s.clocks.push_back(clock);
    s.who.push_back({o, o.get()});
    s.may_play.push_back(clock->playing);
}
void sprite_may_play(uint32_t row) {
    auto& m = E().sprites.may_play;
    if (row < m.size()) m[row] = 1;
}
void track_emitter(const std::shared_ptr<Obj>& o) { E().emitters.push_back({o, o.get()}); }
void track_pointer_target(const std::shared_ptr<Obj>& o) { E().pointer_targets.push_back({o, o.get()}); }
}  // namespace detail

Ref stage() { return Ref(E().stage); }

// ---------------------------------------------------------------- tweens

TweenId tween(const Ref& obj, TweenSpec spec) {
    if (!obj) return {};
    Engine& e = E();
    Tween t{.time = spec.time, .place = obj->place_row()};
    t.has_x = spec.x.has_value();
    t.has_y = spec.y.has_value();
    t.has_alpha = spec.alpha.has_value();
    TweenRest r{.id = detail::next_id(), .obj = obj, .scope = e.scope, .delay_left = std::max(0.0, spec.delay)};
    if (spec.on_start || spec.on_complete)
        r.calls = std::make_unique<TweenRest::Calls>(
            TweenRest::Calls{std::move(spec.on_start), std::move(spec.on_complete)});
    const TweenId id{r.id};
    e.tweens.push(t, {.to = spec.x.value_or(0)}, {.to = spec.y.value_or(0)}, {.to = spec.alpha.value_or(0)},
                  std::move(r));
    return id;
}

namespace {
// The row of a tween neither finished nor cancelled.
Tween* find_tween(uint64_t id) {
    Tweens& ts = E().tweens;
    const TweenRest* r = find_by_id(ts.rest, id);
    Tween* t = r ? &ts.hot[static_cast<size_t>(r - ts.rest.data())] : nullptr;
    return t && !t->dead ? t : nullptr;
}
TweenRest& rest_of(const Tween& t) { return E().tweens.rest[static_cast<size_t>(&t - E().tweens.hot.data())]; }
void kill(Tween& t) {
    t.dead = true;
    E().tweens_died = true;
}
void kill(Timer& t) {
    t.dead = true;
    E().timers_died = true;
}
}  // namespace

void cancel(TweenId id) {
    if (Tween* t = find_tween(id.v)) kill(*t);
}
void cancel_tweens(const Ref& obj) {
    auto& ts = E().tweens;
    for (size_t i = 0; i < ts.size(); ++i)
        if (ts.rest[i].obj.shared() == obj.shared()) kill(ts.hot[i]);
}
void stop_moving(const Ref& obj) {
    if (!obj) return;
    auto& ts = E().tweens;
    for (size_t i = 0; i < ts.size(); ++i)
        if (ts.rest[i].obj.shared() == obj.shared()) ts.hot[i].has_x = ts.hot[i].has_y = false;
}
namespace {
bool& held_flag(const Obj& o) {
    const uint32_t p = o.place_row();
    return detail::places().at(p).held[p % detail::PlaceChunk::kRows];
}
bool is_held(const std::shared_ptr<Obj>& o) { return o && !o->removed() && held_flag(*o); }
// The hold ends: the timers of its moves are due as much later as it held
// them, from its start or their making.
void end_hold(size_t k) {
    Engine& e = E();
    const Engine::Held h = e.held[k];
    e.held.erase(e.held.begin() + static_cast<std::ptrdiff_t>(k));
    if (const std::shared_ptr<Obj> o = h.obj.lock()) held_flag(*o) = false;
    for (Timer& t : e.timers) {
        if (t.dead || t.of_at != h.at) continue;
        t.due += e.now - std::max(h.since, t.made_at);
        e.timer_queue.push({t.due, t.id});
    }
}
}  // namespace

void hold_moves(const Ref& obj) {
    if (!obj || held_flag(*obj)) return;
    held_flag(*obj) = true;
    E().held.push_back({obj.shared(), obj.get(), E().now});
}
void release_moves(const Ref& obj) {
    auto& held = E().held;
    for (size_t k = 0; k < held.size(); ++k)
        if (held[k].obj.lock() == obj.shared()) return end_hold(k);
}
bool moves_held(const Ref& obj) { return is_held(obj.shared()); }
bool being_moved(const Ref& obj) {
    if (!obj) return false;
    auto& ts = E().tweens;
    for (size_t i = 0; i < ts.size(); ++i) {
        const Tween& t = ts.hot[i];
        if (t.dead || t.paused || !(t.has_x || t.has_y) || ts.rest[i].obj.shared() != obj.shared()) continue;
        if (t.started || ts.rest[i].delay_left <= kEps) return true;
    }
    return false;
}
void cancel_all_tweens() {
    for (auto& t : E().tweens.hot) kill(t);
}
void pause(TweenId id) {
    if (Tween* t = find_tween(id.v)) t->paused = true;
}
void resume(TweenId id) {
    if (Tween* t = find_tween(id.v)) t->paused = false;
}
bool tween_paused(TweenId id) {
    Tween* t = find_tween(id.v);
    return t && rest_of(*t).obj && t->paused;
}
bool tween_running(TweenId id) {
    Tween* t = find_tween(id.v);
    return t && rest_of(*t).obj;
}
size_t tween_count() {
    const auto& ts = E().tweens;
    size_t n = 0;
    for (size_t i = 0; i < ts.size(); ++i)
        if (!ts.hot[i].dead && ts.rest[i].obj) ++n;
    return n;
}

// ---------------------------------------------------------------- timers

TimerId timer(double delay_ms, std::function<void()> fn) {
    Engine& e = E();
    Timer t{detail::next_id(), e.now + std::max(0.0, delay_ms), std::move(fn), e.scope, e.frame};
    e.timer_queue.push({t.due, t.id});
    e.timers.push_back(std::move(t));
    return {e.timers.back().id};
}
TimerId move_timer(const Ref& obj, double delay_ms, std::function<void()> fn) {
    const TimerId id = timer(delay_ms, std::move(fn));
    E().timers.back().of = obj.shared();
    E().timers.back().of_at = obj.get();
    E().timers.back().made_at = E().now;
    return id;
}
void cancel(TimerId id) {
    if (Timer* t = find_by_id(E().timers, id.v)) kill(*t);
}
void cancel_all_timers() {
    for (auto& t : E().timers) kill(t);
}
bool timer_pending(TimerId id) {
    const Timer* t = find_by_id(E().timers, id.v);
    return t && !t->dead;
}
size_t timer_count() {
    size_t n = 0;
    for (auto& t : E().timers)
        if (!t.dead) ++n;
    return n;
}

// ---------------------------------------------------------------- scopes

ScopeId new_scope() { return ++E().scopes; }
ScopeId current_scope() { return E().scope; }
void cancel_scope(ScopeId s) {
    auto& ts = E().tweens;
    for (size_t i = 0; i < ts.size(); ++i)
        if (ts.rest[i].scope == s) kill(ts.hot[i]);
    for (auto& t : E().timers)
        if (t.scope == s) kill(t);
}
ScopeGuard::ScopeGuard(ScopeId s) : saved_(E().scope) { E().scope = s; }
ScopeGuard::~ScopeGuard() { E().scope = saved_; }

// ---------------------------------------------------------------- listeners

ListenerId add_frame_listener(std::function<void()> fn) {
    const ListenerId id = detail::next_id();
    E().frame_listeners.push_back({id, std::make_shared<const std::function<void()>>(std::move(fn))});
    return id;
}
void remove_frame_listener(ListenerId id) {
    auto& v = E().frame_listeners;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const FrameL& l) { return l.id == id; }), v.end());
}
ListenerId add_key_listener(std::function<bool(const KeyEvent&)> fn) {
    const ListenerId id = detail::next_id();
    E().key_listeners.push_back({id, std::move(fn)});
    return id;
}
void remove_key_listener(ListenerId id) {
    auto& v = E().key_listeners;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const KeyL& l) { return l.id == id; }), v.end());
}

// ---------------------------------------------------------------- input

void inject_tap(double x, double y) {
    auto& in = E().input;
    in.emplace_back(std::in_place_type<TouchIn>, "began", x, y);
    in.emplace_back(std::in_place_type<TouchIn>, "ended", x, y);
    in.emplace_back(std::in_place_type<TapIn>, x, y);
}
void inject_touch(const std::string& phase, double x, double y) {
    E().input.emplace_back(std::in_place_type<TouchIn>, phase, x, y);
}
void inject_key(const std::string& phase, const std::string& key) {
    E().input.emplace_back(std::in_place_type<KeyIn>, KeyEvent{phase, key});
}

namespace {

// Delivers a pointer event to `hits`, the objects under its point, top-most
// first. Returns whether any of the game's code ran (listeners, a button's
// release): only then may the objects under the point have changed.
bool deliver_pointer(const std::string& name, const std::string& phase, double x, double y,
                     const std::vector<std::shared_ptr<Obj>>& hits) {
    bool ran = false;
    for (auto& o : hits) {
        if (o->removed() || !detail::visible_chain(*o)) continue;
        auto ask = [&] { return o->dispatch(Event{name, phase, Ref(o), x, y}); };
        if (o->kind == Kind::Button && o->enabled && o->button.on_release) {
            if (name == "touch") {
                o->pressed = phase == "began";
                o->sheet_frame = o->pressed ? o->button.over_frame : o->button.default_frame;
            }
            if (o->has_listener(name)) {
                ran = true;
                if (ask()) return true;
            }
            if (name == "tap") {
                auto fn = o->button.on_release;
                fn();
                return true;
            }
            return ran;
        }
        if (o->has_listener(name)) {
            ran = true;
            if (ask()) return true;
        }
    }
    return ran;
}

// Looked over only when objects on the lists have been removed since the
// last time: an object leaves the tree, and so the engine's lists, only by
// its removal.
void prune_removed(List<Tracked>& v, uint64_t& seen) {
    if (seen == detail::tracked_removals()) return;
    seen = detail::tracked_removals();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Tracked& t) { return t.gone(); }), v.end());
}
void prune_removed(Sprites& v, uint64_t& seen) {
    if (seen == detail::tracked_removals()) return;
    seen = detail::tracked_removals();
    size_t k = 0;
    for (size_t i = 0; i < v.who.size(); ++i) {
        if (v.who[i].gone()) continue;
        if (k != i) {
            v.clocks[k] = v.clocks[i];
            v.who[k] = std::move(v.who[i]);
            v.may_play[k] = v.may_play[i];
            v.who[k].obj->set_sprite_row(static_cast<uint32_t>(k));
        }
        ++k;
    }
    v.clocks.resize(k);
    v.may_play.resize(k);
    v.who.erase(v.who.begin() + static_cast<std::ptrdiff_t>(k), v.who.end());
}

// The objects under the point that a touch or tap does something to, top-most
// first: only those that were ever given a listener, and buttons, are looked
// at, as a walk of the whole tree for every touch costs more than the rest of
// the frame.
void pointer_hits(Engine& e, double x, double y, std::vector<std::shared_ptr<Obj>>& out) {
    prune_removed(e.pointer_targets, e.pointer_targets_pruned_at);
    thread_local std::vector<Obj*> candidates;
    candidates.clear();
    for (const Tracked& t : e.pointer_targets)
        if (!t.gone()) candidates.push_back(t.obj);
    detail::pointer_hits_at(*e.stage, candidates, x, y, out);
}

void deliver_input() {
    Engine& e = E();
    // What is queued from here on waits for the next frame, in a list with
    // room for it already.
    std::vector<Input> queued;
    queued.swap(e.input_spare);
    queued.swap(e.input);
    // A tap's touches and the tap itself find the same objects under the
    // point unless something ran in between: looked up once for them all.
    std::vector<std::shared_ptr<Obj>> hits;
    bool hits_fresh = false;
    double hx = 0, hy = 0;
    auto pointer = [&](const std::string& name, const std::string& phase, double x, double y) {
        if (!hits_fresh || x != hx || y != hy) {
            hits.clear();
            pointer_hits(e, x, y, hits);
            hx = x;
            hy = y;
        }
        hits_fresh = !deliver_pointer(name, phase, x, y, hits);
        if (!hits_fresh) hits.clear();
    };
    for (auto& in : queued) {
        // An open alert takes every touch and key until it is answered,
        // also those queued behind the key that opened it.
        if (open_alert()) continue;
        if (auto* t = std::get_if<TapIn>(&in)) {
            ++e.taps;
            pointer("tap", "", t->x, t->y);
        } else if (auto* t2 = std::get_if<TouchIn>(&in)) {
            pointer("touch", t2->phase, t2->x, t2->y);
        } else if (auto* k = std::get_if<KeyIn>(&in)) {
            hits_fresh = false;
            hits.clear();
            auto ls = e.key_listeners;
            for (auto& l : ls) {
                const bool still = std::any_of(e.key_listeners.begin(), e.key_listeners.end(),
                                               [&](const KeyL& x) { return x.id == l.id; });
                if (still && l.fn(k->e)) break;
            }
        }
    }
    queued.clear();
    if (queued.capacity() > e.input_spare.capacity()) e.input_spare.swap(queued);
}

void advance_tweens() {
    Engine& e = E();
    Tweens& ts = e.tweens;
    auto& places = detail::places();
    const size_t n = ts.size();
    // Most frames hold nothing: the holds' column is not read then.
    auto any_held = [&e] { return !e.held.empty(); };
    // Those made in this frame, at the end of the list, wait for the next.
    // A callback that steps frames prunes the list under this pass, and
    // starts a frame of its own: looked for again after every callback.
    size_t end = std::min(n, ts.after(e.ids_before_frame));
    auto called = [&] { end = std::min(n, ts.after(e.ids_before_frame)); };
    for (size_t i = 0; i < end; ++i) {
        Tween* t = &ts.hot[i];
        if (t->dead) continue;
        detail::PlaceChunk& at = places.at(t->place);
        const uint32_t row = t->place % detail::PlaceChunk::kRows;
        if (at.gone[row]) {
            kill(*t);
            continue;
        }
        if (t->paused || (any_held() && (t->has_x || t->has_y) && at.held[row])) continue;
        double dt = kFrameMs;
        if (!t->started) {
            TweenRest& r = ts.rest[i];
            r.delay_left -= dt;
            if (r.delay_left > kEps) continue;
            dt = -r.delay_left;
            if (dt < 0) dt = 0;
            t->started = true;
            ts.x[i].from = at.x[row];
            ts.y[i].from = at.y[row];
            ts.alpha[i].from = at.alpha[row];
            if (r.calls && r.calls->on_start) {
                const uint64_t id = r.id;
                auto fn = std::move(r.calls->on_start);  // it runs once
                ScopeGuard g(r.scope);
                fn();
                called();
                if (i >= end) break;
                t = &ts.hot[i];  // the callback may have added tweens
                if (ts.rest[i].id != id || t->dead || at.gone[row]) continue;
                if (t->paused || (any_held() && (t->has_x || t->has_y) && at.held[row])) continue;
            }
        }
        t->elapsed += dt;
        const bool done = t->time <= kEps || t->elapsed >= t->time - kEps;
        const double f = done ? 1.0 : t->elapsed / t->time;
        auto move = [f](const Ends& v) { return v.from + (v.to - v.from) * f; };
        if (t->has_x) at.x[row] = move(ts.x[i]);
        if (t->has_y) at.y[row] = move(ts.y[i]);
        if (t->has_alpha) at.alpha[row] = move(ts.alpha[i]);
        if (done) {
            kill(*t);
            TweenRest& r = ts.rest[i];
            if (r.calls && r.calls->on_complete) {
                auto fn = std::move(r.calls->on_complete);
                ScopeGuard g(r.scope);
                fn();
                called();
            }
        }
    }
    if (e.tweens_died) {
        e.tweens_died = false;
        ts.prune();
    }
}

void fire_timers() {
    Engine& e = E();
    std::vector<std::pair<double, uint64_t>> due;
    due.swap(e.due_scratch);  // a timer that steps frames finds it empty
    due.clear();
    // A hold on an object removed since ends with it.
    for (size_t k = e.held.size(); k-- > 0;)
        if (!is_held(e.held[k].obj.lock())) end_hold(k);
    // Those made in this frame are first looked at in the next.
    std::vector<std::pair<double, uint64_t>> young;
    auto& q = e.timer_queue;
    while (!q.empty() && q.top().first <= e.now + kEps) {
        const auto entry = q.top();
        q.pop();
        const Timer* t = find_by_id(e.timers, entry.second);
        // A held move's timer is queued again, later, as its hold ends.
        if (!t || t->dead || t->due != entry.first) continue;
        if (!t->of.expired() && is_held(t->of.lock())) continue;
        (t->born_frame < e.frame ? due : young).push_back(entry);
    }
    for (const auto& entry : young) q.push(entry);
    for (auto& [when, id] : due) {
        (void)when;
        Timer* t = find_by_id(e.timers, id);
        if (!t || t->dead) continue;
        if (!t->of.expired() && is_held(t->of.lock())) continue;  // held by a timer before it
        kill(*t);
        auto fn = std::move(t->fn);
        ScopeGuard g(t->scope);
        if (fn) fn();
    }
    e.due_scratch.swap(due);
    prune(e.timers, e.timers_died);
    // Cancelled timers' entries, when they outnumber the timers.
    if (q.size() > 2 * e.timers.size() + 64) {
        q = {};
        for (const auto& t : e.timers) q.push({t.due, t.id});
    }
}

// Those made during the pass wait for the next frame. With the gone ones
// dropped first, every object on the list lives until something is removed,
// which only an "ended" listener can do in the pass; until then a sprite's
// clock is all the pass reads of it.
void advance_sprites() {
    Engine& e = E();
    prune_removed(e.sprites, e.sprites_pruned_at);
    const uint64_t removals = detail::removals();
    Sprites& s = e.sprites;
    const size_t n = s.clocks.size();
    for (size_t i = 0; i < n && i < s.clocks.size(); ++i) {
        // Most sprites stand still (doors, traps at rest): passed over by
        // their marks, eight at a time. A gone object's clock may be another
        // sprite's by now, but clocks are never freed, and it is passed over
        // all the same below.
        const size_t end = std::min(n, s.clocks.size());
        const uint8_t* mark = s.may_play.data();
        for (uint64_t w; i + 8 <= end; i += 8) {
            std::memcpy(&w, mark + i, 8);
            if (w) break;
        }
        while (i < end && !mark[i]) ++i;
        if (i == end) break;
        if (removals != detail::removals() && s.who[i].gone()) continue;
        detail::SpriteClock& c = *s.clocks[i];
        if (!c.playing) {
            s.may_play[i] = 0;
            continue;
        }
        if (detail::advance_clock(c, kFrameMs)) s.who[i].obj->send_sprite_ended();
        else if (!c.playing) s.may_play[i] = 0;
    }
    prune_removed(e.sprites, e.sprites_pruned_at);
}

void advance_emitters() {
    Engine& e = E();
    const size_t n = e.emitters.size();
    for (size_t i = 0; i < n; ++i) {
        if (e.emitters[i].gone()) continue;
        Obj& s = *e.emitters[i].obj;
        s.emitter_age += kFrameMs;
        if (s.emitter_age >= s.emitter_duration - kEps) s.remove();
    }
    prune_removed(e.emitters, e.emitters_pruned_at);
}

void run_frame_listeners() {
    Engine& e = E();
    std::vector<FrameL> ls;
    ls.swap(e.listener_scratch);  // a listener that steps frames finds it empty
    ls.assign(e.frame_listeners.begin(), e.frame_listeners.end());
    for (auto& l : ls) {
        const bool still = std::any_of(e.frame_listeners.begin(), e.frame_listeners.end(),
                                       [&](const FrameL& x) { return x.id == l.id; });
        if (still) (*l.fn)();
    }
    ls.clear();
    e.listener_scratch.swap(ls);
}

}  // namespace

Ref hit_test(double x, double y) {
    std::vector<std::shared_ptr<Obj>> hits;
    detail::hits_at(E().stage, x, y, hits);
    for (auto& o : hits)
        if (detail::visible_chain(*o)) return Ref(o);
    return {};
}

// ---------------------------------------------------------------- clock

void step_frame() {
    Engine& e = E();
    if (!e.scenes_left.empty()) [[unlikely]]
        for (const std::string& name : std::exchange(e.scenes_left, {}))
            if (name != e.current) remove_scene(name);
    ++e.frame;
    e.ids_before_frame = e.ids;
    e.now = static_cast<double>(e.frame) * kFrameMs;
    deliver_input();
    advance_tweens();
    fire_timers();
    advance_sprites();
    advance_emitters();
    run_frame_listeners();
    // Removed objects leave the touch's list by the frame's end, not at the
    // next touch: a screen left with no touch on it (the amulet phase,
    // quit by the back key) would keep the memory of all its buttons.
    prune_removed(e.pointer_targets, e.pointer_targets_pruned_at);
    if (g_presenter) g_presenter->present();
}

void step_frames(int n) {
    for (int i = 0; i < n; ++i) step_frame();
}

void run_for_ms(double ms) {
    const double end = E().now + ms;
    while (E().now < end - kEps) step_frame();
}

double now_ms() { return E().now; }
int64_t frame_count() { return E().frame; }
int64_t taps_delivered() { return E().taps; }

// ---------------------------------------------------------------- audio

void preload_sound(const std::string& key, const std::string& file) { E().sounds[key] = file; }
bool sound_known(const std::string& key) { return E().sounds.count(key) > 0; }

namespace {
const std::string& sound_file(const std::string& key) {
    static const std::string none;
    auto it = E().sounds.find(key);
    return it == E().sounds.end() ? none : it->second;
}
// Made in its place in the log, and only when the log is kept.
void log_sound(double ms, const char* op, const std::string& key, int channel, double time) {
    if (E().keep_log) E().log.emplace_back(ms, op, key, channel, time);
}
}  // namespace

namespace {
// `file`: the key's, when there is audio to play it on.
int play_file(Engine& e, const std::string& key, const std::string* file) {
    const int ch = e.next_channel;
    e.next_channel = e.next_channel % 31 + 1;  // 32 is kept for explicit loops
    log_sound(e.now, "play", key, ch, 0);
    if (g_audio && file && !file->empty()) g_audio->play(*file, ch, 0, 0);
    return ch;
}
}  // namespace

int play_sound(const std::string& key) { return play_file(E(), key, g_audio ? &sound_file(key) : nullptr); }
// Looked up once, and the key not copied to do it: the spells' and buttons'
// sounds are played this way, many a wave.
void play_sound_if_known(std::string_view key) {
    Engine& e = E();
    if (const auto it = e.sounds.find(key); it != e.sounds.end()) play_file(e, it->first, &it->second);
}
int play_sound_loop(const std::string& key, int channel, double fade_in_ms) {
    Engine& e = E();
    log_sound(e.now, "loop", key, channel, fade_in_ms);
    if (g_audio && !sound_file(key).empty()) g_audio->play(sound_file(key), channel, -1, fade_in_ms);
    return channel;
}
void stop_channel(int channel) {
    log_sound(E().now, "stop", {}, channel, 0);
    if (g_audio) g_audio->stop(channel);
}
void fade_out_channel(int channel, double ms) {
    log_sound(E().now, "fade_out", {}, channel, ms);
    if (g_audio) g_audio->fade_out(channel, ms);
}
std::vector<SoundEvent> take_sound_log() { return std::exchange(E().log, {}); }
const std::vector<SoundEvent>& sound_log() { return E().log; }
void keep_sound_log(bool on) {
    E().keep_log = on;
    if (!on) E().log = {};
}
void set_audio_backend(std::shared_ptr<AudioBackend> b) { g_audio = std::move(b); }

// ---------------------------------------------------------------- alerts

uint64_t show_alert(std::string title, std::string message, std::vector<std::string> buttons,
                    std::function<void(int)> on_click) {
    Alert a{detail::next_id(), std::move(title), std::move(message), std::move(buttons), std::move(on_click)};
    E().alerts.push_back(std::move(a));
    return E().alerts.back().id;
}
void dismiss_alert(uint64_t id) {
    auto& v = E().alerts;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Alert& a) { return a.id == id; }), v.end());
}
const Alert* open_alert() { return E().alerts.empty() ? nullptr : &E().alerts.back(); }
void click_alert(int button) {
    auto& v = E().alerts;
    if (v.empty()) throw std::logic_error("no alert is open");
    if (button < 1 || button > static_cast<int>(v.back().buttons.size()))
        throw std::logic_error("the alert has no button " + std::to_string(button));
    Alert a = std::move(v.back());
    v.pop_back();
    if (a.on_click) a.on_click(button);
}

// ---------------------------------------------------------------- scenes

void register_scene(const std::string& name, SceneFactory f) { E().factories[name] = std::move(f); }
bool scene_registered(const std::string& name) { return E().factories.count(name) > 0; }
std::vector<std::string> registered_scenes() {
    std::vector<std::string> out;
    for (auto& [k, v] : E().factories) out.push_back(k);
    return out;
}

Scene* find_scene(const std::string& name) {
    auto it = E().scenes.find(name);
    return it == E().scenes.end() ? nullptr : it->second.get();
}

void goto_scene(const std::string& name) {
    Engine& e = E();
    if (name == e.current && find_scene(name)) return;
    Scene* next = find_scene(name);
    if (!next) {
        auto f = e.factories.find(name);
        if (f == e.factories.end()) throw std::invalid_argument("no scene named \"" + name + "\"");
        auto s = f->second();
        s->name = name;
        s->view = new_group(stage());
        next = s.get();
        e.scenes[name] = std::move(s);
        next->create();
    }
    const std::string old = e.current;
    e.current = name;
    if (Scene* prev = find_scene(old); prev && old != name) {
        prev->exit();
        if (prev->view) prev->view->visible = false;
    }
    if (next->view) {
        next->view->visible = true;
        next->view->to_front();
    }
    next->enter();
}

void remove_scene(const std::string& name) {
    Engine& e = E();
    auto it = e.scenes.find(name);
    if (it == e.scenes.end()) return;
    std::unique_ptr<Scene> s = std::move(it->second);
    e.scenes.erase(it);
    if (e.current == name) e.current.clear();
    s->destroy();
    if (s->view) s->view->remove();
}

void remove_scene_when_left(const std::string& name) { E().scenes_left.push_back(name); }

std::string current_scene() { return E().current; }

// ---------------------------------------------------------------- modules

namespace detail {
namespace {
// Modules are asked for by the same few names every frame: the last
// answer for a name's address is kept, and checked before it is trusted.
ModuleMap::iterator find_module(Engine& e, std::string_view name) {
    const uint64_t at = reinterpret_cast<uintptr_t>(name.data()) * 0x9E3779B97F4A7C15ULL;
    auto& hit = e.module_hits[at >> 56];
    if (hit.name == name.data() && hit.size == name.size() && hit.it->first == name) return hit.it;
    auto it = e.modules.find(name);
    if (it != e.modules.end()) hit = {name.data(), name.size(), it};
    return it;
}
}  // namespace

std::shared_ptr<void> module_get(std::string_view name, const std::type_info& t) {
    Engine& e = E();
    const auto it = find_module(e, name);
    if (it == e.modules.end()) return nullptr;
    if (it->second.type != std::type_index(t))
        throw std::logic_error("module \"" + std::string(name) + "\" was loaded with another type");
    return it->second.ptr;
}
bool module_lookup(std::string_view name, const std::type_info& t, ModuleMemo& memo) {
    Engine& e = E();
    const auto it = find_module(e, name);
    if (it == e.modules.end()) {
        memo = {};
        return false;
    }
    if (it->second.type != std::type_index(t))
        throw std::logic_error("module \"" + std::string(name) + "\" was loaded with another type");
    memo = {g_module_epoch, &it->first, &it->second.ptr};
    return true;
}
void module_put(std::string_view name, const std::type_info& t, std::shared_ptr<void> m) {
    ++g_module_epoch;
    E().modules.insert_or_assign(std::string(name), ModuleSlot{std::type_index(t), std::move(m)});
}
}  // namespace detail

void discard_module(const std::string& name) {
    Engine& e = E();
    ++detail::g_module_epoch;
    e.modules.erase(name);
    e.module_hits = {};
    ++detail::g_module_epoch;  // a lookup made while the module went
}
bool module_loaded(std::string_view name) {
    Engine& e = E();
    return detail::find_module(e, name) != e.modules.end();
}

// ---------------------------------------------------------------- numbers

namespace {
uint64_t splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void seed_random(uint64_t seed) { E().rng = seed; }
int random_int(int n) {
    if (n < 1) throw std::invalid_argument("random_int needs n >= 1");
    if (E().random_source) {
        const int v = E().random_source(n);
        return std::clamp(v, 1, n);
    }
    return 1 + static_cast<int>(splitmix(E().rng) % static_cast<uint64_t>(n));
}
void set_random_source(std::function<int(int)> src) { E().random_source = std::move(src); }

double round_half_up(double v) { return std::floor(v + 0.5); }

std::string format_number(double v) {
    if (v == 0) return "0";
    // As printf's "%.14g" writes it, without the locale and format parsing:
    // damage and prices are shown many times a second.
    char buf[64];
    // Most are whole numbers of at most fourteen digits, which "%.14g"
    // writes as the integer: written so, at a fraction of the cost.
    if (std::abs(v) < 1e14 && v == std::trunc(v)) {
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        return std::string(buf, r.ptr);
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 14);
    return std::string(buf, r.ptr);
}

// ---------------------------------------------------------------- files

void set_resource_root(std::string dir) { resource_root_store() = std::move(dir); }
const std::string& resource_root() {
    std::string& root = resource_root_store();
    if (root.empty()) {
        const char* env = std::getenv("CASTLE_ROOT");
#ifdef CASTLE_SOURCE_DIR
        root = env && *env ? env : CASTLE_SOURCE_DIR;
#else
        root = env && *env ? env : ".";
#endif
    }
    return root;
}
std::string resource_path(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    return resource_root() + "/" + name;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ResourceError("cannot read " + path + ": " + std::strerror(errno));
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

json load_json_file(const std::string& path) {
    const std::string text = read_file(path);
    try {
        return json::parse(text);
    } catch (const json::exception& ex) {
        throw ResourceError(path + ": malformed JSON: " + ex.what());
    }
}

// ---------------------------------------------------------------- presenter

void set_presenter(Presenter* p) { g_presenter = p; }
void set_screenshot_handler(std::function<void(const std::string&)> fn) { g_screenshot = std::move(fn); }
void take_screenshot(const std::string& png_path) {
    if (!g_screenshot) throw std::runtime_error("screenshots need the window back end, which is not built in");
    g_screenshot(png_path);
}

// ---------------------------------------------------------------- counts

EngineCounts engine_counts() {
    const Engine& e = E();
    return {e.tweens.size(),  e.timers.size(), e.frame_listeners.size(), e.key_listeners.size(),
            e.sprites.who.size(), e.emitters.size(), e.alerts.size(),        e.scenes.size(),
            e.modules.size(), e.log.size(), e.pointer_targets.size(), detail::object_storage()};
}

// ---------------------------------------------------------------- reset

void reset() {
    Engine& e = E();
    // Scenes and modules may hold objects; drop them before the tree.
    auto scenes = std::move(e.scenes);
    e.scenes.clear();
    scenes.clear();
    ++detail::g_module_epoch;
    e.module_hits = {};
    e.modules.clear();
    e.stage->remove();
    e = Engine{};
    ++detail::g_module_epoch;
}

}  // namespace plat
