// The clock and everything it drives: input, tweens, timers, sprites,
// emitters, frame and key listeners; audio, alerts, scenes, modules,
// numbers and files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <typeindex>
#include <utility>
#include <variant>

#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

constexpr double kEps = 1e-6;

struct Tween {
    uint64_t id;
    Ref obj;
    TweenSpec spec;
    ScopeId scope;
    int64_t born_frame;
    double delay_left;
    double elapsed = 0;
    bool started = false;
    bool paused = false;
    bool dead = false;
    double x0 = 0, y0 = 0, a0 = 0;
};

struct Timer {
    uint64_t id;
    double due;
    std::function<void()> fn;
    ScopeId scope;
    int64_t born_frame;
    bool dead = false;
};

struct FrameL {
    ListenerId id;
    std::function<void()> fn;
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

struct Engine {
    uint64_t ids = 0;
    int64_t frame = 0;
    double now = 0;
    std::shared_ptr<Obj> stage = std::make_shared<Obj>(Kind::Group);

    std::vector<Tween> tweens;
    std::vector<Timer> timers;
    std::vector<FrameL> frame_listeners;
    std::vector<KeyL> key_listeners;
    std::vector<Input> input;
    std::vector<std::weak_ptr<Obj>> sprites;
    std::vector<std::weak_ptr<Obj>> emitters;

    ScopeId scope = kRootScope;
    ScopeId scopes = 0;

    std::map<std::string, std::string> sounds;
    std::vector<SoundEvent> log;
    bool keep_log = true;
    int next_channel = 1;

    std::vector<Alert> alerts;

    std::map<std::string, SceneFactory> factories;
    std::map<std::string, std::unique_ptr<Scene>> scenes;
    std::string current;

    std::map<std::string, ModuleSlot> modules;

    uint64_t rng = 1;
    std::function<int(int)> random_source;
};

Engine& E() {
    static Engine e;
    return e;
}

// Kept outside the engine so reset() leaves the back ends in place.
std::string g_resource_root;
Presenter* g_presenter = nullptr;
std::shared_ptr<AudioBackend> g_audio;
std::function<void(const std::string&)> g_screenshot;

template <class V>
void prune(std::vector<V>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const V& x) { return x.dead; }), v.end());
}

}  // namespace

// ---------------------------------------------------------------- internals

namespace detail {
uint64_t next_id() { return ++E().ids; }
void track_sprite(const std::shared_ptr<Obj>& o) { E().sprites.push_back(o); }
void track_emitter(const std::shared_ptr<Obj>& o) { E().emitters.push_back(o); }
}  // namespace detail

Ref stage() { return Ref(E().stage); }

// ---------------------------------------------------------------- tweens

TweenId tween(const Ref& obj, TweenSpec spec) {
    if (!obj) return {};
    Engine& e = E();
    Tween t{detail::next_id(), obj, std::move(spec), e.scope, e.frame, 0};
    t.delay_left = std::max(0.0, t.spec.delay);
    e.tweens.push_back(std::move(t));
    return {e.tweens.back().id};
}

namespace {
Tween* find_tween(uint64_t id) {
    for (auto& t : E().tweens)
        if (t.id == id && !t.dead) return &t;
    return nullptr;
}
}  // namespace

void cancel(TweenId id) {
    if (Tween* t = find_tween(id.v)) t->dead = true;
}
void cancel_tweens(const Ref& obj) {
    for (auto& t : E().tweens)
        if (t.obj.shared() == obj.shared()) t.dead = true;
}
void cancel_all_tweens() {
    for (auto& t : E().tweens) t.dead = true;
}
void pause(TweenId id) {
    if (Tween* t = find_tween(id.v)) t->paused = true;
}
void resume(TweenId id) {
    if (Tween* t = find_tween(id.v)) t->paused = false;
}
bool tween_paused(TweenId id) {
    Tween* t = find_tween(id.v);
    return t && t->obj && t->paused;
}
bool tween_running(TweenId id) {
    Tween* t = find_tween(id.v);
    return t && t->obj;
}
size_t tween_count() {
    size_t n = 0;
    for (auto& t : E().tweens)
        if (!t.dead && t.obj) ++n;
    return n;
}

