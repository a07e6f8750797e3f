// The display's server going away under the program (stopped, killed, its
// connection gone): the run ends as every failure to draw does, in the
// program's own words and with status 2, not with the X library's line and
// its status 1, nor in a graphics driver that reads replies never sent.
#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace plat::sdl {

// The X library's word on a lost connection made ours, before SDL opens
// one. `window_up`: whether a window is open to draw in, which the last
// line tells; asked again as it changes. `opening`: what a failure to open
// it says first, naming the display ("cannot open a window on display
// \":0\"").
void watch_the_display(bool window_up, const std::string& opening);

// The run's last line: "cannot open a window on display ...: ..." or
// "cannot draw in the window: ..." as the window stands, passed through the
// program's own words (plat::on_display_lost).
std::string display_lost_line();

// While it lives, a fault in the graphics driver reached with the window's
// connection already gone ends the run as the connection's loss does; any
// other fault is left to end the run as it would.
class DriverFaultGuard {
public:
    explicit DriverFaultGuard(SDL_Window* window);
    ~DriverFaultGuard();
    DriverFaultGuard(const DriverFaultGuard&) = delete;
    DriverFaultGuard& operator=(const DriverFaultGuard&) = delete;

private:
    bool armed_ = false;
};

}  // namespace plat::sdl
