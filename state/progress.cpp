#include "state/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

// JSON's own spaces, which a value's text may hold between its parts.
bool json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t past_spaces(std::string_view t, std::size_t i) {
    while (i < t.size() && json_space(t[i])) ++i;
    return i;
}

// Where the value that begins at `at` of valid JSON text ends.
std::size_t value_end(std::string_view t, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') {
            for (++i; i < t.size() && t[i] != '"'; ++i)
                if (t[i] == '\\') ++i;
            if (depth == 0) return i + 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || c == ':' || json_space(c))) {
            return i;
        }
    }
    return t.size();
}

// The text of the value numbered `n` (from 0) inside an object's or an
// array's valid text, an object's without its key; empty past the last.
std::string_view value_in(std::string_view t, std::size_t n) {
    if (t.empty() || (t[0] != '{' && t[0] != '[')) return {};
    const bool object = t[0] == '{';
    for (std::size_t i = 1, k = 0;; ++k) {
        i = past_spaces(t, i);
        if (i >= t.size() || t[i] == '}' || t[i] == ']') return {};
        if (object) i = past_spaces(t, past_spaces(t, value_end(t, i)) + 1);  // past the key and its colon
        const std::size_t end = value_end(t, i);
        if (k == n) return t.substr(i, end - i);
        i = past_spaces(t, end) + 1;  // past the comma
    }
}

// The whole text's value, without the spaces around it (nor the byte-order
// mark the parser skips).
std::string_view whole_value(std::string_view t) {
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    const std::size_t from = past_spaces(t, 0);
    return t.substr(from, value_end(t, from) - from);
}

// A value's text as a message quotes it: as written, without the spaces
// between its parts, and no longer than a message shows.
std::string quoted_text(std::string_view t) {
    std::string out;
    for (std::size_t i = 0; i < t.size() && out.size() <= kQuotedChars; ++i) {
        if (t[i] == '"') {
            const std::size_t end = value_end(t, i);
            out.append(t.substr(i, std::min(end - i, kQuotedChars + 1)));
            i = end - 1;
        } else if (!json_space(t[i])) {
            out += t[i];
        }
    }
    return printable(out);
}

// The file's text and where each field stands in it, for what a message
// quotes; none for fields given as JSON.
struct Source {
    std::string_view text;
    const std::map<std::string, std::size_t>* places = nullptr;

    std::string_view whole() const { return whole_value(text); }
    std::string_view field(const std::string& key) const {
        if (!places) return {};
        const auto at = places->find(key);
        return at == places->end() ? std::string_view() : value_in(whole(), at->second);
    }
};

// A value the file gives, and where its text stands, for what a message
// quotes: a number as the file writes it ("40.0", "1e2"), not as the parser
// would write it back ("100.0"). Its text is looked for only when a message
// needs it. A value given as JSON rather than text is quoted as the parser
// writes it.
struct Given {
    static constexpr std::size_t kWhole = static_cast<std::size_t>(-1);

    const json& value;
    const Source& source;
    const std::string* field = nullptr;  // none: the whole file
    std::size_t element = kWhole;        // of the field's array, from 0

    std::string_view text() const {
        const std::string_view t = field ? source.field(*field) : source.whole();
        return element == kWhole ? t : value_in(t, element);
    }
    std::string shown() const {
        const std::string_view t = text();
        return t.empty() ? printable(value.dump()) : quoted_text(t);
    }
    Given element_at(std::size_t i) const { return {value.at(i), source, field, i}; }
    // Written as a fraction or with an exponent; else, a number the parser
    // does not hold as a whole one is too big for it.
    bool fraction() const {
        const std::string_view t = text();
        return t.empty() || t.find_first_of(".eE") != std::string_view::npos;
    }
};

// A key as a message names it: bare where it reads as a name, in quotes
// where it is empty or holds anything else, so that it cannot be taken for
// a part of the message.
std::string key_shown(std::string_view key) {
    const bool name = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    return name ? printable(key) : in_quotes(key);
}

void check_range(double v, double lo, double hi, const Given& g, const std::string& where) {
    if (v < lo || v > hi) fail(where, g.shown() + " is outside " + show(lo) + ".." + show(hi));
}

