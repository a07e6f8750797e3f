// Drawing the current frame into a PNG, shared by the window and the
// off-screen renderer so both give the same picture.
#pragma once

#include <string>

namespace plat::sdl {

// Throws std::runtime_error naming the file when it cannot be written.
void write_screenshot(const std::string& png_path, int alert_held);

}  // namespace plat::sdl
