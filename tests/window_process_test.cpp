// The real window as a person starts it: refused where there is no display,
// paced by sleeping, and a scripted run shown in it under Xvfb, its shot
// taken by the window's own renderer and held against the headless one, and
// a replay that the player's keys and clicks at the window do not reach.
#include <gtest/gtest.h>

#ifdef CASTLE_HAVE_WINDOW

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/display_probe.h"
#include "platform/sdl/window.h"
#include "state/quoted.h"
#include "tests/support/x_close.h"

namespace fs = std::filesystem;

namespace {

struct Ran {
    int status = -1;  // exit status, or -1 when it did not exit
    std::string output;  // stdout and stderr
    double seconds = 0;
};

// Runs a shell command line; `timeout` keeps a hung window from hanging the suite.
Ran run(const std::string& env, const std::string& args, int timeout_s = 60) {
    const std::string cmd =
        env + " timeout -k 5 " + std::to_string(timeout_s) + " " + CASTLE_BINARY + " " + args + " 2>&1";
    Ran r;
    const auto start = std::chrono::steady_clock::now();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
    const int st = pclose(p);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
    return r;
}

// As run(), but with none of the test's own descriptors passed on beyond
// stdin, stdout and stderr (the test runner's, which a popen would pass):
// a limit on descriptors then leaves the program all it says.
Ran run_alone(const std::string& env, const std::string& args, int timeout_s = 60) {
    const std::string cmd = env + " timeout -k 5 " + std::to_string(timeout_s) + " " + CASTLE_BINARY + " " + args;
    Ran r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close_range(3, ~0U, 0);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) r.output.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
    return r;
}

fs::path fresh_dir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("castle_window_process_" + std::to_string(getpid()) + "_" + tag);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// The output lines that are JSON (the script's dumps), in order.
std::vector<std::string> json_lines(const std::string& out) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        if (out[at] == '{') lines.push_back(out.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

// ---------------------------------------------------------------- no display

struct NoDisplayCase {
    const char* name;
    const char* env;
};
void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, TheWindowIsRefusedWithStatus2AndAWord) {
    const Ran r = run(GetParam().env, "--level 10", 20);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no display: use --headless"), std::string::npos) << r.output;
    // In that one line, with nothing of the libraries SDL tried.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    // Told at once, before any frame is run.
    EXPECT_LT(r.seconds, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, NoDisplay,
    ::testing::Values(NoDisplayCase{"dummy_driver", "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"},
                      NoDisplayCase{"offscreen_driver", "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy"},
                      NoDisplayCase{"no_display_set",
                                    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy"},
                      NoDisplayCase{"no_display_nor_runtime_dir",
                                    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
                                    "SDL_AUDIODRIVER=dummy"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- pacing

struct PaceCase {
    const char* name;
    double now;         // wall ms when the first frame (due at 0) is done
    double sleep;       // what the pacer says
};
void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class Pacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, SleepsToTheNextFrameTimeStillAhead) {
    plat::FramePacer pacer(0);
    EXPECT_NEAR(pacer.sleep_after_frame(GetParam().now), GetParam().sleep, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    FrameTimes, Pacing,
    ::testing::Values(PaceCase{"quick_frame", 5, plat::kFrameMs - 5},
                      PaceCase{"just_in_time", plat::kFrameMs - 0.5, 0.5},
                      PaceCase{"exactly_due", plat::kFrameMs, plat::kFrameMs},
                      PaceCase{"half_a_frame_late", 1.5 * plat::kFrameMs, 0.5 * plat::kFrameMs},
                      PaceCase{"long_stall", 10.25 * plat::kFrameMs, 0.75 * plat::kFrameMs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPacing, SlowFramesAreSleptBetweenNotRunBackToBack) {
    // Each frame costs 45 ms, more than its 33 ms: a loop that only sleeps
    // while it is ahead would run flat out and use the whole core.
    plat::reset();
    plat::add_frame_listener([] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(45);
        while (std::chrono::steady_clock::now() < until) {
        }
    });
    plat::WindowOptions o;
    o.max_frames = 8;
    o.audio = false;
    const std::clock_t cpu0 = std::clock();
    const auto wall0 = std::chrono::steady_clock::now();
    ASSERT_EQ(plat::run_window(o), 0);
    const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    EXPECT_EQ(plat::frame_count(), 8);
    EXPECT_LT(cpu, 0.85 * wall) << "cpu " << cpu << " s, wall " << wall << " s";
    plat::reset();
}

// ---------------------------------------------------------------- the real window under Xvfb

namespace {

// Xvfb started with `args`, its output let go: the display it says it took
// once it is ready (empty if it says none within 15 s), its pid in `pid`.
std::string start_xvfb(std::vector<std::string> args, pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    args.insert(args.begin(), {"Xvfb", "-displayfd", std::to_string(fds[1])});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), 1);
            dup2(fileno(null), 2);
        }
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    char c;
    while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return number.empty() ? "" : ":" + number;
}

// A display number the test holds from before its server starts to after
// the test is done with it. Suites run side by side, each starting servers:
// where a test's server is killed, another's server took its number at
// once, and the game that came late to the killed one opened its window
// there, for the other test to close. An X server takes a number by
// binding its socket file and an abstract socket of the same name, which a
// client tries first; the abstract one is bound here and never listened
// on. Every other server then passes the number by, and a client is sent on
// to the socket file, which the test's server alone listens on.
class DisplayNumber {
public:
    DisplayNumber() = default;
    DisplayNumber(DisplayNumber&& o) noexcept : fd_(std::exchange(o.fd_, -1)), number_(o.number_) {}
    DisplayNumber& operator=(DisplayNumber&& o) noexcept {
        std::swap(fd_, o.fd_);
        std::swap(number_, o.number_);
        return *this;
    }
    ~DisplayNumber() {
        if (fd_ >= 0) close(fd_);
    }
    // The first number from `from` on that no one holds and no server
    // answers on; none (-1) when there is none below 1000.
    static DisplayNumber first_free(int from) {
        DisplayNumber d;
        for (int n = from; n < 1000 && d.fd_ < 0; ++n) {
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::memcpy(a.sun_path + 1, path.data(), path.size());
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0) break;
            if (bind(fd, reinterpret_cast<sockaddr*>(&a), static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size())) == 0 &&
                !answers(path)) {
                d.fd_ = fd;
                d.number_ = n;
            } else {
                close(fd);
            }
        }
        return d;
    }
    int number() const { return number_; }

private:
    // A server listening on the socket file alone (one started so by hand).
    static bool answers(const std::string& path) {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, path.data(), path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool yes = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (fd >= 0) close(fd);
        return yes;
    }

    int fd_ = -1;
    int number_ = -1;
};

// An X server of the test's own on a display number it holds (above),
// taken down after. An X server left by its last client resets, and drops a
// client that comes in meanwhile: one of a test's runs after another would
// find no display. So it stays as it is, unless it is to end there, as a
// server started for one program does.
class Xvfb {
public:
    enum class LastClientGone { stays, ends };
    // `more`: further arguments of the server's (-auth FILE).
    explicit Xvfb(LastClientGone gone = LastClientGone::stays, std::vector<std::string> more = {}) : more_(std::move(more)) {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
            why_not_ = "Xvfb is not installed (scripts/setup installs the xvfb package)";
            return;
        }
        // A number taken otherwise (a lock of a server that listens on
        // neither socket) is passed by for the next.
        for (int from = 1, tries = 0; tries < 5 && display_.empty(); ++tries) {
            DisplayNumber held = DisplayNumber::first_free(from);
            if (held.number() < 0) {
                why_not_ = "no display number is free";
                return;
            }
            from = held.number() + 1;
            if (start(held.number(), gone)) {
                held_ = std::move(held);
                display_ = ":" + std::to_string(held_.number());
            }
        }
        if (display_.empty()) why_not_ = "Xvfb did not start";
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }
    const std::string& why_not() const { return why_not_; }
    bool installed() const { return why_not_.rfind("Xvfb is not installed", 0) != 0; }
    // The server gone at once, as a killed one goes: its clients' connections
    // cut, its number still held.
    void kill_now() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    // The server on display `number`, listening on its socket file alone;
    // false (and no server) if it does not start.
    bool start(int number, LastClientGone gone) {
        const std::string display = ":" + std::to_string(number);
        std::vector<std::string> args = {display, "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-nolisten", "local",
                                         gone == LastClientGone::ends ? "-terminate" : "-noreset"};
        args.insert(args.end(), more_.begin(), more_.end());
        if (start_xvfb(args, pid_) == display) return true;
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        return false;
    }

    std::vector<std::string> more_;
    pid_t pid_ = -1;
    DisplayNumber held_;  // let go after the destructor has taken the server down
    std::string display_;
    std::string why_not_;
};

struct Pixels {
    int w = 0, h = 0;
    std::vector<Uint8> rgb;
    explicit Pixels(const fs::path& png) {
        SDL_Surface* s = IMG_Load(png.c_str());
        if (!s) return;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(s);
        w = c->w;
        h = c->h;
        for (int y = 0; y < h; ++y) {
            const auto* row = static_cast<const Uint8*>(c->pixels) + y * c->pitch;
            rgb.insert(rgb.end(), row, row + 3 * w);
        }
        SDL_FreeSurface(c);
    }
};

}  // namespace

