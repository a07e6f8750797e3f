// Display tree: objects, text layout, bounds, listeners, sprites.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <iterator>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

// ---------------------------------------------------------------- sheets

int Sheet::frame_x(int k) const {
    const int per_row = frame_width > 0 ? std::max(1, sheet_width / frame_width) : 1;
    return ((k - 1) % per_row) * frame_width;
}
int Sheet::frame_y(int k) const {
    const int per_row = frame_width > 0 ? std::max(1, sheet_width / frame_width) : 1;
    return ((k - 1) / per_row) * frame_height;
}

SheetRef make_sheet(std::string path, int frame_w, int frame_h, int count, int sheet_w, int sheet_h) {
    auto s = std::make_shared<Sheet>();
    s->path = std::move(path);
    s->frame_width = frame_w;
    s->frame_height = frame_h;
    s->frame_count = count;
    s->sheet_width = sheet_w;
    s->sheet_height = sheet_h;
    return s;
}

int Sequence::sheet_frame(int index) const {
    const int n = length();
    if (n <= 0) return start;
    index = std::clamp(index, 1, n);
    return frames.empty() ? start + index - 1 : frames[static_cast<size_t>(index - 1)];
}

const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Group: return "group";
        case Kind::Image: return "image";
        case Kind::Rect: return "rect";
        case Kind::Text: return "text";
        case Kind::Sprite: return "sprite";
        case Kind::Button: return "button";
        case Kind::Emitter: return "emitter";
    }
    return "?";
}

