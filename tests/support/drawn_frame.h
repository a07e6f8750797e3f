// The current frame as the window's software renderer draws it, read back
// pixel by pixel (only where the build has the window).
#pragma once

#ifdef CASTLE_HAVE_WINDOW
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/sdl/window.h"

namespace castle::testing {

class DrawnFrame {
public:
    // `tag` keeps the file of one test apart from another's.
    explicit DrawnFrame(const std::string& tag) {
        const auto png =
            std::filesystem::temp_directory_path() / ("drawn_" + tag + "_" + std::to_string(getpid()) + ".png");
        plat::install_offscreen_renderer();
        plat::take_screenshot(png.string());
        SDL_Surface* s = IMG_Load(png.string().c_str());
        std::filesystem::remove(png);
        if (!s) throw std::runtime_error("cannot read the frame drawn for " + tag);
        c_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
    ~DrawnFrame() { SDL_FreeSurface(c_); }
    DrawnFrame(const DrawnFrame&) = delete;
    DrawnFrame& operator=(const DrawnFrame&) = delete;

    int width() const { return c_->w; }
    int height() const { return c_->h; }
    // Red, green and blue at a pixel of the screen.
    std::array<int, 3> rgb(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(c_->pixels) + y * c_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* c_ = nullptr;
};

}  // namespace castle::testing
#endif