// A test's killed server leaves its number to no other server while the test
// lasts, neither another test's nor one that finds a number of its own: a
// game that comes to it late finds no display, not a window another test
// would close.
TEST(TestServers, AKilledServersNumberIsTakenByNoOtherBeforeItsTestIsDone) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    x.kill_now();
    const Xvfb another_tests;
    ASSERT_FALSE(another_tests.display().empty()) << another_tests.why_not();
    EXPECT_NE(another_tests.display(), x.display());
    // As other programs start one, on the first number it finds free.
    pid_t own = -1;
    const std::string others = start_xvfb({"-screen", "0", "640x480x24", "-nolisten", "tcp"}, own);
    EXPECT_FALSE(others.empty());
    EXPECT_NE(others, x.display());
    const Ran late = run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy", "--level 1", 20);
    EXPECT_EQ(late.status, 2) << late.output;
    EXPECT_EQ(late.output, "castle: cannot open a window on display \"" + x.display() + "\": no server answers\n");
    if (own > 0) {
        kill(own, SIGTERM);
        waitpid(own, nullptr, 0);
    }
}

// ---------------------------------------------------------------- a display named, and no window on it

namespace {

// An authority file of one MIT-MAGIC-COOKIE-1 entry for this machine's
// display `number`: the cookie `byte` sixteen times.
void write_cookie(const fs::path& file, int number, char byte) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::string entry = {'\x01', '\x00'};  // this machine's
    for (const std::string& field : {std::string(host), std::to_string(number), std::string("MIT-MAGIC-COOKIE-1"),
                                     std::string(16, byte)}) {
        entry += static_cast<char>(field.size() >> 8);
        entry += static_cast<char>(field.size() & 0xff);
        entry += field;
    }
    std::ofstream(file, std::ios::binary) << entry;
}

// A server on a held display number that answers its socket and goes away
// as the first client that speaks to it begins, as a server killed as the
// window opens, but at the same moment every time. A client that connects
// and says nothing (the program's look for a server) is only held.
class ServerGoneAtTheWindow {
public:
    ServerGoneAtTheWindow() : held_(DisplayNumber::first_free(1)) {
        if (held_.number() < 0) return;
        ::mkdir("/tmp/.X11-unix", 01777);
        path_ = "/tmp/.X11-unix/X" + std::to_string(held_.number());
        ::unlink(path_.c_str());  // a dead server's, as the number is held and nothing answers there
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, path_.data(), path_.size());
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener_, 8) != 0)
            return;
        display_ = ":" + std::to_string(held_.number());
        thread_ = std::thread([this] { serve(); });
    }
    ~ServerGoneAtTheWindow() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    const std::string& display() const { return display_; }

private:
    void serve() {
        std::vector<pollfd> fds = {{listener_, POLLIN, 0}};
        while (!stop_) {
            if (poll(fds.data(), fds.size(), 100) <= 0) continue;
            if (fds[0].revents & POLLIN)
                if (const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                    fds.push_back({client, POLLIN, 0});
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                char buf[64];
                if (read(fds[i].fd, buf, sizeof buf) > 0) {
                    // Spoken to: gone, every connection cut and the socket with them.
                    ::unlink(path_.c_str());
                    for (const pollfd& f : fds) close(f.fd);
                    listener_ = -1;
                    return;
                }
                close(fds[i].fd);
                fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i--));
            }
        }
        for (size_t i = 1; i < fds.size(); ++i) close(fds[i].fd);
    }

    DisplayNumber held_;
    std::string path_, display_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A TCP port on this machine that takes no connection: its queue is full,
// so that a client's is never answered, as a host that does not answer.
class SilentPort {
public:
    SilentPort() {
        for (int n = 100; n < 1000 && number_ < 0; ++n) {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(6000 + n));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 0) == 0) {
                fds_.push_back(fd);
                number_ = n;
                // The queue filled: one taken in and never accepted, one more waiting.
                for (int i = 0; i < 2; ++i) {
                    const int c = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
                    (void)connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
                    fds_.push_back(c);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            } else {
                close(fd);
            }
        }
    }
    ~SilentPort() {
        for (const int fd : fds_) close(fd);
    }
    std::string display() const { return number_ < 0 ? "" : "127.0.0.1:" + std::to_string(number_); }

private:
    std::vector<int> fds_;
    int number_ = -1;
};

// What a row has: its server's display, where it has one, and a folder.
struct Named {
    std::string display;
    fs::path dir;
};

std::string on_the_display(const Named& n) { return "DISPLAY=" + n.display; }
std::string cannot_open(const Named& n) { return "castle: cannot open a window on display \"" + n.display + "\": "; }

}  // namespace

enum class Server { none, number_held, xvfb, xvfb_with_cookie, gone_at_the_window, silent_port };