namespace {
size_t g_live_objects = 0;
uint64_t g_serials = 0;

// Display objects come from large blocks of their own, side by side and on
// large pages where the system gives them: a frame that walks thousands of
// objects then reads few pages, where one object to a page or two had the
// processor look up a page for nearly every object. One size of slot, that
// of an object with its count of references; a dropped slot is reused
// first. The blocks stay for the next objects. Objects are made and dropped
// on the game's thread only.
class ObjPool {
public:
    void* take(size_t size) {
        if (slot_ == 0) slot_ = size;
        if (size != slot_) return ::operator new(size);
        if (free_) {
            Free* f = free_;
            free_ = f->next;
            return f;
        }
        if (left_ < slot_) grow();
        void* p = cur_;
        cur_ += slot_;
        left_ -= slot_;
        return p;
    }
    void give(void* p, size_t size) {
        if (size != slot_) {
            ::operator delete(p);
            return;
        }
        free_ = new (p) Free{free_};
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr size_t kBlock = size_t{2} << 20;  // a large page
    void grow() {
        void* b = std::aligned_alloc(kBlock, kBlock);
        if (!b) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(b, kBlock, MADV_HUGEPAGE);
#endif
        cur_ = static_cast<char*>(b);
        left_ = kBlock;
    }
    size_t slot_ = 0;
    Free* free_ = nullptr;
    char* cur_ = nullptr;
    size_t left_ = 0;
};

// Never destroyed: the engine's stage is dropped after main returns.
[[maybe_unused]] ObjPool& obj_pool() {
    static ObjPool* pool = new ObjPool;
    return *pool;
}

size_t g_object_storage = 0;

// The address sanitizer sees objects' misuse only in memory of its own.
void* storage_take(size_t size) {
    ++g_object_storage;
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new(size);
#else
    return obj_pool().take(size);
#endif
}
void storage_give(void* p, size_t size) {
    --g_object_storage;
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete(p, size);
#else
    obj_pool().give(p, size);
#endif
}
}  // namespace

size_t detail::object_storage() { return g_object_storage; }

std::shared_ptr<Obj> detail::make_obj(Kind k) {
    return std::allocate_shared<Obj>(detail::StoreAllocator<Obj, storage_take, storage_give>{}, k);
}

namespace {
constexpr uint32_t row(uint32_t s) { return s % detail::PlaceChunk::kRows; }
// A fresh row of the placement tables.
uint32_t take_place() {
    auto& t = detail::places();
    const uint32_t s = t.take();
    auto& c = t.at(s);
    c.x[row(s)] = 0;
    c.y[row(s)] = 0;
    c.alpha[row(s)] = 1;
    c.gone[row(s)] = false;
    c.held[row(s)] = false;
    return s;
}
}  // namespace

Obj::Obj(Kind k)
    : kind(k),
      place_(take_place()),
      x(detail::places().at(place_).x[row(place_)]),
      y(detail::places().at(place_).y[row(place_)]),
      alpha(detail::places().at(place_).alpha[row(place_)]) {
    ++g_live_objects;
}
Obj::~Obj() {
    --g_live_objects;
    if (clock_) detail::clocks().give(clock_slot_);
    detail::places().give(place_);
}
size_t live_objects() { return g_live_objects; }
uint64_t detail::next_serial() { return ++g_serials; }

size_t tree_size(const Ref& root) {
    size_t n = 0;
    if (root) walk_tree(root, [&n](Obj&, double, double) { ++n; });
    return n;
}

// ---------------------------------------------------------------- text

namespace {
constexpr double kCharWidth = 0.5;    // of the font size, an average glyph
constexpr double kLineHeight = 1.25;  // of the font size

size_t utf8_length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

double text_width_estimate(const std::string& line, double size) {
    return static_cast<double>(utf8_length(line)) * size * kCharWidth;
}

double text_line_height(double size) { return size * kLineHeight; }

std::vector<std::string> layout_text(const std::string& text, double size, double wrap_width) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        const size_t nl = text.find('\n', pos);
        const std::string para = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (wrap_width <= 0) {
            out.push_back(para);
        } else {
            std::string line;
            size_t i = 0;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                if (sp == std::string::npos) sp = para.size();
                const std::string word = para.substr(i, sp - i);
                const std::string trial = line.empty() ? word : line + " " + word;
                if (!line.empty() && text_width_estimate(trial, size) > wrap_width) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = trial;
                }
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return out;
}

namespace {
size_t utf8_length(const std::string& s, size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from; i < to; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}
// The widest line and the count of lines of layout_text, with no line made:
// its words and lines by their lengths alone, the same estimates compared.
std::pair<double, size_t> measure_text(const std::string& text, double size, double wrap_width) {
    auto width = [size](size_t chars) { return static_cast<double>(chars) * size * kCharWidth; };
    double widest = 0;
    size_t count = 0;
    auto line_out = [&](size_t chars) {
        widest = std::max(widest, width(chars));
        ++count;
    };
    size_t pos = 0;
    while (true) {
        const size_t nl = text.find('\n', pos);
        const size_t end = nl == std::string::npos ? text.size() : nl;
        if (wrap_width <= 0) {
            line_out(utf8_length(text, pos, end));
        } else {
            size_t line_bytes = 0, line_chars = 0;
            size_t i = pos;
            while (i <= end) {
                size_t sp = text.find(' ', i);
                if (sp == std::string::npos || sp > end) sp = end;
                const size_t word_chars = utf8_length(text, i, sp);
                const size_t trial_bytes = line_bytes == 0 ? sp - i : line_bytes + 1 + (sp - i);
                const size_t trial_chars = line_bytes == 0 ? word_chars : line_chars + 1 + word_chars;
                if (line_bytes != 0 && width(trial_chars) > wrap_width) {
                    line_out(line_chars);
                    line_bytes = sp - i;
                    line_chars = word_chars;
                } else {
                    line_bytes = trial_bytes;
                    line_chars = trial_chars;
                }
                i = sp + 1;
            }
            line_out(line_chars);
        }
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return {widest, count};
}
uint64_t bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
}  // namespace

void Obj::relayout_text() {
    const auto [w, count] = measure_text(text_, font_size, wrap_width);
    width_ = wrap_width > 0 ? wrap_width : w;
    height_ = static_cast<double>(count) * text_line_height(font_size);
    laid_ = {bits(font_size), bits(wrap_width), bits(width_), bits(height_)};
}

void Obj::set_text(std::string t) {
    // Many texts are set again to what they show (a status line every
    // frame): the same text laid out at the same size and wrap, its box as
    // that layout left it, would be laid out to the same box.
    if (kind == Kind::Text && t == text_ &&
        laid_ == std::array<uint64_t, 4>{bits(font_size), bits(wrap_width), bits(width_), bits(height_)})
        return;
    text_ = std::move(t);
    if (kind == Kind::Text) relayout_text();
}

std::vector<std::string> Obj::lines() const { return layout_text(text_, font_size, wrap_width); }

// ---------------------------------------------------------------- geometry


// A walk down a subtree that works out every object's bounds as
// Obj::bounds does, each from the parents on the walk's stack rather than by
// climbing the tree again; with `out`, it also gathers the visible objects
// under a point, top-most first.
struct HitWalk {
    double px = 0, py = 0;
    std::vector<std::shared_ptr<Obj>>* out = nullptr;
    std::vector<const Obj*> chain;  // the visited object and its parents, top-most first
    std::vector<Bounds> kids;       // children's bounds waiting for their group

