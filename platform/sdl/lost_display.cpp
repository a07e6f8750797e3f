#include "platform/sdl/lost_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/sdl/window.h"

namespace plat {

namespace {

std::function<std::string(const std::string&)>& last_line_fn() {
    static std::function<std::string(const std::string&)> fn;
    return fn;
}

// stderr as the program was started with it: SDL's quiet spells send the
// descriptor itself elsewhere for a while.
int& said_to() {
    static int fd = -1;
    return fd;
}

volatile sig_atomic_t window_is_up = 0;

void say(int fd, const std::string& line) {
    for (size_t done = 0; done < line.size();) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

[[noreturn]] void end_as_lost() {
    std::string line;
    try {
        line = sdl::display_lost_line();
    } catch (...) {
        line = "cannot draw in the window: the connection to the display was lost";
    }
    line += '\n';
    say(said_to() >= 0 ? said_to() : STDERR_FILENO, line);
    ::_exit(2);
}

// The X library's handler of a lost connection: it must not return, or the
// library ends the run with its own word and status.
int on_lost_connection(void*) { end_as_lost(); }

using IOErrorHandler = int (*)(void*);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

}  // namespace

void on_display_lost(std::function<std::string(const std::string& why)> last_line) {
    last_line_fn() = std::move(last_line);
}

namespace sdl {

namespace {

std::string& opening_words() {
    static std::string words = "cannot open a window";
    return words;
}

}  // namespace

std::string display_lost_line() {
    const std::string why = window_is_up ? "cannot draw in the window: the connection to the display was lost"
                                         : opening_words() + ": the connection to its server was lost";
    return last_line_fn() ? last_line_fn()(why) : why;
}

void watch_the_display(bool window_up, const std::string& opening) {
    window_is_up = window_up;
    opening_words() = opening;
    if (said_to() < 0) said_to() = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    static bool set = false;
    if (set) return;
    set = true;
    // The library SDL opens for X: opened here first when it has not, so
    // that the handler is ours from the first connection on. Where there is
    // none, there is no X to lose.
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11) return;
    if (const auto set_handler = reinterpret_cast<SetIOErrorHandler>(::dlsym(x11, "XSetIOErrorHandler")))
        set_handler(on_lost_connection);
}

// ---------------------------------------------------------------- a driver's fault

namespace {

volatile sig_atomic_t guarded_connection = -1;
const char* volatile prepared_line = nullptr;
constexpr int kFaults[] = {SIGSEGV, SIGBUS};
struct sigaction before_fault[2];

// Whether the server has closed the connection: everything it sent before
// is read off (the run ends either way), then its end is met, or the
// connection is still open.
bool connection_closed(int fd) {
    char buf[4096];
    for (int i = 0; i < 4096; ++i) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0) return true;
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    }
    return false;
}

void on_fault(int sig) {
    const int fd = guarded_connection;
    if (fd >= 0 && connection_closed(fd)) {
        if (const char* line = prepared_line) {
            size_t n = 0;
            while (line[n]) ++n;
            const int to = said_to() >= 0 ? said_to() : STDERR_FILENO;
            for (size_t done = 0; done < n;) {
                const ssize_t w = ::write(to, line + done, n - done);
                if (w <= 0) break;
                done += static_cast<size_t>(w);
            }
        }
        ::_exit(2);
    }
    // A fault of its own: back to what it was, and it faults again there.
    for (size_t k = 0; k < std::size(kFaults); ++k)
        if (kFaults[k] == sig) sigaction(sig, &before_fault[k], nullptr);
}

std::string& prepared() {
    static std::string line;
    return line;
}

}  // namespace

DriverFaultGuard::DriverFaultGuard(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    // Said ahead: in the fault nothing can be called.
    prepared() = display_lost_line() + "\n";
    prepared_line = prepared().c_str();
    guarded_connection = ConnectionNumber(info.info.x11.display);
    for (size_t k = 0; k < std::size(kFaults); ++k) {
        struct sigaction on {};
        on.sa_handler = on_fault;
        sigemptyset(&on.sa_mask);
        sigaction(kFaults[k], &on, &before_fault[k]);
    }
    armed_ = true;
}

DriverFaultGuard::~DriverFaultGuard() {
    if (!armed_) return;
    for (size_t k = 0; k < std::size(kFaults); ++k) sigaction(kFaults[k], &before_fault[k], nullptr);
    guarded_connection = -1;
    prepared_line = nullptr;
}

}  // namespace sdl

}  // namespace plat