// ---------------------------------------------------------------- timers

TimerId timer(double delay_ms, std::function<void()> fn) {
    Engine& e = E();
    Timer t{detail::next_id(), e.now + std::max(0.0, delay_ms), std::move(fn), e.scope, e.frame};
    e.timers.push_back(std::move(t));
    return {e.timers.back().id};
}
void cancel(TimerId id) {
    for (auto& t : E().timers)
        if (t.id == id.v) t.dead = true;
}
void cancel_all_timers() {
    for (auto& t : E().timers) t.dead = true;
}
bool timer_pending(TimerId id) {
    for (auto& t : E().timers)
        if (t.id == id.v) return !t.dead;
    return false;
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
    for (auto& t : E().tweens)
        if (t.scope == s) t.dead = true;
    for (auto& t : E().timers)
        if (t.scope == s) t.dead = true;
}
ScopeGuard::ScopeGuard(ScopeId s) : saved_(E().scope) { E().scope = s; }
ScopeGuard::~ScopeGuard() { E().scope = saved_; }

// ---------------------------------------------------------------- listeners

ListenerId add_frame_listener(std::function<void()> fn) {
    const ListenerId id = detail::next_id();
    E().frame_listeners.push_back({id, std::move(fn)});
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
    in.push_back(TouchIn{"began", x, y});
    in.push_back(TouchIn{"ended", x, y});
    in.push_back(TapIn{x, y});
}
void inject_touch(const std::string& phase, double x, double y) { E().input.push_back(TouchIn{phase, x, y}); }
void inject_key(const std::string& phase, const std::string& key) { E().input.push_back(KeyIn{{phase, key}}); }

