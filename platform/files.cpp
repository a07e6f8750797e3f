#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

std::string read_regular_file(const std::string& path, std::size_t max_bytes) {
    // Non-blocking, so that a pipe with no writer cannot hold the open.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) throw FileError("cannot be opened: " + why());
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
    for (int tries = 0; f.fd < 0; ++tries) {
        part = dir + ".castle-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".part";
        f.fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (f.fd < 0 && (errno != EEXIST || tries >= 100)) throw FileError("cannot be written: " + why());
    }
    auto give_up = [&](const std::string& what) {
        const std::string reason = what + ": " + why();
        if (f.fd >= 0) ::close(f.release());
        ::unlink(part.c_str());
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
    if (::rename(part.c_str(), path.c_str()) != 0) give_up("cannot be written");
}

}  // namespace plat