    // The positions of the chain from its end up, as Obj::bounds adds them;
    // the top-most, the stage, counts for nothing.
    std::pair<double, double> offset() const {
        double ox = 0, oy = 0;
        for (size_t i = chain.size(); i-- > 1;) {
            ox += chain[i]->x;
            oy += chain[i]->y;
        }
        return {ox, oy};
    }
    bool under_point(const Bounds& b) const { return px >= b.xMin && px <= b.xMax && py >= b.yMin && py <= b.yMax; }

    // o lies at (ox, oy) from its parents. `may_hit`: its parents are all
    // visible; `need`: its group wants its bounds. Returns them when asked
    // for or looked at.
    Bounds visit(const std::shared_ptr<Obj>* self, const Obj& o, double ox, double oy, bool may_hit, bool need) {
        const bool hit_here = may_hit && out && o.visible;
        if (o.kind != Kind::Group) {
            if (!hit_here && !need) return {};
            const Bounds b = o.leaf_bounds(ox, oy);
            if (hit_here && o.kind != Kind::Emitter && under_point(b)) out->push_back(*self);
            return b;
        }
        const Obj* parent = o.live_parent();
        const bool own = hit_here && parent && !parent->removed_;
        if (!need && !own && !hit_here) return {};
        return visit_group(self, o, ox, oy, hit_here, need || own, own);
    }

    // A group's children, top-most first; its leaves without a call each,
    // as a walk meets many.
    Bounds visit_group(const std::shared_ptr<Obj>* self, const Obj& o, double ox, double oy, bool hit_here, bool want,
                       bool own) {
        const size_t base = kids.size();
        if (!o.children_.empty()) {
            chain.push_back(&o);
            const auto [cx, cy] = offset();
            for (auto it = o.children_.rbegin(); it != o.children_.rend(); ++it) {
                const Obj& c = **it;
                if (c.removed_) continue;
                const bool c_hit = hit_here && c.visible;
                if (c.kind != Kind::Group) {
                    if (!c_hit && !want) continue;
                    const Bounds cb = c.leaf_bounds(cx, cy);
                    if (c_hit && c.kind != Kind::Emitter && under_point(cb)) out->push_back(*it);
                    if (want) kids.push_back(cb);
                    continue;
                }
                const bool c_own = c_hit && !o.removed_;
                if (!want && !c_own && !c_hit) continue;
                const Bounds cb = visit_group(&*it, c, cx, cy, c_hit, want || c_own, c_own);
                if (want) kids.push_back(cb);
            }
            chain.pop_back();
        }
        if (!want) return {};
        Bounds b;
        if (kids.size() == base) {
            b = {o.x + ox, o.x + ox, o.y + oy, o.y + oy};
        } else {
            // In drawing order: the first child's bounds, widened by the rest.
            b = kids.back();
            for (size_t i = kids.size() - 1; i-- > base;) {
                const Bounds& cb = kids[i];
                b.xMin = std::min(b.xMin, cb.xMin);
                b.xMax = std::max(b.xMax, cb.xMax);
                b.yMin = std::min(b.yMin, cb.yMin);
                b.yMax = std::max(b.yMax, cb.yMax);
            }
        }
        kids.resize(base);
        if (own && under_point(b)) out->push_back(*self);
        return b;
    }

