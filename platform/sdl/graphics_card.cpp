#include "platform/sdl/graphics_card.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace plat::sdl {

namespace {

bool may_open(const char* path) { return ::access(path, R_OK | W_OK) == 0; }

// A card's device this process may open: a DRM node, or NVIDIA's own.
bool a_graphics_device() {
    if (may_open("/dev/nvidiactl")) return true;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) && may_open(it->path().c_str())) return true;
    }
    return false;
}

// Whether the window's X server lets its clients draw on the card
// themselves; true where it is no X server, or the X library cannot be asked.
bool direct_rendering(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return true;
    // SDL's own X library, loaded already.
    void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!x11) return true;
    using Query = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<Query>(::dlsym(x11, "XQueryExtension"));
    bool direct = !query;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        direct = direct || query(info.info.x11.display, extension, &opcode, &event, &error);
    }
    ::dlclose(x11);
    return direct;
}

}  // namespace

bool a_graphics_card_draws(SDL_Window* window) { return a_graphics_device() && direct_rendering(window); }

}  // namespace plat::sdl