// Numbers a player counts rather than measures, beside the int fields (the
// monsters' levels): skulls, shown as three digits, and the amulets' levels.
// Prices, damage and health may be fractions.
bool counted(std::string_view name) { return name == "skull" || name == "amulet_level"; }

// A whole number where one is due: a fraction, however whole its value
// (40.0, 1e2), is refused as it is written.
void check_whole(const Given& g, const std::string& where) {
    if (g.value.is_number_integer()) return;
    if (!g.value.is_number()) fail(where, "expected a whole number, got " + g.shown());
    if (g.fraction()) fail(where, g.shown() + ": a whole number is written without a fraction or exponent");
}

void read(const Given& g, bool& out, double, double, bool, const std::string& where) {
    if (!g.value.is_boolean()) fail(where, "expected true or false, got " + g.shown());
    out = g.value.get<bool>();
}

void read(const Given& g, double& out, double lo, double hi, bool whole, const std::string& where) {
    if (whole) check_whole(g, where);
    if (!g.value.is_number()) fail(where, "expected a number, got " + g.shown());
    const double x = g.value.get<double>();
    check_range(x, lo, hi, g, where);
    out = x;
}

void read(const Given& g, int& out, double lo, double hi, bool, const std::string& where) {
    check_whole(g, where);
    // Range first, so a huge value is refused before it could overflow an int.
    const json& v = g.value;
    const double x = v.is_number_unsigned()  ? static_cast<double>(v.get<unsigned long long>())
                     : v.is_number_integer() ? static_cast<double>(v.get<long long>())
                                             : v.get<double>();
    check_range(x, lo, hi, g, where);
    out = static_cast<int>(x);
}

// A field of one value; `elements`, what an array given for it holds, is not looked at.
template <class T>
void read_field(const Given& g, std::size_t, T& out, double lo, double hi, bool whole, const std::string& where) {
    read(g, out, lo, hi, whole, where);
}

// An array field: `elements` is how many the file gives, of which only the
// first N may be kept in `v`.
template <class T, std::size_t N>
void read_field(const Given& g, std::size_t elements, Arr<T, N>& out, double lo, double hi, bool whole,
                const std::string& where) {
    if (!g.value.is_array()) fail(where, "expected an array of " + std::to_string(N) + ", got " + g.shown());
    if (elements != N) fail(where, "expected " + std::to_string(N) + " elements, got " + std::to_string(elements));
    for (std::size_t i = 1; i <= N; ++i)
        read(g.element_at(i - 1), out[i], lo, hi, whole, where + "[" + std::to_string(i) + "]");
}

// How many elements a field holds: none for a single value.
template <class T>
constexpr std::size_t elements_of = 0;
template <class T, std::size_t N>
constexpr std::size_t elements_of<Arr<T, N>> = N;

struct ProgressEntry {
    const char* name;
    std::size_t elements;  // an array field's, or 0
    // The field's value, and how many elements the file gave where it is an array.
    void (*load)(const Given&, std::size_t, GameState&);
};