    // Where the walk from the stage would put o among its hits: the index of
    // each of its forebears among their siblings, from the stage down; none
    // when o is hidden, gone, off the stage, the stage itself or an emitter.
    static bool hit_path(const Obj& root, const Obj& o, std::vector<size_t>& path) {
        path.clear();
        if (o.removed_ || !o.visible || o.kind == Kind::Emitter) return false;
        const Obj* c = &o;
        for (const Obj* p = o.live_parent(); p; c = p, p = p->live_parent()) {
            if (p->removed_ || !p->visible) return false;
            const auto& kids = p->children_;
            const auto it = std::find_if(kids.begin(), kids.end(), [c](const auto& k) { return k.get() == c; });
            if (it == kids.end()) return false;
            path.push_back(static_cast<size_t>(it - kids.begin()));
            if (p == &root) {
                std::reverse(path.begin(), path.end());
                return true;
            }
        }
        return false;
    }

    // Obj::contains of a leaf at (ox, oy) from its parents, the same sums
    // made, the height only looked at when the point is within the width.
    static bool leaf_contains(const Obj& o, double ox, double oy, double px, double py) {
        const double w = o.width_ * std::abs(o.xscale);
        const double ax = o.xscale < 0 ? 1.0 - o.anchor_x : o.anchor_x;
        const double left = o.x + ox - ax * w;
        if (!(px >= left && px <= left + w)) return false;
        const double h = o.height_ * std::abs(o.yscale);
        const double ay = o.yscale < 0 ? 1.0 - o.anchor_y : o.anchor_y;
        const double top = o.y + oy - ay * h;
        return py >= top && py <= top + h;
    }

    static void pointer_hits_at(const Obj& root, const std::vector<Obj*>& candidates, double x, double y,
                                std::vector<std::shared_ptr<Obj>>& out) {
        // A hit's path lies in `paths`, from `at`, `n` long: the paths of
        // all a touch meets in one list of its own, kept between touches.
        struct Hit {
            Obj* o;
            size_t at, n;
        };
        thread_local std::vector<Hit> hits;
        thread_local std::vector<size_t> paths, path;
        hits.clear();
        paths.clear();
        // Candidates are often siblings: what a parent adds to a box, and
        // whether it and its forebears are shown, is kept for the next
        // candidates with that parent.
        struct Up {
            const Obj* parent = nullptr;
            uint64_t touch = 0;
            bool shown = false;
            double ox = 0, oy = 0;
        };
        thread_local std::array<Up, 16> ups;
        thread_local uint64_t touches = 0;
        ++touches;
        Up* last = &ups[0];
        for (Obj* o : candidates) {
            // A hidden object is no hit whatever its box (hit_path would say
            // so after the box was worked out), nor is one under a hidden
            // or removed forebear.
            if (!o->hears_pointer_ || !o->visible) continue;
            const Obj* parent = o->live_parent();
            if (parent != last->parent) last = &ups[(reinterpret_cast<uintptr_t>(parent) >> 6) % ups.size()];
            Up& up = *last;
            if (up.touch != touches || up.parent != parent) {
                // The offset as Obj::bounds adds it: the top-most counts for
                // nothing.
                up = {parent, touches, true, 0, 0};
                for (const Obj* p = parent; p;) {
                    if (p->removed_ || !p->visible) {
                        up.shown = false;
                        break;
                    }
                    const Obj* above = p->live_parent();
                    if (!above) break;
                    up.ox += p->x;
                    up.oy += p->y;
                    p = above;
                }
            }
            if (!up.shown) continue;
            const bool in = o->kind == Kind::Group ? o->contains(x, y) : leaf_contains(*o, up.ox, up.oy, x, y);
            if (!in || !hit_path(root, *o, path)) continue;
            hits.push_back({o, paths.size(), path.size()});
            paths.insert(paths.end(), path.begin(), path.end());
        }
        // The walk's order: the top-most sibling first, a group after all
        // that lies in it.
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            const size_t n = std::min(a.n, b.n);
            for (size_t i = 0; i < n; ++i)
                if (paths[a.at + i] != paths[b.at + i]) return paths[a.at + i] > paths[b.at + i];
            return a.n > b.n;
        });
        for (const Hit& h : hits) out.push_back(h.o->shared_from_this());
    }

