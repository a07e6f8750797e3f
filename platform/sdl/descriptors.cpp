/*
 * Counts the descriptors this process may still open by probing each number below its limit, and
 * words the shortage; a limit that is infinite, unreadable or above 4096 gives INT_MAX unprobed.
 */
#include "platform/sdl/descriptors.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>
#include <climits>

namespace plat::sdl {

namespace {

// Above this limit there are descriptors enough, unless thousands are open.
constexpr rlim_t kCounted = 4096;

rlim_t limit() {
    rlimit l{};
    if (::getrlimit(RLIMIT_NOFILE, &l) != 0 || l.rlim_cur == RLIM_INFINITY) return RLIM_INFINITY;
    return l.rlim_cur;
}

}  // namespace

int free_descriptors() {
    const rlim_t most = limit();
    if (most == RLIM_INFINITY || most > kCounted) return INT_MAX;
    int free = 0;
    // EBADF marks a number nothing holds: a limit of 256 with 10 open below it gives 246.
    for (int fd = 0; fd < static_cast<int>(most); ++fd) free += ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
    return free;
}

std::string too_few_descriptors(int needed) {
    const int free = free_descriptors();
    if (free >= needed) return "";
    const auto most = static_cast<int>(limit());
    // A limit of 20 with 3 free and 8 needed tells 25.
    return "too few file descriptors (the limit is " + std::to_string(most) + " open at once; the window needs " +
           std::to_string(most - free + needed) + ")";
}

}  // namespace plat::sdl
