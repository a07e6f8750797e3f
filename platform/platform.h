// The game's platform layer: display tree, sprites, tweens, timers, input,
// audio, alerts, buttons, particles, scenes and modules, all on one
// deterministic 30 fps clock.
//
// Order of work inside one frame (step_frame):
//   1. the clock advances by 1000/30 ms (now_ms() is the new time);
//   2. queued input is delivered: touches, taps, keys, in the order queued;
//      while an alert is open it is dropped, as the alert takes it;
//   3. tweens advance, in creation order (start callbacks once the delay is
//      over, completion callbacks on arrival);
//   4. timers due by now fire, by due time, then creation order;
//   5. sprites advance and send "ended";
//   6. particle emitters age and end themselves;
//   7. frame listeners run, in the order they were added;
//   8. the presenter (window back end, if any) draws.
// Nothing runs inside the call that creates it: a 0 ms tween completes and a
// 0 ms timer fires in the next frame. Tweens and timers created during a
// phase are first looked at in the next frame's phase. Because tweens run
// before timers, a tween and a timer of the same length started together
// end in the same frame with the timer seeing the tween arrived.
// A guard, not #pragma once: the floors reach this header by different
// paths, and a translation unit may see it through more than one.
#ifndef CASTLE_PLATFORM_PLATFORM_H
#define CASTLE_PLATFORM_PLATFORM_H

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {

using json = nlohmann::json;

constexpr int kContentWidth = 1280;
constexpr int kContentHeight = 720;
constexpr int kFps = 30;
constexpr double kFrameMs = 1000.0 / kFps;

// ---------------------------------------------------------------- errors

// A resource (image, sound, JSON) that cannot be used; the message names it.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------- ids

// Handles are plain numbers: copying or overwriting one never cancels
// anything. 0 is "no handle".
struct TweenId {
    uint64_t v = 0;
    explicit operator bool() const { return v != 0; }
    bool operator==(const TweenId&) const = default;
};
struct TimerId {
    uint64_t v = 0;
    explicit operator bool() const { return v != 0; }
    bool operator==(const TimerId&) const = default;
};
using ListenerId = uint64_t;
using ScopeId = uint32_t;
constexpr ScopeId kRootScope = 0;

struct Color {
    double r = 1, g = 1, b = 1;
    bool operator==(const Color&) const = default;
};

struct Bounds {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// ---------------------------------------------------------------- sheets

// Frames are numbered row by row from 1.
struct Sheet {
    std::string path;
    int frame_width = 0, frame_height = 0, frame_count = 0;
    int sheet_width = 0, sheet_height = 0;
    // Position of frame k (1-based) inside the sheet image.
    int frame_x(int k) const;
    int frame_y(int k) const;
};
using SheetRef = std::shared_ptr<const Sheet>;
SheetRef make_sheet(std::string path, int frame_w, int frame_h, int count, int sheet_w, int sheet_h);

// A named run of sheet frames. Either `frames` lists them, or they are
// start .. start+count-1. `time` is the length of one pass in ms;
// loop_count 0 plays endlessly, k > 0 plays k passes and rests on the last
// frame, sending "ended".
struct Sequence {
    std::string name;
    int start = 1;
    int count = 1;
    std::vector<int> frames;
    double time = 0;
    int loop_count = 0;

    int length() const { return frames.empty() ? count : static_cast<int>(frames.size()); }
    int sheet_frame(int index) const;  // index 1-based within the sequence
};

// ---------------------------------------------------------------- display

enum class Kind { Group, Image, Rect, Text, Sprite, Button, Emitter };
const char* kind_name(Kind k);

class Obj;
namespace detail {
// Each object's serial, in the order they are made.
uint64_t next_serial();
// A sprite's clock: all that a frame reads of a playing sprite, kept with
// the other sprites' clocks rather than in the object.
struct SpriteClock {
    double elapsed = 0;
    double per = 0;
    int index = 1;
    int length = 1;
    int loops = 0;
    bool playing = false;
    bool ended_sent = false;
};
}  // namespace detail

// A reference to a display object. Once the object is removed the reference
// reads as empty, so a field holding it is cleared by the removal, and a
// deferred callback that tests it does nothing.
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<Obj> p) : p_(std::move(p)) {}

    inline bool alive() const;
    explicit operator bool() const { return alive(); }
    Obj* operator->() const { return p_.get(); }
    Obj& operator*() const { return *p_; }
    Obj* get() const { return alive() ? p_.get() : nullptr; }
    void reset() { p_.reset(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return !alive(); }
    const std::shared_ptr<Obj>& shared() const { return p_; }

private:
    std::shared_ptr<Obj> p_;
};

struct Event {
    std::string name;   // "tap", "touch", "sprite"
    std::string phase;  // touch: "began"/"ended"; sprite: "began"/"ended"
    Ref target;
    double x = 0, y = 0;
};
using Listener = std::function<bool(const Event&)>;

struct ButtonSpec {
    SheetRef sheet;
    int default_frame = 1;
    int over_frame = 1;
    double width = 0, height = 0;
    std::string label;
    std::string font = "Calisto MT";
    double font_size = 20;
    Color label_color{1, 1, 1};
    std::function<void()> on_release;  // optional
};

class Obj : public std::enable_shared_from_this<Obj> {
public:
    explicit Obj(Kind k);
    ~Obj();
    Obj(const Obj&) = delete;
    Obj& operator=(const Obj&) = delete;

    const Kind kind;

private:
    // What a frame reads and writes lives in the platform's packed tables:
    // the placement in place_'s row, a sprite's clock in clock_. What
    // bounds read comes first, within the object's first two cache lines.
    const uint32_t place_;
    bool removed_ = false;
    bool on_top_ = false;

public:
    bool visible = true;
    // Placement. x, y are the anchor point in the parent's coordinates;
    // anchor 0.5 is the centre, anchor_x 0 puts x at the left edge.
    double& x;
    double& y;
    double& alpha;

    double xscale = 1, yscale = 1;
    double anchor_x = 0.5, anchor_y = 0.5;

private:
    double width_ = 0, height_ = 0;  // beside the placement: bounds read them together
    std::weak_ptr<Obj> parent_;
    // parent_'s object, for the walks up the tree that bounds make; read
    // only while parent_ has not expired.
    Obj* parent_ptr_ = nullptr;

public:
    int num = 0;  // free tag for game code
    // A number no other object of the run has: a table that keeps what it
    // knows of an object tells it from one made later in its memory.
    const uint64_t serial = detail::next_serial();

    // What scripts and tools call the object ("start_button", "room[3]");
    // set where the object is made. Empty: nameless.
    std::string name;

    double width() const { return width_; }
    double height() const { return height_; }
    // Keep the anchor point, so anchor_x 0 keeps the left edge.
    void set_width(double w) { width_ = w; }
    void set_height(double h) { height_ = h; }

    // Content bounds in content coordinates; they follow position, anchor,
    // scale (mirroring) and the parents' positions.
    Bounds bounds() const;
    bool contains(double px, double py) const;

    // Image, sheet frame, rectangle.
    std::string image;   // file path (images) or sheet path (sprites, sheet frames)
    SheetRef sheet;      // sheet frame images, sprites and buttons
    int sheet_frame = 0; // frame of the sheet shown (images from a sheet, buttons)
    Color fill{1, 1, 1};

    // Text.
    const std::string& text() const { return text_; }
    void set_text(std::string t);
    std::string font;
    double font_size = 0;
    double wrap_width = 0;  // 0: no wrapping
    std::vector<std::string> lines() const;  // laid out as drawn

    // Sprites.
    void set_sequence(const std::string& name);  // shows its first frame, not playing
    void play();
    void pause();
    void set_frame(int index);  // index within the sequence; holds it
    const std::string& sequence() const { return seq_name_; }
    int frame() const { return clock_ ? clock_->index : 1; }  // 1-based within the sequence
    bool playing() const { return clock_ && clock_->playing; }
    const Sequence* current_sequence() const;
    int shown_frame() const;  // sheet frame now on screen
    std::vector<Sequence> sequences;

private:
    detail::SpriteClock* clock_ = nullptr;  // none until the object first needs one
    uint32_t clock_slot_ = 0;
    uint32_t sprite_row_ = UINT32_MAX;  // on the engine's list of sprites; none until tracked
    mutable size_t seq_slot_ = 0;  // where seq_name_ was last found in sequences
    std::string seq_name_;

public:

    // Buttons.
    ButtonSpec button;
    bool enabled = true;
    bool pressed = false;
    void set_enabled(bool e) { enabled = e; }

    // Emitters.
    json emitter_params;
    double emitter_age = 0;
    double emitter_duration = 0;

    // The soft glow on the summoned monster.
    bool bloom = false;
    json bloom_params;

    // Tree.
    Ref parent() const;
    const std::vector<std::shared_ptr<Obj>>& children() const { return children_; }
    void insert(const Ref& child);  // moves child to the top of this group
    void to_front();                // top of its own group
    void to_back();
    void place_below(const Ref& sibling);  // just under a sibling of the same group
    // A screen that covers the game (a result window, a game-over picture)
    // stays over its siblings from now on: what is added to the group or
    // brought to its front later goes under it. Raises the object now.
    void keep_on_top();
    bool kept_on_top() const { return on_top_; }
    void remove();                  // idempotent; also drops tweens and listeners
    bool removed() const { return removed_; }
    Ref ref() { return Ref(shared_from_this()); }

    // Listeners: several per event name; the newest added is asked last.
    ListenerId add_listener(const std::string& name, Listener fn);
    void remove_listener(ListenerId id);
    void remove_listeners(const std::string& name);
    bool has_listener(const std::string& name) const;
    ListenerId on_tap(Listener fn) { return add_listener("tap", std::move(fn)); }
    ListenerId on_touch(Listener fn) { return add_listener("touch", std::move(fn)); }
    ListenerId on_sprite(Listener fn) { return add_listener("sprite", std::move(fn)); }
    // Calls the listeners of `name` until one returns true.
    bool dispatch(const Event& e);

    // Engine-internal: the row of the placement tables, and the sprite's
    // clock, made on first use; the "ended" a clock that ran out sends.
    uint32_t place_row() const { return place_; }
    void set_sprite_row(uint32_t r) { sprite_row_ = r; }
    detail::SpriteClock& clock();
    void send_sprite_ended();

private:
    friend Ref add_child(const Ref& parent, std::shared_ptr<Obj> o);
    friend Ref new_button(const Ref& parent, ButtonSpec spec);
    friend struct HitWalk;
    std::string text_;
    // The size, wrap and box of the text's last layout, bit for bit.
    std::array<uint64_t, 4> laid_{};
    const Obj* live_parent() const { return parent_.expired() ? nullptr : parent_ptr_; }
    Bounds leaf_bounds(double ox, double oy) const;
    Bounds group_bounds() const;
    std::vector<std::shared_ptr<Obj>> children_;
    struct L {
        ListenerId id;
        std::string name;
        Listener fn;
    };
    std::vector<L> listeners_;
    bool pointer_tracked_ = false;  // on the engine's list of what a touch may reach
    bool hears_pointer_ = false;    // a touch or tap does something here
    void listeners_changed();
    void relayout_text();
    void drop_subtree();
    std::vector<std::shared_ptr<Obj>>::iterator top_for(const Obj& o);
};

inline bool Ref::alive() const { return p_ && !p_->removed(); }

// Bounds are asked for many times a frame (touches, the amulets' pass, the
// speech bubbles): a leaf's are worked out in place, from its parents'
// positions; a group's take a walk of its subtree.
inline Bounds Obj::leaf_bounds(double ox, double oy) const {
    const double w = width_ * std::abs(xscale);
    const double h = height_ * std::abs(yscale);
    const double ax = xscale < 0 ? 1.0 - anchor_x : anchor_x;
    const double ay = yscale < 0 ? 1.0 - anchor_y : anchor_y;
    const double left = x + ox - ax * w;
    const double top = y + oy - ay * h;
    return {left, left + w, top, top + h};
}
inline Bounds Obj::bounds() const {
    if (kind == Kind::Group) return group_bounds();
    double ox = 0, oy = 0;
    // The parents' positions up to the top-most, which counts for nothing.
    for (const Obj* p = live_parent(); p;) {
        const Obj* up = p->live_parent();
        if (!up) break;
        ox += p->x;
        oy += p->y;
        p = up;
    }
    return leaf_bounds(ox, oy);
}
inline bool Obj::contains(double px, double py) const {
    const Bounds b = bounds();
    return px >= b.xMin && px <= b.xMax && py >= b.yMin && py <= b.yMax;
}

// The stage: the root of the display tree. Scenes' view groups are its
// children; objects put straight on the stage outlive any scene.
Ref stage();

// Creation. An empty parent means the stage.
Ref new_group(const Ref& parent = {});
Ref new_image(const Ref& parent, const std::string& path, double w, double h);
Ref new_sheet_image(const Ref& parent, const SheetRef& sheet, int frame, double w, double h);
Ref new_rect(const Ref& parent, double x, double y, double w, double h);
Ref new_text(const Ref& parent, const std::string& text, double x, double y, const std::string& font,
             double size, double wrap_width = 0);
Ref new_sprite(const Ref& parent, const SheetRef& sheet, std::vector<Sequence> sequences);
Ref new_button(const Ref& parent, ButtonSpec spec);
Ref new_emitter(const Ref& parent, json params, double x, double y);

// Removes the object and clears the field; harmless on an empty field.
void remove(Ref& field);

// Text layout shared by the headless and window back ends, so game logic
// sees the same sizes whichever runs.
double text_width_estimate(const std::string& line, double size);
std::vector<std::string> layout_text(const std::string& text, double size, double wrap_width);
double text_line_height(double size);

// Every object of the tree in drawing order (parents before children).
void walk_tree(const Ref& root, const std::function<void(Obj&, double ox, double oy)>& fn);

// Objects in the tree from root down, root included.
size_t tree_size(const Ref& root);
// Display objects in existence: those in the tree and removed ones still
// held by some Ref. More than the tree holds means dead objects are kept.
size_t live_objects();

// JSON description of an object (null when empty or removed), and the
// whole tree with children in drawing order.
json describe(const Ref& r);
json describe_tree(const Ref& root);

// The top-most object of that name whose chain of parents is all visible
// (transparent ones count), empty if there is none.
Ref find_named(const std::string& name);

// ---------------------------------------------------------------- tweens

struct TweenSpec {
    std::optional<double> x, y, alpha;
    double time = 0;   // ms, fractions allowed
    double delay = 0;  // ms
    std::function<void()> on_start;     // when the delay is over
    std::function<void()> on_complete;  // on arrival
};
TweenId tween(const Ref& obj, TweenSpec spec);
void cancel(TweenId id);  // neither callback runs later; a finished handle is a no-op
void cancel_tweens(const Ref& obj);
// The object's tweens under way keep their time and their callbacks but no
// longer move it (a fade still fades): it stops where it is, while what
// waits for the ends of its moves still goes on.
void stop_moving(const Ref& obj);
// A hold: the object's tweens that move it, those under way and those made
// while it lasts, stand still (their delays too), and so do the timers made
// for its moves (move_timer); let go, they go on from where they stood, each
// with the time it had left, their callbacks kept. A fade goes on. Holds do
// not nest: a second hold of a held object does nothing, one release ends
// it. A removed object's hold ends by itself.
void hold_moves(const Ref& obj);
void release_moves(const Ref& obj);
bool moves_held(const Ref& obj);
// A tween moves the object now, or from the next frame (its delay over),
// unless paused by its handle; a hold's standing still counts as moving.
bool being_moved(const Ref& obj);
void cancel_all_tweens();
void pause(TweenId id);   // also freezes a pending delay
void resume(TweenId id);
bool tween_running(TweenId id);  // created and neither finished nor cancelled
bool tween_paused(TweenId id);   // running, and held by pause()
size_t tween_count();

// ---------------------------------------------------------------- timers

TimerId timer(double delay_ms, std::function<void()> fn);
// A timer that times one of the object's moves: its time stands still while
// the object's moves are held.
TimerId move_timer(const Ref& obj, double delay_ms, std::function<void()> fn);
void cancel(TimerId id);  // a fired or cancelled handle is a no-op
void cancel_all_timers();
bool timer_pending(TimerId id);
size_t timer_count();

// ---------------------------------------------------------------- scopes

// Every tween and timer belongs to the scope in force when it was created,
// and its callbacks run in that scope, so whole chains inherit it.
// Cancelling a scope cancels what of it is still pending.
ScopeId new_scope();
ScopeId current_scope();
void cancel_scope(ScopeId s);
class ScopeGuard {
public:
    explicit ScopeGuard(ScopeId s);
    ~ScopeGuard();
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    ScopeId saved_;
};

// ---------------------------------------------------------------- frame & keys

struct KeyEvent {
    std::string phase;  // "down", "up"
    std::string key;    // "back"
};
ListenerId add_frame_listener(std::function<void()> fn);
void remove_frame_listener(ListenerId id);
ListenerId add_key_listener(std::function<bool(const KeyEvent&)> fn);
void remove_key_listener(ListenerId id);

// ---------------------------------------------------------------- clock & input

void step_frame();
void step_frames(int n);
void run_for_ms(double ms);  // steps until at least ms of game time have passed
double now_ms();
int64_t frame_count();

// Queued and delivered at the start of the next frame.
void inject_tap(double x, double y);  // a touch "began", a touch "ended", then a tap
void inject_touch(const std::string& phase, double x, double y);
void inject_key(const std::string& phase, const std::string& key);
// The taps delivered so far, those an open alert took not counted: what
// stands "until the next tap" asks whether this has changed.
int64_t taps_delivered();

// The top-most visible object under (x, y), listener or not; for tests and
// tools.
Ref hit_test(double x, double y);

// ---------------------------------------------------------------- audio

struct SoundEvent {
    double ms;
    std::string op;     // "play", "loop", "stop", "fade_out"
    std::string sound;  // sound key for play/loop
    int channel;
    double time;        // fade-in or fade-out ms
};
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const std::string& file, int channel, int loops, double fade_in_ms) = 0;
    virtual void stop(int channel) = 0;
    virtual void fade_out(int channel, double ms) = 0;
};
void preload_sound(const std::string& key, const std::string& file);
bool sound_known(const std::string& key);
// Plays a preloaded sound; a key never preloaded plays nothing and leaves no trace.
void play_sound_if_known(std::string_view key);
int play_sound(const std::string& key);  // returns the channel used
int play_sound_loop(const std::string& key, int channel, double fade_in_ms);
void stop_channel(int channel);
void fade_out_channel(int channel, double ms);
// The log holds what was played since the last take, and nothing older.
std::vector<SoundEvent> take_sound_log();
const std::vector<SoundEvent>& sound_log();  // what the next take returns
// On by default; the window turns it off, as nothing there takes the log.
void keep_sound_log(bool on);
void set_audio_backend(std::shared_ptr<AudioBackend> b);