    static bool visible_chain(const Obj& o) {
        for (const Obj* p = o.live_parent(); p && !p->removed_; p = p->live_parent())
            if (!p->visible) return false;
        return o.visible;
    }

    // Starts at o, its parents climbed once.
    Bounds start(const std::shared_ptr<Obj>* self, const Obj& o, bool may_hit, bool need) {
        chain.clear();
        kids.clear();
        for (const Obj* p = o.live_parent(); p; p = p->live_parent()) chain.push_back(p);
        std::reverse(chain.begin(), chain.end());
        const auto [ox, oy] = offset();
        return visit(self, o, ox, oy, may_hit, need);
    }
};

Bounds Obj::group_bounds() const {
    thread_local HitWalk walk;
    return walk.start(nullptr, *this, false, true);
}

namespace detail {
void hits_at(const std::shared_ptr<Obj>& root, double x, double y, std::vector<std::shared_ptr<Obj>>& out) {
    thread_local HitWalk walk;
    walk.px = x;
    walk.py = y;
    walk.out = &out;
    walk.start(&root, *root, !root->removed(), false);
    walk.out = nullptr;
}
void pointer_hits_at(const Obj& root, const std::vector<Obj*>& candidates, double x, double y,
                     std::vector<std::shared_ptr<Obj>>& out) {
    HitWalk::pointer_hits_at(root, candidates, x, y, out);
}
bool visible_chain(const Obj& o) { return HitWalk::visible_chain(o); }
}  // namespace detail

// ---------------------------------------------------------------- sprites

const Sequence* Obj::current_sequence() const {
    // A playing sprite asks every frame; its sequence is where the search
    // found it last (sequences are set when the sprite is made).
    if (seq_slot_ < sequences.size() && sequences[seq_slot_].name == seq_name_) return &sequences[seq_slot_];
    for (size_t i = 0; i < sequences.size(); ++i)
        if (sequences[i].name == seq_name_) {
            seq_slot_ = i;
            return &sequences[i];
        }
    return nullptr;
}

detail::SpriteClock& Obj::clock() {
    if (!clock_) {
        auto& t = detail::clocks();
        clock_slot_ = t.take();
        clock_ = &t.at(clock_slot_).rows[clock_slot_ % detail::ClockChunk::kRows];
        *clock_ = {};
    }
    return *clock_;
}

void Obj::set_sequence(const std::string& name) {
    seq_name_ = name;
    auto& c = clock();
    c.index = 1;
    c.elapsed = 0;
    c.playing = false;
    c.ended_sent = false;
}

void Obj::play() {
    const Sequence* s = current_sequence();
    if (!s) return;
    auto& c = clock();
    if (c.ended_sent) {
        c.index = 1;
        c.elapsed = 0;
        c.ended_sent = false;
    }
    c.length = s->length();
    c.per = s->time > 0 ? s->time / c.length : kFrameMs;
    c.loops = s->loop_count;
    c.playing = true;
    if (sprite_row_ != UINT32_MAX && !removed_) detail::sprite_may_play(sprite_row_);
}

void Obj::pause() {
    if (clock_) clock_->playing = false;
}

void Obj::set_frame(int index) {
    const Sequence* s = current_sequence();
    if (!s) return;
    auto& c = clock();
    c.index = std::clamp(index, 1, s->length());
    const double per = s->time > 0 ? s->time / s->length() : kFrameMs;
    c.elapsed = (c.index - 1) * per;
    c.playing = false;
    c.ended_sent = false;
}

int Obj::shown_frame() const {
    if (kind == Kind::Sprite) {
        const Sequence* s = current_sequence();
        return s ? s->sheet_frame(frame()) : (sequences.empty() ? 1 : sequences.front().sheet_frame(1));
    }
    return sheet_frame;
}

