// The players' rows: a wave of a level set up by the headless runner's own
// commands (taps on named objects, frames, dumps) and played to its end.
// The commands are kept as they are carried out, so a failing row prints
// them as a runner script with its command line, which replays it exactly.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/boot.h"
#include "app/runner.h"
#include "levels/registry/level_table.h"
#include "platform/platform.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"
#include "shell/build_menu_kinds.h"
#include "state/game_state.h"
#include "state/progress.h"
#include "support/level_controller_shared_library.h"

namespace castle::testing {

inline constexpr double kWaveLimitMs = 15 * 60 * 1000;
// The dumps a row keeps while the wave runs, a minute apart.
inline constexpr double kDumpEveryMs = 60 * 1000;
inline constexpr int kEntryRoom = layout::kEntryRoom;

inline constexpr const char* kSetUpFields = "game_state room_container room_container_monster gold magic_blood";
inline constexpr const char* kWaveFields =
    "game_state enemy_number enemy_status enemy_room_pos enemy_currentHP enemy_group_current_room "
    "monster_battle_parallel room_container magic_blood";

// The row's own draws: a small generator of our own, so that a row draws
// the same set-up wherever it is built.
class Draws {
public:
    explicit Draws(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    bool chance(int in, int of) { return below(of) < in; }
    template <class T>
    T pick(const std::vector<T>& from) {
        return from[static_cast<size_t>(below(static_cast<int>(from.size())))];
    }

private:
    uint64_t state_;
};

// The runner taps an amulet, a trap or a monster by its place in its menu,
// 1 first: amulet_button[K], trap_card[K], summon_card[K].
inline int card(Amulet a) { return amulet_number(a); }
inline int card(TrapKind k) { return kind_number(k); }
inline int card(MonsterKind k) { return monster_number(k); }
inline std::string card_name(Amulet a) { return "amulet_button[" + std::to_string(card(a)) + "]"; }
inline std::string card_name(TrapKind k) { return "trap_card[" + std::to_string(card(k)) + "]"; }
inline std::string card_name(MonsterKind k) { return "summon_card[" + std::to_string(card(k)) + "]"; }

// The magic panel's buttons, spell_button[K].
inline constexpr int kWrath = 1, kShock = 2, kParalyze = 3;

template <class Kind>
struct Placed {
    Kind kind;
    int room = 0;
};

struct Spell {
    double at_ms;  // into the wave, or with SetUp::spell_gaps after the cast before it
    int kind;      // kWrath, kShock or kParalyze
    int on = 0;    // the visitor aimed at (0, or one not shown: the first shown)
};

// What the player does: the amulets in the order placed (in the amulet
// phase only), then the traps, the monster, the intro's skip, the magic
// panel opened and kept open, and the spells.
struct SetUp {
    std::vector<Placed<Amulet>> amulets;
    std::vector<Placed<TrapKind>> traps;
    std::optional<Placed<MonsterKind>> monster;
    std::optional<double> skip_at_ms;   // into the wave
    std::optional<double> panel_at_ms;  // into the wave
    std::vector<Spell> spells;
    bool spell_gaps = false;  // each spell's time counts from the cast before it
};

struct Row {
    int level;
    int wave;       // 0: the whole level, its four waves with the building between
    uint64_t seed;  // the game's, as --seed gives it
    std::string name;
    std::string progress{};  // a progress file of the checkout (empty: the level's own)
};

// A table's rows in blocks, each block one test of kRowsPerTest rows.
inline constexpr int kRowsPerTest = 50;

struct Block {
    int level, wave, first, last;  // rows first..last of the wave (wave 0: of the level played whole)
};

inline void PrintTo(const Block& b, std::ostream* os) {
    *os << "level " << b.level << " wave " << b.wave << " rows " << b.first << "-" << b.last;
}

inline void add_blocks(std::vector<Block>& out, int level, int wave, int rows) {
    for (int first = 1; first <= rows; first += kRowsPerTest)
        out.push_back({level, wave, first, std::min(rows, first + kRowsPerTest - 1)});
}

// `rows` rows of each wave with code, as the level table gives them.
inline std::vector<Block> wave_blocks(int rows) {
    std::vector<Block> out;
    for (const LevelEntry& l : level_table())
        for (int w = 1; w <= l.waves; ++w) add_blocks(out, l.number, w, rows);
    return out;
}

// `rows` rows of each level whose four waves all have code, played whole.
inline std::vector<Block> level_blocks(int rows) {
    std::vector<Block> out;
    for (const LevelEntry& l : level_table())
        if (l.waves == 4) add_blocks(out, l.number, 0, rows);
    return out;
}

inline std::string block_name(const ::testing::TestParamInfo<Block>& info) {
    const Block& b = info.param;
    return "level" + std::to_string(b.level) + (b.wave ? "_wave" + std::to_string(b.wave) : "") + "_rows" +
           std::to_string(b.first) + "to" + std::to_string(b.last);
}

inline std::string script_name(const Row& r) { return r.name + ".txt"; }

// The options after the program's name, without the script.
inline std::string options(const Row& r, const std::string& progress_path) {
    std::string o = "--level " + std::to_string(r.level);
    if (r.wave) o += " --wave " + std::to_string(r.wave);
    if (!r.progress.empty()) o += " --progress " + progress_path;
    return o + " --seed " + std::to_string(r.seed);
}

inline std::string command_line(const Row& r) {
    return "build/castle --headless " + options(r, r.progress) + " --script " + script_name(r);
}

inline std::vector<int> castle_rooms() {
    std::vector<int> out;
    for (int r = 1; r < layout::last_room(gs().castle_size_upgraded); ++r) out.push_back(r);
    return out;
}

inline void take(std::vector<int>& rooms, int room) { std::erase(rooms, room); }

inline double trap_price(int k) { return gs().trap_cost[k]; }
inline double trap_price(TrapKind k) { return trap_price(card(k)); }
inline bool trap_unlocked(TrapKind k) { return build_menu::trap_unlocked(card(k)); }

inline double monster_blood_price(int k) {
    return build_menu::blood_price(k, std::clamp(build_menu::chosen_level(k), 1, build_menu::highest_level(k)));
}

inline std::string describe(const SetUp& u) {
    std::ostringstream o;
    o << "amulets";
    for (const auto& a : u.amulets) o << " " << a.kind << "@" << a.room;
    o << "; traps";
    for (const auto& t : u.traps) o << " " << t.kind << "@" << t.room;
    if (u.monster) o << "; " << u.monster->kind << "@" << u.monster->room;
    o << (u.skip_at_ms ? "; intro skipped" : "; intro watched");
    if (u.panel_at_ms) o << "; the magic panel open from " << int(*u.panel_at_ms / 1000) << " s";
    if (u.spell_gaps && !u.spells.empty()) o << "; spells, each so many s after the one before:";
    for (const Spell& s : u.spells) {
        if (u.spell_gaps) o << " " << s.kind << "@" << int(s.at_ms / 1000);
        else o << "; spell " << s.kind << " from " << int(s.at_ms / 1000) << " s";
        if (s.on) o << " on " << s.on;
    }
    return o.str();
}

// The three amulets in an order drawn, each in a free room drawn.
inline void draw_amulets(Draws& d, std::vector<int>& free, SetUp& out) {
    std::vector<int> order = {1, 2, 3};
    for (int i = 2; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(d.below(i + 1))]);
    for (int a : order) {
        const int room = d.pick(free);
        take(free, room);
        out.amulets.push_back({amulet_of_number(a), room});
    }
}

// Traps of kinds drawn among those unlocked and paid for, in free rooms
// drawn, until the set-up has `traps` or nothing more can be built.
inline void draw_traps(Draws& d, std::vector<int>& free, double& gold, size_t traps, SetUp& out) {
    while (out.traps.size() < traps) {
        std::vector<int> kinds;
        for (int k = 1; k <= 10; ++k)
            if (build_menu::trap_unlocked(k) && trap_price(k) <= gold) kinds.push_back(k);
        if (kinds.empty() || free.empty()) break;
        const int k = d.pick(kinds), room = d.pick(free);
        take(free, room);
        // The room of a monster standing from an earlier wave takes no trap:
        // drawn again.
        if (gs().room_container_monster == room) continue;
        gold -= trap_price(k);
        out.traps.push_back({trap_of_number(k), room});
    }
}

// A monster of a kind the blood and the skulls pay for, in a room drawn
// that takes it: any but an amulet's or a trap's, standing or in the set-up
// (drawn again where it holds one, so that a set-up that met neither is
// drawn as it always was).
inline void draw_monster(Draws& d, SetUp& out) {
    const auto& s = gs();
    std::vector<int> kinds;
    for (int k = 1; k <= 6; ++k)
        if (monster_blood_price(k) <= s.magic_blood && s.monster_skull_cost[k] <= s.skull) kinds.push_back(k);
    if (!kinds.empty()) {
        const int k = d.pick(kinds);
        const auto holds_one = [&out](int room) {
            return gs().room_container[room] ||
                   std::ranges::any_of(out.amulets, [room](const auto& a) { return a.room == room; }) ||
                   std::ranges::any_of(out.traps, [room](const auto& t) { return t.room == room; });
        };
        int room = d.pick(castle_rooms());
        while (holds_one(room)) room = d.pick(castle_rooms());
        out.monster = {{monster_of_number(k), room}};
    }
}

// A player's set-up, drawn from what the level gives at its start: all
// three amulets, one to four traps the gold pays for (the crazy gas room in
// the entry room in a quarter of the games), a monster the blood pays for in
// six of ten, the intro skipped in half, and now and then a spell.
inline SetUp draw_set_up(Draws& d) {
    const auto& s = gs();
    SetUp out;
    std::vector<int> free = castle_rooms();
    double gold = s.gold;
    const bool gas_at_entry = trap_unlocked(TrapKind::CrazyGasRoom) && trap_price(TrapKind::CrazyGasRoom) <= gold &&
                              d.chance(1, 4);
    if (gas_at_entry) take(free, kEntryRoom);
    draw_amulets(d, free, out);
    const size_t traps = static_cast<size_t>(1 + d.below(4));
    if (gas_at_entry) {
        out.traps.push_back({TrapKind::CrazyGasRoom, kEntryRoom});
        gold -= trap_price(TrapKind::CrazyGasRoom);
    }
    draw_traps(d, free, gold, traps, out);
    if (d.chance(6, 10)) draw_monster(d, out);
    if (d.chance(1, 2)) out.skip_at_ms = 1400 + d.below(3000);
    if (d.chance(3, 10)) {
        const int n = 1 + d.below(3);
        for (int i = 0; i < n; ++i) out.spells.push_back({10000.0 + d.below(230000), 1 + d.below(3)});
        std::sort(out.spells.begin(), out.spells.end(), [](const Spell& a, const Spell& b) { return a.at_ms < b.at_ms; });
    }
    return out;
}

// The game as the headless runner plays it (booted as the program boots
// from the row's command line), each command carried out as it is given
// and kept, runs of frames as one `frames N`.
class RunnerGame {
public:
    explicit RunnerGame(const Row& row) {
        Options o;
        o.headless = true;
        o.level = row.level;
        if (row.wave) o.wave = row.wave;
        if (!row.progress.empty()) o.progress = plat::resource_path(row.progress);
        o.seed = row.seed;
        boot(o);
        enter_first_scene(o);
        plat::keep_sound_log(false);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
        unwritten_frames_ += n;
    }
    void frame() { frames(1); }
    // The command carried out now, as the runner carries it out.
    void command(const std::string& line) {
        write_frames();
        script_ += line + "\n";
        std::istringstream in(line);
        const Script c = parse_script(in);
        ScriptRun run(c, out_);
        while (run.until_next_frame()) step();
    }
    // A comment where the script stands now.
    void comment(const std::string& text) {
        write_frames();
        script_ += "# " + text + "\n";
    }
    // A tap on the object of that name, if one shows; false if none does.
    bool tap(const std::string& name) {
        if (!plat::find_named(name)) return false;
        command("tap " + name);
        return true;
    }
    void dump(const std::string& fields) { command("dump " + fields); }
    // Asked after every frame the game runs, whoever runs it.
    void after_each_frame(std::function<void()> fn) { after_frame_ = std::move(fn); }

