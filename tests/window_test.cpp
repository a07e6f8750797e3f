// The window back end (drawing off-screen, letterbox input, the alert box,
// sound) and the level-selection screen.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "state/game_state.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"
#include "shell/level_select.h"

#ifdef CASTLE_HAVE_WINDOW
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include "platform/sdl/painter.h"
#include "platform/sdl/window.h"
#endif

namespace fs = std::filesystem;

namespace {

// Returns the first object in the walk's order that satisfies pred, or an empty Ref when none
// does. The walk is not broken off at the match; the check of found comes first, so pred is not
// called again after it.
plat::Ref find_obj(const plat::Ref& root, const std::function<bool(plat::Obj&)>& pred) {
    plat::Ref found;
    plat::walk_tree(root, [&](plat::Obj& o, double, double) {
        if (!found && pred(o)) found = o.ref();
    });
    return found;
}

// Keeps the order of the walk, which callers may compare with: the button test expects the faces
// in the very order of level_numbers().
std::vector<plat::Ref> find_all(const plat::Ref& root, const std::function<bool(plat::Obj&)>& pred) {
    std::vector<plat::Ref> out;
    plat::walk_tree(root, [&](plat::Obj& o, double, double) {
        if (pred(o)) out.push_back(o.ref());
    });
    return out;
}

// The Ref must not be empty, since it is dereferenced at once. The point is worked out in content
// coordinates, and a frame is run after the tap so that the caller can check its effect straight
// away.
void tap_centre(const plat::Ref& r) {
    const plat::Bounds b = r->bounds();
    plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    plat::step_frame();
}

}  // namespace

// ---------------------------------------------------------------- level selection

namespace {

// Stands in for a level scene: like the real one it removes "level_select"
// when entered and cancels every transition when left.
class FakeLevel : public plat::Scene {
public:
    // Takes the selection screen away by its scene name, so view() may not be called once a fake
    // level has been entered.
    void enter() override { plat::remove_scene("level_select"); }
    void exit() override { plat::cancel_all_tweens(); }
};

class LevelSelect : public ::testing::Test {
protected:
    // Both are reset because the tests write to both: one leaves wave_number and game_state
    // changed, and the next must not start from them.
    void SetUp() override {
        plat::reset();
        castle::reset_game_state();
    }
    void TearDown() override { plat::reset(); }

    // The name comes from level_scene_name, so the fake is found under the name the game itself
    // uses for level n. The factory makes a new FakeLevel each time it is called.
    static void register_fake_level(int n) {
        plat::register_scene(castle::level_scene_name(n), [] { return std::make_unique<FakeLevel>(); });
    }
    // Looks the scene up anew on each call and dereferences the result, so "level_select" must
    // exist. Tests that have left the screen check find_scene instead.
    static plat::Ref view() { return plat::find_scene("level_select")->view; }
    // The tappable face of a level's button.
    static plat::Ref face(int level) {
        // The group of a button carries the same num as its face, so the kind has to be compared
        // too; has_note picks the group by the same number.
        return find_obj(view(), [&](plat::Obj& o) { return o.kind == plat::Kind::Rect && o.num == level; });
    }
    // Works in two steps: the level's group first, then a text below that group only, so the note
    // of another level's button is not counted. The wording must match exactly; a changed note
    // text would read here as no note.
    static bool has_note(int level) {
        plat::Ref button =
            find_obj(view(), [&](plat::Obj& o) { return o.kind == plat::Kind::Group && o.num == level; });
        return static_cast<bool>(
            find_obj(button, [](plat::Obj& o) { return o.kind == plat::Kind::Text && o.text() == "waves not built yet"; }));
    }
};

}  // namespace

// Every level gets a scene, so a missing scene cannot be the cause of a note and level_playable
// alone decides which buttons carry one.
TEST_F(LevelSelect, OneButtonPerLevelNotedWhereItCannotBeEntered) {
    castle::register_level_select_scene();
    for (int n : castle::level_numbers()) register_fake_level(n);
    plat::goto_scene("level_select");
    plat::step_frames(2);
    std::vector<int> shown;
    // The num > 0 leaves out rects that carry no level number, such as a backdrop would be.
    for (const plat::Ref& f : find_all(view(), [](plat::Obj& o) { return o.kind == plat::Kind::Rect && o.num > 0; }))
        shown.push_back(f->num);
    // Comparing whole vectors checks the order as well, and fails on a level shown twice or left
    // out.
    EXPECT_EQ(shown, castle::level_numbers());
    for (int n : castle::level_numbers()) {
        EXPECT_EQ(has_note(n), !castle::level_playable(n)) << "level " << n;
        const plat::Bounds b = face(n)->bounds();
        // The whole face must lie within the content area, not just its centre, or part of the
        // button could not be tapped.
        EXPECT_TRUE(b.xMin >= 0 && b.xMax <= plat::kContentWidth && b.yMin >= 0 && b.yMax <= plat::kContentHeight)
            << "level " << n;
    }
}

// The two conditions for entering are each missing once: level 1 has a scene but is not playable,
// level 11 is playable but has no scene. Level 10 alone has both.
TEST_F(LevelSelect, TapEntersAPlayableLevelAfreshAndIgnoresTheOthers) {
    castle::register_level_select_scene([](int n) { return n == 10 || n == 11; });
    register_fake_level(1);
    register_fake_level(10);  // level 11 has no scene: it must not be offered
    plat::goto_scene("level_select");
    plat::step_frames(2);
    EXPECT_TRUE(has_note(1));
    EXPECT_FALSE(has_note(10));
    EXPECT_TRUE(has_note(11));

    // Values a fresh game does not have, set as markers: they must survive the two ignored taps,
    // and entering level 10 must put them back to 0 and AmuletPlacement.
    castle::gs().wave_number = 3;
    castle::gs().game_state = castle::Phase::WaveResult;
    tap_centre(face(1));
    tap_centre(face(11));
    EXPECT_EQ(plat::current_scene(), "level_select");
    EXPECT_EQ(castle::gs().wave_number, 3);

    tap_centre(face(10));
    EXPECT_EQ(plat::current_scene(), "level_10");
    EXPECT_EQ(castle::gs().wave_number, 0);
    EXPECT_EQ(castle::gs().game_state, castle::Phase::AmuletPlacement);
    // The fake level's enter() removed the selection scene, as a real level does.
    EXPECT_EQ(plat::find_scene("level_select"), nullptr);
}

TEST_F(LevelSelect, FadesInEvenWhenTheLevelLeftCancelsEveryTransition) {
    // The new scene is created before the old one exits: a fade started at
    // creation would be cancelled by the level's exit and leave it invisible.
    castle::register_level_select_scene([](int n) { return n == 10; });
    register_fake_level(10);
    // The level is entered for the sake of leaving it: going back to the selection screen runs
    // FakeLevel::exit, which cancels the running transitions.
    castle::enter_level(10);
    plat::step_frame();
    plat::goto_scene("level_select");
    // Long enough for the fade to have ended, so alpha is compared with exactly 1 and not with a
    // value on the way.
    plat::run_for_ms(1000);
    // An assertion that ends the test here, because view() below dereferences the scene.
    ASSERT_NE(plat::find_scene("level_select"), nullptr);
    EXPECT_DOUBLE_EQ(view()->alpha, 1.0);
    EXPECT_TRUE(view()->visible);
}

