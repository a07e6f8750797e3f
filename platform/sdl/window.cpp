#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/sdl/descriptors.h"
#include "platform/sdl/display_probe.h"
#include "platform/sdl/graphics_card.h"
#include "platform/sdl/lost_display.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/quiet.h"
#include "platform/sdl/shot.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace plat {

// ---------------------------------------------------------------- input

void WindowInput::press(double wx, double wy, int window_w, int window_h) {
    const std::optional<Point> p = window_to_content(window_w, window_h, wx, wy);
    if (const Alert* a = open_alert()) {
        on_alert_ = true;
        down_ = false;
        alert_held_ = p ? alert_button_at(*a, p->x, p->y) : 0;
        return;
    }
    on_alert_ = false;
    alert_held_ = 0;
    down_ = p.has_value();
    if (p) down_at_ = *p;
}

void WindowInput::release(double wx, double wy, int window_w, int window_h) {
    const std::optional<Point> p = window_to_content(window_w, window_h, wx, wy);
    const int held = alert_held_;
    const bool was_down = down_;
    alert_held_ = 0;
    down_ = false;
    on_alert_ = false;
    if (const Alert* a = open_alert()) {
        // Only a press and release on the same button clicks it.
        const int b = p ? alert_button_at(*a, p->x, p->y) : 0;
        if (b != 0 && b == held) click_alert(b);
        return;
    }
    if (!was_down) return;
    if (!p) {
        // Dragged off the content: the touch still ends.
        inject_touch("began", down_at_.x, down_at_.y);
        inject_touch("ended", down_at_.x, down_at_.y);
        return;
    }
    if (std::hypot(p->x - down_at_.x, p->y - down_at_.y) <= kDragSlop) {
        inject_tap(down_at_.x, down_at_.y);
    } else {
        inject_touch("began", down_at_.x, down_at_.y);
        inject_touch("ended", p->x, p->y);
    }
}

void WindowInput::back_key(bool down) {
    if (down) {
        if (back_down_ || open_alert()) return;  // key repeat, or the alert has the input
        back_down_ = true;
        inject_key("down", "back");
    } else {
        // An "up" only follows a "down" that was delivered.
        if (!back_down_) return;
        back_down_ = false;
        inject_key("up", "back");
    }
}

// ---------------------------------------------------------------- window

namespace {

// CPU time of the whole process, the renderer's own threads included, in ms.
double process_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

class WindowPresenter : public Presenter {
public:
    WindowPresenter(SDL_Window* win, SDL_Renderer* r, SDL_Texture* target, bool software, const WindowInput& input)
        : win_(win), r_(r), target_(target), software_(software), input_(input), painter_(r) {
        // The content is opaque: it is copied to the window as it is.
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    }

    // Only what changed since the last frame is drawn again, and, where the
    // window's picture is ours to keep (the software renderer's), only that
    // is sent to the window: a screen where little moves costs little.
    void present() override {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r_, &ow, &oh);
        SDL_SetRenderTarget(r_, target_);
        const std::vector<SDL_Rect>& drawn = painter_.update(input_.alert_button_held());
        unsent_.insert(unsent_.end(), drawn.begin(), drawn.end());
        const bool same_window = shown_ && ow == shown_w_ && oh == shown_h_;
        if (same_window && unsent_.empty()) {
            SDL_SetRenderTarget(r_, nullptr);
            return;
        }
        if (same_window) {
            show_parts(ow, oh);
        } else {
            show();
        }
        unsent_.clear();
        shown_ = true;
        shown_w_ = ow;
        shown_h_ = oh;
    }
    // The window lost its picture (uncovered, resized): shown whole at the next frame.
    void redraw() { shown_ = false; }
    // The content texture lost its picture too (the renderer's targets were reset).
    void repaint() {
        painter_.forget();
        shown_ = false;
    }

    // The CPU time one frame's drawing costs, waited for to its end, over a
    // few frames of the stage as it is (the first, which loads the images,
    // not counted).
    double frame_cpu_ms(int frames) {
        draw();
        finish();
        const double start = process_cpu_ms();
        for (int i = 0; i < frames; ++i) {
            draw();
            finish();
        }
        shown_ = false;
        return (process_cpu_ms() - start) / frames;
    }