    const std::string& script() const { return script_; }
    // What the dumps printed, as the program prints it.
    std::string printed() const { return out_.str(); }
    std::string last_dump() const {
        std::string all = out_.str();
        if (!all.empty()) all.pop_back();
        return all.substr(all.rfind('\n') + 1);
    }

private:
    void write_frames() {
        if (!unwritten_frames_) return;
        script_ += "frames " + std::to_string(unwritten_frames_) + "\n";
        unwritten_frames_ = 0;
    }
    void step() {
        plat::step_frame();
        if (after_frame_) after_frame_();
    }
    std::string script_;
    int unwritten_frames_ = 0;
    std::ostringstream out_;
    std::function<void()> after_frame_;
};

// A script's lines carried out in turn, as the runner reads them.
inline void play(RunnerGame& g, const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) g.command(line);
}

// How a row's wave went.
struct Played {
    std::string fault;            // what went wrong, empty if nothing did
    double wave_ms = 0;           // how long the wave ran
    std::string end;              // the state it ended in
    int spells_cast = 0;
    double longest_fight_ms = 0;  // the longest a group's fight stayed flagged
};

inline std::string room_word(int room) { return "room[" + std::to_string(room) + "]"; }

// The amulets placed by taps in the amulet phase, then on to the build
// phase; what went wrong, or nothing.
inline std::string place_amulets(RunnerGame& g, const SetUp& u) {
    auto& s = gs();
    for (const auto& a : u.amulets) {
        g.tap(card_name(a.kind));
        g.frames(2);
        g.tap(room_word(a.room));
        g.frames(2);
        if (s.room_container[a.room] != RoomContent(a.kind))
            return "amulet " + to_string(a.kind) + " not placed in room " + std::to_string(a.room);
    }
    if (!g.tap("amulet_next_button")) return "no next button after the amulets";
    g.frames(10);
    if (s.game_state != Phase::TrapAndSummonPlacement) return "the build phase did not open";
    return "";
}