const std::vector<ProgressEntry>& entries() {
    static const std::vector<ProgressEntry> list = {
#define GS_FIELD(type, name, ...)
#define GS_PROGRESS(type, name, lo, hi, ...) \
    {#name, elements_of<decltype(GameState::name)>,                                                 \
     [](const Given& g, std::size_t n, GameState& s) { read_field(g, n, s.name, lo, hi, counted(#name), #name); }},
#include "state/fields/all.def"
#undef GS_PROGRESS
#undef GS_FIELD
    };
    return list;
}

const ProgressEntry* entry_named(std::string_view name) {
    for (const auto& e : entries())
        if (name == e.name) return &e;
    return nullptr;
}

// What no single field can say: a chosen summon level never above the
// unlocked one, or the summon list would offer prices it cannot show.
void check_together(const GameState& s) {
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

// The keys of one object, to find one given twice: their bytes side by side
// and a table of where each begins, some twenty bytes a short key where a
// tree of them would take a hundred.
class KeySet {
public:
    // False when the key is there already.
    bool insert(std::string_view key) {
        if (slots_.size() < 2 * (count() + 1)) rehash(std::max<std::size_t>(16, 2 * slots_.size()));
        std::size_t i = slot_of(key);
        if (slots_[i] != 0) return false;
        bytes_.append(key);
        begins_.push_back(static_cast<std::uint32_t>(bytes_.size()));
        slots_[i] = static_cast<std::uint32_t>(count());
        return true;
    }

private:
    std::size_t count() const { return begins_.size() - 1; }
    std::string_view key(std::uint32_t k) const {
        return std::string_view(bytes_).substr(begins_[k], begins_[k + 1] - begins_[k]);
    }
    // The slot that holds the key, or the empty one where it would go.
    std::size_t slot_of(std::string_view k) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = std::hash<std::string_view>{}(k) & mask;
        while (slots_[i] != 0 && key(slots_[i] - 1) != k) i = (i + 1) & mask;
        return i;
    }
    void rehash(std::size_t size) {
        slots_.assign(size, 0);
        for (std::uint32_t k = 0; k < count(); ++k) slots_[slot_of(key(k))] = k + 1;
    }

    std::string bytes_;
    std::vector<std::uint32_t> begins_{0};  // key k is bytes_[begins_[k], begins_[k + 1])
    std::vector<std::uint32_t> slots_;      // 1 + a key's number, or 0; at most half of them taken
};

// The most values a value that a message may quote keeps: the message shows
// at most kQuotedChars of its text, and each value is a character of it at
// least, so that the quote reads as the file's own.
constexpr std::size_t kShownValues = kQuotedChars + 1;

// The progress file's text made into its JSON value, as the parser reads
// it. It knows the field being read, for the parser's own errors: from its
// key to the comma or brace that ends it, junk right after its value among
// them (`00`, `truex`: the parser stops a token after the value it took)
// and junk right before that comma (`40-,`),
// so that only an error after that comma, in a key, or past the whole
// object names none. A key given twice is refused rather than half read.
//
// Of what the file holds only what can be read or quoted is kept, so that
// whatever it holds (a million `{}` in a field) takes little more memory
// than its text: every field, of the keys that are none only the first in
// the order they are checked (the one a message names), of a field's array
// its first elements up to as many as the field holds (and the count of
// all), of any other value its first kShownValues values. Every key is read
// and looked up, so that a key given twice is found where it stands. Each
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
        return key_shown(field_) + ": ";
    }
    // How many elements the file gives each field whose value is an array.
    const std::map<std::string, std::size_t>& elements() const { return elements_; }
    // Where each field stands among the keys of the file, counted from 0.
    const std::map<std::string, std::size_t>& places() const { return places_; }

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        Open& in = open_.back();
        if (!in.keys.insert(k)) {
            const std::string name =
                open_.size() == 1 || field_.empty() ? key_shown(k) : key_shown(field_) + "." + key_shown(k);
            throw ProgressError(file_ + ": " + name + ": given twice");
        }
        if (open_.size() == 1) {
            field_ = k;
            value_ended_ = false;
        }
        if (in.kind == Kind::fields) {
            slot_ = nullptr;
            field_elements_ = 0;
            auto& fields = in.value->get_ref<json::object_t&>();
            if (const ProgressEntry* e = entry_named(k)) {
                slot_ = &fields.emplace(k, nullptr).first->second;
                field_elements_ = e->elements;
                places_[k] = keys_;
            } else if (!first_unknown_ || k < *first_unknown_) {
                // Its value is never read: the key is refused first.
                if (first_unknown_) fields.erase(*first_unknown_);
                fields.emplace(k, nullptr);
                first_unknown_ = k;
            }
            ++keys_;
        } else if (in.value) {
            key_ = k;
        }
        return true;
    }
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& e) {
        throw e;
    }

private:
    enum class Kind {
        fields,       // the top object
        field_array,  // an array given for an array field
        shown,        // any other object or array: only quoted
    };
    struct Open {
        json* value;  // where it is kept; null where it is not
        Kind kind;
        std::size_t most = 0;      // a field's array: the elements it keeps
        std::size_t elements = 0;  // a field's array: the elements given so far
        KeySet keys;               // an object's
    };

    // The place of the value that begins now, or null where none is kept.
    json* begin_value() {
        if (open_.empty()) {
            shown_left_ = kShownValues - 1;
            return &root_;
        }
        Open& in = open_.back();
        switch (in.kind) {
        case Kind::fields:
            shown_left_ = kShownValues - 1;
            return std::exchange(slot_, nullptr);
        case Kind::field_array:
            if (++in.elements > in.most || !in.value) return nullptr;
            shown_left_ = kShownValues - 1;
            break;
        case Kind::shown:
            if (!in.value || shown_left_ == 0) return nullptr;
            --shown_left_;
            break;
        }
        if (in.value->is_array()) {
            in.value->push_back(nullptr);
            return &in.value->back();
        }
        return &in.value->get_ref<json::object_t&>().emplace(key_, nullptr).first->second;
    }
    template <class V>
    bool put(V&& v) {
        if (json* at = begin_value()) *at = std::forward<V>(v);
        ended();
        return true;
    }
    bool open(bool object) {
        const bool top = open_.empty();
        const bool field = !top && open_.back().kind == Kind::fields;
        json* at = begin_value();
        Kind kind = Kind::shown;
        if (top && object) kind = Kind::fields;
        if (field && !object && field_elements_ > 0) kind = Kind::field_array;
        if (at) *at = object ? json::object() : json::array();
        open_.push_back({at, kind, field_elements_});
        return true;
    }
    bool close() {
        if (open_.back().kind == Kind::field_array) elements_[field_] = open_.back().elements;
        open_.pop_back();
        if (open_.empty()) field_.clear();  // the whole object read
        ended();
        return true;
    }
    // A value has ended: a field's, once the top object is all that is open.
    void ended() {
        if (open_.size() == 1 && open_.back().kind == Kind::fields) value_ended_ = true;
    }

    json& root_;
    const std::string& file_;
    std::vector<Open> open_;  // the objects and arrays being read, outermost first
    json* slot_ = nullptr;    // the place of the field whose key was read last
    std::size_t field_elements_ = 0;
    std::optional<std::string> first_unknown_;
    std::string key_;  // the key read last in an object that is shown
    std::size_t shown_left_ = 0;
    std::map<std::string, std::size_t> elements_;
    std::map<std::string, std::size_t> places_;
    std::size_t keys_ = 0;  // of the top object, read so far
    std::string field_;
    bool value_ended_ = false;
};