    // The current frame drawn by the window's own renderer into its content
    // texture, read back and written as a 1280 x 720 PNG.
    void shot(const std::string& png_path) {
        SDL_SetRenderTarget(r_, target_);
        const std::vector<SDL_Rect>& drawn = painter_.update(input_.alert_button_held());
        unsent_.insert(unsent_.end(), drawn.begin(), drawn.end());  // the window shows them at the next frame
        SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, kContentWidth, kContentHeight, 24, SDL_PIXELFORMAT_RGB24);
        const bool read = rgb && SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0;
        std::string error = read ? "" : SDL_GetError();
        SDL_SetRenderTarget(r_, nullptr);
        if (read) {
            try {
                sdl::save_png(rgb, png_path);
            } catch (...) {
                SDL_FreeSurface(rgb);
                throw;
            }
        }
        if (rgb) SDL_FreeSurface(rgb);
        if (!error.empty()) throw std::runtime_error(error);
    }

private:
    void draw() {
        SDL_SetRenderTarget(r_, target_);
        painter_.paint(input_.alert_button_held());
        show();
    }
    // Reading a pixel back waits for the renderer to have drawn everything.
    void finish() {
        SDL_SetRenderTarget(r_, target_);
        const SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(r_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_SetRenderTarget(r_, nullptr);
    }

    // The content texture letterboxed into the window.
    void show() {
        SDL_SetRenderTarget(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r_, &ow, &oh);
        const Letterbox l = letterbox_for(ow, oh);
        const SDL_FRect d{static_cast<float>(l.x), static_cast<float>(l.y), static_cast<float>(l.w),
                          static_cast<float>(l.h)};
        SDL_RenderCopyF(r_, target_, nullptr, &d);
        SDL_RenderPresent(r_);
    }

    // Only the parts of the content drawn since the window was last shown:
    // copied into the software renderer's window picture, which keeps the
    // rest, and sent alone. Elsewhere (a scaled content, an accelerated
    // renderer, whose picture is gone once shown) the whole is shown.
    void show_parts(int ow, int oh) {
        const Letterbox l = letterbox_for(ow, oh);
        const int x = static_cast<int>(l.x), y = static_cast<int>(l.y);
        if (!software_ || l.scale != 1.0 || x != l.x || y != l.y) {
            show();
            return;
        }
        SDL_SetRenderTarget(r_, nullptr);
        sent_.clear();
        for (const SDL_Rect& part : unsent_) {
            const SDL_Rect to{part.x + x, part.y + y, part.w, part.h};
            SDL_RenderCopy(r_, target_, &part, &to);
            sent_.push_back(to);
        }
        SDL_RenderFlush(r_);
        SDL_UpdateWindowSurfaceRects(win_, sent_.data(), static_cast<int>(sent_.size()));
    }

    SDL_Window* win_;
    SDL_Renderer* r_;
    SDL_Texture* target_;
    const bool software_;
    const WindowInput& input_;
    sdl::Painter painter_;
    std::vector<SDL_Rect> unsent_;  // drawn into the content, not yet in the window
    std::vector<SDL_Rect> sent_;
    bool shown_ = false;
    int shown_w_ = 0, shown_h_ = 0;
};

// The leak check runs at exit, after SDL has unloaded the graphics driver it
// loaded for the renderer; what the driver keeps would then be reported from
// nowhere, and no suppression could name it. Under the sanitizers every
// library loaded so far stays mapped, so its own leaks are told by its name.
void keep_loaded_libraries_mapped() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// Owns the SDL objects and takes the back end down again however the loop ends.
struct Session {
    SDL_Window* win = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_Texture* target = nullptr;
    std::unique_ptr<WindowPresenter> presenter;
    bool audio_set = false;

    ~Session() {
        set_presenter(nullptr);
        set_screenshot_handler({});
        if (audio_set) set_audio_backend(nullptr);
        keep_sound_log(true);
        close_renderer();
        if (win) SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }

