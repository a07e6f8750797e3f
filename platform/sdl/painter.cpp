/*
 * Draws the stage's object tree and the open alert through an SDL renderer, redrawing only what
 * changed since the last update. update() flattens the tree from back to front, hashes what each
 * object's drawing depends on, and runs the drawing code of changed ones with reach_ set, so that
 * the primitives note rectangles instead of drawing. Those rectangles are merged and widened, then
 * redrawn under a clip, which needs a target that still holds the previous picture. Textures,
 * fonts, line layouts and placeholder labels are cached between updates, with paints_ as the clock
 * that ages texts, layouts and labels.
 */
#include "platform/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <vector>

#include "platform/files.h"
#include "platform/sdl/window.h"

namespace plat::sdl {

namespace {

// A picture or a text that could not be made for want of memory is not
// drawn on without: the run stops, as it does where the game's own
// allocations fail.
void unless_out_of_memory(const char* why) {
    // The comparison is with SDL's own wording for a failed allocation. The loading code clears
    // the error beforehand, so that an old message is not taken for a new failure.
    if (std::strcmp(why, "Out of memory") == 0) throw std::bad_alloc();
}

// False until TTF_Init has succeeded; font() then returns null and text is skipped rather than
// failing.
bool g_ttf_ok = false;

// More than any picture or font of the game holds.
constexpr std::size_t kMaxResourceBytes = 64 << 20;

// A picture's or a font's bytes, read whole so that no file stays open
// while it is in use (a font read from its file holds it open as long as
// the font lives: one descriptor for each size drawn). Null, and said
// once, where the file cannot be read; short of descriptors the run stops,
// as no other file would open either. `shown` names it in a message: the
// game's own name, never the machine's path.
std::optional<std::string> resource_bytes(const std::string& full, const std::string& what,
                                          const std::string& shown) {
    try {
        return read_regular_file(full, kMaxResourceBytes);
    } catch (const OutOfFiles& e) {
        throw OutOfFiles("cannot read " + what + " " + shown + ": " + e.what());
    } catch (const FileError& e) {
        // The key holds the full path though the message does not, so files of the same name in
        // different folders are each reported.
        report_once(what + ":" + full, "error: cannot read " + what + " " + shown + ": " + e.what());
    }
    return std::nullopt;
}

// The bloom halo: layers growing by 4 % each, faint enough to add up softly.
constexpr int kGlowLayers = 6;
// Where all six layers overlap at intensity 1 they add about 6 * 0.09 = 0.54 of the picture's own
// light.
constexpr double kGlowAlpha = 0.09;

// Clamped after rounding, so values out of range cannot wrap in the narrow type: 0.5 gives 128,
// 1.7 gives 255 and -0.2 gives 0.
Uint8 u8(double v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

double luminance(Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// A missing key, a value that is not a number and params that are no object all give the fallback,
// so callers need no checks of their own.
double num_param(const json& j, const char* key, double fallback) {
    if (j.is_object()) {
        auto it = j.find(key);
        if (it != j.end() && it->is_number()) return it->get<double>();
    }
    return fallback;
}

// Small deterministic noise for the particle points, so a screenshot of
// the same frame always looks the same.
double noise(uint64_t a, uint64_t b) {
    // The result lies from 0 up to but not including 1, in steps of 0.0001. The arithmetic is
    // unsigned, so its overflow is well defined.
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    return static_cast<double>(h % 10000) / 10000.0;
}

// Bounds may come with their ends swapped; sorting them here keeps width and height from being
// negative, which the size tests further on count on.
SDL_FRect frect(const Bounds& b) {
    double x0 = std::min(b.xMin, b.xMax), x1 = std::max(b.xMin, b.xMax);
    double y0 = std::min(b.yMin, b.yMax), y1 = std::max(b.yMin, b.yMax);
    return SDL_FRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                     static_cast<float>(y1 - y0)};
}

// Edges on whole pixels: renderers disagree on how partly covered pixels
// are filled, so the window's renderer and the software one would give
// pictures a pixel apart; snapped, they agree, and edges stay crisp.
SDL_FRect snapped(const SDL_FRect& r) {
    // The far edge is rounded, not the width, so rectangles that share an edge still share it
    // afterwards. From 0.4 with width 1.2 the edges become 0 and 2, where a rounded width would
    // end at 1. A thin rectangle may come out with width 0.
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return SDL_FRect{x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

}  // namespace

// The flag is set before the attempt, so a failed start is neither repeated nor reported again by
// the next Painter.
void ensure_libraries() {
    static bool done = false;
    if (done) return;
    done = true;
    int want = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(want) & IMG_INIT_PNG) == 0) report_once("lib:image", std::string("SDL_image: ") + IMG_GetError());
    g_ttf_ok = TTF_Init() == 0;
    if (!g_ttf_ok) report_once("lib:ttf", std::string("SDL_ttf: ") + TTF_GetError() + "; text is not drawn");
}

// The key alone decides, for the life of the process and across painters; a second message under a
// known key is dropped even if its words differ.
void report_once(const std::string& key, const std::string& message) {
    static std::set<std::string> seen;
    if (seen.insert(key).second) std::cerr << message << std::endl;
}

Painter::Painter(SDL_Renderer* r) : r_(r) { ensure_libraries(); }

// Entries without a texture or font stand for failed loads and are skipped. The renderer must
// still exist here, as it owns the textures, and the fonts are closed in the body because they
// read from font_bytes_, which is destroyed after it.
Painter::~Painter() {
    for (auto& [k, img] : images_)
        if (img.tex) SDL_DestroyTexture(img.tex);
    for (auto& [k, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// ---------------------------------------------------------------- resources

const Painter::Image& Painter::image(const std::string& path) {
    // Keyed by the full path, so the same name under another resource root is a separate picture.
    // Failures are stored too, with a null texture, so the file is not tried again at every paint
    // and callers draw a placeholder.
    const std::string full = resource_path(path);
    if (auto it = images_.find(full); it != images_.end()) return it->second;
    Image img;
    std::error_code ec;
    if (path.empty()) {
        report_once("image:", "an image without a file name: drawing a placeholder");
    } else if (!std::filesystem::is_regular_file(full, ec)) {
        report_once("image:" + full, "missing image " + path + ": drawing a placeholder");
    } else if (const std::optional<std::string> bytes = resource_bytes(full, "image", path)) {
        // Cleared so that the error read below belongs to this load.
        SDL_ClearError();
        SDL_Surface* s = nullptr;
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
            // Told by its name's ending, as a load from the file is.
            const std::string type = std::filesystem::path(path).extension().string();
            // The + 1 skips the dot, so ".png" is passed as "png"; with no extension SDL_image
            // goes by the content. The 1 makes it free the stream, and the bytes need to last only
            // until the surface is decoded.
            s = IMG_LoadTyped_RW(rw, 1, type.empty() ? nullptr : type.c_str() + 1);
        }
        if (!s) {
            unless_out_of_memory(IMG_GetError());
            report_once("image:" + full, "error: cannot read image " + path + ": " + IMG_GetError());
            return images_.emplace(full, img).first->second;
        }
        img.tex = SDL_CreateTextureFromSurface(r_, s);
        img.w = s->w;
        img.h = s->h;
        // Must be read before the surface is freed. It allows plain copies without blending and
        // lets covers_screen drop what lies beneath the picture.
        img.opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_HasColorKey(s);
        SDL_FreeSurface(s);
        if (img.tex) {
            SDL_SetTextureBlendMode(img.tex, SDL_BLENDMODE_BLEND);
            // Smooth scaling in the window and off the screen alike, whatever the hints say.
            SDL_SetTextureScaleMode(img.tex, SDL_ScaleModeLinear);
        } else {
            // Thrown before the entry is stored, so running out of memory leaves no lasting
            // placeholder in the cache.
            unless_out_of_memory(SDL_GetError());
            report_once("image:" + full, "error: cannot use image " + path + ": " + SDL_GetError());
        }
    }
    return images_.emplace(full, img).first->second;
}

TTF_Font* Painter::font(const std::string& name, int px) {
    if (!g_ttf_ok) return nullptr;
    // The resource root is part of the key because font_file_for looks there first: the same name
    // may lead to another file once the root changes.
    std::string file_key = resource_root();
    file_key += '\x1f';
    file_key += name;
    auto known = font_files_.find(file_key);
    if (known == font_files_.end()) known = font_files_.emplace(file_key, font_file_for(name)).first;
    const std::string& file = known->second;
    // Opened fonts are keyed by file, not by name, so two names that fall back to the same file
    // share one font for each size.
    auto key = std::make_pair(file, px);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (file.empty()) {
        report_once("font:" + name, "no font file for \"" + name + "\": its text is not drawn");
    } else {
        const std::string shown = std::filesystem::path(file).filename().string();
        auto bytes = font_bytes_.find(file);
        // The stream below only points into these bytes and SDL_ttf reads glyphs from it later, so
        // they must stay in place, unchanged, for as long as a font of any size uses them.
        if (bytes == font_bytes_.end()) bytes = font_bytes_.emplace(file, resource_bytes(file, "font", shown)).first;
        if (const std::optional<std::string>& b = bytes->second) {
            SDL_ClearError();
            if (SDL_RWops* rw = SDL_RWFromConstMem(b->data(), static_cast<int>(b->size())))
                f = TTF_OpenFontRW(rw, 1, px);
            if (!f) {
                unless_out_of_memory(TTF_GetError());
                report_once("font:" + file, "error: cannot open font " + shown + ": " + TTF_GetError());
            }
        }
    }
    // A null is stored as well, so a font that cannot be opened is not tried again for each line
    // of text.
    fonts_[key] = f;
    return f;
}

const Painter::TextTex* Painter::text_texture(const std::string& font_name, int px, const std::string& line) {
    if (line.empty()) return nullptr;
    // The separator keeps the parts apart: without it font "A1" at size 2 and font "A" at size 12
    // would start with the same characters.
    std::string key = font_name;
    key += '\x1f';
    key += std::to_string(px);
    key += '\x1f';
    key += line;
    if (auto it = texts_.find(key); it != texts_.end()) {
        // Marks the entry as in use for sweep_caches. The pointer returned holds only until a
        // sweep erases the entry, which is why update() sweeps after its drawing.
        it->second.used = paints_;
        return it->second.tex ? &it->second : nullptr;
    }
    TextTex t;
    t.used = paints_;
    if (TTF_Font* f = font(font_name, px)) {
        SDL_ClearError();
        // Rendered white and tinted when drawn, so one texture serves every colour.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            t.tex = SDL_CreateTextureFromSurface(r_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            else unless_out_of_memory(SDL_GetError());
        } else {
            unless_out_of_memory(TTF_GetError());
        }
    }
    // A line that could not be rendered is kept with a null texture, so it is not rendered again
    // until it is swept out.
    auto& slot = texts_.emplace(key, t).first->second;
    return slot.tex ? &slot : nullptr;
}

void Painter::sweep_caches() {
    // Speech lines and counters come and go; drop what has not been drawn for a while.
    constexpr int64_t kKeep = 90;
    // Runs on every 90th paint and drops what has gone unused for more than 90: an entry last used
    // at paint 10 survives the sweep at 90 and goes at 180.
    if (paints_ % kKeep != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Text that stands still is neither measured nor drawn, so its texture can age out while
        // it is on the screen. That costs only a new rendering when the text is next needed.
        if (it->second.used + kKeep < paints_) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(labels_, [&](const auto& e) { return e.second.used + kKeep < paints_; });
    std::erase_if(layouts_, [&](const auto& e) { return e.second.used + kKeep < paints_; });
}

const std::vector<std::string>& Painter::text_lines(const Obj& o) {
    // Laid out again only when the text, its size or its wrap changes.
    std::string key = std::to_string(o.font_size);
    key += '\x1f';
    key += std::to_string(o.wrap_width);
    key += '\x1f';
    key += o.text();
    auto it = layouts_.find(key);
    if (it == layouts_.end()) it = layouts_.emplace(std::move(key), Lines{o.lines(), 0}).first;
    it->second.used = paints_;
    return it->second.lines;
}

// ---------------------------------------------------------------- primitives

void Painter::fill_rect(double x, double y, double w, double h, Color c, double alpha) {
    if (w <= 0 || h <= 0 || alpha <= 0) return;
    const SDL_FRect rc =
        snapped({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
    // In a measuring pass measured() notes the rectangle and returns true, so nothing is drawn. A
    // flat fill counts as exact, since a clip cuts it without changing the pixels that remain.
    if (rc.w <= 0 || rc.h <= 0 || measured(rc, true)) return;
    // An opaque fill blends to itself: the plain fill is the same picture, many times faster.
    const Uint8 a = u8(alpha);
    SDL_SetRenderDrawBlendMode(r_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, u8(c.r), u8(c.g), u8(c.b), a);
    SDL_RenderFillRectF(r_, &rc);
}

void Painter::outline_rect(double x, double y, double w, double h, double t, Color c, double alpha) {
    // Limiting the thickness to half of each side keeps opposite strips from overlapping, and the
    // side strips run only between the top and bottom ones. A translucent outline would otherwise
    // be darker where they cross. At 10 by 4, a thickness of 3 becomes 2 and the side strips
    // vanish.
    t = std::min({t, w / 2, h / 2});
    fill_rect(x, y, w, t, c, alpha);
    fill_rect(x, y + h - t, w, t, c, alpha);
    fill_rect(x, y + t, t, h - 2 * t, c, alpha);
    fill_rect(x + w - t, y + t, t, h - 2 * t, c, alpha);
}

void Painter::draw_line(const std::string& font_name, double size, const std::string& line, double x,
                        double top, double line_h, double align, double max_w, Color c, double alpha) {
    if (alpha <= 0 || size <= 0) return;
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    const TextTex* t = text_texture(font_name, px, line);
    if (!t) return;
    // One unit of excess is let pass, as squeezing blurs the glyphs: with a limit of 102, a
    // texture 103 wide keeps its size and one of 104 is squeezed to 102.
    double w = t->w;
    // The layout's width is what the game logic measured; keep the glyphs inside it.
    if (max_w > 0 && w > max_w + 1) w = max_w;
    // `align` is the share of the width that lies left of x: 0 starts the text there, 0.5 centres
    // it and 1 ends it there.
    const SDL_FRect d = snapped({static_cast<float>(x - align * w), static_cast<float>(top + (line_h - t->h) / 2),
                                 static_cast<float>(w), static_cast<float>(t->h)});
    // A squeezed text is not exact under a clip, so it is noted as scaled and close_dirty() will
    // keep it whole.
    if (measured(d, d.w == static_cast<float>(t->w) && d.h == static_cast<float>(t->h))) return;
    // Colour and alpha stay on the texture, which other objects with the same words share, so they
    // are set before each copy.
    SDL_SetTextureColorMod(t->tex, u8(c.r), u8(c.g), u8(c.b));
    SDL_SetTextureAlphaMod(t->tex, u8(alpha));
    SDL_RenderCopyF(r_, t->tex, nullptr, &d);
}

// ---------------------------------------------------------------- tree

void Painter::paint(int alert_held) {
    forget();
    update(alert_held);
}

bool Painter::culled(Obj& o) {
    // Off the screen: skipped, unless it draws outside its bounds (glow, particles).
    if (o.kind == Kind::Emitter || o.bloom) return false;
    // An object whose right edge is at -10 is still drawn, one at -17 is not. The slack leaves
    // room for rounding at the edges.
    constexpr double kMargin = 16;
    const SDL_FRect d = frect(o.bounds());
    return d.x + d.w < -kMargin || d.y + d.h < -kMargin || d.x > kContentWidth + kMargin ||
           d.y > kContentHeight + kMargin;
}

namespace {

// Folds values into a key (the mixing of a 64-bit hash).
struct KeyMix {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    // Each value is mixed with the state so far, so the order of the calls matters. Only the
    // 64-bit result is compared later: if two states gave the same key, the change between them
    // would not be redrawn.
    void add(uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    // Works on the bits, so 0.0 and -0.0 count as different. That can cause a needless redraw but
    // never a missed one.
    void add(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(int v) { add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void add(bool v) { add(static_cast<uint64_t>(v)); }
    void add(const void* p) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void add(const std::string& s) {
        add(static_cast<uint64_t>(std::hash<std::string>{}(s)));
        add(static_cast<uint64_t>(s.size()));
    }
    void add(const Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
    }
    void add(const Bounds& b) {
        add(b.xMin);
        add(b.xMax);
        add(b.yMin);
        add(b.yMax);
    }
};

// What draw_object reads of an object drawn at that alpha.
uint64_t object_key(const Obj& o, double alpha) {
    // Whatever the drawing code starts to read from an object must be added here too, or a change
    // to it will not show until something else causes a redraw. The sheet goes in by address, so
    // changing its fields in place does not alter the key.
    KeyMix k;
    k.add(static_cast<int>(o.kind));
    k.add(alpha);
    k.add(o.bounds());
    k.add(o.fill);
    k.add(o.xscale);
    k.add(o.yscale);
    k.add(o.image);
    k.add(o.sheet.get());
    k.add(o.shown_frame());
    k.add(o.bloom);
    // Turning the parameters into text is costly, so it is done only for objects that glow.
    if (o.bloom) k.add(o.bloom_params.dump());
    switch (o.kind) {
    case Kind::Text:
        k.add(o.text());
        k.add(o.font);
        k.add(o.font_size);
        k.add(o.wrap_width);
        break;
    case Kind::Button:
        k.add(o.button.sheet.get());
        k.add(o.pressed);
        k.add(o.button.default_frame);
        k.add(o.button.over_frame);
        k.add(o.button.label);
        k.add(o.button.font);
        k.add(o.button.font_size);
        k.add(o.button.label_color);
        break;
    case Kind::Emitter:
        k.add(o.emitter_age);
        k.add(o.emitter_params.dump());
        break;
    default:
        break;
    }
    return k.h;
}

uint64_t alert_key(const Alert& a, int held) {
    KeyMix k;
    k.add(a.id);
    k.add(a.title);
    k.add(a.message);
    for (const auto& b : a.buttons) k.add(b);
    // The held button is drawn in another colour, so pressing or letting go must change the key.
    k.add(held);
    return k.h;
}

constexpr SDL_Rect kWhole{0, 0, kContentWidth, kContentHeight};

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
int64_t area(const SDL_Rect& r) { return empty(r) ? 0 : static_cast<int64_t>(r.w) * r.h; }
bool meet(const SDL_Rect& a, const SDL_Rect& b) {
    // The comparisons are strict, so rectangles that only touch do not meet: one from 0 to 10 and
    // one from 10 to 20 share no pixel.
    return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle is ignored, not joined by its corner; a zero one would otherwise stretch
    // each union to the top left of the screen.
    if (empty(a)) return b;
    if (empty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool Painter::measured(const SDL_FRect& r, bool exact_under_clip) {
    // Returning true tells the caller to draw nothing, either because the rectangle was noted or
    // because it has no area. Outside a measuring pass reach_ is null, and the answer is false so
    // that the caller draws.
    if (!reach_) return false;
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(r.w > 0 && r.h > 0)) return true;
    // Whole pixels and one more each way: renderers round edges their own way.
    auto px = [](double v) { return static_cast<int>(std::clamp(v, -4096.0, 8192.0)); };
    // Clamped before the cast, since turning a value too large for an int into one is undefined.
    // An x of 10.2 with width 5 covers pixels 10 to 16 and is noted as 9 to 17. The result is cut
    // to the screen.
    const int x0 = std::max(0, px(std::floor(r.x)) - 1), y0 = std::max(0, px(std::floor(r.y)) - 1);
    const int x1 = std::min(kContentWidth, px(std::ceil(static_cast<double>(r.x) + r.w)) + 1);
    const int y1 = std::min(kContentHeight, px(std::ceil(static_cast<double>(r.y) + r.h)) + 1);
    if (x1 <= x0 || y1 <= y0) return true;
    const SDL_Rect p{x0, y0, x1 - x0, y1 - y0};
    *reach_ = unite(*reach_, p);
    if (!exact_under_clip) *scaled_ = unite(*scaled_, p);
    return true;
}

void Painter::measure_into(Drawn& d, Obj* o, double alpha, int alert_held) {
    // A null object stands for the alert. An object off the screen keeps an empty reach, so when
    // one leaves, only its old place is redrawn. Both pointers must be null again at the end, or
    // later draws would be measured instead of shown.
    d.reach = d.scaled = SDL_Rect{0, 0, 0, 0};
    reach_ = &d.reach;
    scaled_ = &d.scaled;
    if (!o) {
        if (const Alert* a = open_alert()) draw_alert(*a, alert_held);
    } else if (!culled(*o)) {
        draw_object(*o, alpha);
    }
    reach_ = scaled_ = nullptr;
}

const std::vector<SDL_Rect>& Painter::update(int alert_held) {
    // Counted first, so that cache entries touched during this update carry its number. items_
    // holds plain pointers into the tree, which must therefore stay as it is until the drawing is
    // done.
    ++paints_;
    items_.clear();
    Ref root = stage();
    if (Obj* s = root.get()) collect(*s, 1.0);
    // Whatever lies under the last opaque object that fills the screen is never seen.
    size_t first = 0;
    bool covered = false;
    // Searches from the top down and stops at the first hit; testing before the decrement keeps
    // the unsigned index from passing zero.
    for (size_t i = items_.size(); i-- > 0 && !covered;) {
        if (covers_screen(*items_[i].obj, items_[i].alpha)) {
            first = i;
            covered = true;
        }
    }
    // What each object draws now; measured again only when it changed.
    drawing_.clear();
    // The object's address is its identity from one update to the next, and `this` serves for the
    // alert. Entries are added in drawing order, so drawing_[j] belongs to items_[first + j] and
    // the alert, if open, is last; the clipped drawing below relies on both.
    auto describe = [&](const void* what, uint64_t key, Obj* o, double alpha) {
        Drawn d{what, key, {}, {}};
        auto it = known_ ? drawn_at_.find(what) : drawn_at_.end();
        if (it != drawn_at_.end() && drawn_[it->second].key == key) {
            d.reach = drawn_[it->second].reach;
            d.scaled = drawn_[it->second].scaled;
        } else {
            measure_into(d, o, alpha, alert_held);
        }
        drawing_.push_back(d);
    };
    for (size_t i = first; i < items_.size(); ++i)
        describe(items_[i].obj, object_key(*items_[i].obj, items_[i].alpha), items_[i].obj, items_[i].alpha);
    const Alert* alert = open_alert();
    if (alert) describe(this, alert_key(*alert, alert_held), nullptr, 0);

    dirty_.clear();
    // With no earlier picture to build on, or when a full-screen cover comes or goes, comparing
    // object by object is skipped and the whole screen is drawn.
    bool all = !known_ || covered != drawn_covered_;
    if (!all) {
        find_changes();
        close_dirty();
        // After close_dirty() no two rectangles overlap, so their plain sum is the area to draw.
        // From three fifths of the screen upward the whole is drawn instead.
        int64_t total = 0;
        for (const SDL_Rect& d : dirty_) total += area(d);
        // Most of the screen: one pass over all of it costs less.
        all = total * 5 >= area(kWhole) * 3;
    }
    if (all) {
        dirty_.assign(1, kWhole);
        // A cover overwrites every pixel, so clearing to black beneath it would be wasted.
        if (!covered) {
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
            SDL_RenderClear(r_);
        }
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        for (size_t i = first; i < items_.size(); ++i)
            if (!culled(*items_[i].obj)) draw_object(*items_[i].obj, items_[i].alpha);
        if (alert) draw_alert(*alert, alert_held);
    } else {
        // Each rectangle drawn afresh under a clip. Every draw that a clip
        // would alter (scaled, mirrored) lies wholly inside the rectangles
        // it meets, so each pixel gets what a whole paint gives it.
        for (const SDL_Rect& d : dirty_) {
            SDL_RenderSetClipRect(r_, &d);
            // The old pixels must be wiped first, or translucent objects would blend over their
            // own earlier picture.
            if (!covered) {
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
                SDL_RenderFillRect(r_, &d);
            }
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            for (size_t j = 0; j + first < items_.size(); ++j)
                if (meet(drawing_[j].reach, d)) draw_object(*items_[first + j].obj, items_[first + j].alpha);
            if (alert && meet(drawing_.back().reach, d)) draw_alert(*alert, alert_held);
        }
        // The clip stays with the renderer, so it has to be lifted or the next drawing would be
        // cut to the last rectangle.
        SDL_RenderSetClipRect(r_, nullptr);
    }

    // The new list becomes the one that the next update compares with, and the old one's storage
    // is reused. The index is rebuilt because it holds positions in the list just replaced.
    drawn_.swap(drawing_);
    drawn_at_.clear();
    for (uint32_t i = 0; i < drawn_.size(); ++i) drawn_at_.emplace(drawn_[i].what, i);
    known_ = true;
    drawn_covered_ = covered;
    sweep_caches();
    return dirty_;
}

// Collects the places where the picture may differ: objects that are new, changed, gone or moved
// in the stacking order. Rectangles may repeat or overlap here, as close_dirty() joins them
// afterwards.
void Painter::find_changes() {
    auto mark = [&](const SDL_Rect& r) {
        if (!empty(r)) dirty_.push_back(r);
    };
    // For each object drawn now, its position in the previous list, or -1 if it was not there.
    was_at_.assign(drawing_.size(), -1);
    std::vector<char> kept(drawn_.size(), 0);
    for (size_t j = 0; j < drawing_.size(); ++j) {
        const Drawn& now = drawing_[j];
        auto it = drawn_at_.find(now.what);
        // An old entry can be matched only once, so a second appearance of the same object counts
        // as new.
        if (it == drawn_at_.end() || kept[it->second]) {
            mark(now.reach);  // new
            continue;
        }
        const Drawn& was = drawn_[it->second];
        kept[it->second] = 1;
        was_at_[j] = static_cast<int32_t>(it->second);
        if (was.key != now.key) {
            // Both places are needed: the old one to uncover what lay behind, the new one to show
            // the object.
            mark(was.reach);
            mark(now.reach);
        }
    }
    for (size_t p = 0; p < drawn_.size(); ++p)
        if (!kept[p]) mark(drawn_[p].reach);  // gone
    // Restacked: the longest run of kept objects still in their old order
    // stands; each of the others now lies over or under something else.
    std::vector<size_t> tails;            // index into drawing_ of the run's last of each length
    // Links each object to the one before it in the best run found so far. If A B C D becomes D A
    // B C, the old positions read 3 0 1 2; the run A B C stands and only D is marked.
    std::vector<int64_t> before(drawing_.size(), -1);
    for (size_t j = 0; j < drawing_.size(); ++j) {
        if (was_at_[j] < 0) continue;
        // The old positions of the tails are always ascending, so a binary search finds the run
        // that this object extends, or the tail it replaces with a smaller position.
        auto at = std::lower_bound(tails.begin(), tails.end(), was_at_[j],
                                   [&](size_t t, int32_t v) { return was_at_[t] < v; });
        if (at != tails.begin()) before[j] = static_cast<int64_t>(*(at - 1));
        if (at == tails.end()) {
            tails.push_back(j);
        } else {
            *at = j;
        }
    }
    std::vector<char> stands(drawing_.size(), 0);
    // tails holds only the ends of runs, which need not belong together; the actual run is read
    // backwards through `before`.
    for (int64_t j = tails.empty() ? -1 : static_cast<int64_t>(tails.back()); j >= 0; j = before[j]) stands[j] = 1;
    for (size_t j = 0; j < drawing_.size(); ++j)
        if (was_at_[j] >= 0 && !stands[j]) {
            mark(drawing_[j].reach);
            mark(drawn_[was_at_[j]].reach);
        }
}

void Painter::close_dirty() {
    // Growing one rectangle can make it meet another or cut another scaled draw, so the passes
    // repeat until one changes nothing. Each change widens a rectangle or removes one, so this
    // comes to an end.
    bool changed = true;
    while (changed) {
        changed = false;
        // A scaled or mirrored draw is held whole by every rectangle it meets.
        for (const Drawn& d : drawing_) {
            if (empty(d.scaled)) continue;
            for (SDL_Rect& r : dirty_)
                if (meet(d.scaled, r) && !holds(r, d.scaled)) {
                    r = unite(r, d.scaled);
                    changed = true;
                }
        }
        // Rectangles that overlap, or whose union wastes little, become one.
        for (size_t i = 0; i < dirty_.size(); ++i)
            for (size_t j = i + 1; j < dirty_.size();) {
                const SDL_Rect u = unite(dirty_[i], dirty_[j]);
                // The 2048 allows for some waste, since each rectangle costs a pass over the
                // objects. Two of 40 by 20 lying 20 apart cover 1600 and their union 2000, well
                // under 3648, so they are joined.
                if (meet(dirty_[i], dirty_[j]) || area(u) <= area(dirty_[i]) + area(dirty_[j]) + 2048) {
                    dirty_[i] = u;
                    // j stays where it is, because the next rectangle has moved into the freed
                    // place.
                    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                } else {
                    ++j;
                }
            }
    }
}

// A parent goes in before its children and siblings keep their order, which gives the list from
// back to front. Alpha multiplies on the way down: 0.5 inside 0.5 gives 0.25. A group adds no
// entry but still passes its alpha on, and a hidden object hides its whole branch.
void Painter::collect(Obj& o, double alpha) {
    if (!o.visible || o.removed()) return;
    const double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
    // Below 1/255 nothing of it, nor of its children, reaches the screen.
    if (u8(a) == 0) return;
    if (o.kind != Kind::Group) items_.push_back({&o, a});
    for (const auto& c : o.children())
        if (c) collect(*c, a);
}

bool Painter::covers_screen(Obj& o, double alpha) {
    // The answer must be false in doubt: a wrong true would drop everything beneath the object
    // from the picture.
    if (u8(alpha) != 255 || o.kind == Kind::Group || o.kind == Kind::Text || o.kind == Kind::Emitter) return false;
    const SDL_FRect d = frect(o.bounds());
    if (d.x > 0 || d.y > 0 || d.x + d.w < kContentWidth || d.y + d.h < kContentHeight) return false;
    if (o.kind == Kind::Rect) return true;
    // Has to pick the same sheet as draw_button, or the opacity of the wrong picture would be
    // judged.
    const SheetRef& sheet = o.kind == Kind::Button && o.button.sheet ? o.button.sheet : o.sheet;
    if (o.kind == Kind::Button && !sheet) return true;  // the plain grey face
    const std::string& path = sheet ? sheet->path : o.image;
    const Image& img = image(path);
    return !img.tex || img.opaque;  // a placeholder is an opaque fill
}

void Painter::draw_object(Obj& o, double alpha) {
    // Serves both measuring and drawing. What is drawn must depend only on what object_key covers,
    // or a stored reach would no longer match the picture.
    switch (o.kind) {
    case Kind::Group:
        return;
    case Kind::Rect: {
        SDL_FRect r = frect(o.bounds());
        fill_rect(r.x, r.y, r.w, r.h, o.fill, alpha);
        return;
    }
    case Kind::Image:
        if (o.sheet) {
            draw_picture(o, o.sheet->path, o.sheet.get(), o.sheet_frame, o.bounds(), alpha);
        } else {
            draw_picture(o, o.image, nullptr, 0, o.bounds(), alpha);
        }
        return;
    case Kind::Sprite: {
        const std::string& path = o.sheet ? o.sheet->path : o.image;
        draw_picture(o, path, o.sheet.get(), o.shown_frame(), o.bounds(), alpha);
        return;
    }
    case Kind::Text:
        draw_text_obj(o, o.bounds(), alpha);
        return;
    case Kind::Button:
        draw_button(o, o.bounds(), alpha);
        return;
    case Kind::Emitter:
        draw_emitter(o, o.bounds(), alpha);
        return;
    }
}

void Painter::draw_picture(Obj& o, const std::string& path, const Sheet* sheet, int frame, const Bounds& b,
                           double alpha) {
    const SDL_FRect d = frect(b);
    if (d.w <= 0 || d.h <= 0) return;
    const Image& img = image(path);
    if (!img.tex) {
        if (o.bloom) draw_placeholder_glow(path, b, o.bloom_params, alpha);
        // A labelled button shows its own label; the file name would cover it.
        const bool named = !(o.kind == Kind::Button && !o.button.label.empty());
        draw_placeholder(path, sheet ? frame : 0, b, alpha, named);
        return;
    }
    SDL_Rect src{0, 0, img.w, img.h};
    // Frames count from 1, and a lower number shows the whole picture. If a sheet declares a width
    // of 512 and the file has 1024, sx is 2, and a frame at 64 with width 32 is read from 128 with
    // width 64.
    if (sheet && frame >= 1) {
        // The file may be drawn at another resolution than the sheet declares.
        const double sx = sheet->sheet_width > 0 ? static_cast<double>(img.w) / sheet->sheet_width : 1.0;
        const double sy = sheet->sheet_height > 0 ? static_cast<double>(img.h) / sheet->sheet_height : 1.0;
        src = SDL_Rect{static_cast<int>(std::lround(sheet->frame_x(frame) * sx)),
                       static_cast<int>(std::lround(sheet->frame_y(frame) * sy)),
                       static_cast<int>(std::lround(sheet->frame_width * sx)),
                       static_cast<int>(std::lround(sheet->frame_height * sy))};
        // A frame that reaches past the picture is replaced by a placeholder, so no stretched or
        // partial frame is shown.
        if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > img.w || src.y + src.h > img.h) {
            report_once("frame:" + path + "#" + std::to_string(frame),
                        "image " + path + " has no frame " + std::to_string(frame) + ": drawing a placeholder");
            draw_placeholder(path, frame, b, alpha, true);
            return;
        }
    }
    int flip = SDL_FLIP_NONE;
    if (o.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (o.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    // Drawn before the picture, so the halo lies beneath it and shows mainly around the edges.
    if (o.bloom) draw_glow(img.tex, &src, b, static_cast<SDL_RendererFlip>(flip), o.bloom_params, alpha);
    const SDL_FRect to = snapped(d);
    // Only an unmirrored copy at the source's own size comes out the same when clipped; any other
    // is noted as scaled.
    if (measured(to, flip == SDL_FLIP_NONE && to.w == static_cast<float>(src.w) && to.h == static_cast<float>(src.h)))
        return;
    // Set at each draw because the texture is shared and the last user may have left another mode,
    // tint or alpha on it.
    SDL_SetTextureBlendMode(img.tex, img.opaque && u8(alpha) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(img.tex, u8(o.fill.r), u8(o.fill.g), u8(o.fill.b));
    SDL_SetTextureAlphaMod(img.tex, u8(alpha));
    SDL_RenderCopyExF(r_, img.tex, &src, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Painter::draw_glow(SDL_Texture* tex, const SDL_Rect* src, const Bounds& b, SDL_RendererFlip flip,
                        const json& params, double alpha) {
    // A few enlarged, added copies make a soft halo around the shape.
    const double strength = std::clamp(num_param(params, "intensity", 1.0), 0.0, 4.0);
    const SDL_FRect d = frect(b);
    const float cx = d.x + d.w / 2, cy = d.y + d.h / 2;
    // The layers measured here must match those drawn below. The largest has s = 1.24, so a shape
    // 100 wide reaches 12 beyond each side. They are stretched copies, hence not exact under a
    // clip.
    if (reach_) {
        for (int k = kGlowLayers; k >= 1; --k) {
            const float s = 1.0f + 0.04f * static_cast<float>(k);
            measured({cx - d.w * s / 2, cy - d.h * s / 2, d.w * s, d.h * s}, false);
        }
        return;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    // Removes any tint left by an earlier draw, so the halo takes the picture's own colours.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    for (int k = kGlowLayers; k >= 1; --k) {
        const float s = 1.0f + 0.04f * static_cast<float>(k);
        SDL_FRect g{cx - d.w * s / 2, cy - d.h * s / 2, d.w * s, d.h * s};
        SDL_SetTextureAlphaMod(tex, u8(alpha * strength * kGlowAlpha));
        SDL_RenderCopyExF(r_, tex, src, &g, 0.0, nullptr, flip);
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void Painter::draw_placeholder_glow(const std::string& path, const Bounds& b, const json& params, double alpha) {
    const double strength = std::clamp(num_param(params, "intensity", 1.0), 0.0, 4.0);
    const SDL_FRect d = frect(b);
    const Color c = placeholder_color(path);
    const Color light{std::min(1.0, c.r + 0.35), std::min(1.0, c.g + 0.35), std::min(1.0, c.b + 0.35)};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_ADD);
    for (int k = kGlowLayers; k >= 1; --k) {
        const double s = 1.0 + 0.04 * k;
        SDL_FRect g{static_cast<float>(d.x + d.w / 2 - d.w * s / 2), static_cast<float>(d.y + d.h / 2 - d.h * s / 2),
                    static_cast<float>(d.w * s), static_cast<float>(d.h * s)};
        // These layers are flat fills, which a clip cuts cleanly, so they count as exact, unlike
        // the stretched copies in draw_glow.
        if (measured(g, true)) continue;
        SDL_SetRenderDrawColor(r_, u8(light.r), u8(light.g), u8(light.b), u8(alpha * strength * kGlowAlpha));
        SDL_RenderFillRectF(r_, &g);
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Painter::draw_placeholder(const std::string& path, int frame, const Bounds& b, double alpha, bool named) {
    const SDL_FRect d = frect(b);
    if (d.w <= 0 || d.h <= 0) return;
    const Color fill = placeholder_color(path);
    fill_rect(d.x, d.y, d.w, d.h, fill, alpha);
    // The border is 6 % of the shorter side, kept between 1 and 3: a side of 40 gives 2.4.
    const double t = std::clamp(std::min(d.w, d.h) * 0.06, 1.0, 3.0);
    outline_rect(d.x, d.y, d.w, d.h, t, placeholder_outline(path), alpha);
    if (!named || d.h < 9 || d.w < 14) return;
    const Color ink = luminance(fill) > 0.55 ? Color{0.08, 0.08, 0.08} : Color{1, 1, 1};
    // Takes off the border and two more units at each side.
    const double room = d.w - 2 * t - 4;
    const Label& label = placeholder_label_fit(path, frame, d.w, d.h, t);
    const double lh = label.size * 1.25;
    double top = d.y + (d.h - lh * static_cast<double>(label.lines.size())) / 2;
    for (const auto& l : label.lines) {
        draw_line("", label.size, l, d.x + d.w / 2, top, lh, 0.5, room, ink, alpha);
        top += lh;
    }
}

const Painter::Label& Painter::placeholder_label_fit(const std::string& path, int frame, double w, double h,
                                                     double t) {
    // Fitted once per file, frame and size: measuring text is the dear part of a placeholder.
    std::string key = path;
    // The border thickness is not in the key because the caller derives it from the width and
    // height, which are.
    key += '\x1f';
    key += std::to_string(frame);
    key += '\x1f';
    key += std::to_string(w);
    key += '\x1f';
    key += std::to_string(h);
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.used = paints_;
        return it->second;
    }
    Label fit;
    fit.used = paints_;
    const double room = w - 2 * t - 4;
    // The full label if it fits, else without the extension, else on two lines.
    const std::string full = placeholder_label(path, frame);
    std::string stem = std::filesystem::path(path).stem().string();
    if (stem.empty()) stem = full;
    const std::string tag = frame > 0 ? "#" + std::to_string(frame) : "";
    // For "hero.png" and frame 3 the choices are "hero.png #3", then "hero #3", then "hero" above
    // "#3".
    const std::vector<std::vector<std::string>> choices = {
        {full}, {tag.empty() ? stem : stem + " " + tag}, tag.empty() ? std::vector<std::string>{stem}
                                                                     : std::vector<std::string>{stem, tag}};
    // A height of 40 starts at size 12 and steps down to 7. A shorter wording is tried only when
    // the longer one fits at none of these sizes.
    const double biggest = std::clamp(h * 0.3, 8.0, 16.0);
    for (size_t ci = 0; ci < choices.size() && fit.lines.empty(); ++ci) {
        const auto& lines = choices[ci];
        const bool last = ci + 1 == choices.size();
        for (double size = biggest; size >= 7; size -= 1) {
            const double lh = size * 1.25;
            // If even the smallest size is too high for every choice, the label stays without
            // lines and only the coloured box is seen, as at a height of 9.
            if (lh * static_cast<double>(lines.size()) > h - 2 * t) continue;
            double widest = 0;
            for (const auto& l : lines) widest = std::max(widest, measure("", size, l));
            // The last choice is accepted at its smallest size even if too wide; draw_line then
            // squeezes it into the room there is.
            if (widest > room && !(last && size - 1 < 7)) continue;
            fit.lines = lines;
            fit.size = size;
            break;
        }
    }
    return labels_.emplace(std::move(key), std::move(fit)).first->second;
}

double Painter::measure(const std::string& font_name, double size, const std::string& line) {
    // The size is rounded as in draw_line, so the width measured is that of the text drawn.
    // Without a font the width is 0, so any label passes the width test.
    TTF_Font* f = font(font_name, std::max(1, static_cast<int>(std::lround(size))));
    int w = 0, h = 0;
    if (!f || line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

void Painter::draw_text_obj(Obj& o, const Bounds& b, double alpha) {
    if (o.text().empty()) return;
    const std::vector<std::string>& lines = text_lines(o);
    const double lh = text_line_height(o.font_size);
    const SDL_FRect d = frect(b);
    // Wrapped text starts at the left edge of its bounds; otherwise each line is centred in them
    // by itself.
    const bool wrapped = o.wrap_width > 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double top = d.y + static_cast<double>(i) * lh;
        if (wrapped) {
            draw_line(o.font, o.font_size, lines[i], d.x, top, lh, 0.0, d.w, o.fill, alpha);
        } else {
            draw_line(o.font, o.font_size, lines[i], d.x + d.w / 2, top, lh, 0.5, d.w, o.fill, alpha);
        }
    }
}

void Painter::draw_button(Obj& o, const Bounds& b, double alpha) {
    const SheetRef& sheet = o.button.sheet ? o.button.sheet : o.sheet;
    if (sheet) {
        const int frame = o.pressed ? o.button.over_frame : o.button.default_frame;
        draw_picture(o, sheet->path, sheet.get(), frame, b, alpha);
    } else {
        const SDL_FRect d = frect(b);
        fill_rect(d.x, d.y, d.w, d.h, o.pressed ? Color{0.45, 0.45, 0.45} : Color{0.3, 0.3, 0.3}, alpha);
    }
    // The label is drawn after the face so that it lies on top, on a placeholder too.
    if (o.button.label.empty()) return;
    const SDL_FRect d = frect(b);
    const double lh = text_line_height(o.button.font_size);
    draw_line(o.button.font, o.button.font_size, o.button.label, d.x + d.w / 2, d.y + (d.h - lh) / 2, lh, 0.5,
              d.w, o.button.label_color, alpha);
}

void Painter::draw_emitter(Obj& o, const Bounds& b, double alpha) {
    // Small fading points thrown out from the emitter, recomputed from its age.
    const json& p = o.emitter_params;
    // A floor of 50 ms keeps the divisions by the lifespan valid whatever the parameters say.
    const double life = std::max(50.0, num_param(p, "particleLifespan", 0.6) * 1000.0);
    const int count = std::clamp(static_cast<int>(num_param(p, "maxParticles", 24)), 1, 48);
    // Emission lasts `duration` seconds (0.1 when not positive), as the engine ages it.
    const double duration = num_param(p, "duration", 0);
    const double emit_ms = (duration > 0 ? duration : 0.1) * 1000.0;
    const double speed = num_param(p, "speed", 120);
    const double angle = num_param(p, "angle", 90);
    const double spread = num_param(p, "angleVariance", 180);
    const double gx = num_param(p, "gravityx", 0), gy = num_param(p, "gravityy", 0);
    const double size = std::clamp(num_param(p, "startParticleSize", 8) * 0.4, 2.0, 6.0);
    const Color c{num_param(p, "startColorRed", 1), num_param(p, "startColorGreen", 1),
                  num_param(p, "startColorBlue", 1)};
    const double a0 = std::clamp(num_param(p, "startColorAlpha", 1), 0.0, 1.0);
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    const double age = o.emitter_age;
    for (int i = 0; i < count; ++i) {
        // Spreads the births over one lifespan: at 600 ms and 24 points, one appears every 25 ms.
        const double offset = life * i / count;
        if (age < offset) continue;
        // Each slot is born again once per lifespan. With a life of 600, an offset of 50 and an
        // age of 700, the cycle is 1 and the birth is at 650. An emission of 100 ms leaves that
        // point out; one of 1000 ms shows it 0.05 s old at a fade of about 0.92.
        const double cycle = std::floor((age - offset) / life);
        const double born = offset + cycle * life;
        if (born > emit_ms) continue;
        const double t = (age - born) / 1000.0;  // seconds alive
        // The count is at most 48, below 131, so no two slots or cycles share a seed and each
        // birth gets its own direction and speed.
        const uint64_t seed = static_cast<uint64_t>(cycle) * 131 + static_cast<uint64_t>(i);
        // The noise is stretched to run from -1 to 1, so the defaults of 90 and 180 throw points
        // in every direction.
        const double dir = (angle + spread * (noise(seed, 1) * 2 - 1)) * M_PI / 180.0;
        const double v = speed * (0.6 + 0.4 * noise(seed, 2));
        const double x = cx + std::cos(dir) * v * t + 0.5 * gx * t * t;
        // y grows downward on the screen, so the sine is subtracted to make 90 degrees point up,
        // while positive gravity pulls down.
        const double y = cy - std::sin(dir) * v * t + 0.5 * gy * t * t;
        const double fade = 1.0 - (age - born) / life;
        fill_rect(x - size / 2, y - size / 2, size, size, c, alpha * a0 * fade);
    }
}

void Painter::draw_alert(const Alert& a, int held) {
    // The same layout as alert_button_at uses. The dimming fill below spans the screen, so the
    // alert's reach is the whole of it: opening, closing or changing the alert repaints
    // everything.
    const AlertLayout l = layout_alert(a);
    fill_rect(0, 0, kContentWidth, kContentHeight, Color{0, 0, 0}, 0.5);
    fill_rect(l.box.x, l.box.y, l.box.w, l.box.h, Color{0.11, 0.09, 0.1}, 0.96);
    outline_rect(l.box.x, l.box.y, l.box.w, l.box.h, 3, Color{0.62, 0.5, 0.3}, 1);
    const double cx = l.box.x + l.box.w / 2;
    draw_line("Calisto MT", l.title_size, a.title, cx, l.title_y, text_line_height(l.title_size), 0.5,
              l.box.w - 40, Color{0.96, 0.9, 0.78}, 1);
    const double mlh = text_line_height(l.message_size);
    for (size_t i = 0; i < l.message_lines.size(); ++i)
        draw_line("DejaVu Sans", l.message_size, l.message_lines[i], cx, l.message_y + static_cast<double>(i) * mlh,
                  mlh, 0.5, l.box.w - 40, Color{0.92, 0.92, 0.92}, 1);
    for (size_t i = 0; i < l.buttons.size(); ++i) {
        const Box& bb = l.buttons[i];
        // `held` counts from 1, and 0 leaves each button in its resting colour.
        const bool down = held == static_cast<int>(i) + 1;
        fill_rect(bb.x, bb.y, bb.w, bb.h, down ? Color{0.55, 0.2, 0.16} : Color{0.34, 0.12, 0.1}, 1);
        outline_rect(bb.x, bb.y, bb.w, bb.h, 2, Color{0.62, 0.5, 0.3}, 1);
        const double blh = text_line_height(l.button_font_size);
        draw_line("DejaVu Sans", l.button_font_size, a.buttons[i], bb.x + bb.w / 2, bb.y + (bb.h - blh) / 2, blh,
                  0.5, bb.w - 8, Color{1, 1, 1}, 1);
    }
}

}  // namespace plat::sdl
