#include "app/output.h"

#include <cerrno>
#include <cstddef>
#include <iostream>

#include <poll.h>
#include <unistd.h>

namespace castle {

bool write_whole(int fd, const char* bytes, std::size_t n) {
    while (n > 0) {
        const ssize_t wrote = ::write(fd, bytes, n);
        if (wrote > 0) {
            bytes += wrote;
            n -= static_cast<std::size_t>(wrote);
            continue;
        }
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Full, for now: until the reader takes some. A reader that has
            // gone makes the next write fail with its own reason.
            pollfd p{fd, POLLOUT, 0};
            while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
            }
            continue;
        }
        if (wrote == 0) errno = EIO;
        return false;
    }
    return true;
}

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

DescriptorOutput::~DescriptorOutput() { drain(); }

bool DescriptorOutput::drain() {
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    const bool whole = write_whole(fd_, pbase(), n);
    // What could not be written is let go: the stream has failed and says so.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return whole;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type ch) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int DescriptorOutput::sync() { return drain() ? 0 : -1; }

StandardOutputs::StandardOutputs()
    : out_(STDOUT_FILENO),
      err_(STDERR_FILENO),
      saved_out_(std::cout.rdbuf(&out_)),
      saved_err_(std::cerr.rdbuf(&err_)) {}

StandardOutputs::~StandardOutputs() {
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(saved_out_);
    std::cerr.rdbuf(saved_err_);
}

}  // namespace castle