struct NamedCase {
    const char* name;
    Server server;
    std::string (*env)(const Named&);   // DISPLAY and what else the row sets
    std::string (*said)(const Named&);  // the whole output; with `prefix`, how it begins
    bool prefix = false;
    bool plays = false;  // the window opens: status 0 and the script's dump
    double waits_s = 0;  // the bound on a host's answer, waited to its end
};
void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedDisplay : public ::testing::TestWithParam<NamedCase> {};

// "No display" is said only where none is named. A display named that no
// window can open on is named with the cause, in one line of the program's
// own, quoted short and escaped: never SDL's word for the driver it falls
// back to, and never a wait of minutes for a host that does not answer.
TEST_P(NamedDisplay, IsNamedWithTheCauseInOneLine) {
    const NamedCase& c = GetParam();
    const fs::path dir = fresh_dir(std::string("named_") + c.name);
    Named n{"", dir};
    std::optional<Xvfb> x;
    std::optional<ServerGoneAtTheWindow> gone;
    std::optional<SilentPort> silent;
    DisplayNumber held;
    if (c.server == Server::number_held) {
        held = DisplayNumber::first_free(1);
        ASSERT_GE(held.number(), 0) << "no display number is free";
        n.display = ":" + std::to_string(held.number());
    } else if (c.server == Server::xvfb || c.server == Server::xvfb_with_cookie) {
        std::vector<std::string> more;
        if (c.server == Server::xvfb_with_cookie) {
            // The server reads every cookie of its file, whatever display it names.
            write_cookie(dir / "server_cookie", 0, 'a');
            more = {"-auth", (dir / "server_cookie").string()};
        }
        x.emplace(Xvfb::LastClientGone::stays, more);
        if (!x->installed()) GTEST_SKIP() << x->why_not();
        ASSERT_FALSE(x->display().empty()) << x->why_not();
        n.display = x->display();
        write_cookie(dir / "right_cookie", std::stoi(n.display.substr(1)), 'a');
        write_cookie(dir / "wrong_cookie", std::stoi(n.display.substr(1)), 'b');
    } else if (c.server == Server::gone_at_the_window) {
        gone.emplace();
        ASSERT_FALSE(gone->display().empty()) << "no display number is free";
        n.display = gone->display();
    } else if (c.server == Server::silent_port) {
        silent.emplace();
        ASSERT_FALSE(silent->display().empty()) << "no port is free";
        n.display = silent->display();
    }
    std::ofstream(dir / "script.txt") << "frames 2\ndump skull\n";
    const Ran r = run("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY SDL_AUDIODRIVER=dummy " +
                          c.env(n),
                      "--level 1 --script " + (dir / "script.txt").string(), 40);
    if (c.plays) {
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(json_lines(r.output).size(), 1u) << r.output;
    } else {
        EXPECT_EQ(r.status, 2) << r.output;
        const std::string said = c.said(n);
        if (c.prefix) {
            EXPECT_EQ(r.output.rfind(said, 0), 0u) << r.output;
            EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
        } else {
            EXPECT_EQ(r.output, said);
        }
        EXPECT_TRUE(std::all_of(r.output.begin(), r.output.end(), [](char ch) {
            return ch == '\n' || (static_cast<unsigned char>(ch) >= 0x20 && static_cast<unsigned char>(ch) < 0x7f);
        })) << r.output;
        EXPECT_EQ(r.output.find("SDL can only"), std::string::npos) << r.output;
        EXPECT_LT(r.output.size(), 400u) << r.output;
    }
    EXPECT_GE(r.seconds, c.waits_s * 0.9) << r.output;
    EXPECT_LT(r.seconds, c.waits_s + 8) << r.output;
    fs::remove_all(dir);
}