namespace {

bool visible_chain(const Obj& o) {
    for (Ref p = o.parent(); p; p = p->parent())
        if (!p->visible) return false;
    return o.visible;
}

// Objects under the point, top-most first. Hidden objects (and everything
// in a hidden group) are skipped; transparent ones are hit.
void collect_hits(const std::shared_ptr<Obj>& o, double px, double py, std::vector<std::shared_ptr<Obj>>& out) {
    if (o->removed() || !o->visible) return;
    if (o->kind == Kind::Group) {
        const auto& kids = o->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect_hits(*it, px, py, out);
        if (o->parent() && o->contains(px, py)) out.push_back(o);
        return;
    }
    if (o->kind == Kind::Emitter) return;
    if (o->contains(px, py)) out.push_back(o);
}

bool deliver_pointer(const std::string& name, const std::string& phase, double x, double y) {
    std::vector<std::shared_ptr<Obj>> hits;
    collect_hits(E().stage, x, y, hits);
    for (auto& o : hits) {
        if (o->removed() || !visible_chain(*o)) continue;
        Event ev{name, phase, Ref(o), x, y};
        if (o->kind == Kind::Button && o->enabled && o->button.on_release) {
            if (name == "touch") {
                o->pressed = phase == "began";
                o->sheet_frame = o->pressed ? o->button.over_frame : o->button.default_frame;
            }
            if (o->has_listener(name) && o->dispatch(ev)) return true;
            if (name == "tap") {
                auto fn = o->button.on_release;
                fn();
            }
            return true;
        }
        if (o->has_listener(name) && o->dispatch(ev)) return true;
    }
    return false;
}

void deliver_input() {
    Engine& e = E();
    auto queued = std::move(e.input);
    e.input.clear();
    for (auto& in : queued) {
        // An open alert takes every touch and key until it is answered,
        // also those queued behind the key that opened it.
        if (open_alert()) continue;
        if (auto* t = std::get_if<TapIn>(&in)) {
            deliver_pointer("tap", "", t->x, t->y);
        } else if (auto* t2 = std::get_if<TouchIn>(&in)) {
            deliver_pointer("touch", t2->phase, t2->x, t2->y);
        } else if (auto* k = std::get_if<KeyIn>(&in)) {
            auto ls = e.key_listeners;
            for (auto& l : ls) {
                const bool still = std::any_of(e.key_listeners.begin(), e.key_listeners.end(),
                                               [&](const KeyL& x) { return x.id == l.id; });
                if (still && l.fn(k->e)) break;
            }
        }
    }
}

void advance_tweens() {
    Engine& e = E();
    const size_t n = e.tweens.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = &e.tweens[i];
        if (t->dead || t->born_frame >= e.frame) continue;
        if (!t->obj) {
            t->dead = true;
            continue;
        }
        if (t->paused) continue;
        double dt = kFrameMs;
        const uint64_t id = t->id;
        if (!t->started) {
            t->delay_left -= dt;
            if (t->delay_left > kEps) continue;
            dt = -t->delay_left;
            if (dt < 0) dt = 0;
            t->started = true;
            t->x0 = t->obj->x;
            t->y0 = t->obj->y;
            t->a0 = t->obj->alpha;
            if (t->spec.on_start) {
                auto fn = t->spec.on_start;
                ScopeGuard g(t->scope);
                fn();
                t = &e.tweens[i];  // the callback may have added tweens
                if (t->id != id || t->dead || !t->obj) continue;
                if (t->paused) continue;
            }
        }
        t->elapsed += dt;
        const bool done = t->spec.time <= kEps || t->elapsed >= t->spec.time - kEps;
        const double f = done ? 1.0 : t->elapsed / t->spec.time;
        Obj& o = *t->obj;
        if (t->spec.x) o.x = t->x0 + (*t->spec.x - t->x0) * f;
        if (t->spec.y) o.y = t->y0 + (*t->spec.y - t->y0) * f;
        if (t->spec.alpha) o.alpha = t->a0 + (*t->spec.alpha - t->a0) * f;
        if (done) {
            t->dead = true;
            if (t->spec.on_complete) {
                auto fn = t->spec.on_complete;
                ScopeGuard g(t->scope);
                fn();
            }
        }
    }
    prune(e.tweens);
}

void fire_timers() {
    Engine& e = E();
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& t : e.timers)
        if (!t.dead && t.born_frame < e.frame && t.due <= e.now + kEps) due.push_back({t.due, t.id});
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        (void)when;
        for (size_t i = 0; i < e.timers.size(); ++i) {
            if (e.timers[i].id != id) continue;
            if (e.timers[i].dead) break;
            e.timers[i].dead = true;
            auto fn = std::move(e.timers[i].fn);
            const ScopeId s = e.timers[i].scope;
            ScopeGuard g(s);
            if (fn) fn();
            break;
        }
    }
    prune(e.timers);
}

void prune_removed(std::vector<std::weak_ptr<Obj>>& v) {
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const std::weak_ptr<Obj>& w) {
                               auto s = w.lock();
                               return !s || s->removed();
                           }),
            v.end());
}

void advance_sprites() {
    Engine& e = E();
    auto list = e.sprites;
    for (auto& w : list)
        if (auto s = w.lock()) s->advance_sprite(kFrameMs);
    prune_removed(e.sprites);
}

void advance_emitters() {
    Engine& e = E();
    auto list = e.emitters;
    for (auto& w : list) {
        auto s = w.lock();
        if (!s || s->removed()) continue;
        s->emitter_age += kFrameMs;
        if (s->emitter_age >= s->emitter_duration - kEps) s->remove();
    }
    prune_removed(e.emitters);
}

void run_frame_listeners() {
    Engine& e = E();
    auto ls = e.frame_listeners;
    for (auto& l : ls) {
        const bool still = std::any_of(e.frame_listeners.begin(), e.frame_listeners.end(),
                                       [&](const FrameL& x) { return x.id == l.id; });
        if (still) l.fn();
    }
}

}  // namespace

