// The display a window opens on, as the environment names it, and why no
// window can open there, in the program's words. SDL that finds no window
// falls back to a driver that shows nothing and says only that, and its X
// connection to a host that does not answer waits for minutes. So the
// display's name and its sockets are looked at before SDL tries, for a few
// seconds at most, and the server itself is asked once SDL has found no
// window there.
#pragma once

#include <string>
#include <string_view>

namespace plat::sdl {

// How long a host's name, a host or a server is waited for.
inline constexpr int kAnswerSeconds = 5;

struct NamedDisplay {
    enum class Kind { none, x11, wayland };
    Kind kind = Kind::none;
    std::string name;  // as the environment gives it
    // None named: why not ("DISPLAY is not set"), or the driver asked for.
    std::string why_none;
    // SDL_VIDEODRIVER asks for a driver that shows no window (dummy, offscreen).
    bool shows_nothing = false;

    // "cannot open a window on display \":87\"" (the name quoted short and
    // escaped), "... on Wayland display \"wayland-0\"", or "cannot open a
    // window" where none is named.
    std::string open_failure() const;
};

// The display SDL opens its window on: the one SDL_VIDEODRIVER asks for,
// else DISPLAY's, else WAYLAND_DISPLAY's.
NamedDisplay named_display();

// The one SDL goes on to where it finds no window on `first`: the Wayland
// display after an X one, where no driver is asked for; none otherwise.
NamedDisplay display_after(const NamedDisplay& first);

// The display's server reached before SDL tries, as SDL will reach it, or
// why no window can open there where the name and the sockets tell it (a
// host that is not found or does not answer within kAnswerSeconds, no
// server on its socket). The connection is held until SDL has its own: a
// server that its last client leaves resets, or ends, even for one that
// only reached its socket, and drops a client that comes in meanwhile.
class ReachedDisplay {
public:
    explicit ReachedDisplay(const NamedDisplay& d);
    ~ReachedDisplay() { let_go(); }
    ReachedDisplay(const ReachedDisplay&) = delete;
    ReachedDisplay& operator=(const ReachedDisplay&) = delete;

    // Empty where a window may open there.
    const std::string& why_not() const { return why_not_; }
    void let_go();

private:
    int fd_ = -1;
    std::string why_not_;
};

// After SDL found no window on the display: why, asked of its server (it
// refuses the client, has no such screen, went away as the window opened).
std::string why_not_opened(const NamedDisplay& d);

// Text from outside as the runner's messages quote it: at most 80
// characters ("..." after a cut), each byte that does not print as \xNN;
// in quotes, the quote and the backslash too.
std::string shown_short(std::string_view text);
std::string quoted(std::string_view text);

}  // namespace plat::sdl