INSTANTIATE_TEST_SUITE_P(
    Displays, NamedDisplay,
    ::testing::Values(
        NamedCase{"unset", Server::none, [](const Named&) { return std::string(); },
                  [](const Named&) { return std::string("castle: no display: use --headless (DISPLAY is not set)\n"); }},
        NamedCase{"empty", Server::none, [](const Named&) { return std::string("DISPLAY="); },
                  [](const Named&) { return std::string("castle: no display: use --headless (DISPLAY is empty)\n"); }},
        NamedCase{"a_number_no_server_holds", Server::number_held, on_the_display,
                  [](const Named& n) { return cannot_open(n) + "no server answers\n"; }},
        // SDL would go on to a Wayland display named beside it: none answers there either.
        NamedCase{"a_number_no_server_holds_nor_a_compositor", Server::number_held,
                  [](const Named& n) {
                      return on_the_display(n) + " WAYLAND_DISPLAY=castle-none XDG_RUNTIME_DIR=" + n.dir.string();
                  },
                  [](const Named& n) { return cannot_open(n) + "no server answers\n"; }},
        NamedCase{"not_a_name", Server::none, [](const Named&) { return std::string("DISPLAY=castle"); },
                  [](const Named&) {
                      return std::string("castle: cannot open a window on display \"castle\": it is not a display's "
                                         "name (HOST:NUMBER, or HOST:NUMBER.SCREEN)\n");
                  }},
        NamedCase{"quoted_short_and_escaped", Server::none,
                  [](const Named&) {
                      return std::string("DISPLAY=\"$(printf ':9\\033]0;owned\\007\\042\\134')$(head -c 300 /dev/zero | "
                                         "tr '\\0' x)\"");
                  },
                  [](const Named&) {
                      return "castle: cannot open a window on display \":9\\x1b]0;owned\\x07\\x22\\x5c" +
                             std::string(66, 'x') + "...\": it is not a display's name (HOST:NUMBER, or HOST:NUMBER.SCREEN)\n";
                  }},
        NamedCase{"a_screen_it_lacks", Server::xvfb, [](const Named& n) { return on_the_display(n) + ".3"; },
                  [](const Named& n) {
                      return "castle: cannot open a window on display \"" + n.display +
                             ".3\": its server has no screen 3 (it has 1)\n";
                  }},
        NamedCase{"refused_without_a_cookie", Server::xvfb_with_cookie,
                  [](const Named& n) { return on_the_display(n) + " XAUTHORITY=" + (n.dir / "none").string(); },
                  [](const Named& n) {
                      return cannot_open(n) +
                             "its server refuses the client: Authorization required, but no authorization protocol "
                             "specified\n";
                  }},
        NamedCase{"refused_with_the_wrong_cookie", Server::xvfb_with_cookie,
                  [](const Named& n) { return on_the_display(n) + " XAUTHORITY=" + (n.dir / "wrong_cookie").string(); },
                  [](const Named& n) { return cannot_open(n) + "its server refuses the client: Invalid MIT-MAGIC-COOKIE-1 key\n"; }},
        NamedCase{"taken_with_the_right_cookie", Server::xvfb_with_cookie,
                  [](const Named& n) { return on_the_display(n) + " XAUTHORITY=" + (n.dir / "right_cookie").string(); },
                  [](const Named&) { return std::string(); }, false, true},
        NamedCase{"gone_as_the_window_opens", Server::gone_at_the_window, on_the_display,
                  [](const Named& n) { return cannot_open(n) + "its server went away as the window opened\n"; }},
        NamedCase{"a_host_not_known", Server::none, [](const Named&) { return std::string("DISPLAY=castle.invalid:0"); },
                  [](const Named&) {
                      return std::string("castle: cannot open a window on display \"castle.invalid:0\": its host "
                                         "\"castle.invalid\" ");
                  },
                  true},
        NamedCase{"a_host_that_does_not_answer", Server::silent_port, on_the_display,
                  [](const Named& n) { return cannot_open(n) + "its host gives no answer within 5 s\n"; }, false, false,
                  plat::sdl::kAnswerSeconds},
        // Whatever the machine's network makes of it, told within the bound.
        NamedCase{"a_host_out_of_reach", Server::none, [](const Named&) { return std::string("DISPLAY=192.0.2.1:0"); },
                  [](const Named&) { return std::string("castle: cannot open a window on display \"192.0.2.1:0\": "); },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's words quote a display's name as the runner quotes every value.
TEST(NamedDisplayWords, QuoteAsTheRunnerQuotes) {
    for (const std::string& text : {std::string(":0"), std::string(""), std::string("a\"b\\c"),
                                    std::string("\x1b]0;x\x07\xff"), std::string(300, 'x'), std::string(80, 'y')}) {
        EXPECT_EQ(plat::sdl::quoted(text), castle::in_quotes(text)) << text;
        EXPECT_EQ(plat::sdl::shown_short(text), castle::printable(text)) << text;
    }
}

TEST(RealWindow, AScriptPlaysInTheWindowAtThirtyFramesAndItsShotMatchesTheHeadlessOne) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();

    const fs::path dir = fresh_dir("replay");
    auto script = [&](const std::string& png) {
        const fs::path file = dir / (png + ".txt");
        // Into the build phase of level 10: amulets chosen and placed by taps.
        std::ofstream(file) << "frames 10\n"
                               "tap 1160 130\n"
                               "frames 5\n"
                               "tap 250 420\n"
                               "wait 600\n"
                               "dump game_state wave_number\n"
                               "shot "
                            << (dir / png).string() << "\n"
                               "frames 15\n"
                               "dump game_state\n"
                               // The next amulet chosen: its sound is in the log the script reads.
                               "tap amulet_button[2]\n"
                               "frames 1\n"
                               "sounds\n";
        return file.string();
    };
    const Ran window = run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy",
                           "--level 10 --script " + script("window.png"));
    const Ran headless = run("env SDL_AUDIODRIVER=dummy", "--headless --level 10 --script " + script("headless.png"));
    ASSERT_EQ(window.status, 0) << window.output;
    ASSERT_EQ(headless.status, 0) << headless.output;

    // The castle's tune plays: nothing said of the music, nor of anything else.
    EXPECT_EQ(window.output.find("music"), std::string::npos) << window.output;
    // The same run: the same frames and states reported.
    const std::vector<std::string> seen = json_lines(window.output);
    EXPECT_EQ(seen, json_lines(headless.output));
    ASSERT_EQ(seen.size(), 3u) << window.output;
    EXPECT_NE(seen[2].find("sfx3"), std::string::npos) << seen[2];
    // 46 frames shown at 30 a second take their 1.5 s; the window closes when the script is over.
    EXPECT_GE(window.seconds, 1.35) << window.output;

    // The window's renderer and the software one round differently at
    // scaled and blended edges: every channel of at least 99 % of the
    // pixels within 8 of the headless shot's, none further than 64 in 99.9 %.
    const Pixels a(dir / "window.png"), b(dir / "headless.png");
    ASSERT_EQ(a.w, plat::kContentWidth);
    ASSERT_EQ(a.h, plat::kContentHeight);
    ASSERT_EQ(b.w, a.w);
    ASSERT_EQ(b.h, a.h);
    size_t near = 0, far = 0;
    const size_t n = a.rgb.size() / 3;
    for (size_t i = 0; i < n; ++i) {
        int d = 0;
        for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(a.rgb[3 * i + k] - b.rgb[3 * i + k]));
        near += d <= 8;
        far += d > 64;
    }
    EXPECT_GE(static_cast<double>(near), 0.99 * static_cast<double>(n)) << near << " of " << n << " pixels alike";
    EXPECT_LE(static_cast<double>(far), 0.001 * static_cast<double>(n)) << far << " pixels far apart";
    std::printf("window shot against headless: %zu of %zu pixels within 8, %zu beyond 64\n", near, n, far);
    if (!HasFailure()) fs::remove_all(dir);  // kept to look at otherwise
}

// ---------------------------------------------------------------- a player at a replay's window

namespace {

// A player at the X server: Escape pressed and the middle of the screen
// clicked every 50 ms, through the server's test extension, by a child
// process until it is stopped. Empty why_not() once it pokes.
class XPlayer {
public:
    explicit XPlayer(const std::string& display) {
        // Looked up at run time: the libraries come with the X tools, not
        // with anything the game builds against.
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!x11 || !xtst) {
            why_not_ = "no libX11 or libXtst to send X events with";
            return;
        }
        using Open = void* (*)(const char*);
        using Flush = int (*)(void*);
        using Keycode = unsigned char (*)(void*, unsigned long);
        using Fake = int (*)(void*, unsigned, int, unsigned long);
        const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
        const auto flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        const auto keycode = reinterpret_cast<Keycode>(dlsym(x11, "XKeysymToKeycode"));
        const auto key = reinterpret_cast<Fake>(dlsym(xtst, "XTestFakeKeyEvent"));
        const auto button = reinterpret_cast<Fake>(dlsym(xtst, "XTestFakeButtonEvent"));
        if (!open || !flush || !keycode || !key || !button) {
            why_not_ = "libXtst lacks its fake events";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            void* d = open(display.c_str());
            if (!d) _exit(1);
            const unsigned escape = keycode(d, 0xff1b);
            for (int i = 0; i < 600; ++i) {  // 30 s at most
                key(d, escape, 1, 0);
                key(d, escape, 0, 0);
                button(d, 1, 1, 0);
                button(d, 1, 0, 0);
                flush(d);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            _exit(0);  // no exit handlers: the X library's memory is not the test's
        }
    }
    ~XPlayer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& why_not() const { return why_not_; }

private:
    pid_t pid_ = -1;
    std::string why_not_;
};

}  // namespace

