// Whether a graphics card can draw the window: where none can, an
// accelerated renderer draws on the processor through a GL driver, dearer
// than SDL's own software renderer, and not worth loading to find that out.
#pragma once

struct SDL_Window;

namespace plat::sdl {

// False where no graphics device is there for this process to open, or the
// window's X server gives its clients no direct rendering (as Xvfb's), so
// that GL would draw in software; true otherwise, or where it cannot tell.
bool a_graphics_card_draws(SDL_Window* window);

}  // namespace plat::sdl
