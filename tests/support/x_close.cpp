/*
 * Talks to an X server from a forked child, so that the connection and what Xlib allocates end
 * with that child. Both functions resolve the Xlib calls with dlopen and dlsym in the parent,
 * fork, and let the child open the display and query the root window's direct children. The only
 * way back is the child's exit status, which the parent turns into an error text or a count.
 * Without the Xlib header at build time, stubs report failure instead.
 */
#include "tests/support/x_close.h"

#if __has_include(<X11/Xlib.h>)

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace castle::testing {

std::string ask_every_window_to_close(const std::string& display) {
    // Looked up at run time, as the tests' X player does: the game builds
    // against nothing of X.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11) return "no libX11 to send X events with";
    using Open = Display* (*)(const char*);
    using Root = Window (*)(Display*);
    using Intern = Atom (*)(Display*, const char*, int);
    using Tree = int (*)(Display*, Window, Window*, Window*, Window**, unsigned*);
    using Send = int (*)(Display*, Window, int, long, XEvent*);
    using Sync = int (*)(Display*, int);
    const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    const auto root_of = reinterpret_cast<Root>(dlsym(x11, "XDefaultRootWindow"));
    const auto intern = reinterpret_cast<Intern>(dlsym(x11, "XInternAtom"));
    const auto tree = reinterpret_cast<Tree>(dlsym(x11, "XQueryTree"));
    const auto send = reinterpret_cast<Send>(dlsym(x11, "XSendEvent"));
    const auto sync = reinterpret_cast<Sync>(dlsym(x11, "XSync"));
    if (!open || !root_of || !intern || !tree || !send || !sync) return "libX11 lacks what a close needs";
    // In a child of its own: the X library's memory is not the test's.
    const pid_t pid = fork();
    // The child leaves through _exit, which skips the exit handlers and stdio buffers it inherited
    // from the test process.
    if (pid == 0) {
        Display* d = open(display.c_str());
        if (!d) _exit(1);
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!tree(d, root_of(d), &root, &parent, &children, &n) || n == 0) _exit(2);
        // False for only-if-exists: an atom the server does not know yet is created.
        const Atom protocols = intern(d, "WM_PROTOCOLS", False);
        const Atom close = intern(d, "WM_DELETE_WINDOW", False);
        for (unsigned i = 0; i < n; ++i) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = children[i];
            e.xclient.message_type = protocols;
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(close);
            e.xclient.data.l[1] = CurrentTime;
            // With an empty event mask the server delivers the event to the client that created
            // the window.
            send(d, children[i], False, NoEventMask, &e);
        }
        // Requests sit in Xlib's buffer; without this round trip, _exit could drop them unsent.
        sync(d, False);
        _exit(0);
    }
    int st = 0;
    if (pid < 0 || waitpid(pid, &st, 0) != pid) return "no child to send the close from";
    // An abnormal end counts as a display failure too; WEXITSTATUS means something only after a
    // normal exit.
    if (!WIFEXITED(st) || WEXITSTATUS(st) == 1) return "cannot open the display " + display;
    if (WEXITSTATUS(st) == 2) return "no window on the display " + display;
    return "";
}

int windows_on(const std::string& display) {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11) return -1;
    using Open = Display* (*)(const char*);
    using Root = Window (*)(Display*);
    using Tree = int (*)(Display*, Window, Window*, Window*, Window**, unsigned*);
    const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    const auto root_of = reinterpret_cast<Root>(dlsym(x11, "XDefaultRootWindow"));
    const auto tree = reinterpret_cast<Tree>(dlsym(x11, "XQueryTree"));
    if (!open || !root_of || !tree) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        Display* d = open(display.c_str());
        if (!d) _exit(255);
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!tree(d, root_of(d), &root, &parent, &children, &n)) _exit(255);
        // An exit status keeps 8 bits and 255 means failure here, so the count is capped: 300
        // windows give 100, where a bare 256 would read as 0.
        _exit(static_cast<int>(n < 100 ? n : 100));
    }
    int st = 0;
    if (pid < 0 || waitpid(pid, &st, 0) != pid || !WIFEXITED(st) || WEXITSTATUS(st) == 255) return -1;
    return WEXITSTATUS(st);
}

}  // namespace castle::testing

#else

namespace castle::testing {

std::string ask_every_window_to_close(const std::string&) { return "built without the X library's headers"; }
int windows_on(const std::string&) { return -1; }

}  // namespace castle::testing

#endif
