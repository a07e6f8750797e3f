#include "state/progress.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"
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

// Each character of the text before `end` that stands outside a string.
template <class F>
void outside_strings(const std::string& text, std::size_t end, F each) {
    bool in_string = false;
    for (std::size_t i = 0; i < std::min(end, text.size()); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else {
            each(c);
        }
    }
}

// How deep the text's objects and arrays go, strings skipped: read before
// the parser, which would recurse that deep. Counted from the top: a closing
// bracket with nothing open is the parser's to refuse, and lowers nothing.
int nesting(const std::string& text) {
    int depth = 0, most = 0;
    outside_strings(text, text.size(), [&](char c) {
        if (c == '{' || c == '[') most = std::max(most, ++depth);
        else if ((c == '}' || c == ']') && depth > 0) --depth;
    });
    return most;
}

// Whether the text before `end` has a comma of the top object after its last
// colon: the last field given has ended and the next one's key is due.
bool past_a_comma(const std::string& text, std::size_t end) {
    int depth = 0;
    bool comma = false;
    outside_strings(text, end, [&](char c) {
        if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
        else if (depth == 1 && (c == ':' || c == ',')) comma = c == ',';
    });
    return comma;
}

// The parser's message without its tag, the text it last read shown short.
std::string parse_error_text(const std::string& what) {
    std::string text = what;
    if (text.rfind("[json.exception.", 0) == 0) text.erase(0, text.find("] ") + 2);
    // "number overflow parsing '1e309...'": the number, however long, cut.
    if (const size_t at = text.find("parsing '"); at != std::string::npos && text.back() == '\'') {
        const size_t from = at + 9;
        return text.substr(0, from) + printable(text.substr(from, text.size() - 1 - from)) + "'";
    }
    const std::string mark = "; last read: '";
    const size_t at = text.find(mark);
    if (at == std::string::npos) return text;
    const size_t from = at + mark.size();
    size_t to = text.rfind("'; expected ");
    if (to == std::string::npos || to < from) to = text.size() - 1;
    return text.substr(0, from) + printable(text.substr(from, to - from)) + text.substr(to);
}

// The progress file's text made into its JSON value, as the parser reads
// it. It knows the field being read, for the parser's own errors: from its
// key to the comma or brace that ends it, junk right after its value among
// them (`00`, `truex`: the parser stops a token after the value it took)
// and junk right before that comma (`40-,`),
// so that only an error after that comma, in a key, or past the whole
// object names none. A key given twice is refused rather than half read. Each
// value is put straight where it belongs, so that a file of hundreds of
// thousands of keys or objects is read in one pass.
class ProgressReader {
public:
    ProgressReader(json& root, const std::string& file) : root_(root), file_(file) {}

    // "skull: ", or nothing between fields, for an error in the character at
    // byte `at` of the text (counted from 0). That character is not looked
    // at: the one that broke a token is no comma between fields, whatever
    // it is (`40-,`, `40t,`).
    std::string where(const std::string& text, std::size_t at) const {
        if (field_.empty() || (value_ended_ && past_a_comma(text, at))) return "";
        return printable(field_) + ": ";
    }

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        auto& object = open_.back()->get_ref<json::object_t&>();
        if (open_.size() == 1) {
            field_ = k;
            value_ended_ = false;
        }
        const auto [at, fresh] = object.emplace(k, nullptr);
        if (!fresh) {
            const std::string name = open_.size() == 1 || field_.empty() ? k : field_ + "." + k;
            throw ProgressError(file_ + ": " + printable(name) + ": given twice");
        }
        slot_ = &at->second;
        return true;
    }
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& e) {
        throw e;
    }

private:
    // The value in its place: the whole text, the next element of the open
    // array, or the value of the key just read.
    json* place(json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& in = *open_.back();
        if (in.is_array()) {
            in.push_back(std::move(v));
            return &in.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool put(json&& v) {
        place(std::move(v));
        ended();
        return true;
    }
    bool open(json&& v) {
        open_.push_back(place(std::move(v)));
        return true;
    }
    bool close() {
        open_.pop_back();
        if (open_.empty()) field_.clear();  // the whole object read
        ended();
        return true;
    }
    // A value has ended: a field's, once the top object is all that is open.
    void ended() {
        if (open_.size() == 1 && open_.back()->is_object()) value_ended_ = true;
    }

    json& root_;
    const std::string& file_;
    std::vector<json*> open_;  // the objects and arrays being read, outermost first
    json* slot_ = nullptr;
    std::string field_;
    bool value_ended_ = false;
};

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
    const std::string file = "progress file " + in_quotes(path);
    std::string text;
    try {
        text = plat::read_regular_file(path, kMaxProgressBytes);
    } catch (const plat::FileError& e) {
        throw ProgressError(file + ": " + e.what());
    }
    // The parser would stop at a NUL and never see what follows it.
    if (const size_t nul = text.find('\0'); nul != std::string::npos)
        throw ProgressError(file + ": holds a NUL byte at byte " + std::to_string(nul + 1) + ", not JSON text");
    if (const int depth = nesting(text); depth > kMaxProgressNesting)
        throw ProgressError(file + ": nested " + std::to_string(depth) + " deep; a progress file needs at most " +
                            std::to_string(kMaxProgressNesting));
    json j;
    ProgressReader reader(j, file);
    try {
        json::sax_parse(text, &reader);
    } catch (const json::parse_error& e) {
        // The parser counts the characters it read, the one it stopped at among them.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        throw ProgressError(file + ": " + reader.where(text, at) + "not JSON: " + parse_error_text(e.what()));
    } catch (const json::out_of_range& e) {
        // A number too big: in the value being read.
        throw ProgressError(file + ": " + reader.where(text, text.size()) + parse_error_text(e.what()));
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
    for (const auto& [key, file] : gs().sfx) plat::preload_sound(key, std::string("assets/sounds/") + file);
}

}  // namespace castle
