// Screenshots from a software renderer on an SDL surface: no window, no
// video driver, so they work under Xvfb and with no display at all.
#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl/painter.h"
#include "platform/sdl/shot.h"
#include "platform/sdl/window.h"

namespace plat {

namespace sdl {

namespace {

struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Painter* painter = nullptr;
};

// Made on first use and kept for the life of the process, so images are
// read once; never torn down, as nothing outlives it that could draw.
Canvas& canvas() {
    static Canvas c = [] {
        Canvas made;
        made.surface = SDL_CreateRGBSurfaceWithFormat(0, kContentWidth, kContentHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!made.surface) throw std::runtime_error(std::string("screenshot: no surface: ") + SDL_GetError());
        made.renderer = SDL_CreateSoftwareRenderer(made.surface);
        if (!made.renderer) throw std::runtime_error(std::string("screenshot: no renderer: ") + SDL_GetError());
        made.painter = new Painter(made.renderer);
        return made;
    }();
    return c;
}

}  // namespace

void paint_offscreen(int alert_held) {
    Canvas& c = canvas();
    c.painter->paint(alert_held);
    SDL_RenderPresent(c.renderer);  // flushes the queued drawing into the surface
}

void write_screenshot(const std::string& png_path, int alert_held) {
    paint_offscreen(alert_held);
    Canvas& c = canvas();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(c.surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) throw std::runtime_error("screenshot " + png_path + ": " + SDL_GetError());
    const int rc = IMG_SavePNG(rgb, png_path.c_str());
    SDL_FreeSurface(rgb);
    if (rc != 0) throw std::runtime_error("cannot write screenshot " + png_path + ": " + IMG_GetError());
}

}  // namespace sdl

void install_offscreen_renderer() {
    set_screenshot_handler([](const std::string& png_path) { sdl::write_screenshot(png_path, 0); });
}

}  // namespace plat