// Only a playing clock gets here, and play() found its sequence; a
// sequence set since then has stopped it.
bool detail::advance_clock(SpriteClock& c, double dt) {
    const int n = c.length;
    c.elapsed += dt;
    // Never negative, so the cast floors.
    const long step = static_cast<long>(c.elapsed / c.per + 1e-9);
    if (c.loops > 0 && step >= static_cast<long>(n) * c.loops) {
        c.index = n;
        c.playing = false;
        if (c.ended_sent) return false;
        c.ended_sent = true;
        return true;
    }
    c.index = static_cast<int>(step % n) + 1;
    return false;
}

void Obj::send_sprite_ended() {
    Event e{"sprite", "ended", ref(), x, y};
    dispatch(e);
}

// ---------------------------------------------------------------- tree

Ref Obj::parent() const { return Ref(parent_.lock()); }

void Obj::insert(const Ref& child) {
    if (!child || child.get() == this || removed_) return;
    auto sp = child.shared();
    if (auto old = sp->parent_.lock()) {
        auto& v = old->children_;
        v.erase(std::remove(v.begin(), v.end(), sp), v.end());
    }
    sp->parent_ = weak_from_this();
    sp->parent_ptr_ = this;
    children_.insert(top_for(*sp), sp);
}

// Where an object goes that is raised in this group: the very top for one
// kept on top, else under those that are.
std::vector<std::shared_ptr<Obj>>::iterator Obj::top_for(const Obj& o) {
    auto top = children_.end();
    if (!o.on_top_)
        while (top != children_.begin() && (*std::prev(top))->on_top_) --top;
    return top;
}

void Obj::to_front() {
    Obj* p = parent_.expired() ? nullptr : parent_ptr_;
    if (!p || removed_) return;
    // Many ask every frame, most of them already on top or near it: sought
    // from the top down.
    auto& v = p->children_;
    auto it = std::find_if(v.rbegin(), v.rend(), [this](const auto& c) { return c.get() == this; });
    if (it != v.rend()) std::rotate(std::prev(it.base()), it.base(), p->top_for(*this));
}

void Obj::keep_on_top() {
    on_top_ = true;
    to_front();
}

void Obj::to_back() {
    Obj* p = parent_.expired() ? nullptr : parent_ptr_;
    if (!p || removed_) return;
    auto& v = p->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& c) { return c.get() == this; });
    if (it != v.end()) std::rotate(v.begin(), it, it + 1);
}

void Obj::place_below(const Ref& sibling) {
    Obj* p = parent_.expired() ? nullptr : parent_ptr_;
    if (!p || removed_ || !sibling || sibling.get() == this || sibling->parent_ptr_ != p) return;
    auto& v = p->children_;
    auto self = std::find_if(v.begin(), v.end(), [this](const auto& c) { return c.get() == this; });
    if (self == v.end()) return;
    std::shared_ptr<Obj> keep = *self;
    v.erase(self);
    auto at = std::find_if(v.begin(), v.end(), [&](const auto& c) { return c.get() == sibling.get(); });
    v.insert(at, std::move(keep));
}

void Obj::remove() {
    if (removed_) return;
    if (auto p = parent_.lock()) {
        // An object is once among its parent's children, most often near
        // the top (made late, gone soon): looked for from there.
        auto& v = p->children_;
        const auto at = std::find_if(v.rbegin(), v.rend(), [this](const auto& c) { return c.get() == this; });
        if (at != v.rend()) {
            // The parent may have been its only owner: kept alive past the
            // erase for its own subtree's drop.
            const std::shared_ptr<Obj> keep = std::move(*at);
            v.erase(std::next(at).base());
            drop_subtree();
            return;
        }
    }
    drop_subtree();
}

// Children go with their parent; their tweens notice the removal and are
// dropped without callbacks.
void Obj::drop_subtree() {
    removed_ = true;
    detail::places().at(place_).gone[row(place_)] = true;
    ++detail::g_removals;
    if (pointer_tracked_ || sprite_row_ != UINT32_MAX || kind == Kind::Emitter) ++detail::g_tracked_removals;
    for (auto& c : children_)
        if (!c->removed_) c->drop_subtree();
    children_.clear();
    listeners_.clear();
    listeners_changed();
}

// ---------------------------------------------------------------- listeners