// ---------------------------------------------------------------- alerts

// A modal alert: the game runs on under it, but no touch, tap or key
// reaches the game until it is answered. Buttons are numbered from 1.
struct Alert {
    uint64_t id = 0;
    std::string title, message;
    std::vector<std::string> buttons;
    std::function<void(int)> on_click;
};
uint64_t show_alert(std::string title, std::string message, std::vector<std::string> buttons,
                    std::function<void(int)> on_click);
void dismiss_alert(uint64_t id);  // closes without a click
const Alert* open_alert();
void click_alert(int button);     // throws std::logic_error if none is open or out of range

// ---------------------------------------------------------------- scenes & modules

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void enter() {}
    virtual void exit() {}
    virtual void destroy() {}
    Ref view;  // the scene's view group
    std::string name;
};
using SceneFactory = std::function<std::unique_ptr<Scene>()>;
void register_scene(const std::string& name, SceneFactory f);
bool scene_registered(const std::string& name);
std::vector<std::string> registered_scenes();
// Loads and creates the scene if needed, exits the current one, enters the new.
void goto_scene(const std::string& name);
void remove_scene(const std::string& name);  // destroy, drop its view, unload it
// The same at the start of the next frame, unless it is the current scene
// by then: for a scene left from under its own calls.
void remove_scene_when_left(const std::string& name);
std::string current_scene();
Scene* find_scene(const std::string& name);

