// A listener for the calls the level shell makes between modules, so tests
// and the runner can see their order and arguments. Empty by default. The
// calls it reports are named in state/vocabulary.h (`CallName`).
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "state/vocabulary.h"

namespace castle {

using CallProbe = std::function<void(const std::string& call)>;

void set_call_probe(CallProbe probe);

namespace detail {
// Whether a probe is set: the library's steps report their calls many times
// a frame, nearly always to no probe, so that test is made in place.
inline bool g_call_probe_set = false;
void report_call(CallName name, std::initializer_list<double> args);
}  // namespace detail

// Reports "name" or "name(a, b)".
inline void probe_call(CallName name, std::initializer_list<double> args = {}) {
    if (detail::g_call_probe_set) [[unlikely]]
        detail::report_call(name, args);
}

// Is `reported` (as probe_call wrote it) a call of `name` whose arguments
// begin with `leading`?
bool is_call(std::string_view reported, CallName name, std::span<const double> leading = {});

}  // namespace castle