ListenerId Obj::add_listener(const std::string& name, Listener fn) {
    if (removed_) return 0;
    const ListenerId id = detail::next_id();
    listeners_.push_back({id, name, std::move(fn)});
    listeners_changed();
    if (!pointer_tracked_) {
        pointer_tracked_ = true;
        detail::track_pointer_target(shared_from_this());
    }
    return id;
}

void Obj::listeners_changed() {
    hears_pointer_ = kind == Kind::Button || std::any_of(listeners_.begin(), listeners_.end(), [](const L& l) {
                         return l.name == "tap" || l.name == "touch";
                     });
}

void Obj::remove_listener(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const L& l) { return l.id == id; }),
                     listeners_.end());
    listeners_changed();
}

void Obj::remove_listeners(const std::string& name) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [&](const L& l) { return l.name == name; }),
        listeners_.end());
    listeners_changed();
}

bool Obj::has_listener(const std::string& name) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const L& l) { return l.name == name; });
}

bool Obj::dispatch(const Event& e) {
    // A listener may add or remove listeners, or remove the object. The ids
    // asked are noted first, in place when there are few (as nearly always).
    std::array<ListenerId, 8> few;
    std::vector<ListenerId> many;
    size_t count = 0;
    for (const auto& l : listeners_) {
        if (l.name != e.name) continue;
        if (count < few.size()) few[count] = l.id;
        else many.push_back(l.id);
        ++count;
    }
    auto keep = shared_from_this();
    for (size_t k = 0; k < count; ++k) {
        const ListenerId id = k < few.size() ? few[k] : many[k - few.size()];
        if (removed_) return true;
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const L& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        Listener fn = it->fn;
        if (fn(e)) return true;
    }
    return false;
}

// ---------------------------------------------------------------- creation

Ref add_child(const Ref& parent, std::shared_ptr<Obj> o) {
    Ref p = parent ? parent : stage();
    p->insert(Ref(o));
    return Ref(std::move(o));
}

Ref new_group(const Ref& parent) { return add_child(parent, detail::make_obj(Kind::Group)); }

Ref new_image(const Ref& parent, const std::string& path, double w, double h) {
    auto o = detail::make_obj(Kind::Image);
    o->image = path;
    o->set_width(w);
    o->set_height(h);
    return add_child(parent, o);
}

Ref new_sheet_image(const Ref& parent, const SheetRef& sheet, int frame, double w, double h) {
    auto o = detail::make_obj(Kind::Image);
    o->sheet = sheet;
    o->image = sheet ? sheet->path : "";
    o->sheet_frame = frame;
    o->set_width(w);
    o->set_height(h);
    return add_child(parent, o);
}

Ref new_rect(const Ref& parent, double x, double y, double w, double h) {
    auto o = detail::make_obj(Kind::Rect);
    o->x = x;
    o->y = y;
    o->set_width(w);
    o->set_height(h);
    return add_child(parent, o);
}

Ref new_text(const Ref& parent, const std::string& text, double x, double y, const std::string& font, double size,
             double wrap_width) {
    auto o = detail::make_obj(Kind::Text);
    o->x = x;
    o->y = y;
    o->font = font;
    o->font_size = size;
    o->wrap_width = wrap_width;
    o->set_text(text);
    return add_child(parent, o);
}

Ref new_sprite(const Ref& parent, const SheetRef& sheet, std::vector<Sequence> sequences) {
    auto o = detail::make_obj(Kind::Sprite);
    o->sheet = sheet;
    o->image = sheet ? sheet->path : "";
    o->sequences = std::move(sequences);
    if (sheet) {
        o->set_width(sheet->frame_width);
        o->set_height(sheet->frame_height);
    }
    if (!o->sequences.empty()) o->set_sequence(o->sequences.front().name);
    Ref r = add_child(parent, o);
    detail::track_sprite(o, &o->clock());
    return r;
}