Ref hit_test(double x, double y) {
    std::vector<std::shared_ptr<Obj>> hits;
    collect_hits(E().stage, x, y, hits);
    for (auto& o : hits)
        if (visible_chain(*o)) return Ref(o);
    return {};
}

// ---------------------------------------------------------------- clock

void step_frame() {
    Engine& e = E();
    ++e.frame;
    e.now = static_cast<double>(e.frame) * kFrameMs;
    deliver_input();
    advance_tweens();
    fire_timers();
    advance_sprites();
    advance_emitters();
    run_frame_listeners();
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

// ---------------------------------------------------------------- audio

void preload_sound(const std::string& key, const std::string& file) { E().sounds[key] = file; }
bool sound_known(const std::string& key) { return E().sounds.count(key) > 0; }

namespace {
const std::string& sound_file(const std::string& key) {
    static const std::string none;
    auto it = E().sounds.find(key);
    return it == E().sounds.end() ? none : it->second;
}
void log_sound(SoundEvent ev) {
    if (E().keep_log) E().log.push_back(std::move(ev));
}
}  // namespace

int play_sound(const std::string& key) {
    Engine& e = E();
    const int ch = e.next_channel;
    e.next_channel = e.next_channel % 31 + 1;  // 32 is kept for explicit loops
    log_sound({e.now, "play", key, ch, 0});
    if (g_audio && !sound_file(key).empty()) g_audio->play(sound_file(key), ch, 0, 0);
    return ch;
}
int play_sound_loop(const std::string& key, int channel, double fade_in_ms) {
    Engine& e = E();
    log_sound({e.now, "loop", key, channel, fade_in_ms});
    if (g_audio && !sound_file(key).empty()) g_audio->play(sound_file(key), channel, -1, fade_in_ms);
    return channel;
}
void stop_channel(int channel) {
    log_sound({E().now, "stop", "", channel, 0});
    if (g_audio) g_audio->stop(channel);
}
void fade_out_channel(int channel, double ms) {
    log_sound({E().now, "fade_out", "", channel, ms});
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

std::string current_scene() { return E().current; }

// ---------------------------------------------------------------- modules

namespace detail {
std::shared_ptr<void> module_get(const std::string& name, const std::type_info& t) {
    auto it = E().modules.find(name);
    if (it == E().modules.end()) return nullptr;
    if (it->second.type != std::type_index(t))
        throw std::logic_error("module \"" + name + "\" was loaded with another type");
    return it->second.ptr;
}
void module_put(const std::string& name, const std::type_info& t, std::shared_ptr<void> m) {
    E().modules.insert_or_assign(name, ModuleSlot{std::type_index(t), std::move(m)});
}
}  // namespace detail

void discard_module(const std::string& name) { E().modules.erase(name); }
bool module_loaded(const std::string& name) { return E().modules.count(name) > 0; }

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
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

// ---------------------------------------------------------------- files

void set_resource_root(std::string dir) { g_resource_root = std::move(dir); }
const std::string& resource_root() {
    if (g_resource_root.empty()) {
        const char* env = std::getenv("CASTLE_ROOT");
#ifdef CASTLE_SOURCE_DIR
        g_resource_root = env && *env ? env : CASTLE_SOURCE_DIR;
#else
        g_resource_root = env && *env ? env : ".";
#endif
    }
    return g_resource_root;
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
            e.sprites.size(), e.emitters.size(), e.alerts.size(),        e.scenes.size(),
            e.modules.size(), e.log.size()};
}

// ---------------------------------------------------------------- reset

void reset() {
    Engine& e = E();
    // Scenes and modules may hold objects; drop them before the tree.
    auto scenes = std::move(e.scenes);
    e.scenes.clear();
    scenes.clear();
    e.modules.clear();
    e.stage->remove();
    e = Engine{};
}

}  // namespace plat