// Level 10's first wave set up as it was played, up to its start; the
// player's keys and clicks meanwhile would open the back alert or tap the
// castle under the script's taps.
TEST(RealWindow, AReplayTakesNoneOfThePlayersKeysOrClicks) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir("player");
    const fs::path script = dir / "script.txt";
    {
        std::ofstream s(script);
        s << "frames 1\n";
        for (const char* tap : {"amulet_button[1]", "room[2]", "amulet_button[2]", "room[6]", "amulet_button[3]",
                                "room[11]", "amulet_next_button", "build_button", "trap_card[2]", "place_button",
                                "room[8]", "confirm_button", "summon_button", "summon_card[1]", "place_button",
                                "room[16]", "confirm_button"})
            s << "tap " << tap << "\nframes 1\n";
        s << "tap start_button\nframes 3\ndump game_state wave_number trap\n";
    }
    const std::string args = "--level 10 --wave 1 --seed 3 --progress " +
                             plat::resource_path("assets/progress/default.json") + " --script " + script.string();
    const Ran headless = run("env SDL_AUDIODRIVER=dummy", "--headless " + args);
    ASSERT_EQ(headless.status, 0) << headless.output;

    XPlayer player(x.display());
    if (!player.why_not().empty()) GTEST_SKIP() << player.why_not();
    const Ran window = run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() +
                               " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                           args);
    EXPECT_EQ(window.status, 0) << window.output;
    EXPECT_EQ(json_lines(window.output), json_lines(headless.output)) << window.output;
    EXPECT_NE(headless.output.find("\"wave_number\":1"), std::string::npos) << headless.output;
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- a run stopped before its end

