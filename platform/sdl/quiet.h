// The sound and video libraries under SDL (ALSA, PulseAudio, Wayland) write
// their own complaints straight to stderr while SDL looks for a device.
// Their failures come back through SDL's error text, which the game reports
// in its own words, so their chatter is kept off the terminal.
#pragma once

#include <functional>

namespace plat::sdl {

// Runs fn with the process's stderr sent to /dev/null, and puts it back.
void without_stderr(const std::function<void()>& fn);

}  // namespace plat::sdl
