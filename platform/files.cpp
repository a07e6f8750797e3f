#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {

std::string why() { return std::strerror(errno); }

// Closes the descriptor on every way out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// The one file of our own a write has beside its name, while it is there: a
// signal that ends the run (SIGINT, SIGTERM, SIGHUP at their defaults)
// takes it away before it ends it, so that a stopped run leaves nothing
// behind. It is set and cleared with those signals held back.
class PendingPart {
public:
    // Held from before the file is made to after it is gone or renamed.
    explicit PendingPart() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int sig : kEnding) sigaddset(&ending, sig);
        sigprocmask(SIG_BLOCK, &ending, &before_);
        for (size_t k = 0; k < kEnding.size(); ++k) {
            struct sigaction now {};
            sigaction(kEnding[k], nullptr, &now);
            // Only where the signal would end the run: one ignored or
            // answered otherwise (a game's window takes it for a close)
            // is left as it is.
            armed_[k] = now.sa_handler == SIG_DFL && !(now.sa_flags & SA_SIGINFO);
            if (!armed_[k]) continue;
            struct sigaction ours {};
            ours.sa_handler = on_ending_signal;
            sigemptyset(&ours.sa_mask);
            sigaction(kEnding[k], &ours, nullptr);
        }
    }
    ~PendingPart() {
        hold();
        path_ = nullptr;
        for (size_t k = 0; k < kEnding.size(); ++k) {
            if (!armed_[k]) continue;
            struct sigaction dfl {};
            dfl.sa_handler = SIG_DFL;
            sigemptyset(&dfl.sa_mask);
            sigaction(kEnding[k], &dfl, nullptr);
        }
        sigprocmask(SIG_SETMASK, &before_, nullptr);
    }
    PendingPart(const PendingPart&) = delete;
    PendingPart& operator=(const PendingPart&) = delete;

    // The signals held back while the name changes hands; let through again.
    void hold() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int sig : kEnding) sigaddset(&ending, sig);
        sigprocmask(SIG_BLOCK, &ending, nullptr);
    }
    void let_through() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int sig : kEnding)
            if (!sigismember(&before_, sig)) sigaddset(&ending, sig);
        sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    }
    // The file made (held back meanwhile), or none.
    void set(const std::string* part) { path_ = part ? part->c_str() : nullptr; }

private:
    static constexpr std::array<int, 3> kEnding = {SIGINT, SIGTERM, SIGHUP};
    static void on_ending_signal(int sig) {
        if (const char* p = path_) ::unlink(p);
        // Ended by the signal itself, as it would have been: its status.
        signal(sig, SIG_DFL);
        raise(sig);
    }
    static inline const char* volatile path_ = nullptr;
    sigset_t before_{};
    std::array<bool, 3> armed_{};
};

}  // namespace

std::string read_regular_file(const std::string& path, std::size_t max_bytes) {
    // Non-blocking, so that a pipe with no writer cannot hold the open.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) {
        if (errno == EMFILE || errno == ENFILE) throw OutOfFiles("cannot be opened: " + why());
        throw FileError("cannot be opened: " + why());
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) throw FileError("cannot be read: " + why());
    if (S_ISDIR(st.st_mode)) throw FileError("is a directory, not a file");
    if (!S_ISREG(st.st_mode)) throw FileError("is not a regular file (a device, a pipe or a socket)");
    if (static_cast<unsigned long long>(st.st_size) > max_bytes)
        throw FileError("is larger than " + std::to_string(max_bytes) + " bytes");
    // Room for the whole file at once: growing as it reads would hold up to
    // three times its size for a moment.
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError("cannot be read: " + why());
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > max_bytes)
            throw FileError("is larger than " + std::to_string(max_bytes) + " bytes");
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

void write_whole_file(const std::string& path, std::string_view bytes) {
    // What stands under the name itself, a link not followed: anything but a
    // regular file is refused and left as it is.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) throw FileError("is not a regular file (a symbolic link)");
        if (S_ISDIR(st.st_mode)) throw FileError("is a directory");
        if (!S_ISREG(st.st_mode)) throw FileError("is not a regular file (a device, a pipe or a socket)");
    } else if (errno != ENOENT) {
        throw FileError("cannot be written: " + why());
    }
    // The bytes go first to a name of our own beside it, one no file had
    // (made anew, never opened if it exists) and short, so that the longest
    // name the directory takes still works.
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    static unsigned made = 0;
    std::string part;
    Fd f;
    PendingPart pending;
    for (int tries = 0; f.fd < 0; ++tries) {
        part = dir + ".castle-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".part";
        f.fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (f.fd < 0 && (errno != EEXIST || tries >= 100)) throw FileError("cannot be written: " + why());
    }
    pending.set(&part);
    pending.let_through();
    auto give_up = [&](const std::string& what) {
        const std::string reason = what + ": " + why();
        if (f.fd >= 0) ::close(f.release());
        pending.hold();
        ::unlink(part.c_str());
        pending.set(nullptr);
        throw FileError(reason);
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            give_up("cannot be written");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(f.fd) != 0 && errno != EINVAL) give_up("cannot be written");
    if (::close(f.release()) != 0) give_up("cannot be written");
    pending.hold();
    if (::rename(part.c_str(), path.c_str()) != 0) give_up("cannot be written");
    pending.set(nullptr);
}

}  // namespace plat
