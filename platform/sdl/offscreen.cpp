// Screenshots from a software renderer on an SDL surface: no window, no
// video driver, so they work under Xvfb and with no display at all.
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "platform/files.h"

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
        if (!made.surface) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
        made.renderer = SDL_CreateSoftwareRenderer(made.surface);
        if (!made.renderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
        made.painter = new Painter(made.renderer);
        return made;
    }();
    return c;
}

// The PNG is made in memory, so that only a whole picture reaches the file.
struct Bytes {
    std::string data;
    Sint64 at = 0;
};

Sint64 bytes_size(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<Bytes*>(rw->hidden.unknown.data1)->data.size()); }
Sint64 bytes_seek(SDL_RWops* rw, Sint64 offset, int whence) {
    Bytes& b = *static_cast<Bytes*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? b.at : static_cast<Sint64>(b.data.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    b.at = base + offset;
    return b.at;
}
size_t bytes_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t bytes_write(SDL_RWops* rw, const void* ptr, size_t size, size_t num) {
    Bytes& b = *static_cast<Bytes*>(rw->hidden.unknown.data1);
    const size_t n = size * num;
    const size_t at = static_cast<size_t>(b.at);
    if (b.data.size() < at + n) b.data.resize(at + n);
    b.data.replace(at, n, static_cast<const char*>(ptr), n);
    b.at += static_cast<Sint64>(n);
    return num;
}
int bytes_close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

void save_png(SDL_Surface* surface, const std::string& png_path) {
    Bytes bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw std::runtime_error(SDL_GetError());
    rw->size = bytes_size;
    rw->seek = bytes_seek;
    rw->read = bytes_read;
    rw->write = bytes_write;
    rw->close = bytes_close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface, rw, 1) != 0)
        throw std::runtime_error(IMG_GetError());
    try {
        write_whole_file(png_path, bytes.data);
    } catch (const FileError& e) {
        throw std::runtime_error(e.what());
    }
}

void paint_offscreen(int alert_held) {
    Canvas& c = canvas();
    c.painter->paint(alert_held);
    SDL_RenderPresent(c.renderer);  // flushes the queued drawing into the surface
}

double update_offscreen(int alert_held) {
    Canvas& c = canvas();
    int64_t drawn = 0;
    for (const SDL_Rect& r : c.painter->update(alert_held)) drawn += static_cast<int64_t>(r.w) * r.h;
    SDL_RenderPresent(c.renderer);
    return static_cast<double>(drawn) / (kContentWidth * kContentHeight);
}

void write_screenshot(const std::string& png_path, int alert_held) {
    paint_offscreen(alert_held);
    Canvas& c = canvas();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(c.surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) throw std::runtime_error(SDL_GetError());
    try {
        save_png(rgb, png_path);
    } catch (...) {
        SDL_FreeSurface(rgb);
        throw;
    }
    SDL_FreeSurface(rgb);
}

}  // namespace sdl

void install_offscreen_renderer() {
    set_screenshot_handler([](const std::string& png_path) { sdl::write_screenshot(png_path, 0); });
}

}  // namespace plat