#ifdef CASTLE_HAVE_WINDOW

// ---------------------------------------------------------------- drawing off-screen

namespace {

// A resource root of its own per test: the renderer caches images by path
// and reports each problem once, so tests must not share files.
fs::path fresh_dir(const std::string& tag) {
    // The process id keeps test processes running side by side apart, and the counter keeps apart
    // the directories made within one process, even under the same tag.
    static std::atomic<int> n{0};
    fs::path d = fs::temp_directory_path() /
                 ("castle_window_" + std::to_string(getpid()) + "_" + tag + "_" + std::to_string(n++));
    // Process ids come round again, so a directory of this name may be left from a run that did
    // not finish; its files must not turn up in this test.
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// The resource root pointed at a test's own directory while the guard lives:
// the tests after it read the game's own files again, not a removed directory.
class ResourceRootAt {
public:
    // The old root is read in the initialiser list, before the body replaces it. With the two the
    // other way round the destructor would put back the test's own directory.
    explicit ResourceRootAt(const fs::path& dir) : saved_(plat::resource_root()) {
        plat::set_resource_root(dir.string());
    }
    ~ResourceRootAt() { plat::set_resource_root(saved_); }
    // Not copyable: a copy would restore the root a second time, at the end of its own life,
    // perhaps in the middle of a later test.
    ResourceRootAt(const ResourceRootAt&) = delete;
    ResourceRootAt& operator=(const ResourceRootAt&) = delete;

private:
    std::string saved_;
};

// A colour as whole channel values from 0 to 255, so that pixels can be compared exactly. Alpha is
// not kept.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    // The strongest channel, not an average, so pure blue (0,0,255) counts as bright as white and
    // coloured ink is not missed.
    int brightness() const { return std::max({r, g, b}); }
};

// Lets googletest print the colours when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Turns channels of 0 to 1 into bytes by rounding, not cutting off: 0.5 gives 127.5 and so 128,
// where a plain cast would give 127.
Rgb rgb(plat::Color c) {
    return Rgb{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
               static_cast<int>(std::lround(c.b * 255))};
}

// A PNG read back into memory for the tests to look at. Pixels are stored row by row, so (x, y) is
// at y * width + x, and the file is no longer needed once the constructor returns.
class Shot {
public:
    explicit Shot(const std::string& png) {
        SDL_Surface* s = IMG_Load(png.c_str());
        // Thrown rather than asserted, since a constructor cannot use ASSERT; googletest reports
        // the exception as a failure of the test.
        if (!s) throw std::runtime_error("cannot read " + png);
        // A PNG may load in one of several pixel formats. After this conversion the bytes of a
        // pixel lie in memory as R, G, B, A, which the loop below counts on.
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        w_ = c->w;
        h_ = c->h;
        px_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_));
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Rows are stepped by pitch, not by width * 4, because SDL may pad the end of a
                // row.
                const auto* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
                px_[static_cast<size_t>(y * w_ + x)] = Rgb{p[0], p[1], p[2]};
            }
        SDL_FreeSurface(c);
    }
    int width() const { return w_; }
    int height() const { return h_; }
    // Fractions are cut off: at(170.9, 100) reads column 170 of row 100. The point is not checked
    // against the picture's size, so callers must stay inside it; bright() is the one that clips.
    Rgb at(double x, double y) const {
        return px_[static_cast<size_t>(static_cast<int>(y) * w_ + static_cast<int>(x))];
    }
    // Pixels of a region brighter than `level`.
    int bright(double x0, double y0, double x1, double y1, int level = 100) const {
        int n = 0;
        // The region is clipped to the picture and excludes its far edges, so it may reach past
        // the border, and one with no width or height counts 0.
        for (int y = std::max(0, static_cast<int>(y0)); y < std::min(h_, static_cast<int>(y1)); ++y)
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(w_, static_cast<int>(x1)); ++x)
                if (px_[static_cast<size_t>(y * w_ + x)].brightness() > level) ++n;
        return n;
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

// Writes a PNG whose pixel colours come from fn(x, y).
void write_png(const fs::path& file, int w, int h, const std::function<Rgb(int, int)>& fn) {
    // Makes the folders on the way to the file, so tests can give a game path such as
    // assets/graphics/GUI/large.png below an empty root.
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = fn(x, y);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(c.r);
            p[1] = static_cast<Uint8>(c.g);
            p[2] = static_cast<Uint8>(c.b);
            // Opaque throughout, so the colours drawn later are those of fn with nothing mixed in
            // from behind.
            p[3] = 255;
        }
    // ASSERT leaves only this function, which must return void for it; the calling test goes on,
    // marked as failed.
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{0, 0, 0};

// Draws without a window, from an empty resource root of the test's own. Tests build objects, call
// shot() and compare pixels with the objects' bounds; what shot() reads back is the PNG that
// take_screenshot wrote.
class Offscreen : public ::testing::Test {
protected:
    void SetUp() override {
        plat::reset();
        root_ = fresh_dir("draw");
        root_at_.emplace(root_);
        plat::install_offscreen_renderer();
    }
    void TearDown() override {
        // The order matters: the platform is reset while the directory is still there, then the
        // former root is put back, and only then are the files deleted, so the root never names a
        // removed directory.
        plat::reset();
        root_at_.reset();
        fs::remove_all(root_);
    }
    Shot shot() {
        // A new file name for each shot, so a shot that failed to be written cannot be mistaken
        // for the one before it.
        const std::string png = (root_ / ("shot" + std::to_string(shots_++) + ".png")).string();
        plat::take_screenshot(png);
        return Shot(png);
    }
    fs::path root_;
    // Optional because the directory is not known until SetUp, and so that TearDown can end the
    // guard before it deletes the directory.
    std::optional<ResourceRootAt> root_at_;
    int shots_ = 0;
};

}  // namespace

