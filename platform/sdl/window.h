// The SDL2 back end of the platform layer: a window that draws the display
// tree every frame, turns mouse, touch and keys into platform input, plays
// sound through SDL2_mixer, and an off-screen software renderer for
// screenshots where there is no display.
//
// The game logic never sees which back end runs it: everything here goes
// through plat::Presenter, plat::inject_*, plat::AudioBackend and
// plat::set_screenshot_handler.
//
// Typical use by the main program:
//
//   plat::set_resource_root(project_dir);
//   register scenes ...; plat::goto_scene("level_select");
//   return plat::run_window();            // windowed play
//
//   plat::install_offscreen_renderer();   // headless: `shot FILE.png` works
//   ... run the script ...
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

// ---------------------------------------------------------------- entry points

// No window could be opened, or drawn in; the message says why.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether the window was asked to close. Its events are looked at again
// only when a frame's time has passed since they last were, or with
// `at_once`: asked between many quick steps, it costs little more than a
// look at the clock.
using CloseCheck = std::function<bool(bool at_once)>;

struct WindowOptions {
    std::string title = "Orvane - Dreadholm";
    int width = 1280;          // initial window size in screen points
    int height = 720;
    bool fullscreen = false;   // desktop-sized borderless window
    bool audio = true;         // open SDL2_mixer and install it as the audio back end
    int64_t max_frames = 0;    // stop after this many frames; 0 runs until the window is closed
    // Asked before each frame, after the window's events are in: false ends
    // the loop. A script run feeds its commands here, a frame at a time,
    // and asks `closed` between those that run no frame and at its end.
    std::function<bool(const CloseCheck& closed)> before_frame;
    // A script's replay, which runs its frames as the headless run does: the
    // script is its only input (the player's clicks, touches and keys are let
    // go; closing the window still ends it), and the frames are drawn by the
    // software renderer, as the headless shots are, not by the one a probe of
    // the machine's load would choose.
    bool replay = false;
    // Keeps the sound log (plat::take_sound_log) for a script that reads it;
    // otherwise none is kept, as nothing takes it.
    bool sound_log = false;
};

// Opens a resizable window and runs the game in it until the window is
// closed (or max_frames have run, or before_frame says stop). Each turn of
// the loop polls events, injects them as taps, touches and back-key
// presses, calls plat::step_frame() (whose presenter step draws the frame)
// and then sleeps until the next 1/30 s is due. While it runs, it is the
// presenter, the audio back end and the screenshot handler (a shot is drawn
// by the window's own renderer), and keeps no sound log unless asked to;
// all of it is undone again on return. SIGINT and SIGTERM end the program by
// their signals, as they end a headless run: SDL does not take them for a
// close.
// Returns 0; throws WindowError when no window can be opened or drawn in
// (short of memory, among others), having opened nothing.
// It runs on any video driver, the dummy one too; a HeldDisplay tells
// whether a person would see it, and keeps it so.
int run_window(const WindowOptions& options = {});

// A display to open a window on, found and held until the window is done:
// the window opens on the very connection found here. Let go and found
// again, it could be gone meanwhile (a display server with no other client
// resets when its last one leaves, and drops one that comes in then), and
// SDL would open the window on the first driver it has that shows nothing,
// a game nobody sees.
class HeldDisplay {
public:
    HeldDisplay();
    ~HeldDisplay();
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

    // Empty when there is one; otherwise the line that says why not:
    // "no display: use --headless (...)" where none is named (DISPLAY unset,
    // or SDL_VIDEODRIVER=dummy), else "cannot open a window on display
    // \":87\": ..." naming the cause (its host not found or answering, no
    // server, a server that refuses the client, too few file descriptors),
    // never SDL's word for the driver it fell back to. Nothing is held then.
    const std::string& why_not() const { return why_not_; }

private:
    std::string why_not_;
    bool held_ = false;
};

// What the run says when the display's server goes away under it (before
// a window, under one or under a replay): asked with the reason ("cannot
// draw in the window: ..."), it writes out what the run still has to write
// and returns its last line, which goes to stderr; the run then ends at
// once with status 2. It may be asked ahead of time, for a moment when
// nothing can be called any more (a fault in the graphics driver). Set
// before the HeldDisplay; without it the reason alone is said.
void on_display_lost(std::function<std::string(const std::string& why)> last_line);