// The traps and the monster built by taps in the build phase.
inline std::string build(RunnerGame& g, const SetUp& u) {
    auto& s = gs();
    for (const auto& t : u.traps) {
        for (const std::string& name : {std::string("build_button"), card_name(t.kind), std::string("place_button"),
                                        room_word(t.room), std::string("confirm_button")}) {
            if (!g.tap(name)) return "no " + name + " to tap for trap " + to_string(t.kind);
            g.frames(2);
        }
        if (s.room_container[t.room] != RoomContent(t.kind))
            return "trap " + to_string(t.kind) + " not built in room " + std::to_string(t.room);
    }
    if (const auto& m = u.monster) {
        for (const std::string& name : {std::string("summon_button"), card_name(m->kind), std::string("place_button"),
                                        room_word(m->room), std::string("confirm_button")}) {
            if (!g.tap(name)) return "no " + name + " to tap for the monster";
            g.frames(2);
        }
        if (s.monster.kind != m->kind || s.room_container_monster != m->room)
            return "monster " + to_string(m->kind) + " not summoned in room " + std::to_string(m->room);
    }
    return "";
}

// What a table does in the wave beside the player's set-up: asked before
// each frame the wave is left to run (true: it gave the game commands and
// ran frames, and is asked again), and what it has found wrong so far
// (empty: nothing), which ends the row.
struct Watch {
    virtual ~Watch() = default;
    virtual bool act(RunnerGame& g, double in_wave_ms) = 0;
    virtual std::string fault() const = 0;
};

