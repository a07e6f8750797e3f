// A part's own lifetime token: the timers, tweens and taps that call a part
// back hold a weak handle on it, which lapses when the part goes (with the
// library that owns it, or a test's part alone).
#pragma once

#include <memory>

namespace castle {

template <class Part>
class PartLifetime {
public:
    explicit PartLifetime(Part* part) : alive_(part, [](Part*) {}) {}
    PartLifetime(const PartLifetime&) = delete;
    PartLifetime& operator=(const PartLifetime&) = delete;

    std::weak_ptr<Part> handle() const { return alive_; }

private:
    // Owns nothing: only its expiry is of use.
    std::shared_ptr<Part> alive_;
};

}  // namespace castle
