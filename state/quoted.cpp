/*
 * Both public functions run one escaper, differing only in whether quotes and backslashes are
 * escaped too.
 */
#include "state/quoted.h"

#include <cstdio>

namespace castle {

namespace {

std::string escaped(std::string_view text, bool quoted) {
    const bool cut = text.size() > kQuotedChars;
    std::string out;
    for (const char ch : text.substr(0, kQuotedChars)) {
        // Unsigned, so byte 0xe9 formats as e9 even where char is signed and would widen to
        // ffffffe9.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b > 0x7e || (quoted && (ch == '"' || ch == '\\'))) {
            // Backslash, x, two digits and the terminator.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        } else {
            out += ch;
        }
    }
    return cut ? out + "..." : out;
}

}  // namespace

std::string printable(std::string_view text) { return escaped(text, false); }

std::string in_quotes(std::string_view text) { return "\"" + escaped(text, true) + "\""; }

}  // namespace castle