    // The window's renderer, its content texture and a presenter on them;
    // false (the reason in SDL_GetError) when there is none of the kind.
    bool open_renderer(bool software, const WindowInput& input) {
        close_renderer();
        // The software renderer's picture goes to the window as it is (on X11
        // through shared memory), not through a GL texture, which would be
        // drawn in software once more where there is no graphics card.
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(win, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_TARGETTEXTURE);
        keep_loaded_libraries_mapped();
        if (!r) return false;
        target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kContentWidth,
                                   kContentHeight);
        if (!target) return false;
        presenter = std::make_unique<WindowPresenter>(win, r, target, is_software(), input);
        return true;
    }
    void close_renderer() {
        presenter.reset();
        if (target) SDL_DestroyTexture(target);
        if (r) SDL_DestroyRenderer(r);
        target = nullptr;
        r = nullptr;
    }
    bool is_software() const {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
};

// The renderer that draws a frame for the least CPU time: the accelerated
// one where there is a graphics card, SDL's software one where "accelerated"
// is itself drawn in software (a GL without a card burns several cores).
// Measured on the first screen where a card may draw; where none can, the
// software one at once, and no GL driver is loaded. False when none can draw.
bool open_cheapest_renderer(Session& s, const WindowInput& input) {
    constexpr int kProbeFrames = 4;
    if (!sdl::a_graphics_card_draws(s.win)) return s.open_renderer(true, input) || s.open_renderer(false, input);
    if (!s.open_renderer(false, input)) return s.open_renderer(true, input);
    if (s.is_software()) return true;
    const double accelerated = s.presenter->frame_cpu_ms(kProbeFrames);
    if (!s.open_renderer(true, input)) return s.open_renderer(false, input);
    const double software = s.presenter->frame_cpu_ms(kProbeFrames);
    if (software <= accelerated) return true;
    return s.open_renderer(false, input) || s.open_renderer(true, input);
}

bool is_back_key(SDL_Keycode k) {
    return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}

// SIGINT and SIGTERM end the program by their signals, in the window as
// headless, where SDL would take them for a close and the run would end as
// one closed by the player. Read as SDL's events start, by whoever starts
// them first.
void end_by_signals() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

}  // namespace

int run_window(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touches are read as touches; no mouse events made up from them, and back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    end_by_signals();
    const std::string cannot_open = sdl::named_display().open_failure();
    sdl::watch_the_display(false, cannot_open);
    int init = 0;
    sdl::without_stderr([&init] { init = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER); });
    if (init != 0) throw WindowError(cannot_open + ": " + SDL_GetError());
    Session s;
    sdl::ensure_libraries();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.win = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options.width), std::max(1, options.height), flags);
    if (!s.win) throw WindowError(cannot_open + ": " + SDL_GetError());
    sdl::watch_the_display(true, cannot_open);
    WindowInput input;
    bool drawing = false;
    {
        // A GL driver reads the replies of a server that is gone as if it
        // had sent them.
        const sdl::DriverFaultGuard guard(s.win);
        drawing = options.replay ? s.open_renderer(true, input) || s.open_renderer(false, input)
                                 : open_cheapest_renderer(s, input);
    }
    if (!drawing) throw WindowError(std::string("cannot draw in the window: ") + SDL_GetError());
    set_presenter(s.presenter.get());
    WindowPresenter* presenter = s.presenter.get();
    set_screenshot_handler([presenter](const std::string& png_path) { presenter->shot(png_path); });
    if (!options.sound_log) keep_sound_log(false);  // nothing in the window takes it
    if (options.audio) {
        set_audio_backend(make_mixer_audio());
        s.audio_set = true;
    }

    const double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    const Uint64 start = SDL_GetPerformanceCounter();
    auto wall_ms = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks_per_ms; };
    FramePacer pacer(0);
    int64_t frames = 0;
    SDL_FingerID finger = 0;
    bool finger_down = false;
    bool running = true;
    double events_ms = 0;  // when the events were last taken
    // The window's events taken in: false once it is asked to close.
    auto take_events = [&] {
        events_ms = wall_ms();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(s.win, &ww, &wh);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // A replay's input is its script's alone: a stray click or key
            // would change what the script's taps land on.
            if (options.replay && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT && e.type != SDL_RENDER_TARGETS_RESET &&
                e.type != SDL_RENDER_DEVICE_RESET)
                continue;
            switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.press(e.button.x, e.button.y, ww, wh);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.release(e.button.x, e.button.y, ww, wh);
                break;
            case SDL_FINGERDOWN:
                // One finger at a time, as the game has no multi-touch.
                if (!finger_down) {
                    finger_down = true;
                    finger = e.tfinger.fingerId;
                    input.press(e.tfinger.x * ww, e.tfinger.y * wh, ww, wh);
                }
                break;
            case SDL_FINGERUP:
                if (finger_down && e.tfinger.fingerId == finger) {
                    finger_down = false;
                    input.release(e.tfinger.x * ww, e.tfinger.y * wh, ww, wh);
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && is_back_key(e.key.keysym.sym)) input.back_key(true);
                break;
            case SDL_KEYUP:
                if (is_back_key(e.key.keysym.sym)) input.back_key(false);
                break;
            case SDL_WINDOWEVENT:
                presenter->redraw();  // shown, uncovered or resized: its picture may be gone
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                presenter->repaint();
                break;
            default:
                break;
            }
        }
        return running;
    };
    const CloseCheck closed = [&](bool at_once) {
        if (running && (at_once || wall_ms() - events_ms >= kFrameMs)) take_events();
        return !running;
    };
    while (take_events()) {
        if (options.before_frame && !options.before_frame(closed)) break;
        if (!running) break;

        step_frame();  // its presenter step draws the frame
        ++frames;
        if (options.max_frames > 0 && frames >= options.max_frames) break;
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(pacer.sleep_after_frame(wall_ms())));
    }
    return 0;
}