TEST_F(Offscreen, MissingImageIsALabelledPlaceholderReportedOnce) {
    const std::string path = "assets/graphics/GUI/build_menu_frame.png";
    // No file is written under the root, so both pictures of this test are missing. Positions are
    // centres: this one, 240 x 120 at (300, 200), covers 180 to 420 across and 140 to 260 down.
    plat::Ref img = plat::new_image({}, path, 240, 120);
    img->x = 300;
    img->y = 200;
    plat::Ref sheet_frame = plat::new_sheet_image(
        {}, plat::make_sheet("assets/graphics/gameplay/trap_spritesheets/gas.png", 100, 100, 4, 200, 200), 3, 160, 90);
    sheet_frame->x = 800;
    sheet_frame->y = 500;

    // The capture spans two drawn frames; a report made anew with each frame would show up twice
    // in err.
    testing::internal::CaptureStderr();
    plat::step_frame();
    shot();
    plat::step_frame();
    Shot s = shot();
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(s.width(), plat::kContentWidth);
    ASSERT_EQ(s.height(), plat::kContentHeight);
    // Filled in the path's colour, outlined darker, black around it.
    const plat::Bounds b = img->bounds();
    EXPECT_EQ(s.at(b.xMin + 10, b.yMin + 10), rgb(plat::placeholder_color(path)));
    // One unit inside the left edge and one inside the bottom right corner are outline, while 10
    // units in is already fill. The points just beyond the edges must stay black, so the outline
    // does not spill outside the bounds.
    EXPECT_EQ(s.at(b.xMin + 1, b.yMin + 60), rgb(plat::placeholder_outline(path)));
    EXPECT_EQ(s.at(b.xMax - 1, b.yMax - 1), rgb(plat::placeholder_outline(path)));
    EXPECT_EQ(s.at(b.xMin - 2, b.yMin + 60), kBlack);
    EXPECT_EQ(s.at(b.xMax + 1, b.yMin + 60), kBlack);
    // The label sits in the middle band: pixels there differ from the fill.
    int label = 0;
    for (double x = b.xMin + 20; x < b.xMax - 20; ++x)
        for (double y = 190; y < 210; ++y) label += s.at(x, y) != rgb(plat::placeholder_color(path));
    // The band looked at is 200 x 20 = 4000 pixels in the middle of the picture; a label of thin
    // letters covers far fewer, so the limit is low.
    EXPECT_GT(label, 40);
    EXPECT_NE(plat::placeholder_color(path), plat::placeholder_color("assets/graphics/GUI/other.png"));
    EXPECT_EQ(plat::placeholder_label(path, 0), "build_menu_frame.png");
    // Frame 0 stands for a whole picture and adds nothing to the name; a sheet's frame is added as
    // "#3".
    EXPECT_EQ(plat::placeholder_label("assets/graphics/gameplay/trap_spritesheets/gas.png", 3), "gas.png #3");

    const plat::Bounds fb = sheet_frame->bounds();
    // Sampled close to the corner, away from the label in the middle. The fill follows the path of
    // the sheet alone, without the frame number.
    EXPECT_EQ(s.at(fb.xMin + 8, fb.yMin + 8),
              rgb(plat::placeholder_color("assets/graphics/gameplay/trap_spritesheets/gas.png")));

    // Each missing file once, however many frames are drawn.
    auto count = [&](const std::string& needle) {
        int n = 0;
        // The search resumes one character after each hit, and ends at npos.
        for (size_t at = err.find(needle); at != std::string::npos; at = err.find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("build_menu_frame.png"), 1) << err;
    EXPECT_EQ(count("gas.png"), 1) << err;
}

TEST_F(Offscreen, CorruptImageIsAnErrorNamingTheFileAndAPlaceholder) {
    const std::string path = "assets/graphics/GUI/broken.png";
    fs::create_directories(root_ / "assets/graphics/GUI");
    // The text starts with the PNG signature, so the file passes for a PNG and the failure comes
    // while it is read. The unnamed stream is closed at the end of the statement, before the
    // picture is drawn.
    std::ofstream(root_ / path) << "\x89PNG\r\n\x1a\n this is no picture";
    plat::Ref img = plat::new_image({}, path, 100, 100);
    img->x = 640;
    img->y = 360;
    testing::internal::CaptureStderr();
    Shot s = shot();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("error"), std::string::npos) << err;
    // By the game's name for it, not the machine's path.
    EXPECT_NE(err.find("cannot read image " + path + ": "), std::string::npos) << err;
    // The temporary directory must not appear anywhere in the output, including the part of the
    // message after the colon.
    EXPECT_EQ(err.find(root_.string()), std::string::npos) << err;
    // The picture covers 590 to 690 by 310 to 410, so this point is 10 units in from its corner:
    // past the outline and clear of the label.
    EXPECT_EQ(s.at(600, 320), rgb(plat::placeholder_color(path)));
}

// SDL's allocations of a picture's size fail while it lives, as they do in
// a run short of memory; the small ones a frame makes go on.
class BigAllocationsFail {
public:
    // Only one guard may live at a time. A second would save the first one's lambdas as the
    // originals, and they would then call themselves without end.
    BigAllocationsFail() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions(
            [](size_t n) { return n > kBig ? nullptr : malloc_(n); },
            [](size_t k, size_t n) { return k * n > kBig ? nullptr : calloc_(k, n); },
            [](void* p, size_t n) { return n > kBig ? nullptr : realloc_(p, n); }, free_);
    }
    // What was allocated under the guard came from the saved functions too, and free was never
    // replaced, so blocks may be released before or after this point.
    ~BigAllocationsFail() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    BigAllocationsFail(const BigAllocationsFail&) = delete;
    BigAllocationsFail& operator=(const BigAllocationsFail&) = delete;

private:
    // 262,144 bytes. The 400 x 400 picture of the test below needs 400 * 400 * 4 = 640,000 bytes
    // once decoded, so it is refused.
    static constexpr size_t kBig = 256 << 10;
    // Static because SDL takes plain function pointers: the lambdas can capture nothing and have
    // to reach the saved functions without an object.
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
};

