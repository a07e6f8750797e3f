#include "state/progress.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "state/quoted.h"

namespace castle {

namespace {

using plat::json;

std::string show(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ProgressError(where + ": " + what);
}

void check_range(double v, double lo, double hi, const std::string& where) {
    if (v < lo || v > hi) fail(where, show(v) + " is outside " + show(lo) + ".." + show(hi));
}

// What the file gave, as a message shows it.
std::string given(const json& v) { return printable(v.dump()); }

// Numbers a player counts rather than measures, beside the int fields (the
// monsters' levels): skulls, shown as three digits, and the amulets' levels.
// Prices, damage and health may be fractions.
bool counted(std::string_view name) { return name == "skull" || name == "amulet_level"; }

void read(const json& v, bool& out, double, double, bool, const std::string& where) {
    if (!v.is_boolean()) fail(where, "expected true or false, got " + given(v));
    out = v.get<bool>();
}

void read(const json& v, double& out, double lo, double hi, bool whole, const std::string& where) {
    if (whole && !v.is_number_integer()) fail(where, "expected a whole number, got " + given(v));
    if (!v.is_number()) fail(where, "expected a number, got " + given(v));
    const double x = v.get<double>();
    check_range(x, lo, hi, where);
    out = x;
}

void read(const json& v, int& out, double lo, double hi, bool, const std::string& where) {
    if (!v.is_number_integer()) fail(where, "expected a whole number, got " + given(v));
    // Range first, so a huge value is refused before it could overflow an int.
    const double x = v.is_number_unsigned() ? static_cast<double>(v.get<unsigned long long>())
                                            : static_cast<double>(v.get<long long>());
    check_range(x, lo, hi, where);
    out = static_cast<int>(x);
}

template <class T, std::size_t N>
void read(const json& v, Arr<T, N>& out, double lo, double hi, bool whole, const std::string& where) {
    if (!v.is_array()) fail(where, "expected an array of " + std::to_string(N) + ", got " + given(v));
    if (v.size() != N)
        fail(where, "expected " + std::to_string(N) + " elements, got " + std::to_string(v.size()));
    for (std::size_t i = 1; i <= N; ++i)
        read(v[i - 1], out[i], lo, hi, whole, where + "[" + std::to_string(i) + "]");
}

struct ProgressEntry {
    const char* name;
    void (*load)(const json&, GameState&);
};

const std::vector<ProgressEntry>& entries() {
    static const std::vector<ProgressEntry> list = {
#define GS_FIELD(type, name, ...)
#define GS_PROGRESS(type, name, lo, hi, ...) \
    {#name, [](const json& v, GameState& s) { read(v, s.name, lo, hi, counted(#name), #name); }},
#include "state/fields/all.def"
#undef GS_PROGRESS
#undef GS_FIELD
    };
    return list;
}

// What no single field can say: a chosen summon level never above the
// unlocked one, or the summon list would offer prices it cannot show.
void check_whole(const GameState& s) {
    for (std::size_t k = 1; k <= s.monster_current_level.size(); ++k)
        if (s.monster_current_level[k] > s.monster_level[k])
            fail("monster_current_level[" + std::to_string(k) + "]",
                 std::to_string(s.monster_current_level[k]) + " is above monster_level[" + std::to_string(k) +
                     "] = " + std::to_string(s.monster_level[k]));
}

// The parser's message without its tag, the text it last read shown short.
std::string parse_error_text(const std::string& what) {
    std::string text = what;
    if (text.rfind("[json.exception.", 0) == 0) text.erase(0, text.find("] ") + 2);
    const std::string mark = "; last read: '";
    const size_t at = text.find(mark);
    if (at == std::string::npos) return text;
    const size_t from = at + mark.size();
    size_t to = text.rfind("'; expected ");
    if (to == std::string::npos || to < from) to = text.size() - 1;
    return text.substr(0, from) + printable(text.substr(from, to - from)) + text.substr(to);
}

}  // namespace

void load_progress(const json& j, GameState& s) {
    if (!j.is_object()) throw ProgressError("expected a JSON object of progress fields, got " + given(j));
    GameState next = s;
    for (const auto& [key, value] : j.items()) {
        const ProgressEntry* entry = nullptr;
        for (const auto& e : entries())
            if (key == e.name) entry = &e;
        if (!entry) fail(printable(key), "not a progress field");
        entry->load(value, next);
    }
    check_whole(next);
    s = std::move(next);
}

void load_progress_file(const std::string& path, GameState& s) {
    const std::string file = "progress file \"" + path + "\"";
    // A directory opens as a file would, then reads as nothing at all.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw ProgressError(file + ": is a directory, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ProgressError(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    json j;
    try {
        j = json::parse(text.str());
    } catch (const json::parse_error& e) {
        throw ProgressError(file + ": not JSON: " + parse_error_text(e.what()));
    }
    try {
        load_progress(j, s);
    } catch (const ProgressError& e) {
        throw ProgressError(file + ": " + e.what());
    }
}

std::string level_progress_file(int level) { return "assets/progress/level_" + std::to_string(level) + ".json"; }

std::vector<std::string> progress_field_names() {
    std::vector<std::string> out;
    for (const auto& e : entries()) out.push_back(e.name);
    return out;
}

void preload_sounds() {
    for (const auto& [key, file] : gs().sfx) plat::preload_sound(key, "assets/sounds/" + file);
}

}  // namespace castle