// The wave started from the build phase and left alone (but for the
// intro's skip, the magic panel, the spells and what a watch does) until it
// ends, the limit passes or the watch finds a fault.
inline Played run_wave(RunnerGame& g, const SetUp& u, double limit_ms, Watch* watch = nullptr) {
    auto& s = gs();
    Played p;
    auto fail = [&p](const std::string& why) {
        p.fault = why;
        return p;
    };
    g.dump(kSetUpFields);
    if (!g.tap("start_button")) return fail("no start button");
    const double start = plat::now_ms();
    g.frame();
    if (s.game_state != Phase::LevelRunning) return fail("the wave did not start");

    std::optional<double> skip = u.skip_at_ms, panel = u.panel_at_ms;
    size_t spell = 0;
    double spell_due = u.spells.empty() ? 0 : u.spells.front().at_ms;
    double next_dump = start + kDumpEveryMs;
    std::array<Opt<double>, 3> fight_since{};  // each group's fight flagged since
    auto running = [&] { return s.game_state == Phase::LevelRunning && plat::now_ms() - start <= limit_ms; };
    auto watch_fault = [watch] { return watch ? watch->fault() : std::string(); };
    // A spell that waits for its chance until the wave is over: a visitor
    // attacks (the magic opens) and the blood pays for it.
    auto try_spell = [&](const Spell& sp) {
        using Lib = LevelControllerSharedLibrary;
        if (!plat::module_loaded(Lib::kModule) ||
            !plat::load_module<Lib>(Lib::kModule)->player_magic().magic_window_open())
            return false;
        if (s.magic_blood < s.magic_blood_cost[sp.kind]) return false;
        const std::string button = "spell_button[" + std::to_string(sp.kind) + "]";
        if (!plat::find_named(button)) {
            if (!g.tap("magic_button")) return false;
            g.frame();
            if (!running()) return true;
        }
        if (!g.tap(button)) return true;
        g.frame();
        auto shown = [&](int i) {
            return i >= 1 && i <= 6 && running() && is_alive(i) && plat::find_named("enemy[" + std::to_string(i) + "]");
        };
        int aim = shown(sp.on) ? sp.on : 0;
        for (int i = 1; i <= 6 && !aim; ++i)
            if (shown(i)) aim = i;
        if (aim) {
            const double blood = s.magic_blood;
            g.tap("enemy[" + std::to_string(aim) + "]");
            g.frame();
            if (s.magic_blood < blood) ++p.spells_cast;
        }
        return true;
    };
    while (running() && watch_fault().empty()) {
        const double in_wave = plat::now_ms() - start;
        if (skip && in_wave >= *skip) {
            skip.reset();
            if (g.tap("skip_button")) {
                g.frame();
                continue;
            }
        }
        if (panel && in_wave >= *panel) {
            panel.reset();
            if (g.tap("magic_button")) {
                g.frame();
                continue;
            }
        }
        if (spell < u.spells.size() && in_wave >= spell_due && try_spell(u.spells[spell])) {
            ++spell;
            if (spell < u.spells.size())
                spell_due = u.spell_gaps ? plat::now_ms() - start + u.spells[spell].at_ms : u.spells[spell].at_ms;
            continue;
        }
        if (watch && watch->act(g, in_wave)) continue;
        g.frame();
        for (int grp = 1; grp <= 2; ++grp) {
            Opt<double>& since = fight_since[static_cast<size_t>(grp)];
            if (!s.monster_battle_parallel[grp]) since.reset();
            else if (!since) since = plat::now_ms();
            else p.longest_fight_ms = std::max(p.longest_fight_ms, plat::now_ms() - *since);
        }
        if (plat::now_ms() >= next_dump && s.game_state == Phase::LevelRunning) {
            g.dump(kWaveFields);
            next_dump += kDumpEveryMs;
        }
    }
    g.dump(kWaveFields);
    p.wave_ms = plat::now_ms() - start;
    p.end = to_string(s.game_state);
    if (!watch_fault().empty())
        p.fault = watch_fault();
    else if (s.game_state == Phase::LevelRunning)
        p.fault = "the wave still ran after " + std::to_string(int(limit_ms / 1000)) + " s";
    else if (s.game_state != Phase::WaveResult && s.game_state != Phase::GameOver)
        p.fault = "the wave ended in " + p.end;
    else if (s.monster_battle_parallel[1] || s.monster_battle_parallel[2])
        p.fault = "a fight still flagged as the wave ended (" + p.end + ")";
    return p;
}