namespace {

// The program started with its stdout and stderr on a pipe, and SIGINT and
// SIGTERM at their defaults, whatever the test's own are (a shell leaves a
// job it starts in the background deaf to SIGINT).
class Started {
public:
    // `pipe_bytes`: the pipe made that small, so that the program waits in
    // a long line's write until the test reads it.
    Started(const std::string& env, const std::string& args, int pipe_bytes = 0) {
        int fds[2];
        if (pipe(fds) != 0) return;
        if (pipe_bytes > 0) fcntl(fds[0], F_SETPIPE_SZ, pipe_bytes);
        const std::string cmd = "exec " + env + " " + CASTLE_BINARY + " " + args;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            signal(SIGINT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    ~Started() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& output() const { return output_; }
    // Reads until a whole line is in, for at most `seconds`: false if none is.
    bool first_line(double seconds) {
        read_for(seconds, true);
        return output_.find('\n') != std::string::npos;
    }
    // Reads to the end, for at most `seconds`, and waits for the program: its
    // status as a shell tells it (128 and the signal, for a signal that ended
    // it), or -1 if it did not end.
    int end(double seconds) {
        if (!read_for(seconds, false)) return -1;
        int st = 0;
        if (waitpid(pid_, &st, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
    }

private:
    // False if the output did not end in time.
    bool read_for(double seconds, bool a_line) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (fd_ >= 0 && !(a_line && output_.find('\n') != std::string::npos)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[4096];
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n > 0) {
                output_.append(buf, static_cast<size_t>(n));
            } else if (n == 0) {
                close(fd_);
                fd_ = -1;
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string output_;
};

// Days of frames between the script's two dumps, more than the headless run
// goes through in minutes: the run is stopped in them.
fs::path write_endless_script(const fs::path& dir) {
    const fs::path script = dir / "script.txt";
    std::ofstream out(script);
    out << "frames 1\ndump skull\n";
    for (int day = 0; day < 2000; ++day) out << "frames 2592000\n";
    out << "dump skull\n";
    return script;
}

}  // namespace

struct StopCase {
    const char* name;
    bool window;         // a replay, or else the headless run
    int signal;          // sent once the first line is out; 0: the window is asked to close
    int status;          // as a shell tells it
    const char* said;    // after the first line
    bool game = false;   // the game's own window, with no script: sent once the window is up
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StoppedRun : public ::testing::TestWithParam<StopCase> {};

// A run stopped before its script's end does not end as one that finished:
// a replay ends by SIGINT and SIGTERM as the headless run does, and one
// whose window is closed ends with status 2, saying where it stood. Its
// output is what the frames before wrote, and nothing more. The game's own
// window ends by those signals too.
TEST_P(StoppedRun, EndsAsTheHeadlessRunDoesAndNeverAsAFinishedOne) {
    const StopCase& c = GetParam();
    std::optional<Xvfb> x;
    std::string env = "env SDL_AUDIODRIVER=dummy";
    if (c.window) {
        x.emplace();
        if (!x->installed()) GTEST_SKIP() << x->why_not();
        ASSERT_FALSE(x->display().empty()) << x->why_not();
        env = "env -u SDL_VIDEODRIVER DISPLAY=" + x->display() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
    }
    const fs::path dir = fresh_dir(std::string("stopped_") + c.name);
    if (c.game) {
        Started run(env, "--level 1");
        for (int i = 0; i < 300 && castle::testing::windows_on(x->display()) <= 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_GT(castle::testing::windows_on(x->display()), 0) << run.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a few frames on
        kill(run.pid(), c.signal);
        EXPECT_EQ(run.end(30), c.status) << run.output();
        EXPECT_EQ(run.output(), c.said);
        fs::remove_all(dir);
        return;
    }
    const fs::path script = write_endless_script(dir);
    Started run(env, std::string(c.window ? "" : "--headless ") + "--level 1 --script " + script.string());
    ASSERT_TRUE(run.first_line(30)) << run.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a few frames on
    if (c.signal != 0) {
        kill(run.pid(), c.signal);
    } else {
        // The window is up before the first frame, so before the first line.
        ASSERT_EQ(castle::testing::ask_every_window_to_close(x->display()), "") << run.output();
    }
    EXPECT_EQ(run.end(30), c.status) << run.output();
    EXPECT_EQ(run.output(), "{\"frame\":1,\"ms\":33.333333333333336,\"scene\":\"level_1\",\"state\":{\"skull\":10.0}}\n" +
                                std::string(c.said));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedRun,
    ::testing::Values(StopCase{"headless_sigint", false, SIGINT, 130, ""},
                      StopCase{"headless_sigterm", false, SIGTERM, 143, ""},
                      StopCase{"replay_sigint", true, SIGINT, 130, ""},
                      StopCase{"replay_sigterm", true, SIGTERM, 143, ""},
                      StopCase{"replay_window_closed", true, 0, 2,
                               "castle: script line 3: the window was closed before the script's end\n"},
                      StopCase{"game_sigint", true, SIGINT, 130, "", true},
                      StopCase{"game_sigterm", true, SIGTERM, 143, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct CloseCase {
    const char* name;
    // The script's lines after its first frame and dump.
    std::string (*tail)(const fs::path& dir);
    int line;  // the line the close is told at; 0: any before the last
    int last;  // the script's last line
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosedOutsideAFrame : public ::testing::TestWithParam<CloseCase> {};

// A replay whose window is closed while lines that run no frame are carried
// out (a long run of shots), or once its last line is carried out but
// before the run is called finished, ends as one closed in its frames: at
// once, with status 2 and the line it had reached.
TEST_P(ClosedOutsideAFrame, EndsWithStatus2AtTheLineItHadReached) {
    const CloseCase& c = GetParam();
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir(std::string("closed_") + c.name);
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "frames 1\ndump skull\n" << c.tail(dir);
    // A pipe of a page: a last line longer than it waits in its write.
    Started run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                "--level 1 --script " + script.string(), 4096);
    ASSERT_TRUE(run.first_line(30)) << run.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(castle::testing::ask_every_window_to_close(x.display()), "") << run.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the close with the window
    const auto closed = std::chrono::steady_clock::now();
    EXPECT_EQ(run.end(10), 2) << run.output().substr(0, 2000);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - closed).count(), 5);
    const std::string& out = run.output();
    const std::string said = "castle: script line ";
    const size_t at = out.rfind(said);
    ASSERT_NE(at, std::string::npos) << out.substr(0, 2000);
    EXPECT_EQ(out.substr(out.find(':', at + said.size())), ": the window was closed before the script's end\n");
    const int line = std::atoi(out.c_str() + at + said.size());
    if (c.line != 0) {
        EXPECT_EQ(line, c.line) << out.substr(at);
    } else {
        EXPECT_GE(line, 3) << out.substr(at);
        EXPECT_LT(line, c.last) << out.substr(at);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, ClosedOutsideAFrame,
    ::testing::Values(CloseCase{"in_a_run_of_shots",
                                [](const fs::path& dir) {
                                    // Minutes of shots, each a frame's picture written again.
                                    std::string lines;
                                    for (int i = 0; i < 3000; ++i) lines += "shot " + (dir / "shot.png").string() + "\n";
                                    return lines + "dump skull\n";
                                },
                                0, 3003},
                      // The last line's output waits for the test to read it, and the close comes meanwhile.
                      CloseCase{"at_its_last_line", [](const fs::path&) { return std::string("display\n"); }, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShotStopCase {
    const char* name;
    int signal;
    int status;  // as a shell tells it
};
void PrintTo(const ShotStopCase& c, std::ostream* os) { *os << c.name; }

class StoppedInAShot : public ::testing::TestWithParam<ShotStopCase> {};

// A run stopped while a shot is being written, the moment its file of our
// own beside the name is made, ends by the signal and leaves nothing of it:
// the name is the last shot written whole, or absent.
TEST_P(StoppedInAShot, EndsByTheSignalAndLeavesNoTemporaryFile) {
    const ShotStopCase& c = GetParam();
    const fs::path dir = fresh_dir(std::string("shot_") + c.name);
    const fs::path script = dir / "script.txt";
    {
        std::ofstream out(script);
        out << "frames 1\ndump skull\n";
        for (int i = 0; i < 400; ++i) out << "shot " << (dir / "frame.png").string() << "\nframes 1\n";
    }
    int stopped_in_a_write = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, dir.c_str(), IN_CREATE), 0);
        Started run("env SDL_AUDIODRIVER=dummy", "--headless --level 1 --script " + script.string());
        // The signal as the round's shot (the first, second or third) makes its file.
        int made = 0;
        std::string part;
        while (made <= round % 3) {
            pollfd p{watch, POLLIN, 0};
            ASSERT_GT(poll(&p, 1, 30000), 0) << "no shot was written";
            alignas(inotify_event) char buf[4096];
            const ssize_t n = read(watch, buf, sizeof buf);
            ASSERT_GT(n, 0);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                const std::string name = e->len ? e->name : "";
                if (name.rfind(".castle-", 0) == 0) {
                    ++made;
                    part = name;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        stopped_in_a_write += fs::exists(dir / part);
        kill(run.pid(), c.signal);
        EXPECT_EQ(run.end(30), c.status) << run.output();
        close(watch);
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(".castle-", 0) == 0) left.push_back(e.path().filename());
        EXPECT_TRUE(left.empty()) << left.front();
    }
    // The signal came while the file was there, in most rounds at least.
    EXPECT_GT(stopped_in_a_write, 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedInAShot,
                         ::testing::Values(ShotStopCase{"sigint", SIGINT, 130}, ShotStopCase{"sigterm", SIGTERM, 143},
                                           ShotStopCase{"sighup", SIGHUP, 129}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window opens on the display the program found: on a server that ends
// when its last client leaves, the look for a display does not let go of it
// first, which would leave the game to a window nobody sees.
TEST(RealWindow, OpensOnTheDisplayItFoundThere) {
    Xvfb x(Xvfb::LastClientGone::ends);
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir("display_found");
    Started run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                "--level 1 --script " + write_endless_script(dir).string());
    ASSERT_TRUE(run.first_line(30)) << run.output();
    // Its window is there to close, and closing it ends the replay.
    ASSERT_EQ(castle::testing::ask_every_window_to_close(x.display()), "") << run.output();
    EXPECT_EQ(run.end(30), 2) << run.output();
    EXPECT_NE(run.output().find("the window was closed before the script's end"), std::string::npos) << run.output();
    fs::remove_all(dir);
}

struct SoftwareCase {
    const char* name;
    bool replay;  // the endless script played, or the game's own window
};
void PrintTo(const SoftwareCase& c, std::ostream* os) { *os << c.name; }

class DrawnInSoftware : public ::testing::TestWithParam<SoftwareCase> {};

// Under Xvfb nothing draws on a card: the window draws with SDL's software
// renderer, and loads no GL driver to find that out, nor keeps its threads.
TEST_P(DrawnInSoftware, TheWindowMapsNoGLDriver) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir(std::string("software_") + GetParam().name);
    Started run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                "--level 1" + (GetParam().replay ? " --script " + write_endless_script(dir).string() : std::string()));
    for (int i = 0; i < 300 && castle::testing::windows_on(x.display()) <= 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GT(castle::testing::windows_on(x.display()), 0) << run.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // its renderer chosen, its frames drawn
    const fs::path proc = "/proc/" + std::to_string(run.pid());
    std::ifstream maps(proc / "maps");
    std::vector<std::string> gl;
    for (std::string l; std::getline(maps, l);)
        for (const char* lib : {"_dri.so", "libGL", "libEGL", "libLLVM", "libgallium"})
            if (l.find(lib) != std::string::npos && std::find(gl.begin(), gl.end(), l.substr(l.find('/'))) == gl.end())
                gl.push_back(l.substr(l.find('/')));
    EXPECT_TRUE(gl.empty()) << gl.size() << " GL libraries mapped, the first " << gl.front();
    // The game's thread, SDL's timer and its sound's.
    std::vector<std::string> threads;
    for (const auto& t : fs::directory_iterator(proc / "task")) {
        std::string name;
        std::getline(std::ifstream(t.path() / "comm"), name);
        threads.push_back(name);
    }
    EXPECT_LE(threads.size(), 4u) << threads.size() << " threads, the last " << threads.back();
    ASSERT_EQ(castle::testing::ask_every_window_to_close(x.display()), "") << run.output();
    EXPECT_EQ(run.end(30), GetParam().replay ? 2 : 0) << run.output();
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Windows, DrawnInSoftware,
                         ::testing::Values(SoftwareCase{"game", false}, SoftwareCase{"replay", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the display gone

struct LostCase {
    const char* name;
    bool replay;        // the endless script played, or the game's own window
    const char* said;   // the whole output after the first line (a replay's) or alone
};
void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class DisplayGone : public ::testing::TestWithParam<LostCase> {};

// The X server killed under the window ends the run as every failure to
// draw does: status 2 and the program's word, where a replay stood, and
// nothing of the X library's own line.
TEST_P(DisplayGone, UnderTheWindowEndsWithStatus2AndTheProgramsWord) {
    const LostCase& c = GetParam();
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir(std::string("gone_") + c.name);
    Started run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                "--level 1" + (c.replay ? " --script " + write_endless_script(dir).string() : std::string()));
    if (c.replay) {
        ASSERT_TRUE(run.first_line(30)) << run.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a few frames on
    } else {
        // The window up, and its frames running a while.
        for (int i = 0; i < 300 && castle::testing::windows_on(x.display()) <= 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_GT(castle::testing::windows_on(x.display()), 0) << run.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    x.kill_now();
    EXPECT_EQ(run.end(30), 2) << run.output();
    const std::string first =
        c.replay ? "{\"frame\":1,\"ms\":33.333333333333336,\"scene\":\"level_1\",\"state\":{\"skull\":10.0}}\n" : "";
    EXPECT_EQ(run.output(), first + c.said);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DisplayGone,
    ::testing::Values(
        LostCase{"window", false, "castle: cannot draw in the window: the connection to the display was lost\n"},
        LostCase{"replay", true,
                 "castle: script line 3: cannot draw in the window: the connection to the display was lost\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The X server killed at moments all through the window's opening (the
// display found, the window made, its renderers tried and measured): the
// run never crashes, and ends with status 2 and the program's word last.
TEST(RealWindow, TheDisplayGoneAsTheWindowOpensNeverCrashesIt) {
    const fs::path dir = fresh_dir("gone_opening");
    int crashed = 0, drawn_in = 0;
    for (int ms = 0; ms <= 480; ms += 16) {
        SCOPED_TRACE("killed at " + std::to_string(ms) + " ms");
        Xvfb x;
        if (!x.installed()) GTEST_SKIP() << x.why_not();
        ASSERT_FALSE(x.display().empty()) << x.why_not();
        Started run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                    "--level 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        x.kill_now();
        const int status = run.end(30);
        crashed += status > 128;
        EXPECT_EQ(status, 2) << run.output();
        const std::string& out = run.output();
        const size_t last = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
        EXPECT_EQ(out.compare(last == std::string::npos ? 0 : last + 1, 8, "castle: "), 0) << out;
        EXPECT_EQ(out.find('\r'), std::string::npos) << out;
        drawn_in += out.find("cannot draw in the window") != std::string::npos;
    }
    EXPECT_EQ(crashed, 0);
    // The sweep met the window open, not only the display's look-up.
    EXPECT_GT(drawn_in, 0);
    fs::remove_all(dir);
}

// A shot the window cannot write says so as the headless run does: its name
// quoted short and escaped, and a name that is not a regular file left as it
// was.
TEST(RealWindow, AShotThatCannotBeWrittenIsQuotedAndLeavesTheNameAsItWas) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir("bad_shot");
    const fs::path link = dir / "link.png";
    fs::create_symlink(dir / "gone.png", link);
    const struct {
        std::string png;
        std::string message;
    } cases[] = {
        {"/no/such/\x1b]0;owned\x07" + std::string(10000, 'y') + ".png",
         "script line 2: cannot write screenshot \"/no/such/\\x1b]0;owned\\x07yyy"},
        {link.string(), "script line 2: cannot write screenshot \"" + link.string() +
                            "\": is not a regular file (a symbolic link)"},
    };
    for (const auto& c : cases) {
        const fs::path script = dir / "script.txt";
        std::ofstream(script) << "frames 2\nshot " << c.png << "\n";
        const Ran r = run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy",
                          "--scene test_scene --script " + script.string());
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output.substr(0, 2000);
        EXPECT_LT(r.output.size(), 400u);
        EXPECT_TRUE(std::all_of(r.output.begin(), r.output.end(), [](char ch) {
            return ch == '\n' || (static_cast<unsigned char>(ch) >= 0x20 && static_cast<unsigned char>(ch) < 0x7f);
        })) << r.output.substr(0, 2000);
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), dir / "gone.png");
    EXPECT_FALSE(fs::exists(dir / "gone.png"));
    fs::remove_all(dir);
}

// Neither sweep in the sanitizer build: it reserves more address space than any limit here, and its own checks
// open descriptors of their own.
#if !defined(__SANITIZE_ADDRESS__)

namespace {

// The last line of an output.
std::string last_line(const std::string& out) { return out.substr(out.rfind('\n', out.size() - 2) + 1); }

// The window's runs over a sweep of limits, `limited(n)` the command line's
// start for limit n: the output of each that failed, each checked to end
// with status 2 and the program's word, "castle: ...", last. A limit below
// what loading the program takes is passed over, as is one at which the run
// has all it needs.
std::vector<std::string> failed_runs(const std::function<std::string(int)>& limited, int from, int to, int step,
                                     const std::string& args) {
    std::vector<std::string> failed;
    for (int n = from; n <= to; n += step) {
        SCOPED_TRACE("limit " + std::to_string(n));
        const Ran r = run(limited(n), args);
        if (r.output.find("error while loading shared libraries") != std::string::npos) continue;
        if (r.status == 0) continue;
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_EQ(last_line(r.output).rfind("castle: ", 0), 0u) << r.output;
        failed.push_back(r.output);
    }
    return failed;
}

}  // namespace

// A window that cannot be opened for want of memory, wherever it runs short
// (its threads, its renderer, the game after it), ends as every other
// failure does: status 2 and the program's word, "castle: ...", last.
TEST(RealWindow, AWindowShortOfMemoryEndsWithStatus2AndTheProgramsWord) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir("short_of_memory");
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "frames 2\ndump skull\n";
    const auto failed = failed_runs(
        [&](int mib) {
            return "ulimit -v " + std::to_string(mib << 10) + "; env -u SDL_VIDEODRIVER DISPLAY=" + x.display() +
                   " SDL_AUDIODRIVER=dummy";
        },
        36, 96, 4, "--level 1 --script " + script.string());
    // The sweep met the window's own refusal it is for.
    EXPECT_TRUE(std::ranges::any_of(failed, [](const std::string& out) {
        return last_line(out).find("window") != std::string::npos;
    }));
    fs::remove_all(dir);
}

// A window short of file descriptors, wherever it runs short (its display,
// its pictures and fonts, a shot), ends as every failure does: status 2 and
// the program's word last, which names no path of the machine's; never a
// line for each picture it could not open. Above the limits swept it has
// all it needs.
TEST(RealWindow, AWindowShortOfFileDescriptorsEndsWithStatus2AndOneWordOfTheProgram) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir("short_of_files");
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "frames 2\nshot " << (dir / "a.png").string() << "\ngoto level_select\nframes 2\n";
    // Set by prlimit: the shell's own redirections need descriptors above any limit swept.
    const auto failed = failed_runs(
        [&](int files) {
            return "env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy prlimit --nofile=" +
                   std::to_string(files) + " --";
        },
        4, 12, 1, "--level 1 --script " + script.string());
    int refused = 0;
    for (const std::string& out : failed) {
        const std::string last = last_line(out);
        // What the game itself says is that one line.
        EXPECT_EQ(out.find("castle: "), out.size() - last.size()) << out;
        EXPECT_EQ(out.find("error: cannot"), std::string::npos) << out;
        EXPECT_EQ(last.find(" /"), std::string::npos) << out;
        // Told before the window opens, as it needs more than these.
        refused += last.find(": too few file descriptors (") != std::string::npos;
    }
    // The sweep met the shortage it is for.
    EXPECT_GT(refused, 0);
    fs::remove_all(dir);
}

struct FewFilesCase {
    const char* name;
    int limit;   // descriptors open at once
    bool plays;  // without sound; else refused
};
void PrintTo(const FewFilesCase& c, std::ostream* os) { *os << c.name; }

class ShortOfFiles : public ::testing::TestWithParam<FewFilesCase> {};

// A window short of file descriptors, with whatever sound the machine has:
// refused before it opens, in one line that names the cause, or played
// without sound after one line that says so. Never "no display", nor the
// sound and video libraries' own words on their way to failing.
TEST_P(ShortOfFiles, TheWindowEndsOrPlaysWithOneLineOfItsOwn) {
    const FewFilesCase& c = GetParam();
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir(std::string("few_files_") + c.name);
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "frames 2\ndump skull\n";
    // Set by prlimit: the shell's own redirections need descriptors above the limit.
    const Ran r = run_alone("env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER DISPLAY=" + x.display() + " prlimit --nofile=" +
                                std::to_string(c.limit) + " --",
                            "--level 1 --script " + script.string());
    if (c.plays) {
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output, "too few file descriptors for sound: the game plays without sound\n"
                            "{\"frame\":2,\"ms\":66.66666666666667,\"scene\":\"level_1\",\"state\":{\"skull\":10.0}}\n");
    } else {
        EXPECT_EQ(r.status, 2) << r.output;
        const std::string said = "castle: cannot open a window on display \"" + x.display() +
                                 "\": too few file descriptors (the limit is " + std::to_string(c.limit) +
                                 " open at once; the window needs ";
        EXPECT_EQ(r.output.rfind(said, 0), 0u) << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
        // The three it starts with and the eight of its own.
        EXPECT_EQ(r.output.substr(std::min(said.size(), r.output.size())), "11)\n") << r.output;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Limits, ShortOfFiles,
                         ::testing::Values(FewFilesCase{"four", 4, false}, FewFilesCase{"five", 5, false},
                                           FewFilesCase{"six", 6, false}, FewFilesCase{"seven", 7, false},
                                           FewFilesCase{"ten", 10, false}, FewFilesCase{"eleven", 11, true},
                                           FewFilesCase{"thirteen", 13, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window whose descriptors run short as it plays (its limit lowered under
// it, to the first it has free) ends at the first picture it cannot open:
// one line of the program's, where the replay stood, naming the picture by
// the game's name, not the machine's path. A sound it cannot open is
// silent, said once by the game's name too.
TEST(RealWindow, AWindowThatRunsShortOfFileDescriptorsAsItPlaysEndsWithOneWordOfTheProgram) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir("runs_short_of_files");
    const fs::path script = dir / "script.txt";
    // The amulet's picture, and its sound, are first read at the tap that places it.
    std::ofstream(script) << "frames 1\ndump skull\nframes 45\ntap amulet_button[1]\nframes 2\ntap room[2]\nframes 3\n"
                             "dump skull\n";
    Started run("env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy", "--level 1 --script " + script.string());
    ASSERT_TRUE(run.first_line(30)) << run.output();
    const fs::path fds = "/proc/" + std::to_string(run.pid()) + "/fd";
    int lowest = 0;
    while (fs::exists(fs::symlink_status(fds / std::to_string(lowest)))) ++lowest;
    const std::string limit = std::to_string(lowest);
    ASSERT_EQ(std::system(("prlimit --pid " + std::to_string(run.pid()) + " --nofile=" + limit + ":" + limit).c_str()), 0);
    EXPECT_EQ(run.end(30), 2) << run.output();
    const std::string& out = run.output();
    const std::string last = last_line(out);
    EXPECT_EQ(last, "castle: script line 7: cannot draw in the window: cannot read image "
                    "assets/graphics/gameplay/amulet_destruction.png: cannot be opened: Too many open files\n")
        << out;
    EXPECT_EQ(out.find("castle: "), out.size() - last.size()) << out;
    EXPECT_EQ(out.find(" /"), std::string::npos) << out;
    fs::remove_all(dir);
}

#endif

// ---------------------------------------------------------------- no sound device

struct NoSoundCase {
    const char* name;
    const char* env;  // a sound driver that finds no device (unset variables first)
};
void PrintTo(const NoSoundCase& c, std::ostream* os) { *os << c.name; }

class NoSoundDevice : public ::testing::TestWithParam<NoSoundCase> {};

// The window plays on without sound, and says so once, in one line of its
// own: none of what the sound libraries write on the way.
TEST_P(NoSoundDevice, TheWindowSaysInOneLineThatItPlaysWithoutSound) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir(std::string("silent_") + GetParam().name);
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "frames 3\n";
    const Ran r = run("env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER " + std::string(GetParam().env) +
                          " DISPLAY=" + x.display(),
                      "--level 10 --script " + script.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.rfind("no sound device: the game plays without sound", 0), 0u) << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, NoSoundDevice,
    ::testing::Values(NoSoundCase{"alsa_without_the_card", "SDL_AUDIODRIVER=alsa AUDIODEV=hw:97"},
                      NoSoundCase{"alsa_without_any_card", "SDL_AUDIODRIVER=alsa ALSA_CARD=97"},
                      NoSoundCase{"pulseaudio_without_a_server",
                                  "-u XDG_RUNTIME_DIR SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:/nonexistent"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tune the art set lacks: the window plays on quiet and says so once, by
// the game's name for the file, never the machine's path.
TEST(WindowMusic, AMissingTuneIsNamedByTheGamesName) {
    Xvfb x;
    if (!x.installed()) GTEST_SKIP() << x.why_not();
    ASSERT_FALSE(x.display().empty()) << x.why_not();
    const fs::path dir = fresh_dir("no_tune");
    const fs::path root = dir / "root", assets = fs::path(plat::resource_root()) / "assets";
    fs::create_directories(root / "assets/sounds");
    for (const char* whole : {"graphics", "progress", "particle_hit_y.json"})
        fs::create_symlink(assets / whole, root / "assets" / whole);
    for (const auto& sound : fs::directory_iterator(assets / "sounds"))
        if (sound.path().filename() != "music.ogg")
            fs::create_symlink(sound.path(), root / "assets/sounds" / sound.path().filename());
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "frames 3\n";
    const Ran r = run("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy CASTLE_ROOT=" + root.string() +
                          " DISPLAY=" + x.display(),
                      "--level 10 --script " + script.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "no music (assets/sounds/music.ogg is missing): the castle is quiet\n");
    fs::remove_all(dir);
}

#endif  // CASTLE_HAVE_WINDOW