double FramePacer::sleep_after_frame(double now_ms) {
    due_ms_ += kFrameMs;
    // Late: the frame times already past are let go, not run back to back.
    if (now_ms >= due_ms_) due_ms_ += kFrameMs * (std::floor((now_ms - due_ms_) / kFrameMs) + 1);
    return due_ms_ - now_ms;
}

namespace {

// What SDL falls back to where there is no screen: a window nobody sees.
bool shows_nothing(const std::string& driver) {
    return driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

HeldDisplay::HeldDisplay() {
    end_by_signals();
    sdl::NamedDisplay named = sdl::named_display();
    const std::string no_display = "no display: use --headless (" + named.why_none + ")";
    if (named.shows_nothing) {
        why_not_ = no_display;
        return;
    }
    if (const std::string few = sdl::too_few_descriptors(sdl::kWindowDescriptors); !few.empty()) {
        why_not_ = named.open_failure() + ": " + few;
        return;
    }
    auto reached = std::make_unique<sdl::ReachedDisplay>(named);
    // Where the display named first is out of reach, SDL would go on to
    // the next after its own long wait on the first: it is tried alone, and
    // the first one's cause told if it fails too.
    std::string first_cause;
    if (!reached->why_not().empty()) {
        first_cause = named.open_failure() + ": " + reached->why_not();
        const sdl::NamedDisplay next = sdl::display_after(named);
        if (next.kind == sdl::NamedDisplay::Kind::none) {
            why_not_ = first_cause;
            return;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        named = next;
        reached = std::make_unique<sdl::ReachedDisplay>(named);
        if (!reached->why_not().empty()) {
            why_not_ = first_cause;
            return;
        }
    }
    sdl::watch_the_display(false, named.open_failure());
    int init = 0;
    sdl::without_stderr([&init] { init = SDL_InitSubSystem(SDL_INIT_VIDEO); });
    reached->let_go();
    const std::string driver = init == 0 && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (init == 0 && !shows_nothing(driver)) {
        held_ = true;
        return;
    }
    if (init == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Never SDL's word for its fallback: where a display is named, its
    // server is asked why.
    if (!first_cause.empty()) {
        why_not_ = first_cause;
    } else {
        why_not_ = named.kind == sdl::NamedDisplay::Kind::none ? no_display
                                                               : named.open_failure() + ": " + sdl::why_not_opened(named);
    }
}

HeldDisplay::~HeldDisplay() {
    if (held_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string no_display() { return HeldDisplay().why_not(); }

}  // namespace plat
