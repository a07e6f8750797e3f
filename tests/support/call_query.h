// What a test looks for among the calls the probe reported: one call by its
// typed name (so a check that a call did not happen cannot pass on a
// misspelt name: it does not compile), the arguments it starts with, or any
// call of one module, named by its kModule.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rules/call_probe.h"

namespace castle {

class CallQuery {
public:
    CallQuery(CallName name, std::initializer_list<double> leading = {})  // NOLINT: a name is a query
        : name_(name), leading_(leading) {}
    static CallQuery of_module(std::string_view module) {
        CallQuery q(CallName{});
        q.module_ = std::string(module) + ".";
        return q;
    }
    bool operator()(std::string_view reported) const {
        return module_.empty() ? is_call(reported, name_, leading_) : reported.starts_with(module_);
    }

private:
    CallName name_;
    std::vector<double> leading_;
    std::string module_;
};

}  // namespace castle
