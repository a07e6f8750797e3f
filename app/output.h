// The program's stdout and stderr, written straight to their descriptors.
// A descriptor left non-blocking by the parent (a pipe whose reader is
// late) is waited for when full, as a blocking one is, rather than the
// output stopping there; only a write the system refuses fails.
#pragma once

#include <array>
#include <streambuf>

namespace castle {

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    // The buffer's bytes written out; false (errno says why) when the system refuses.
    bool drain();

    int fd_;
    std::array<char, 8192> buffer_{};
};

// Writes `n` bytes to `fd` whole: through a full pipe too, waiting until it
// takes more. False, errno set, when a write fails otherwise.
bool write_whole(int fd, const char* bytes, std::size_t n);

// std::cout and std::cerr written through DescriptorOutput while it lives,
// given back their own buffers after.
class StandardOutputs {
public:
    StandardOutputs();
    ~StandardOutputs();
    StandardOutputs(const StandardOutputs&) = delete;
    StandardOutputs& operator=(const StandardOutputs&) = delete;

private:
    DescriptorOutput out_, err_;
    std::streambuf* saved_out_;
    std::streambuf* saved_err_;
};

}  // namespace castle
