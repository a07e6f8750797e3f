// Draws the display tree and the open alert onto an SDL renderer whose
// target is 1280 x 720 content units. Used by the window (into a target
// texture that is then letterboxed) and by the off-screen renderer.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

namespace plat::sdl {

// SDL_image and SDL_ttf set up once for the process.
void ensure_libraries();

// Reports a resource problem on stderr the first time it is seen.
void report_once(const std::string& key, const std::string& message);

class Painter {
public:
    explicit Painter(SDL_Renderer* r);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears to black and draws the stage, then the alert on top.
    // alert_held is the alert button shown pressed (0: none).
    void paint(int alert_held = 0);

    // Brings the picture on the renderer's target, which holds what the
    // last paint or update drew, up to what paint would draw now, drawing
    // again only where it differs: the places, old and new, of what is
    // drawn otherwise, added, removed or restacked. Returns the rectangles
    // drawn (content pixels), empty when nothing changed.
    const std::vector<SDL_Rect>& update(int alert_held = 0);
    // The target lost its picture: the next update draws all of it.
    void forget() { known_ = false; }

private:
    struct Image {
        SDL_Texture* tex = nullptr;  // null: draw a placeholder
        int w = 0, h = 0;
        bool opaque = false;  // no alpha channel: hides what lies under it
    };
    // A placeholder's label as fitted into its box: the lines and their size.
    struct Label {
        std::vector<std::string> lines;
        double size = 0;
        int64_t used = 0;
    };
    struct Lines {
        std::vector<std::string> lines;
        int64_t used = 0;
    };
    struct Item {
        Obj* obj;
        double alpha;
    };
    // What one object (or the alert) drew last: its state folded into a
    // key, the pixels it may touch, and those of its draws that a clip
    // would change (scaled or mirrored ones), which a partial redraw must
    // hold whole.
    struct Drawn {
        const void* what;
        uint64_t key;
        SDL_Rect reach;
        SDL_Rect scaled;
    };
    struct TextTex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        int64_t used = 0;
    };

    SDL_Renderer* r_;
    std::unordered_map<std::string, Image> images_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // Font name (under a resource root) to its file, so no file is looked up per line drawn.
    std::unordered_map<std::string, std::string> font_files_;
    // Each font file's bytes, which its fonts read from as long as they live; none where it cannot be read.
    std::unordered_map<std::string, std::optional<std::string>> font_bytes_;
    std::unordered_map<std::string, TextTex> texts_;
    std::unordered_map<std::string, Label> labels_;
    std::unordered_map<std::string, Lines> layouts_;
    std::vector<Item> items_;  // this frame's drawing list, reused
    int64_t paints_ = 0;

    std::vector<Drawn> drawn_, drawing_;  // the picture on the target, the one being made
    std::unordered_map<const void*, uint32_t> drawn_at_;
    std::vector<int32_t> was_at_;  // per drawing_ entry: its index in drawn_, or -1
    std::vector<SDL_Rect> dirty_;
    bool known_ = false;  // drawn_ describes the target
    bool drawn_covered_ = false;
    // While set, draws are measured into them instead of made.
    SDL_Rect* reach_ = nullptr;
    SDL_Rect* scaled_ = nullptr;
    bool measured(const SDL_FRect& r, bool exact_under_clip);
    void measure_into(Drawn& d, Obj* o, double alpha, int alert_held);
    bool culled(Obj& o);
    void find_changes();
    void close_dirty();

    const Image& image(const std::string& path);
    TTF_Font* font(const std::string& name, int px);
    const TextTex* text_texture(const std::string& font_name, int px, const std::string& line);
    void sweep_caches();
    const Label& placeholder_label_fit(const std::string& path, int frame, double w, double h, double t);
    const std::vector<std::string>& text_lines(const Obj& o);

    void collect(Obj& o, double alpha);
    bool covers_screen(Obj& o, double alpha);
    void draw_object(Obj& o, double alpha);
    void draw_picture(Obj& o, const std::string& path, const Sheet* sheet, int frame, const Bounds& b,
                      double alpha);
    void draw_placeholder(const std::string& path, int frame, const Bounds& b, double alpha, bool named);
    void draw_placeholder_glow(const std::string& path, const Bounds& b, const json& params, double alpha);
    void draw_glow(SDL_Texture* tex, const SDL_Rect* src, const Bounds& b, SDL_RendererFlip flip,
                   const json& params, double alpha);
    void draw_text_obj(Obj& o, const Bounds& b, double alpha);
    void draw_emitter(Obj& o, const Bounds& b, double alpha);
    void draw_button(Obj& o, const Bounds& b, double alpha);
    void draw_alert(const Alert& a, int held);

    // One line of text. align: 0 left at x, 0.5 centred on x. A line wider
    // than max_w (when > 0) is squeezed to fit.
    void draw_line(const std::string& font_name, double size, const std::string& line, double x,
                   double top, double line_h, double align, double max_w, Color c, double alpha);
    double measure(const std::string& font_name, double size, const std::string& line);
    void fill_rect(double x, double y, double w, double h, Color c, double alpha);
    void outline_rect(double x, double y, double w, double h, double t, Color c, double alpha);
};

}  // namespace plat::sdl