// Modules load once and are shared; a discarded module starts afresh on its
// next load, while handles taken before stay usable.
namespace detail {
std::shared_ptr<void> module_get(std::string_view name, const std::type_info& t);
void module_put(std::string_view name, const std::type_info& t, std::shared_ptr<void> m);
// Changes whenever a module is put or dropped: until it does, a lookup's
// name and slot stay where they are.
inline uint64_t g_module_epoch = 1;
struct ModuleMemo {
    uint64_t epoch = 0;
    const std::string* name = nullptr;
    const std::shared_ptr<void>* slot = nullptr;
};
// Names are short: compared a word at a time in place, without a call.
inline bool same_name(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    auto word = [](std::string_view s, size_t at) {
        uint64_t w;
        std::memcpy(&w, s.data() + at, 8);
        return w;
    };
    if (n < 8) {
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // Whole words, the last one overlapping the one before it.
    for (size_t i = 0; i + 8 < n; i += 8)
        if (word(a, i) != word(b, i)) return false;
    return word(a, n - 8) == word(b, n - 8);
}
// Fills the memo with the module's name and slot; false when none is loaded.
bool module_lookup(std::string_view name, const std::type_info& t, ModuleMemo& memo);
template <class T>
[[gnu::noinline]] std::shared_ptr<T> load_module_afresh(std::string_view name, ModuleMemo& memo) {
    if (module_lookup(name, typeid(T), memo)) return std::static_pointer_cast<T>(*memo.slot);
    auto m = std::make_shared<T>();
    module_put(name, typeid(T), m);
    return m;
}
}  // namespace detail
template <class T>
std::shared_ptr<T> load_module(std::string_view name) {
    // The game asks for its modules many times a frame, most often for the
    // one it asked for last: that answer is kept small enough to inline.
    static detail::ModuleMemo memo;
    if (memo.epoch == detail::g_module_epoch && detail::same_name(*memo.name, name)) [[likely]]
        return std::static_pointer_cast<T>(*memo.slot);
    return detail::load_module_afresh<T>(name, memo);
}
// The module if it is loaded, without loading it (empty otherwise); as
// quick as load_module for one asked for every frame.
template <class T>
std::shared_ptr<T> loaded_module(std::string_view name) {
    static detail::ModuleMemo memo;
    if (memo.epoch == detail::g_module_epoch && detail::same_name(*memo.name, name)) [[likely]]
        return std::static_pointer_cast<T>(*memo.slot);
    if (detail::module_lookup(name, typeid(T), memo)) return std::static_pointer_cast<T>(*memo.slot);
    return nullptr;
}
void discard_module(const std::string& name);
bool module_loaded(std::string_view name);

// ---------------------------------------------------------------- numbers & files

void seed_random(uint64_t seed);
int random_int(int n);  // 1..n
void set_random_source(std::function<int(int)> src);  // empty restores the generator

double round_half_up(double v);       // floor(v + 0.5)
std::string format_number(double v);  // 187.5, 12, never 12.0

void set_resource_root(std::string dir);
const std::string& resource_root();
std::string resource_path(const std::string& name);
std::string read_file(const std::string& path);  // throws ResourceError naming the file
json load_json_file(const std::string& path);    // throws ResourceError naming the file

// ---------------------------------------------------------------- presenter

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void present() = 0;  // draw the stage as it is now
};
void set_presenter(Presenter* p);

// Screenshots: the window back end (or an off-screen renderer) installs the
// handler; take_screenshot throws std::runtime_error when none is installed
// or the picture cannot be written, its message the reason alone (the
// caller names the file, quoted as it quotes what it was given).
void set_screenshot_handler(std::function<void(const std::string& png_path)> fn);
void take_screenshot(const std::string& png_path);

// ---------------------------------------------------------------- counts

// The entries of the engine's lists, finished ones not yet dropped
// included: for tests that look for growth. pointer_targets are the
// buttons and listening objects a touch is looked for among; object_storage
// the display objects whose memory is still held, removed ones that some
// list or reference keeps included.
struct EngineCounts {
    size_t tweens = 0, timers = 0, frame_listeners = 0, key_listeners = 0, sprites = 0, emitters = 0,
           alerts = 0, scenes = 0, modules = 0, sounds_logged = 0, pointer_targets = 0, object_storage = 0;
    bool operator==(const EngineCounts&) const = default;
};
EngineCounts engine_counts();

// Everything back to a fresh application: empty stage, no scenes, no
// modules, clock at 0, seed 1.
void reset();

}  // namespace plat

#endif  // CASTLE_PLATFORM_PLATFORM_H