// Takes a tree apart from its leaves up, which needs no memory: the
// library's own teardown takes a list as long as each object or array, and
// short of memory would end the program from a destructor.
void take_apart(json& v) noexcept {
    if (v.is_array()) {
        auto& elements = v.get_ref<json::array_t&>();
        for (json& e : elements) take_apart(e);
        elements.clear();
    } else if (v.is_object()) {
        auto& fields = v.get_ref<json::object_t&>();
        for (auto& [k, e] : fields) take_apart(e);
        fields.clear();
    }
}

// A file's JSON value, taken apart when it goes.
struct Tree {
    json value;
    Tree() = default;
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ~Tree() { take_apart(value); }
};

// The fields of `j` applied to `s`, each array field's elements counted as
// `elements` says (where it does not, as the array holds).
void load_fields(const json& j, const std::map<std::string, std::size_t>& elements, const Source& source,
                 GameState& s) {
    if (!j.is_object())
        throw ProgressError("expected a JSON object of progress fields, got " + Given{j, source}.shown());
    GameState next = s;
    for (const auto& [key, value] : j.items()) {
        const ProgressEntry* entry = entry_named(key);
        if (!entry) fail(key_shown(key), "not a progress field");
        const auto counted = elements.find(key);
        entry->load(Given{value, source, &key}, counted != elements.end() ? counted->second : value.size(), next);
    }
    check_together(next);
    s = std::move(next);
}

}  // namespace

void load_progress(const json& j, GameState& s) { load_fields(j, {}, Source{}, s); }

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
    Tree j;
    ProgressReader reader(j.value, file);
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
        load_fields(j.value, reader.elements(), {text, &reader.places()}, s);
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
