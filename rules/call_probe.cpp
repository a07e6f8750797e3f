/*
 * Writes each call as text for the one listener and matches such text again; both directions
 * format arguments through joined, so they agree only while they share it.
 */
#include "rules/call_probe.h"

#include "platform/platform.h"

namespace castle {

namespace {
CallProbe& probe() {
    static CallProbe p;
    return p;
}

std::string joined(std::span<const double> args) {
    std::string s;
    for (double a : args) {
        if (!s.empty()) s += ", ";
        s += plat::format_number(a);
    }
    return s;
}
}  // namespace

void set_call_probe(CallProbe p) {
    probe() = std::move(p);
    // An empty probe clears the flag, so probe_call stops before any text is built.
    detail::g_call_probe_set = static_cast<bool>(probe());
}

void detail::report_call(CallName name, std::initializer_list<double> args) {
    if (!probe()) return;
    std::string s(spelling(name));
    if (args.size() > 0) s += '(' + joined(args) + ')';
    probe()(s);
}

bool is_call(std::string_view reported, CallName name, std::span<const double> leading) {
    const std::string_view head = spelling(name);
    if (reported == head) return leading.empty();
    if (!reported.starts_with(head) || reported.substr(head.size(), 1) != "(") return false;
    const std::string_view args = reported.substr(head.size() + 1);
    const std::string want = joined(leading);
    if (!args.starts_with(want)) return false;
    // The match must end at an argument's end: with leading {1}, "(1, 2)" and "(1)" match but
    // "(12)" does not.
    return want.empty() || args.substr(want.size(), 1) == "," || args.substr(want.size(), 1) == ")";
}

}  // namespace castle
