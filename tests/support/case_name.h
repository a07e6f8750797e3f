#pragma once
// Names for the rows of a parameterised test: what a row's trace said, made
// into the letters, digits and underscores a test name may hold.
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace castle::testing {

inline std::string case_name_of(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else if (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            if (!out.empty() && out.back() != '_') out += '_';
            out += "minus";
        } else if (c == '+' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            if (!out.empty() && out.back() != '_') out += '_';
            out += "plus";
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "none" : out;
}

template <class T>
std::string case_name(const T& what) {
    std::ostringstream o;
    o << std::boolalpha << what;
    return case_name_of(o.str());
}

// "wave_3", "amulet_true"
template <class T>
std::string case_name(std::string_view what, const T& value) {
    std::ostringstream o;
    o << what << ' ' << std::boolalpha << value;
    return case_name_of(o.str());
}

// A row's name made unique within its suite: gtest names the rows of one
// instantiation in order from index 0, so a repeat gets the row's number.
template <class Info>
std::string row_name(const Info& info, std::string name) {
    static std::set<std::string> taken;
    if (info.index == 0) taken.clear();
    if (!taken.insert(name).second) {
        name += "_" + std::to_string(info.index + 1);
        taken.insert(name);
    }
    return name;
}

}  // namespace castle::testing