// A picture that cannot be read for want of memory is no missing file: the
// shot is not written without it, and the run stops as it does wherever
// memory runs out. The same picture, memory back, is drawn.
TEST_F(Offscreen, AnImageShortOfMemoryStopsTheShotRatherThanDrawItWithout) {
    const std::string path = "assets/graphics/GUI/large.png";
    write_png(root_ / path, 400, 400, [](int, int) { return kGreen; });
    // Taken before the picture exists, so that the failure provoked below cannot come from setting
    // the renderer up.
    shot();  // the renderer made, with nothing to draw
    plat::Ref img = plat::new_image({}, path, 400, 400);
    img->x = 640;
    img->y = 360;
    plat::step_frame();
    const std::string png = (root_ / "short.png").string();
    testing::internal::CaptureStderr();
    {
        // The block ends the guard before the last shot, which needs its memory back.
        BigAllocationsFail short_of_memory;
        EXPECT_THROW(plat::take_screenshot(png), std::bad_alloc);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // No file at all may be left, not even one with a placeholder in it.
    EXPECT_FALSE(fs::exists(png));
    EXPECT_EQ(err.find("large.png"), std::string::npos) << err;  // not reported as a bad file
    // Green and not the placeholder's colour: the failed attempt was not remembered as the result
    // for this path.
    EXPECT_EQ(shot().at(640, 360), kGreen);
}

TEST_F(Offscreen, SpritesShowTheirFrameMirroredWhenFlipped) {
    // Frame 1: red left half, blue right half. Frame 2: green.
    const std::string path = "assets/graphics/gameplay/enemy_spritesheets/test_pair.png";
    // The sheet is 160 x 40 with two frames of 80 x 40: columns 0 to 39 are red, 40 to 79 blue,
    // and the rest, all of frame 2, green.
    write_png(root_ / path, 160, 40, [](int x, int) { return x < 40 ? kRed : x < 80 ? kBlue : kGreen; });
    auto sheet = plat::make_sheet(path, 80, 40, 2, 160, 40);
    std::vector<plat::Sequence> seqs = {{.name = "standby", .start = 1, .count = 2, .time = 1000}};

    plat::Ref plain = plat::new_sprite({}, sheet, seqs);
    plain->x = 200;
    plain->y = 100;
    plat::Ref mirrored = plat::new_sprite({}, sheet, seqs);
    mirrored->x = 500;
    mirrored->y = 100;
    // Mirrored about its own centre, so it still covers 460 to 540, with the blue half now on the
    // left.
    mirrored->xscale = -1;
    plat::Ref second = plat::new_sprite({}, sheet, seqs);
    second->x = 800;
    second->y = 100;
    // Frames are counted from 1, so this is the green one.
    second->set_frame(2);
    // Anchored at its left edge, half transparent.
    plat::Ref faded = plat::new_sheet_image({}, sheet, 1, 80, 40);
    // With the anchor at the left edge the picture covers 1000 to 1080. Centred it would cover 960
    // to 1040, and the point at 998 checked below would not be black.
    faded->anchor_x = 0;
    faded->x = 1000;
    faded->y = 300;
    faded->alpha = 0.5;
    plat::Ref hidden = plat::new_sprite({}, sheet, seqs);
    hidden->x = 200;
    hidden->y = 500;
    hidden->visible = false;

    Shot s = shot();
    // The sprite covers 160 to 240; 170 and 230 lie well inside the red and the blue half, away
    // from the seam at 200 where scaling could mix them.
    EXPECT_EQ(s.at(170, 100), kRed);
    EXPECT_EQ(s.at(230, 100), kBlue);
    EXPECT_EQ(s.at(470, 100), kBlue);
    EXPECT_EQ(s.at(530, 100), kRed);
    EXPECT_EQ(s.at(800, 100), kGreen);
    EXPECT_EQ(s.at(998, 300), kBlack);
    const Rgb half = s.at(1010, 300);
    // Red at half strength over black is about 128; the tolerance allows for rounding in blending.
    // Blue stays exactly 0, as the point lies in the red half.
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_EQ(half.b, 0);
    EXPECT_EQ(s.at(200, 500), kBlack);
}

TEST_F(Offscreen, TextIsDrawnLineByLineWhereTheLayoutPutsIt) {
    plat::Ref title = plat::new_text({}, "Wave 1", 640, 100, "Calisto MT", 50);
    const std::string speech = "We came all the way here for our honeymoon and this is what we find";
    // The last argument is the width to wrap at, which breaks the sentence into the several lines
    // the loop below looks at.
    plat::Ref line = plat::new_text({}, speech, 300, 450, "Komika Text", 20, 260);
    line->fill = {1, 1, 0};
    Shot s = shot();

    const plat::Bounds tb = title->bounds();
    EXPECT_GT(s.bright(tb.xMin, tb.yMin, tb.xMax, tb.yMax), 200);
    // No ink above or below the title's bounds, with 4 units to spare for soft letter edges. The
    // check stops at row 300 because the speech lies further down.
    EXPECT_EQ(s.bright(0, 0, 1280, tb.yMin - 4) + s.bright(0, tb.yMax + 4, 1280, 300), 0);

    // Every laid-out line has ink in its own band, and nothing lies below the last.
    const std::vector<std::string> lines = line->lines();
    // Guards the loop: with no lines, or a single one, it would prove nothing about where lines
    // are placed.
    ASSERT_GE(lines.size(), 3u);
    const plat::Bounds lb = line->bounds();
    const double lh = plat::text_line_height(20);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line i has its band i line heights below the top of the bounds, so text drawn with
        // another spacing than the layout's would leave a later band short of ink.
        const double top = lb.yMin + static_cast<double>(i) * lh;
        EXPECT_GT(s.bright(lb.xMin, top, lb.xMax, top + lh), 30) << "line " << i << ": " << lines[i];
    }
    EXPECT_EQ(s.bright(0, lb.yMax + 2, 1280, 720), 0);
    EXPECT_EQ(s.bright(0, 300, lb.xMin - 2, 720) + s.bright(lb.xMax + 2, 300, 1280, 720), 0);
    // Drawn in its fill colour: yellow ink, no blue in it.
    int yellow = 0, other = 0;
    for (double y = lb.yMin; y < lb.yMax; ++y)
        for (double x = lb.xMin; x < lb.xMax; ++x) {
            const Rgb c = s.at(x, y);
            // Dark pixels are background or the soft rims of letters, too faint to judge their
            // hue.
            if (c.brightness() < 120) continue;
            (c.b * 2 < c.r && c.b * 2 < c.g ? yellow : other) += 1;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(other, 0);
}

TEST_F(Offscreen, BloomGlowsAroundTheMonsterAndEmittersThrowFadingPoints) {
    const std::string path = "assets/graphics/gameplay/monster.png";
    // A light colour, since the glow of a dark picture would be hard to tell from the black around
    // it.
    write_png(root_ / path, 60, 60, [](int, int) { return Rgb{200, 200, 255}; });
    plat::Ref monster = plat::new_image({}, path, 60, 60);
    monster->x = 300;
    monster->y = 300;
    plat::Ref plain = plat::new_image({}, path, 60, 60);
    plain->x = 700;
    plain->y = 300;
    // Set on one of two otherwise equal pictures; the plain one shows that the light outside the
    // edge comes from bloom alone.
    monster->bloom = true;
    plat::Ref sparks = plat::new_emitter({}, {{"speed", 200}, {"particleLifespan", 0.5}, {"duration", 0.3},
                                              {"maxParticles", 20}, {"angleVariance", 180}},
                                         1000, 600);
    plat::step_frames(6);
    Shot s = shot();
    // The picture covers 270 to 330, so column 333 is 3 units beyond its right edge.
    EXPECT_GT(s.at(300 + 33, 300).brightness(), 20);  // just outside the bloomed image
    EXPECT_EQ(s.at(700 + 33, 300), kBlack);
    EXPECT_GT(s.bright(900, 500, 1100, 700, 30), 0);
    plat::run_for_ms(2000);
    // The Ref has become empty by itself: an emitter that has run out is removed, and references
    // to it turn false. The shot after this then shows that no points were left behind.
    ASSERT_FALSE(sparks);
    EXPECT_EQ(shot().bright(900, 500, 1100, 700, 30), 0);
}

// Later objects lie over earlier ones, so the order in which they are created here is part of the
// test: under, cover, blue, veil, then the things drawn on top of the veil.
TEST_F(Offscreen, WhatIsLeftUndrawnIsOnlyWhatCannotBeSeen) {
    // Under an opaque rect that fills the screen: never seen.
    plat::Ref under = plat::new_rect({}, 100, 100, 100, 100);
    under->fill = {0, 1, 0};
    plat::Ref cover = plat::new_rect({}, 640, 360, 1280, 720);
    cover->fill = {1, 0, 0};
    // On it: a half-seen veil over the whole screen, and things drawn through it.
    plat::Ref blue = plat::new_rect({}, 400, 200, 100, 100);
    blue->fill = {0, 0, 1};
    plat::Ref veil = plat::new_rect({}, 640, 360, 1280, 720);
    veil->fill = {1, 1, 1};
    // Half white over red gives (255, 128, 128), and over blue (128, 128, 255); these are the pink
    // and light blue expected below.
    veil->alpha = 0.5;
    // Partly off the screen: its inside half is drawn.
    plat::Ref edge = plat::new_rect({}, 0, 600, 100, 100);
    edge->fill = {0, 0, 0};
    // A group too faint to show (under 1/255) shows none of its children.
    plat::Ref faded = plat::new_group();
    faded->alpha = 0.001;
    // Opaque in itself, so the group's alpha alone can hide it: 0.001 * 255 is about 0.26 of a
    // colour step. Drawn anyway, it would leave black at (900, 200) instead of pink.
    plat::Ref in_faded = plat::new_rect(faded, 900, 200, 100, 100);
    in_faded->fill = {0, 0, 0};
    plat::Ref text = plat::new_text({}, "I", 900, 500, "DejaVu Sans", 40);
    text->fill = {0, 0, 0};

    Shot s = shot();
    const Rgb pink{255, 128, 128}, light_blue{128, 128, 255};
    // Two steps of leeway per channel, as blending may round either way.
    auto close_to = [](Rgb a, Rgb b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    EXPECT_TRUE(close_to(s.at(120, 120), pink)) << s.at(120, 120);
    EXPECT_TRUE(close_to(s.at(400, 200), light_blue)) << s.at(400, 200);
    EXPECT_EQ(s.at(20, 600), kBlack);
    EXPECT_TRUE(close_to(s.at(70, 600), pink)) << s.at(70, 600);
    EXPECT_TRUE(close_to(s.at(900, 200), pink)) << s.at(900, 200);
    // Counts dark pixels around the text by the green channel: the pink behind has 128 and is left
    // out, black letters fall below 100.
    auto ink = [](const Shot& shot) {
        int n = 0;
        for (double y = 440; y < 560; ++y)
            for (double x = 700; x < 1100; ++x) n += shot.at(x, y).g < 100;
        return n;
    };
    const int one_letter = ink(s);
    EXPECT_GT(one_letter, 20);

    // Text changed is drawn anew, and drawn as before when changed back.
    text->set_text("WWWW");
    const int four_letters = ink(shot());
    EXPECT_GT(four_letters, 4 * one_letter);
    text->set_text("I");
    // Exactly the same count as at first, so neither the wide text nor a stale picture of it is
    // left over.
    EXPECT_EQ(ink(shot()), one_letter);
    // The veil taken away: the cover is all there is under the blue.
    veil->remove();
    Shot bare = shot();
    // Now without a veil to blend, the colours are exact. Red here also shows that the green rect
    // under the cover does not come through.
    EXPECT_EQ(bare.at(120, 120), (Rgb{255, 0, 0}));
    EXPECT_EQ(bare.at(400, 200), (Rgb{0, 0, 255}));
}

TEST(WindowFonts, GameFontsMapToDejaVuUnlessTheGameShipsThem) {
    plat::reset();
    const fs::path root = fresh_dir("fonts");
    // Declared after root and destroyed at the end of the test, after the directory has been
    // deleted; no font is looked up in between.
    const ResourceRootAt root_at(root);
    EXPECT_EQ(fs::path(plat::font_file_for("Calisto MT")).filename(), "DejaVuSerif.ttf");
    EXPECT_EQ(fs::path(plat::font_file_for("Komika Text")).filename(), "DejaVuSans.ttf");
    fs::create_directories(root / "assets/fonts");
    // The copy is named after the game's font, which is how the lookup finds it. The face inside
    // does not matter, but the system file must exist, or copy_file throws and the test fails.
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", root / "assets/fonts/Komika Text.ttf");
    // The same font was asked for above, before the file existed, so an answer kept from then
    // would fail here.
    EXPECT_EQ(plat::font_file_for("Komika Text"), (root / "assets/fonts/Komika Text.ttf").string());
    EXPECT_EQ(fs::path(plat::font_file_for("Calisto MT")).filename(), "DejaVuSerif.ttf");
    fs::remove_all(root);
}

// ---------------------------------------------------------------- window to content

struct LetterboxCase {
    // The window's size, then the scale and the top left corner of the content expected for it, in
    // window units.
    int w, h;
    double scale, x, y;
};
void PrintTo(const LetterboxCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class Letterboxing : public ::testing::TestWithParam<LetterboxCase> {};

// The scale is the smaller of w / 1280 and h / 720. For 800 x 800 these are 0.625 and 1.11, so the
// content is 800 x 450 and the 350 units left over make two bars of 175.
TEST_P(Letterboxing, ContentIsScaledToFitCentredWithBarsOutside) {
    const LetterboxCase c = GetParam();
    const plat::Letterbox l = plat::letterbox_for(c.w, c.h);
    EXPECT_DOUBLE_EQ(l.scale, c.scale);
    EXPECT_DOUBLE_EQ(l.x, c.x);
    EXPECT_DOUBLE_EQ(l.y, c.y);
    // Symmetric bars, one pair at most.
    EXPECT_DOUBLE_EQ(l.x * 2 + l.w, c.w);
    EXPECT_DOUBLE_EQ(l.y * 2 + l.h, c.h);
    EXPECT_TRUE(l.x == 0 || l.y == 0);

    const auto centre = plat::window_to_content(c.w, c.h, c.w / 2.0, c.h / 2.0);
    ASSERT_TRUE(centre);
    EXPECT_DOUBLE_EQ(centre->x, 640);
    EXPECT_DOUBLE_EQ(centre->y, 360);
    // Half a content unit in from the corner, the middle of the first content pixel; the far point
    // below is the middle of the last one. For 800 x 800 this is the window point (0.3125,
    // 175.3125).
    const auto corner = plat::window_to_content(c.w, c.h, c.x + 0.5 * c.scale, c.y + 0.5 * c.scale);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->x, 0.5, 1e-9);
    EXPECT_NEAR(corner->y, 0.5, 1e-9);
    const auto far = plat::window_to_content(c.w, c.h, c.x + 1279.5 * c.scale, c.y + 719.5 * c.scale);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->x, 1279.5, 1e-9);
    EXPECT_NEAR(far->y, 719.5, 1e-9);
    // Without side bars there is no point beside the content that still lies in the window, so
    // these checks are made only where c.x leaves room; the same goes for c.y below.
    if (c.x > 1) {
        EXPECT_FALSE(plat::window_to_content(c.w, c.h, c.x - 1, c.h / 2.0));
        // One unit past the right edge of the content, which ends at w - x: for 2560 x 720 that is
        // 1920, and 1921 is tried.
        EXPECT_FALSE(plat::window_to_content(c.w, c.h, c.w - c.x + 1, c.h / 2.0));
    }
    if (c.y > 1) {
        EXPECT_FALSE(plat::window_to_content(c.w, c.h, c.w / 2.0, c.y - 1));
        EXPECT_FALSE(plat::window_to_content(c.w, c.h, c.w / 2.0, c.h - c.y + 1));
    }
}

// Each row can be worked out by hand: 3000 x 1080 gives the scales 2.34 and 1.5, so the content is
// 1920 wide and (3000 - 1920) / 2 = 540 is left on each side.
INSTANTIATE_TEST_SUITE_P(WindowSizes, Letterboxing,
                         ::testing::Values(LetterboxCase{1280, 720, 1, 0, 0},      // exact
                                           LetterboxCase{1920, 1080, 1.5, 0, 0},   // same shape, larger
                                           LetterboxCase{640, 360, 0.5, 0, 0},     // same shape, smaller
                                           LetterboxCase{1280, 1024, 1, 0, 152},   // taller: bars above and below
                                           LetterboxCase{800, 800, 0.625, 0, 175}, // square
                                           LetterboxCase{2560, 720, 1, 640, 0},    // wider: bars left and right
                                           LetterboxCase{3000, 1080, 1.5, 540, 0}));

// ---------------------------------------------------------------- drawing only what changed

namespace {

// The window draws again only what the painter finds changed since the
// last frame drawn: whatever a player would see change must be found, or
// the window shows an old picture.
struct PictureChange {
    // Serves both as the message on failure and, with its spaces replaced, as the test's name, so
    // no two rows may share it.
    const char* what;
    std::function<void(const std::vector<plat::Ref>&)> change;  // rect, cover, text, sprite, button
};

// Keeps two pictures of the same objects: painter_ brings its own up to date with update(), whole_
// paints everything from scratch. If update() misses a change or redraws too small an area, the
// two surfaces differ.
class PictureKey : public ::testing::TestWithParam<PictureChange> {
protected:
    void SetUp() override {
        plat::reset();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, plat::kContentWidth, plat::kContentHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        // A software renderer draws into the surface it is given, so the pixels can be compared in
        // memory without a window.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        painter_ = std::make_unique<plat::sdl::Painter>(renderer_);
        whole_surface_ = SDL_CreateRGBSurfaceWithFormat(0, plat::kContentWidth, plat::kContentHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
        whole_renderer_ = SDL_CreateSoftwareRenderer(whole_surface_);
        whole_ = std::make_unique<plat::sdl::Painter>(whole_renderer_);
        auto group = plat::new_group();
        auto rect = plat::new_rect(group, 200, 200, 100, 100);
        // Overlaps the rect: they cover 150 to 250 and 180 to 280 both ways. Hiding or removing
        // this one uncovers part of the rect, and bringing the rect's group to the front changes
        // the shared area.
        auto cover = plat::new_rect({}, 230, 230, 100, 100);
        auto text = plat::new_text({}, "Build traps", 640, 650, "Calisto MT", 22);
        auto sheet = plat::make_sheet("walker.png", 56, 56, 4, 224, 56);
        auto sprite = plat::new_sprite({}, sheet, {{.name = "walk", .start = 1, .count = 4, .time = 400}});
        sprite->x = 500;
        sprite->y = 300;
        plat::ButtonSpec spec;
        spec.width = 120;
        spec.height = 40;
        spec.label = "START";
        spec.on_release = [] {};
        auto button = plat::new_button({}, spec);
        button->x = 1100;
        button->y = 640;
        // The changes in the table pick objects by this index, 0 to 4, so the order must stay as
        // it is noted in PictureChange.
        objects_ = {rect, cover, text, sprite, button};
    }
    void TearDown() override {
        // Taken down from the top: the painters use the renderers, and the renderers draw into the
        // surfaces, so each goes before what it stands on.
        painter_.reset();
        whole_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SDL_DestroyRenderer(whole_renderer_);
        SDL_FreeSurface(whole_surface_);
        plat::reset();
    }
    // The rows where the picture kept differs from a whole paint's.
    int rows_unlike_a_whole_paint() {
        // SDL may hold drawing commands back until the renderer is presented; without this the
        // surface could still lack the last of them. The second renderer is presented below for
        // the same reason.
        SDL_RenderPresent(renderer_);
        whole_->paint();
        SDL_RenderPresent(whole_renderer_);
        int rows = 0;
        // Compares row by row and only the 4 bytes of each visible pixel, because what lies in the
        // padding up to pitch is undefined. The result runs from 0, equal, to the content height.
        for (int y = 0; y < plat::kContentHeight; ++y)
            rows += std::memcmp(static_cast<const char*>(surface_->pixels) + y * surface_->pitch,
                                static_cast<const char*>(whole_surface_->pixels) + y * whole_surface_->pitch,
                                plat::kContentWidth * 4) != 0;
        return rows;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<plat::sdl::Painter> painter_;
    SDL_Surface* whole_surface_ = nullptr;
    SDL_Renderer* whole_renderer_ = nullptr;
    std::unique_ptr<plat::sdl::Painter> whole_;
    std::vector<plat::Ref> objects_;
};

}  // namespace

// The steps build on each other: the first update takes in the whole picture, the second must find
// nothing although frames have run, and so whatever the third finds is due to the change. No frame
// is run after the change, so it has to show in the objects as they stand.
TEST_P(PictureKey, AFrameThatChangesNothingDrawsNothingAndASeenChangeIsDrawnAsAWholePaintDrawsIt) {
    EXPECT_FALSE(painter_->update().empty()) << "the first picture";
    plat::step_frames(3);
    EXPECT_TRUE(painter_->update().empty()) << "nothing moved";
    GetParam().change(objects_);
    EXPECT_FALSE(painter_->update().empty()) << GetParam().what;
    EXPECT_EQ(rows_unlike_a_whole_paint(), 0) << GetParam().what;
}

// Each row makes one change that a player could see, through a different property. Some keep the
// bounds the same, such as the recolouring or the next frame, so comparing positions and sizes
// would not find them. A new visible property of an object needs a row here.
INSTANTIATE_TEST_SUITE_P(
    Changes, PictureKey,
    ::testing::Values(
        PictureChange{"moved", [](const auto& o) { o[0]->x += 1; }},
        PictureChange{"its group moved", [](const auto& o) { o[0]->parent()->y += 1; }},
        PictureChange{"faded", [](const auto& o) { o[0]->alpha = 0.5; }},
        PictureChange{"hidden", [](const auto& o) { o[1]->visible = false; }},
        PictureChange{"recoloured", [](const auto& o) { o[0]->fill = {1, 0, 0}; }},
        PictureChange{"resized", [](const auto& o) { o[0]->set_width(120); }},
        PictureChange{"brought to the front", [](const auto& o) { o[0]->parent()->to_front(); }},
        PictureChange{"removed", [](const auto& o) { o[1]->remove(); }},
        PictureChange{"added", [](const auto&) { plat::new_rect({}, 50, 50, 10, 10); }},
        PictureChange{"other words as wide", [](const auto& o) { o[2]->set_text("Build walls"); }},
        PictureChange{"another font size", [](const auto& o) { o[2]->font_size = 24; }},
        PictureChange{"the next frame", [](const auto& o) { o[3]->set_frame(2); }},
        PictureChange{"mirrored", [](const auto& o) { o[3]->xscale = -1; }},
        PictureChange{"another picture", [](const auto& o) { o[3]->image = "runner.png"; }},
        PictureChange{"pressed", [](const auto& o) { o[4]->pressed = true; }},
        PictureChange{"relabelled", [](const auto& o) { o[4]->button.label = "SKIP"; }},
        PictureChange{"an alert opened", [](const auto&) { plat::show_alert("Quit?", "Leave the level", {"OK"}, {}); }},
        PictureChange{"glowing", [](const auto& o) { o[3]->bloom = true; }}),
    [](const ::testing::TestParamInfo<PictureChange>& i) {
        // googletest accepts only letters, digits and underscores in a test's name: "its group
        // moved" becomes "its_group_moved".
        std::string n = i.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

namespace {

// Feeds window points to a WindowInput and records what reaches the game: taps on the target,
// phases of touches, and keys. The target covers 490 to 790 by 260 to 460 in content units.
class WindowInputTest : public ::testing::Test {
protected:
    // A tall window: content at scale 0.625 below a 175-unit bar.
    static constexpr int kW = 800, kH = 800;
    // From content to window, the reverse of what the input does: content (600, 400) is pressed at
    // (375, 425) in the window.
    static double wx(double cx) { return cx * 0.625; }
    static double wy(double cy) { return 175 + cy * 0.625; }

    void SetUp() override {
        plat::reset();
        target_ = plat::new_rect({}, 640, 360, 300, 200);
        target_->on_tap([this](const plat::Event& e) {
            taps_.push_back({e.x, e.y});
            return true;
        });
        target_->on_touch([this](const plat::Event& e) {
            touches_.push_back(e.phase);
            return true;
        });
        plat::add_key_listener([this](const plat::KeyEvent& k) {
            keys_.push_back(k.phase + " " + k.key);
            return true;
        });
    }
    // The handlers hold this fixture's address, so the platform is reset while the fixture still
    // lives.
    void TearDown() override { plat::reset(); }
    // Press and release at one point, with no frame between or after. A test that expects a tap
    // has to run a frame before it looks at taps_.
    void click(double cx, double cy) {
        input_.press(wx(cx), wy(cy), kW, kH);
        input_.release(wx(cx), wy(cy), kW, kH);
    }

    plat::WindowInput input_;
    plat::Ref target_;
    std::vector<plat::Point> taps_;
    std::vector<std::string> touches_;
    std::vector<std::string> keys_;
};

}  // namespace

TEST_F(WindowInputTest, ClicksBecomeTapsInContentCoordinatesAndDragsBecomeTouches) {
    click(600, 400);
    plat::step_frame();
    ASSERT_EQ(taps_.size(), 1u);
    EXPECT_DOUBLE_EQ(taps_[0].x, 600);
    EXPECT_DOUBLE_EQ(taps_[0].y, 400);
    EXPECT_EQ(touches_, (std::vector<std::string>{"began", "ended"}));

    // On the bar above the content: nothing.
    input_.press(400, 100, kW, kH);
    // Row 100 lies above the content, which starts at row 175. The unchanged count of taps further
    // down covers this click as well as the drag.
    input_.release(400, 100, kW, kH);
    // A drag across the target: a touch, no tap.
    touches_.clear();
    input_.press(wx(520), wy(300), kW, kH);
    // Both ends are on the target, 240 units apart, so it is the distance that keeps this from
    // being a tap, not a release elsewhere.
    input_.release(wx(760), wy(420), kW, kH);
    plat::step_frame();
    EXPECT_EQ(taps_.size(), 1u);
    EXPECT_EQ(touches_, (std::vector<std::string>{"began", "ended"}));

    input_.back_key(true);
    input_.back_key(true);  // key repeat
    input_.back_key(false);
    plat::step_frame();
    // Two presses in a row give a single "down back", so a held key does not act again with each
    // repeat.
    EXPECT_EQ(keys_, (std::vector<std::string>{"down back", "up back"}));
}

TEST_F(WindowInputTest, AnOpenAlertTakesTheInputUntilAButtonIsClicked) {
    std::vector<int> clicked;
    plat::show_alert("Orvane - Dreadholm", "Back to Level Select Menu?", {"OK", "Cancel"},
                     [&](int b) { clicked.push_back(b); });
    // The layout is in content units, hence the wx and wy around its points below.
    const plat::AlertLayout l = plat::layout_alert(*plat::open_alert());
    ASSERT_EQ(l.buttons.size(), 2u);
    auto centre = [](const plat::Box& b) { return plat::Point{b.x + b.w / 2, b.y + b.h / 2}; };
    // The buttons are numbered from 1 for the callback and for alert_button_held, but indexed from
    // 0 in the layout: Cancel is buttons[1] and reports 2.
    const plat::Point ok = centre(l.buttons[0]), cancel = centre(l.buttons[1]);

    // The message area, the target beneath, the back key: all swallowed.
    click(640, l.message_y + 5);
    click(target_->bounds().xMin + 5, target_->bounds().yMin + 5);
    input_.back_key(true);
    input_.back_key(false);
    // Pressed on one button, released on the other: no click.
    input_.press(wx(ok.x), wy(ok.y), kW, kH);
    EXPECT_EQ(input_.alert_button_held(), 1);
    input_.release(wx(cancel.x), wy(cancel.y), kW, kH);
    // Frames are run before the checks because taps and keys reach the game with a frame; checked
    // at once, the lists would be empty even if something had slipped through.
    plat::step_frames(2);
    EXPECT_TRUE(taps_.empty());
    EXPECT_TRUE(keys_.empty());
    EXPECT_TRUE(clicked.empty());
    ASSERT_NE(plat::open_alert(), nullptr);

    click(cancel.x, cancel.y);
    // Checked without running a frame: the callback is called and the alert closed during the
    // release itself.
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(plat::open_alert(), nullptr);

    // Released: the game has the input again.
    click(640, 360);
    plat::step_frame();
    EXPECT_EQ(taps_.size(), 1u);
}

TEST_F(Offscreen, TheAlertIsDrawnOnTopOfTheGame) {
    // White over the whole content, so that any dimming can be measured.
    plat::Ref white = plat::new_rect({}, 640, 360, 1280, 720);
    white->fill = {1, 1, 1};
    plat::show_alert("Orvane - Dreadholm", "Back to Level Select Menu?", {"OK", "Cancel"}, [](int) {});
    const plat::AlertLayout l = plat::layout_alert(*plat::open_alert());
    Shot s = shot();
    // Far from the box, in the corner: white is 255, and the alert must bring it below 160 across
    // the screen, not just behind the box.
    EXPECT_LT(s.at(20, 20).brightness(), 160);                       // the game, dimmed
    EXPECT_LT(s.at(l.box.x + 8, l.box.y + l.box.h / 2).brightness(), 60);  // the box
    EXPECT_GT(s.bright(l.box.x, l.title_y, l.box.x + l.box.w, l.message_y), 100);  // its title
    plat::click_alert(1);
    // White again in full, so the dimming goes away with the alert.
    EXPECT_EQ(shot().at(20, 20), (Rgb{255, 255, 255}));
}

// ---------------------------------------------------------------- the window loop and sound

TEST(WindowLoop, RunsFramesDrawsTakesClicksAndKeysAndTakesItselfDownAgain) {
    // Runs under SDL_VIDEODRIVER=dummy in the test environment.
    plat::reset();
    const fs::path root = fresh_dir("loop");
    const ResourceRootAt root_at(root);
    plat::Ref r = plat::new_rect({}, 640, 360, 200, 200);
    r->fill = {0, 1, 0};
    std::vector<plat::Point> taps;
    r->on_tap([&](const plat::Event& e) {
        taps.push_back({e.x, e.y});
        return true;
    });
    std::vector<std::string> keys;
    plat::add_key_listener([&](const plat::KeyEvent& k) {
        keys.push_back(k.phase);
        return true;
    });
    const std::string png = (root / "in_window.png").string();
    auto push_mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    auto push_key = [](Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    };
    // Runs inside the window's loop, the one time a screenshot can be taken here, as no off-screen
    // renderer is installed. Acting in frame 2 of 5 leaves frames in which the pushed events can
    // arrive.
    plat::add_frame_listener([&] {
        if (plat::frame_count() == 2) {
            plat::take_screenshot(png);
            // 640 x 480 window: content at half size below a 60-point bar.
            push_mouse(SDL_MOUSEBUTTONDOWN, 330, 240);
            // The window point (330, 240) is content x = 330 / 0.5 = 660 and y = (240 - 60) / 0.5
            // = 360, the values expected of the tap. It is off the centre so that a wrong scale
            // would show.
            push_mouse(SDL_MOUSEBUTTONUP, 330, 240);
            push_key(SDL_KEYDOWN, SDLK_ESCAPE);
            push_key(SDL_KEYUP, SDLK_ESCAPE);
        }
    });
    plat::WindowOptions o;
    // Ends the loop, since nothing in this test closes the window.
    o.max_frames = 5;
    o.audio = false;
    o.width = 640;
    o.height = 480;
    ASSERT_EQ(plat::run_window(o), 0);
    EXPECT_EQ(plat::frame_count(), 5);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_DOUBLE_EQ(taps[0].x, 660);
    EXPECT_DOUBLE_EQ(taps[0].y, 360);
    EXPECT_EQ(keys, (std::vector<std::string>{"down", "up"}));
    Shot s(png);
    // The shot has the size of the content, not that of the 640 x 480 window, so the rect is found
    // at its content coordinates.
    EXPECT_EQ(s.width(), 1280);
    EXPECT_EQ(s.at(640, 360), kGreen);
    EXPECT_EQ(s.at(100, 100), kBlack);
    // With the window gone its renderer must be gone too; a screenshot now throws instead of
    // drawing with something destroyed.
    EXPECT_THROW(plat::take_screenshot(png), std::runtime_error);
    plat::reset();
    fs::remove_all(root);
}

TEST(WindowSound, MissingSoundsAreSilentAndReportedOnceKnownOnesPlayOnTheirChannel) {
    // The 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
    plat::reset();
    const fs::path root = fresh_dir("sound");
    const ResourceRootAt root_at(root);
    // A short silent WAV file.
    {
        fs::create_directories(root / "assets/sounds");
        std::ofstream f(root / "assets/sounds/helicopter.wav", std::ios::binary);
        // One second of sound: 22050 samples at 22050 a second, each 2 bytes.
        const uint32_t rate = 22050, samples = 22050;
        // The helpers write numbers in the machine's own byte order, which is the little-endian
        // order WAV wants on the usual platforms.
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f << "RIFF";
        // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8
        // of the data chunk's header make 36, plus 44,100 bytes of samples.
        u32(36 + samples * 2);
        f << "WAVEfmt ";
        // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes a second
        // (44,100), bytes per sample frame (2) and bits per sample (16). The fields must come in
        // this order.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        f << "data";
        u32(samples * 2);
        for (uint32_t i = 0; i < samples; ++i) u16(0);
    }
    // And one that is no sound at all.
    std::ofstream(root / "assets/sounds/broken.wav", std::ios::binary) << "RIFF, but no more";
    auto audio = plat::make_mixer_audio();
    plat::set_audio_backend(audio);
    plat::preload_sound("sfx64", "helicopter.wav");
    // This file is not in the root, so sfx2 is the missing sound, played twice to see that it is
    // reported once.
    plat::preload_sound("sfx2", "wave_start.ogg");
    plat::preload_sound("sfx65", "broken.wav");
    testing::internal::CaptureStderr();
    plat::play_sound("sfx2");
    plat::play_sound("sfx2");
    plat::play_sound_loop("sfx64", 32, 500);
    plat::play_sound("sfx65");
    plat::play_sound("sfx65");
    const std::string err = testing::internal::GetCapturedStderr();
    // First and last position agree when the name occurs once, but also when it does not occur at
    // all, as both are npos then; the next check rules that out.
    EXPECT_EQ(err.find("wave_start.ogg"), err.rfind("wave_start.ogg")) << err;
    EXPECT_NE(err.find("wave_start.ogg"), std::string::npos) << err;
    EXPECT_EQ(err.find("helicopter"), std::string::npos) << err;
    // Zero when no audio device could be opened. Nothing is decoded or played in that case, so the
    // checks that depend on it are left out.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
        // Said once, by the game's name for it, never the machine's path.
        EXPECT_NE(err.find("error: cannot read sound broken.wav: "), std::string::npos) << err;
        EXPECT_EQ(err.find("broken.wav"), err.rfind("broken.wav")) << err;
        EXPECT_EQ(err.find(root.string()), std::string::npos) << err;
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
        // The loop was started on channel 32, so the mixer must show that very channel playing,
        // and stop_channel must silence it.
        EXPECT_TRUE(Mix_Playing(32));
        plat::stop_channel(32);
        EXPECT_FALSE(Mix_Playing(32));
    }
    // The backend is taken out of use before the test lets go of it, so that the platform holds no
    // mixer when the reset follows.
    plat::set_audio_backend(nullptr);
    audio.reset();
    plat::reset();
    fs::remove_all(root);
}

TEST(WindowSound, TheWindowKeepsNoLogOfTheSoundsPlayed) {
    plat::reset();
    const fs::path root = fresh_dir("sound_log");
    const ResourceRootAt root_at(root);
    size_t most = 0;
    plat::add_frame_listener([&] {
        plat::play_sound("sfx2");
        // Measured right after the sound is played in each frame. A log that is filled and then
        // emptied between frames would still be noticed.
        most = std::max(most, plat::sound_log().size());
    });
    plat::WindowOptions o;
    o.max_frames = 30;
    o.audio = false;
    ASSERT_EQ(plat::run_window(o), 0);
    EXPECT_EQ(most, 0u);
    // Headless again: the runner's `sounds` reads the log.
    plat::play_sound("sfx2");
    // One entry, from the play just above: the log works again, and none of the sounds played in
    // the window's frames turned up in it late.
    EXPECT_EQ(plat::take_sound_log().size(), 1u);
    plat::reset();
    fs::remove_all(root);
}

TEST(HeadlessShot, WritesTheFrameWithNoDisplayAtAll) {
    const fs::path dir = fresh_dir("shot");
    const fs::path script = dir / "script.txt", png = dir / "frame.png";
    // The stream is closed at the end of the statement, so the script is complete on disk before
    // the game is started.
    std::ofstream(script) << "frames 3\nshot " << png.string() << "\n";
    // Runs the game itself as a separate process. The display variables and the dummy driver of
    // the test environment are removed for it alone, so it cannot lean on either.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(CASTLE_BINARY) +
                            " --headless --script " + script.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Throws if the picture was not written, so a run that ends well but leaves no file fails
    // here.
    Shot s(png.string());
    EXPECT_EQ(s.width(), plat::kContentWidth);
    EXPECT_EQ(s.height(), plat::kContentHeight);
    EXPECT_GT(s.bright(0, 0, 1280, 720, 60), 0);  // the first scene's title at least
    fs::remove_all(dir);
}

#endif  // CASTLE_HAVE_WINDOW
