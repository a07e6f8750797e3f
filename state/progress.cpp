#include "state/progress.h"

#include <cmath>
#include <fstream>
#include <sstream>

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

void read(const json& v, bool& out, double, double, const std::string& where) {
    if (!v.is_boolean()) fail(where, "expected true or false, got " + v.dump());
    out = v.get<bool>();
}

void read(const json& v, double& out, double lo, double hi, const std::string& where) {
    if (!v.is_number()) fail(where, "expected a number, got " + v.dump());
    const double x = v.get<double>();
    check_range(x, lo, hi, where);
    out = x;
}

void read(const json& v, int& out, double lo, double hi, const std::string& where) {
    if (!v.is_number_integer()) fail(where, "expected a whole number, got " + v.dump());
    // Range first, so a huge value is refused before it could overflow an int.
    const double x = v.is_number_unsigned() ? static_cast<double>(v.get<unsigned long long>())
                                            : static_cast<double>(v.get<long long>());
    check_range(x, lo, hi, where);
    out = static_cast<int>(x);
}

template <class T, std::size_t N>
void read(const json& v, Arr<T, N>& out, double lo, double hi, const std::string& where) {
    if (!v.is_array()) fail(where, "expected an array of " + std::to_string(N) + ", got " + v.dump());
    if (v.size() != N)
        fail(where, "expected " + std::to_string(N) + " elements, got " + std::to_string(v.size()));
    for (std::size_t i = 1; i <= N; ++i) read(v[i - 1], out[i], lo, hi, where + "[" + std::to_string(i) + "]");
}

struct ProgressEntry {
    const char* name;
    void (*load)(const json&, GameState&);
};

const std::vector<ProgressEntry>& entries() {
    static const std::vector<ProgressEntry> list = {
#define GS_FIELD(type, name, ...)
#define GS_PROGRESS(type, name, lo, hi, ...) \
    {#name, [](const json& v, GameState& s) { read(v, s.name, lo, hi, #name); }},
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

}  // namespace

void load_progress(const json& j, GameState& s) {
    if (!j.is_object()) throw ProgressError("expected a JSON object of progress fields, got " + j.dump());
    GameState next = s;
    for (const auto& [key, value] : j.items()) {
        const ProgressEntry* entry = nullptr;
        for (const auto& e : entries())
            if (key == e.name) entry = &e;
        if (!entry) fail(key, "not a progress field");
        entry->load(value, next);
    }
    check_whole(next);
    s = std::move(next);
}

void load_progress_file(const std::string& path, GameState& s) {
    const std::string file = "progress file \"" + path + "\"";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ProgressError(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    json j;
    try {
        j = json::parse(text.str());
    } catch (const json::parse_error& e) {
        throw ProgressError(file + ": not JSON: " + e.what());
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
