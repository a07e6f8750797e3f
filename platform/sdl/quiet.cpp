/*
 * Points descriptor 2 itself elsewhere for the length of one call, so writes that bypass the stdio
 * stream are caught too.
 */
#include "platform/sdl/quiet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace plat::sdl {

void without_stderr(const std::function<void()>& fn) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // When either descriptor cannot be had, fn still runs, with stderr left as it was.
    if (saved < 0 || null < 0) {
        if (saved >= 0) close(saved);
        if (null >= 0) close(null);
        fn();
        return;
    }
    dup2(null, STDERR_FILENO);
    close(null);
    // As a destructor, this also runs when fn throws.
    struct Restore {
        int fd;
        ~Restore() {
            std::fflush(stderr);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
    } restore{saved};
    fn();
}

}  // namespace plat::sdl
