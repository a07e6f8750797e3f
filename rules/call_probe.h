// A listener for the calls the level shell makes between modules, so tests
// and the runner can see their order and arguments. Empty by default.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace castle {

using CallProbe = std::function<void(const std::string& call)>;

void set_call_probe(CallProbe probe);
// Reports "name" or "name(a, b)".
void probe_call(const char* name, std::initializer_list<double> args = {});

}  // namespace castle