// Empty when SDL finds a display to open a window on; otherwise why not
// (HeldDisplay::why_not), the display let go again.
std::string no_display();

// Keeps the window loop to 30 frames a second of wall time by sleeping.
// A frame that ran late is not made up by running the next ones back to
// back (that would burn a core on a slow machine): the loop sleeps to the
// next frame time still ahead.
class FramePacer {
public:
    explicit FramePacer(double start_ms) : due_ms_(start_ms) {}
    // Called when a frame is done, with the wall time now: how long to
    // sleep, in ms, to the next frame time after now (so always more than 0).
    double sleep_after_frame(double now_ms);

private:
    double due_ms_;  // when the frame just run was due
};

// Installs a screenshot handler that draws the current frame with a software
// renderer on an SDL surface and writes it as a 1280 x 720 PNG. Needs no
// display and no video driver, so it works under Xvfb, with
// SDL_VIDEODRIVER=dummy and with no X server at all. Call it again after
// plat::reset() if the reset drops the handler.
void install_offscreen_renderer();

// An SDL2_mixer sound back end. Sound files are looked up under the resource
// root as given, then under "assets/sounds/"; a missing file plays as
// silence and is reported once. Without an audio device every call is silent.
std::shared_ptr<AudioBackend> make_mixer_audio();

// ---------------------------------------------------------------- window geometry

// Where the 1280 x 720 content lands in a window of the given size: scaled
// to fit with its proportions kept and centred; the rest are bars.
struct Letterbox {
    double scale = 1;
    double x = 0, y = 0;  // top-left of the content in the window
    double w = kContentWidth, h = kContentHeight;
};
Letterbox letterbox_for(int window_w, int window_h);

struct Point {
    double x = 0, y = 0;
};
// Window point to content point; empty on the bars.
std::optional<Point> window_to_content(int window_w, int window_h, double wx, double wy);

// ---------------------------------------------------------------- window input

// What the window loop feeds from SDL events. A press and its release make a
// tap where the press was; a drag that travels further than kDragSlop content
// units is a touch "began" and "ended" and no tap. While an alert is open it
// takes every press: releasing over one of its buttons clicks it, anything
// else is swallowed, and so are back-key presses.
class WindowInput {
public:
    static constexpr double kDragSlop = 24;

    void press(double wx, double wy, int window_w, int window_h);
    void release(double wx, double wy, int window_w, int window_h);
    void back_key(bool down);  // Escape, Backspace, the Android back key
    // The alert button under the pointer while it is held (1-based), or 0.
    int alert_button_held() const { return alert_held_; }

private:
    bool down_ = false;
    bool on_alert_ = false;
    Point down_at_;
    int alert_held_ = 0;
    bool back_down_ = false;
};

// ---------------------------------------------------------------- drawing aids

// The in-game alert box, in content coordinates; drawing and input share it.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;  // top-left and size
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
struct AlertLayout {
    Box box;
    double title_y = 0;  // top of the title line
    double title_size = 0;
    std::vector<std::string> message_lines;
    double message_y = 0;  // top of the first message line
    double message_size = 0;
    std::vector<Box> buttons;  // one per label, in order
    double button_font_size = 0;
};
AlertLayout layout_alert(const Alert& alert);
// The alert button (1-based) at a content point, or 0.
int alert_button_at(const Alert& alert, double cx, double cy);

// Placeholder of a missing or broken image: fill colour derived from the
// path (the same path is always the same colour), outline a darker shade.
Color placeholder_color(const std::string& path);
Color placeholder_outline(const std::string& path);
// The label on a placeholder: the file's base name, and "#k" for sheet frames.
std::string placeholder_label(const std::string& path, int sheet_frame);

// The font file drawn for a font name: assets/fonts/<name>.ttf under the
// resource root when present; otherwise "Calisto MT" is DejaVu Serif and
// every other name DejaVu Sans. Empty when no such file exists.
std::string font_file_for(const std::string& font_name);

}  // namespace plat

// The names the main program knows the window back end by.
namespace castle_window {
using plat::CloseCheck;
using plat::HeldDisplay;
using plat::install_offscreen_renderer;
using plat::no_display;
using plat::on_display_lost;
using plat::run_window;
using plat::WindowError;
using plat::WindowOptions;
}  // namespace castle_window