Ref new_button(const Ref& parent, ButtonSpec spec) {
    auto o = detail::make_obj(Kind::Button);
    o->sheet = spec.sheet;
    o->image = spec.sheet ? spec.sheet->path : "";
    o->sheet_frame = spec.default_frame;
    o->set_width(spec.width > 0 ? spec.width : (spec.sheet ? spec.sheet->frame_width : 0));
    o->set_height(spec.height > 0 ? spec.height : (spec.sheet ? spec.sheet->frame_height : 0));
    o->font = spec.font;
    o->font_size = spec.font_size;
    o->set_text(spec.label);
    o->button = std::move(spec);
    o->pointer_tracked_ = true;
    o->hears_pointer_ = true;
    detail::track_pointer_target(o);
    return add_child(parent, o);
}

Ref new_emitter(const Ref& parent, json params, double x, double y) {
    auto o = detail::make_obj(Kind::Emitter);
    o->x = x;
    o->y = y;
    double duration = 0;
    if (params.is_object()) {
        if (params.contains("duration") && params["duration"].is_number()) duration = params["duration"].get<double>();
        double life = 0;
        if (params.contains("particleLifespan") && params["particleLifespan"].is_number())
            life = params["particleLifespan"].get<double>();
        if (params.contains("particleLifespanVariance") && params["particleLifespanVariance"].is_number())
            life += params["particleLifespanVariance"].get<double>();
        // Emission time plus the life of the last particles, in ms.
        o->emitter_duration = ((duration > 0 ? duration : 0.1) + std::max(life, 0.0)) * 1000.0;
    } else {
        o->emitter_duration = 100;
    }
    o->emitter_params = std::move(params);
    Ref r = add_child(parent, o);
    detail::track_emitter(o);
    return r;
}

void remove(Ref& field) {
    if (field) field->remove();
    field.reset();
}

// ---------------------------------------------------------------- walking & describing

namespace {
void walk_rec(Obj& o, double ox, double oy, const std::function<void(Obj&, double, double)>& fn) {
    fn(o, ox, oy);
    if (o.kind != Kind::Group) return;
    const double cx = ox + (o.parent() ? o.x : 0);
    const double cy = oy + (o.parent() ? o.y : 0);
    auto kids = o.children();
    for (auto& c : kids)
        if (!c->removed()) walk_rec(*c, cx, cy, fn);
}
}  // namespace

void walk_tree(const Ref& root, const std::function<void(Obj&, double, double)>& fn) {
    if (!root) return;
    double ox = 0, oy = 0;
    for (Ref p = root->parent(); p && p->parent(); p = p->parent()) {
        ox += p->x;
        oy += p->y;
    }
    walk_rec(*root, ox, oy, fn);
}

json describe(const Ref& r) {
    if (!r) return nullptr;
    const Obj& o = *r;
    json j;
    j["kind"] = kind_name(o.kind);
    j["name"] = o.name.empty() ? json(nullptr) : json(o.name);
    j["image"] = o.image.empty() ? json(nullptr) : json(o.image);
    if (o.kind == Kind::Sprite) j["frame"] = o.frame();
    else if (o.sheet) j["frame"] = o.sheet_frame;
    else j["frame"] = nullptr;
    j["text"] = (o.kind == Kind::Text || o.kind == Kind::Button) ? json(o.text()) : json(nullptr);
    j["x"] = o.x;
    j["y"] = o.y;
    j["width"] = o.width();
    j["height"] = o.height();
    j["alpha"] = o.alpha;
    j["visible"] = o.visible;
    j["xscale"] = o.xscale;
    j["sequence"] = o.kind == Kind::Sprite ? json(o.sequence()) : json(nullptr);
    return j;
}

Ref find_named(const std::string& name) {
    Obj* found = nullptr;
    // Drawing order: the last one met is the top-most.
    walk_tree(stage(), [&](Obj& o, double, double) {
        if (o.name != name) return;
        for (const Obj* p = &o; p; p = p->parent().get())
            if (!p->visible) return;
        found = &o;
    });
    return found ? found->ref() : Ref{};
}

json describe_tree(const Ref& root) {
    if (!root) return nullptr;
    json j = describe(root);
    if (root->kind == Kind::Group) {
        json kids = json::array();
        for (const auto& c : root->children())
            if (!c->removed()) kids.push_back(describe_tree(Ref(c)));
        j["children"] = kids;
    }
    return j;
}

}  // namespace plat
