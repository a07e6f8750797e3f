// The window draws again only what changed since its last frame: the
// picture it keeps must be, at every frame, the one a whole paint gives,
// and a screen where little moves must cost a redraw of little.
#include <gtest/gtest.h>

#ifdef CASTLE_HAVE_WINDOW

#include <SDL.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/runner.h"
#include "platform/platform.h"
#include "platform/sdl/painter.h"
#include "state/game_state.h"

namespace {

// A software renderer on a surface of its own, with its painter.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<plat::sdl::Painter> painter;

    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, plat::kContentWidth, plat::kContentHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        painter = std::make_unique<plat::sdl::Painter>(renderer);
    }
    ~Canvas() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The share of the screen drawn again.
    double update() {
        int64_t drawn = 0;
        for (const SDL_Rect& r : painter->update()) drawn += static_cast<int64_t>(r.w) * r.h;
        SDL_RenderPresent(renderer);
        return static_cast<double>(drawn) / (plat::kContentWidth * plat::kContentHeight);
    }
    void paint() {
        painter->paint();
        SDL_RenderPresent(renderer);
    }
    // Pixels that differ from the other canvas's, and where the first is.
    std::string differences(const Canvas& other) const {
        int64_t n = 0;
        int fx = -1, fy = -1;
        for (int y = 0; y < plat::kContentHeight; ++y) {
            const auto* a = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            const auto* b = static_cast<const Uint32*>(other.surface->pixels) + y * other.surface->pitch / 4;
            if (std::memcmp(a, b, plat::kContentWidth * 4) == 0) continue;
            for (int x = 0; x < plat::kContentWidth; ++x)
                if ((a[x] & 0xffffff) != (b[x] & 0xffffff)) {
                    if (n++ == 0) fx = x, fy = y;
                }
        }
        if (n == 0) return "";
        return std::to_string(n) + " pixels, the first at (" + std::to_string(fx) + ", " + std::to_string(fy) + ")";
    }
};

void run(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out;
    castle::run_script(castle::parse_script(in), out);
}

class DrawnByParts : public ::testing::Test {
protected:
    void SetUp() override {
        saved_root_ = plat::resource_root();
        plat::set_resource_root("");
        castle::Options o;
        o.level = 10;
        o.wave = 1;
        o.seed = 3;
        o.progress = plat::resource_path("assets/progress/default.json");
        castle::boot(o);
        castle::enter_first_scene(o);
    }
    void TearDown() override {
        plat::reset();
        castle::reset_game_state();
        plat::set_resource_root(saved_root_);
    }
    std::string saved_root_;
};

}  // namespace

// Level 10's first wave as played: amulets, two traps and an imp placed by
// taps, the imp standing through the build phase, then the wave, with the
// back key's alert opened and answered in it. Every few frames the kept
// picture is held against a whole paint, pixel for pixel.
TEST_F(DrawnByParts, EveryFrameIsTheWholePaintsPictureAndAStandingMonsterCostsLittle) {
    Canvas parts, whole;
    std::string setup = "frames 1\n";
    for (const char* tap : {"amulet_button[1]", "room[2]", "amulet_button[2]", "room[6]", "amulet_button[3]",
                            "room[11]", "amulet_next_button", "build_button", "trap_card[2]", "place_button",
                            "room[8]", "confirm_button", "build_button", "trap_card[1]", "place_button", "room[13]",
                            "confirm_button", "summon_button", "summon_card[1]", "place_button", "room[16]",
                            "confirm_button"}) {
        setup += std::string("tap ") + tap + "\nframes 1\n";
        run(setup);
        setup.clear();
        parts.update();
    }
    ASSERT_TRUE(castle::gs().monster.sprite) << "the imp was not summoned";
    run("frames 30\n");
    parts.update();

    // The build phase: only the imp's idle moves.
    double most = 0;
    for (int f = 0; f < 90; ++f) {
        plat::step_frame();
        most = std::max(most, parts.update());
    }
    EXPECT_LT(most, 0.05) << "a still build phase draws again at most this share of the screen";
    whole.paint();
    ASSERT_EQ(parts.differences(whole), "");

    // The wave, and the back key's alert over it for a while.
    run("tap start_button\nframes 1\n");
    for (int f = 1; f <= 1500; ++f) {
        if (f == 400) plat::inject_key("down", "back"), plat::inject_key("up", "back");
        if (f == 460 && plat::open_alert()) plat::click_alert(2);
        plat::step_frame();
        parts.update();
        if (f % 7 != 0) continue;
        whole.paint();
        const std::string diff = parts.differences(whole);
        ASSERT_EQ(diff, "") << "frame " << f << " of the wave";
    }
}

#endif  // CASTLE_HAVE_WINDOW
