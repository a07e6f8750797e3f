// Files from outside the game, read and written so that a bad one is a clear
// error: only regular files are read (a device or a pipe would never end or
// never open), at most a given size, and a written file is whole or absent.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plat {

// The message says what went wrong, with the system's reason where it has one.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file that could not be opened for want of file descriptors, the
// process's or the system's: no fault of the file, and no other file opens
// either, so that a run met by it cannot go on as it should.
struct OutOfFiles : FileError {
    using FileError::FileError;
};

// The whole of a regular file of at most `max_bytes` (OutOfFiles where no
// descriptor is left to open it).
std::string read_regular_file(const std::string& path, std::size_t max_bytes);

// Writes `bytes` to `path` in full or not at all: into a new file of its own
// name beside it first, renamed over the name once every byte is written and
// closed. An existing `path` that is not a regular file (a symbolic link
// among them) is left alone and refused; no other name is touched.
void write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace plat
