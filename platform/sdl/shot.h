// Drawing the current frame into a PNG with the off-screen software
// renderer, where there is no window (the window shoots with its own).
#pragma once

#include <string>

struct SDL_Surface;

namespace plat::sdl {

// The surface as a PNG, written whole to the file or not at all (the
// message says why); a name that is not a regular file is refused.
void save_png(SDL_Surface* surface, const std::string& png_path);

// Throws std::runtime_error saying why when the file cannot be written.
void write_screenshot(const std::string& png_path, int alert_held);

// Draws the current frame on the off-screen canvas without writing it out:
// what a shot costs before the PNG, for the frame benchmark.
void paint_offscreen(int alert_held = 0);
// Draws on the off-screen canvas only what changed since its last picture,
// as the window does each frame; returns the share of the screen drawn.
double update_offscreen(int alert_held = 0);

}  // namespace plat::sdl
