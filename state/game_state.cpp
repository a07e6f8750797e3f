/*
 * Turns the shared game-state table into JSON by field name and puts it back to its starting
 * values. The field list in all.def is expanded here twice: once into a table of names and dump
 * functions, which every lookup and dump walks, and once into the moves that carry progress over a
 * level reset. A field added to that list therefore reaches both without a change here.
 */
#include "state/game_state.h"

#include <stdexcept>
#include <utility>

namespace castle {

namespace {

using plat::json;

json to_value(bool v) { return v; }
json to_value(int v) { return v; }
json to_value(double v) { return v; }
json to_value(const std::string& v) { return v; }
json to_value(const Ref& r) { return plat::describe(r); }
template <class T>
json to_value(const Opt<T>& v) {
    return v ? to_value(*v) : json(nullptr);
}
template <class T, std::size_t N>
json to_value(const Arr<T, N>& a) {
    json out = json::array();
    // Arr counts from 1 but JSON from 0, so element 1 lands at index 0.
    for (const auto& x : a) out.push_back(to_value(x));
    return out;
}
template <class K, class V>
json to_value(const std::map<K, V>& m) {
    json out = json::object();
    for (const auto& [k, v] : m) {
        // JSON keys must be strings, so a numeric key 3 is written as "3".
        if constexpr (std::is_same_v<K, std::string>) out[k] = to_value(v);
        else out[std::to_string(k)] = to_value(v);
    }
    return out;
}
template <class T>
json to_value(const std::vector<T>& a) {
    json out = json::array();
    for (const auto& x : a) out.push_back(to_value(x));
    return out;
}

struct FieldEntry {
    const char* name;
    json (*dump)(const GameState&);
};

const std::vector<FieldEntry>& entries() {
    // Built once, at the first call; the lambdas capture nothing, so each converts to the plain
    // function pointer in FieldEntry.
    static const std::vector<FieldEntry> list = {
#define GS_FIELD(type, name, ...) {#name, [](const GameState& s) { return to_value(s.name); }},
#define GS_FIELD_AS(word, type, name, ...) {word, [](const GameState& s) { return to_value(s.name); }},
#define GS_PROGRESS(type, name, lo, hi, ...) GS_FIELD(type, name)
#include "state/fields/all.def"
#undef GS_PROGRESS
#undef GS_FIELD_AS
#undef GS_FIELD
    };
    return list;
}

}  // namespace

void index_out_of_range(std::size_t i, std::size_t n) {
    throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(n));
}

void reset_game_state() { gs() = GameState{}; }

void reset_level_state() {
    GameState& s = gs();
    // Progress is moved out of the old table before the last assignment overwrites it; a field not
    // moved into fresh falls back to its default.
    GameState fresh;
#define GS_FIELD(type, name, ...)
#define GS_PROGRESS(type, name, lo, hi, ...) fresh.name = std::move(s.name);
#include "state/fields/all.def"
#undef GS_PROGRESS
#undef GS_FIELD
    // Carried by hand, as the expansion above moves GS_PROGRESS fields only.
    fresh.sfx = std::move(s.sfx);
    s = std::move(fresh);
}

json dump_field(const GameState& s, const std::string& name) {
    for (const auto& e : entries())
        if (name == e.name) return e.dump(s);
    throw std::invalid_argument("unknown game-state field \"" + name + "\"");
}

json dump_state(const GameState& s) {
    json out = json::object();
    for (const auto& e : entries()) out[e.name] = e.dump(s);
    return out;
}

bool is_field(const std::string& name) {
    for (const auto& e : entries())
        if (name == e.name) return true;
    return false;
}

std::vector<std::string> field_names() {
    std::vector<std::string> out;
    for (const auto& e : entries()) out.push_back(e.name);
    return out;
}

}  // namespace castle
