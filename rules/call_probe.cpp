#include "rules/call_probe.h"

#include "platform/platform.h"

namespace castle {

namespace {
CallProbe& probe() {
    static CallProbe p;
    return p;
}
}  // namespace

void set_call_probe(CallProbe p) { probe() = std::move(p); }

void probe_call(const char* name, std::initializer_list<double> args) {
    if (!probe()) return;
    std::string s = name;
    if (args.size() > 0) {
        s += '(';
        bool first = true;
        for (double a : args) {
            if (!first) s += ", ";
            s += plat::format_number(a);
            first = false;
        }
        s += ')';
    }
    probe()(s);
}

}  // namespace castle