// The set-up placed by taps from the level's amulet phase, the wave
// started and played.
inline Played play(RunnerGame& g, const SetUp& u, double limit_ms, Watch* watch = nullptr) {
    g.frames(5);
    std::string fault = place_amulets(g, u);
    if (fault.empty()) fault = build(g, u);
    if (!fault.empty()) return Played{.fault = fault};
    return run_wave(g, u, limit_ms, watch);
}

// From a wave's result to the next wave's build phase: its window's
// button once it shows.
inline std::string continue_to_build(RunnerGame& g) {
    constexpr int kResultFrames = 30 * 30;
    for (int i = 0; i < kResultFrames && !plat::find_named("continue_button"); ++i) g.frame();
    if (!g.tap("continue_button")) return "no continue button on the wave's result";
    g.frames(10);
    if (gs().game_state != Phase::TrapAndSummonPlacement) return "the build phase did not open after the result";
    return "";
}

// ---------------------------------------------------------------- bodies

inline bool living_sequence(const std::string& seq) {
    for (Seq k : {Seq::Standby, Seq::Walk, Seq::Run, Seq::Attack, Seq::Skill, Seq::Up, Seq::Down})
        if (seq == spelling(k)) return true;
    return false;
}

inline std::string two_places(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// The bodies of a wave: from its fall to the wave's end a visitor is not
// moved nor turned, and keeps its kill's own look (its fall's sequence,
// played on and never again, "dead" or behind a fatality's body): none of
// the living's sequences. Looked at after every frame of the game it
// watches, which must not outlive it while it runs frames.
class BodyWatch {
public:
    explicit BodyWatch(RunnerGame& g) {
        g.after_each_frame([this] { look(); });
    }
    BodyWatch(const BodyWatch&) = delete;
    BodyWatch& operator=(const BodyWatch&) = delete;

    // The first body found moved, turned or standing up; empty if none.
    const std::string& fault() const { return fault_; }
    int bodies() const { return bodies_; }
    // Visitor i falls in this frame by the player's spell.
    void killing(int i) { killing_ = i; }

private:
    struct Body {
        Ref sprite;
        double x = 0, y = 0, xscale = 0, since_ms = 0;
        std::string sequence;
        bool by_spell = false;
        int frame = 1;  // the latest seen
    };
    static std::string pose(double x, double y, double xscale, const std::string& seq) {
        return "(" + two_places(x) + ", " + two_places(y) + ") facing " + two_places(xscale) + " in \"" + seq + "\"";
    }

    // A fall played once is played to its end: held on a frame before it
    // (a kneel), the body is posed.
    static bool cut_short(const Body& b, const plat::Obj& o) {
        const plat::Sequence* seq = o.current_sequence();
        return seq && seq->loop_count == 1 && plat::now_ms() - b.since_ms > seq->time + 2 * plat::kFrameMs &&
               o.frame() < seq->length();
    }

    void look() {
        const auto& s = gs();
        const int killing = std::exchange(killing_, 0);
        if (!fault_.empty() || s.game_state != Phase::LevelRunning) return;
        for (int i = 1; i <= 6; ++i) {
            Body& b = bodies_of_[static_cast<size_t>(i)];
            const Ref& o = s.enemy[i];
            if (!is_dead(i) || !o) {
                // Never fallen, or raised again (a revival).
                b = {};
                continue;
            }
            if (!b.sprite) {
                b = {o, o->x, o->y, o->xscale, plat::now_ms(), o->sequence(), killing == i, o->frame()};
                ++bodies_;
                continue;
            }
            const char* why = b.sprite != o                    ? "its sprite was replaced"
                              : o->x != b.x || o->y != b.y     ? "it moved"
                              : o->xscale != b.xscale          ? "it turned"
                              : living_sequence(o->sequence()) ? "it shows a living sequence"
                              : o->sequence() != b.sequence    ? "its look changed"
                              : o->frame() < b.frame           ? "its fall began again"
                              : cut_short(b, *o)               ? "its fall stopped short"
                                                               : nullptr;
            b.frame = o->frame();
            if (!why) continue;
            fault_ = "visitor " + std::to_string(i) + ", killed by " + (b.by_spell ? "a spell" : "something else") +
                     " at " + two_places(b.since_ms / 1000) + " s, " + pose(b.x, b.y, b.xscale, b.sequence) +
                     ": " + why + ", at " + two_places(plat::now_ms() / 1000) + " s " +
                     pose(o->x, o->y, o->xscale, o->sequence());
            return;
        }
    }

    std::array<Body, 7> bodies_of_{};
    int bodies_ = 0, killing_ = 0;
    std::string fault_;
};

// ---------------------------------------------------------------- Wrath

// The runner takes at most 100 taps a frame: a cast is two.
inline constexpr int kMostCastsAFrame = 50;

// The Wrath casts that kill visitor i in one frame; 0 where the spells'
// taps cannot reach it (none on it, off the screen, under another) or more
// than a frame takes would be needed.
inline int wraths_to_kill(int i) {
    const auto& s = gs();
    const Ref& o = s.enemy[i];
    const std::string name = "enemy[" + std::to_string(i) + "]";
    if (!is_alive(i) || !o->visible || !o->has_listener("tap") || plat::find_named(name) != o) return 0;
    const std::optional<plat::Bounds> b = free_part(o);
    if (!b) return 0;
    const double x = (b->xMin + b->xMax) / 2, y = (b->yMin + b->yMax) / 2;
    if (x < 0 || x >= plat::kContentWidth || y < 0 || y >= plat::kContentHeight) return 0;
    const double blow = s.enemy_wrath_damage[i].value_or(0) * s.enemy_healthpointmax[i].value_or(0);
    if (blow <= 0) return 0;
    const int casts = static_cast<int>(std::ceil(s.enemy_currentHP[i].value_or(0) / blow)) + 1;
    return casts <= kMostCastsAFrame ? casts : 0;
}

// Wrath cast on visitor i again and again in one frame, so that it dies
// there (spells that cost nothing): the spell's button and the visitor
// tapped in turn, then the frame. True if it fell.
inline bool wrath_burst(RunnerGame& g, BodyWatch& bodies, int i) {
    const int casts = wraths_to_kill(i);
    if (!casts) return false;
    g.comment("Wrath on visitor " + std::to_string(i) + " " + std::to_string(casts) + " times");
    for (int c = 0; c < casts; ++c) {
        g.command("tap spell_button[" + std::to_string(kWrath) + "]");
        g.command("tap enemy[" + std::to_string(i) + "]");
    }
    bodies.killing(i);
    g.frame();
    return is_dead(i);
}

// A progress file of the test's, by name. Written whole, then renamed, as
// processes write it side by side.
inline std::string progress_file(const std::string& name, const plat::json& progress) {
    const std::string path = ::testing::TempDir() + "castle_" + name + ".json";
    const std::string part = path + "." + std::to_string(::getpid());
    std::ofstream(part) << progress.dump() << "\n";
    std::filesystem::rename(part, path);
    return path;
}

// The level's own progress with spells that cost nothing.
inline std::string free_spells_progress(int level) {
    std::ifstream in(plat::resource_path(level_progress_file(level)));
    plat::json j = plat::json::parse(in);
    for (auto& cost : j["magic_blood_cost"]) cost = 0;
    return progress_file("free_spells_level_" + std::to_string(level), j);
}

class RunnerRows : public ::testing::Test {
protected:
    void TearDown() override {
        plat::keep_sound_log(true);
        plat::reset();
        reset_game_state();
    }
};

struct RowResult {
    Row row;
    std::vector<SetUp> set_ups;  // the wave's, or each wave's of a whole level
    Played played;
    std::string script;   // the commands it gave
    std::string printed;  // what its dumps printed
    std::string last_dump;
};

// A failing row's report: what went wrong, how the wave stood at the end,
// and the script that replays it.
inline std::string report(const RowResult& r) {
    std::string progress;
    if (!r.row.progress.empty()) {
        std::ifstream in(plat::resource_path(r.row.progress));
        std::ostringstream text;
        text << in.rdbuf();
        progress = "\n--- " + r.row.progress + "\n" + text.str();
    }
    return r.row.name + ": " + r.played.fault + "\n  at the end: " + r.last_dump + "\n  replay: " +
           command_line(r.row) + progress + "\n--- " + script_name(r.row) + "\n" + r.script + "---";
}

// The row as its game left it, and the game gone.
inline RowResult finished(const RunnerGame& g, RowResult r) {
    r.script = g.script();
    r.printed = g.printed();
    r.last_dump = g.last_dump();
    plat::reset();
    reset_game_state();
    return r;
}

using MakeWatch = std::function<std::shared_ptr<Watch>(RunnerGame&)>;

// The row played whole, its set-up made once the level is entered, and
// the table's watch, if any, made for its game.
template <class MakeSetUp>
RowResult play_row(const Row& row, MakeSetUp make_set_up, double limit_ms, const MakeWatch& make_watch = {}) {
    RunnerGame g(row);
    RowResult r{row, {make_set_up()}, {}, {}, {}, {}};
    g.comment(command_line(row));
    g.comment(describe(r.set_ups.front()));
    const std::shared_ptr<Watch> watch = make_watch ? make_watch(g) : nullptr;
    r.played = play(g, r.set_ups.front(), limit_ms, watch.get());
    return finished(g, std::move(r));
}

// A whole level played from its amulet phase: each wave's set-up made in
// its build phase (`make_set_up(k)` for wave k, the amulets only in the
// first), the wave played, its result continued, until the fourth wave's
// result, a game over or a fault. The longest wave and fight are kept.
template <class MakeSetUp>
RowResult play_level_row(const Row& row, MakeSetUp make_set_up, double limit_ms) {
    RunnerGame g(row);
    RowResult r{row, {}, {}, {}, {}, {}};
    g.comment(command_line(row));
    g.frames(5);
    for (int w = 1; w <= 4; ++w) {
        std::string fault = w == 1 ? "" : continue_to_build(g);
        Played p;
        if (fault.empty()) {
            r.set_ups.push_back(make_set_up(w));
            const SetUp& u = r.set_ups.back();
            g.comment("wave " + std::to_string(w) + ": " + describe(u));
            if (w == 1) fault = place_amulets(g, u);
            if (fault.empty()) fault = build(g, u);
            if (fault.empty()) p = run_wave(g, u, limit_ms);
            else p.fault = fault;
        } else {
            p.fault = fault;
        }
        if (fault.empty() && gs().wave_number != w) p.fault = "wave " + std::to_string(gs().wave_number) + " ran";
        r.played.wave_ms = std::max(r.played.wave_ms, p.wave_ms);
        r.played.longest_fight_ms = std::max(r.played.longest_fight_ms, p.longest_fight_ms);
        r.played.spells_cast += p.spells_cast;
        r.played.end = p.end;
        if (!p.fault.empty()) {
            r.played.fault = "wave " + std::to_string(w) + ": " + p.fault;
            break;
        }
        if (p.end == to_string(Phase::GameOver)) break;
    }
    return finished(g, std::move(r));
}

}  // namespace castle::testing
