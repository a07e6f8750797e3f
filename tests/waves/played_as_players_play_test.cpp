// Every wave ends, however the player plays: each wave of every level in
// the level table, played many times over as players play it, from the
// progress the level starts from (what `--level N` loads). A row draws its
// set-up from its own seed: all three amulets in rooms drawn, one to four
// traps the gold pays for (kinds and rooms drawn among those unlocked and
// affordable), the crazy gas room in the entry room in a quarter of the
// games, a monster the blood pays for in six of ten, the intro skipped in
// half, and now and then a spell while the blood allows. It is played by
// the headless runner's own commands (taps on named objects, frames,
// dumps), the wave then left alone but for those spells; it must reach its
// result or a game over within 15 minutes of game time, with no fight left
// flagged at the end.
//
// The commands are kept as they are carried out: a failing row prints them
// as a runner script with its command line, which replays it exactly, and
// a few rows are replayed by the program itself here to hold that true.
// The set-ups of waves found frozen in play, and of one that dragged on,
// are rows of their own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/runner.h"
#include "levels/registry/level_table.h"
#include "platform/platform.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"
#include "shell/build_menu_kinds.h"
#include "state/game_state.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/castle_process.h"

namespace castle::testing {
namespace {

constexpr int kRowsPerWave = 500;
constexpr int kRowsPerTest = 50;
constexpr double kWaveLimitMs = 15 * 60 * 1000;
// The dumps a row keeps while the wave runs, a minute apart.
constexpr double kDumpEveryMs = 60 * 1000;
constexpr int kCrazyGasRoom = 7;  // the trap card
constexpr int kEntryRoom = layout::kEntryRoom;

constexpr const char* kSetUpFields = "game_state room_container room_container_monster gold magic_blood";
constexpr const char* kWaveFields =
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

struct Placed {
    int kind = 0, room = 0;  // an amulet 1-3, a trap card 1-10 or a monster card 1-6
};

struct Spell {
    double at_ms;  // into the wave
    int kind;      // 1 Wrath, 2 Shock, 3 Paralyze
};

// What the player does: the amulets in the order placed, then the traps,
// the monster (kind 0: none), the intro's skip and the spells.
struct SetUp {
    std::vector<Placed> amulets, traps;
    Placed monster;
    std::optional<double> skip_at_ms;  // into the wave
    std::vector<Spell> spells;
};

struct Row {
    int level, wave;
    uint64_t seed;  // the game's, as --seed gives it
    std::string name;
};

std::string script_name(const Row& r) { return r.name + ".txt"; }

std::string command_line(const Row& r) {
    return "build/castle --headless --level " + std::to_string(r.level) + " --wave " + std::to_string(r.wave) +
           " --seed " + std::to_string(r.seed) + " --script " + script_name(r);
}

std::vector<int> castle_rooms() {
    std::vector<int> out;
    for (int r = 1; r < layout::last_room(gs().castle_size_upgraded); ++r) out.push_back(r);
    return out;
}

void take(std::vector<int>& rooms, int room) { std::erase(rooms, room); }

double trap_price(int k) { return gs().trap_cost[k]; }

double monster_blood_price(int k) {
    return build_menu::blood_price(k, std::clamp(build_menu::chosen_level(k), 1, build_menu::highest_level(k)));
}

// A player's set-up, drawn from what the level gives at its start.
SetUp draw_set_up(Draws& d) {
    const auto& s = gs();
    SetUp out;
    std::vector<int> free = castle_rooms();
    double gold = s.gold;
    const bool gas_at_entry = build_menu::trap_unlocked(kCrazyGasRoom) && trap_price(kCrazyGasRoom) <= gold &&
                              d.chance(1, 4);
    if (gas_at_entry) take(free, kEntryRoom);
    std::vector<int> order = {1, 2, 3};
    for (int i = 2; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(d.below(i + 1))]);
    for (int a : order) {
        const int room = d.pick(free);
        take(free, room);
        out.amulets.push_back({a, room});
    }
    const size_t traps = static_cast<size_t>(1 + d.below(4));
    if (gas_at_entry) {
        out.traps.push_back({kCrazyGasRoom, kEntryRoom});
        gold -= trap_price(kCrazyGasRoom);
    }
    while (out.traps.size() < traps) {
        std::vector<int> kinds;
        for (int k = 1; k <= 10; ++k)
            if (build_menu::trap_unlocked(k) && trap_price(k) <= gold) kinds.push_back(k);
        if (kinds.empty() || free.empty()) break;
        const int k = d.pick(kinds), room = d.pick(free);
        take(free, room);
        gold -= trap_price(k);
        out.traps.push_back({k, room});
    }
    if (d.chance(6, 10)) {
        std::vector<int> kinds;
        for (int k = 1; k <= 6; ++k)
            if (monster_blood_price(k) <= s.magic_blood && s.monster_skull_cost[k] <= s.skull) kinds.push_back(k);
        if (!kinds.empty()) {
            const int k = d.pick(kinds);
            out.monster = {k, d.pick(castle_rooms())};
        }
    }
    if (d.chance(1, 2)) out.skip_at_ms = 1400 + d.below(3000);
    if (d.chance(3, 10)) {
        const int n = 1 + d.below(3);
        for (int i = 0; i < n; ++i) out.spells.push_back({10000.0 + d.below(230000), 1 + d.below(3)});
        std::sort(out.spells.begin(), out.spells.end(), [](const Spell& a, const Spell& b) { return a.at_ms < b.at_ms; });
    }
    return out;
}

std::string describe(const SetUp& u) {
    static const char* const kAmulets[] = {"", "destruction", "prosperity", "madness"};
    std::ostringstream o;
    o << "amulets";
    for (const Placed& a : u.amulets) o << " " << kAmulets[a.kind] << "@" << a.room;
    o << "; traps";
    for (const Placed& t : u.traps) o << " " << to_string(trap_of_number(t.kind)) << "@" << t.room;
    if (u.monster.kind) o << "; " << to_string(monster_of_number(u.monster.kind)) << "@" << u.monster.room;
    o << (u.skip_at_ms ? "; intro skipped" : "; intro watched");
    for (const Spell& s : u.spells) o << "; spell " << s.kind << " from " << int(s.at_ms / 1000) << " s";
    return o.str();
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
        o.wave = row.wave;
        o.seed = row.seed;
        boot(o);
        enter_first_scene(o);
        plat::keep_sound_log(false);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) plat::step_frame();
        unwritten_frames_ += n;
    }
    void frame() { frames(1); }
    // The command carried out now, as the runner carries it out.
    void command(const std::string& line) {
        if (unwritten_frames_) {
            script_ += "frames " + std::to_string(unwritten_frames_) + "\n";
            unwritten_frames_ = 0;
        }
        script_ += line + "\n";
        std::istringstream in(line);
        const Script c = parse_script(in);
        ScriptRun run(c, out_);
        while (run.until_next_frame()) plat::step_frame();
    }
    void comment(const std::string& text) { script_ += "# " + text + "\n"; }
    // A tap on the object of that name, if one shows; false if none does.
    bool tap(const std::string& name) {
        if (!plat::find_named(name)) return false;
        command("tap " + name);
        return true;
    }
    void dump(const std::string& fields) { command("dump " + fields); }

    const std::string& script() const { return script_; }
    // What the dumps printed, as the program prints it.
    std::string printed() const { return out_.str(); }
    std::string last_dump() const {
        std::string all = out_.str();
        if (!all.empty()) all.pop_back();
        return all.substr(all.rfind('\n') + 1);
    }

private:
    std::string script_;
    int unwritten_frames_ = 0;
    std::ostringstream out_;
};

// How a row's wave went.
struct Played {
    std::string fault;            // what went wrong, empty if nothing did
    double wave_ms = 0;           // how long the wave ran
    std::string end;              // the state it ended in
    int spells_cast = 0;
    double longest_fight_ms = 0;  // the longest a group's fight stayed flagged
};

std::string room_word(int room) { return "room[" + std::to_string(room) + "]"; }

// The set-up placed by taps, the wave started and left alone (but for the
// spells) until it ends or the limit passes.
Played play(RunnerGame& g, const SetUp& u, double limit_ms) {
    auto& s = gs();
    Played p;
    auto fail = [&p](const std::string& why) {
        p.fault = why;
        return p;
    };
    g.frames(5);
    for (const Placed& a : u.amulets) {
        g.tap("amulet_button[" + std::to_string(a.kind) + "]");
        g.frames(2);
        g.tap(room_word(a.room));
        g.frames(2);
        if (s.room_container[a.room] != RoomContent(amulet_of_number(a.kind)))
            return fail("amulet " + std::to_string(a.kind) + " not placed in room " + std::to_string(a.room));
    }
    if (!g.tap("amulet_next_button")) return fail("no next button after the amulets");
    g.frames(10);
    if (s.game_state != Phase::TrapAndSummonPlacement) return fail("the build phase did not open");
    for (const Placed& t : u.traps) {
        for (const std::string& name :
             {std::string("build_button"), "trap_card[" + std::to_string(t.kind) + "]", std::string("place_button"),
              room_word(t.room), std::string("confirm_button")}) {
            if (!g.tap(name)) return fail("no " + name + " to tap for trap " + std::to_string(t.kind));
            g.frames(2);
        }
        if (s.room_container[t.room] != RoomContent(trap_of_number(t.kind)))
            return fail("trap " + std::to_string(t.kind) + " not built in room " + std::to_string(t.room));
    }
    if (u.monster.kind) {
        for (const std::string& name :
             {std::string("summon_button"), "summon_card[" + std::to_string(u.monster.kind) + "]",
              std::string("place_button"), room_word(u.monster.room), std::string("confirm_button")}) {
            if (!g.tap(name)) return fail("no " + name + " to tap for the monster");
            g.frames(2);
        }
        if (s.monster.kind != monster_of_number(u.monster.kind) || s.room_container_monster != u.monster.room)
            return fail("monster " + std::to_string(u.monster.kind) + " not summoned in room " +
                        std::to_string(u.monster.room));
    }
    g.dump(kSetUpFields);
    if (!g.tap("start_button")) return fail("no start button");
    const double start = plat::now_ms();
    g.frame();
    if (s.game_state != Phase::LevelRunning) return fail("the wave did not start");

    std::optional<double> skip = u.skip_at_ms;
    size_t spell = 0;
    double next_dump = start + kDumpEveryMs;
    std::array<Opt<double>, 3> fight_since{};  // each group's fight flagged since
    auto running = [&] { return s.game_state == Phase::LevelRunning && plat::now_ms() - start <= limit_ms; };
    // A spell that waits for its chance until the wave is over: a visitor
    // attacks (the magic opens) and the blood pays for it.
    auto try_spell = [&](const Spell& sp) {
        using Lib = LevelControllerSharedLibrary;
        if (!plat::module_loaded(Lib::kModule) || !plat::load_module<Lib>(Lib::kModule)->magic_window_open())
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
        for (int i = 1; i <= 6; ++i) {
            const std::string visitor = "enemy[" + std::to_string(i) + "]";
            if (!running() || !is_alive(i) || !plat::find_named(visitor)) continue;
            const double blood = s.magic_blood;
            g.tap(visitor);
            g.frame();
            if (s.magic_blood < blood) ++p.spells_cast;
            break;
        }
        return true;
    };
    while (running()) {
        const double in_wave = plat::now_ms() - start;
        if (skip && in_wave >= *skip) {
            skip.reset();
            if (g.tap("skip_button")) {
                g.frame();
                continue;
            }
        }
        if (spell < u.spells.size() && in_wave >= u.spells[spell].at_ms && try_spell(u.spells[spell])) {
            ++spell;
            continue;
        }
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
    if (s.game_state == Phase::LevelRunning)
        p.fault = "the wave still ran after " + std::to_string(int(limit_ms / 1000)) + " s";
    else if (s.game_state != Phase::WaveResult && s.game_state != Phase::GameOver)
        p.fault = "the wave ended in " + p.end;
    else if (s.monster_battle_parallel[1] || s.monster_battle_parallel[2])
        p.fault = "a fight still flagged as the wave ended (" + p.end + ")";
    return p;
}

class RunnerRows : public ::testing::Test {
protected:
    void TearDown() override {
        plat::keep_sound_log(true);
        plat::reset();
        reset_game_state();
    }
};

// ---------------------------------------------------------------- the drawn rows

struct Block {
    int level, wave, first, last;  // rows first..last of the wave
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << "level " << b.level << " wave " << b.wave << " rows " << b.first << "-" << b.last;
}

// The waves with code, as the level table gives them.
std::vector<Block> blocks() {
    std::vector<Block> out;
    for (const LevelEntry& l : level_table())
        for (int w = 1; w <= l.waves; ++w)
            for (int first = 1; first <= kRowsPerWave; first += kRowsPerTest)
                out.push_back({l.number, w, first, std::min(kRowsPerWave, first + kRowsPerTest - 1)});
    return out;
}

Row drawn_row(int level, int wave, int k) {
    return {level, wave, static_cast<uint64_t>(k),
            "level" + std::to_string(level) + "_wave" + std::to_string(wave) + "_row" + std::to_string(k)};
}

uint64_t set_up_seed(const Row& r) { return (uint64_t(r.level) << 40) ^ (uint64_t(r.wave) << 32) ^ r.seed; }

struct RowResult {
    Row row;
    SetUp set_up;
    Played played;
    std::string script;   // the commands it gave
    std::string printed;  // what its dumps printed
    std::string last_dump;
};

// A failing row's report: what went wrong, how the wave stood at the end,
// and the script that replays it.
std::string report(const RowResult& r) {
    return r.row.name + ": " + r.played.fault + "\n  at the end: " + r.last_dump + "\n  replay: " +
           command_line(r.row) + "\n--- " + script_name(r.row) + "\n" + r.script + "---";
}

// The row played whole, its set-up made once the level is entered.
template <class MakeSetUp>
RowResult play_row(const Row& row, MakeSetUp make_set_up, double limit_ms) {
    RunnerGame g(row);
    RowResult r{row, make_set_up(), {}, {}, {}, {}};
    g.comment(command_line(row));
    g.comment(describe(r.set_up));
    r.played = play(g, r.set_up, limit_ms);
    r.script = g.script();
    r.printed = g.printed();
    r.last_dump = g.last_dump();
    plat::reset();
    reset_game_state();
    return r;
}

// A drawn row: its set-up drawn from what the level gives at its start.
RowResult play_drawn(const Row& row) {
    return play_row(
        row,
        [&row] {
            Draws d(set_up_seed(row));
            return draw_set_up(d);
        },
        kWaveLimitMs);
}

class PlayedAsPlayersPlay : public RunnerRows, public ::testing::WithParamInterface<Block> {};

TEST_P(PlayedAsPlayersPlay, EveryWaveEnds) {
    const Block& b = GetParam();
    int results = 0, game_overs = 0, failed = 0;
    double longest = 0, longest_fight = 0;
    for (int k = b.first; k <= b.last; ++k) {
        const RowResult r = play_drawn(drawn_row(b.level, b.wave, k));
        if (!r.played.fault.empty()) {
            ++failed;
            ADD_FAILURE() << report(r);
            continue;
        }
        longest = std::max(longest, r.played.wave_ms);
        longest_fight = std::max(longest_fight, r.played.longest_fight_ms);
        (r.played.end == "game_over" ? game_overs : results)++;
    }
    std::printf("level %d wave %d rows %d-%d: %d results, %d game overs, %d failed; the longest wave %.0f s, "
                "the longest fight %.0f s\n",
                b.level, b.wave, b.first, b.last, results, game_overs, failed, longest / 1000, longest_fight / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, PlayedAsPlayersPlay, ::testing::ValuesIn(blocks()),
                         [](const ::testing::TestParamInfo<Block>& info) {
                             const Block& b = info.param;
                             return "level" + std::to_string(b.level) + "_wave" + std::to_string(b.wave) + "_rows" +
                                    std::to_string(b.first) + "to" + std::to_string(b.last);
                         });

// ---------------------------------------------------------------- set-ups found in play

struct Found {
    const char* name;
    int level, wave;
    uint64_t seed;
    SetUp set_up;
    double limit_ms = kWaveLimitMs;
    double fight_limit_ms = kWaveLimitMs;  // the longest a fight may stay on
};

void PrintTo(const Found& f, std::ostream* os) { *os << f.name; }

constexpr int kDestruction = 1, kProsperity = 2, kMadness = 3;
constexpr int kDemonicHair = 9, kImp = 1, kHeadless = 6;

// Waves of these set-ups never ended, or only after minutes.
const Found kFound[] = {
    // The imp fights the group the prosperity amulet drew into room 8, and
    // the amulet breaks while the fight goes on.
    {"amulet_broken_in_the_imps_fight", 17, 1, 1,
     {{{kDestruction, 19}, {kProsperity, 8}, {kMadness, 4}}, {{kCrazyGasRoom, kEntryRoom}}, {kImp, 7}, {}, {}}},
    // Madness in room 4 broken early in the imp's fight next door: the
    // group it drew went on striking the empty place for five minutes,
    // healed all along, till the imp killed two (a game over at 522 s).
    // Turned on the imp, they end the fight as any fight with it ends, in
    // seconds, and the wave ends about as the waves without such a fight
    // do, by about 300 s.
    {"fight_over_a_broken_amulet", 17, 1, 1,
     {{{kMadness, 4}, {kDestruction, 14}, {kProsperity, 15}}, {{kCrazyGasRoom, kEntryRoom}}, {kImp, 5}, {}, {}},
     400 * 1000, 60 * 1000},
    // The gas kills two; the horseman fights the third as he walks on, and
    // when the fight is over he stands between rooms.
    {"survivor_after_the_horsemans_fight", 16, 3, 1,
     {{{kDestruction, 14}, {kProsperity, 15}, {kMadness, 13}}, {{kCrazyGasRoom, kEntryRoom}}, {kHeadless, 6}, {}, {}}},
    // Group 1 dies to the demonic hair in room 14; group 2, crazed in room
    // 18 till then, stops beside the madness amulet.
    {"survivors_beside_the_madness_amulet", 14, 2, 1,
     {{{kDestruction, 4}, {kProsperity, 13}, {kMadness, 19}},
      {{kCrazyGasRoom, 1}, {kCrazyGasRoom, 18}, {kDemonicHair, 14}},
      {},
      {},
      {}}},
};

class FoundInPlay : public RunnerRows, public ::testing::WithParamInterface<Found> {};

TEST_P(FoundInPlay, TheWaveEnds) {
    const Found& f = GetParam();
    RowResult r = play_row({f.level, f.wave, f.seed, f.name}, [&f] { return f.set_up; }, f.limit_ms);
    if (r.played.fault.empty() && r.played.longest_fight_ms > f.fight_limit_ms)
        r.played.fault = "a fight went on for " + std::to_string(int(r.played.longest_fight_ms / 1000)) + " s";
    EXPECT_EQ(r.played.fault, "") << report(r);
    std::printf("%s: %s at %.0f s, the longest fight %.0f s\n", f.name, r.played.end.c_str(), r.played.wave_ms / 1000,
                r.played.longest_fight_ms / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, FoundInPlay, ::testing::ValuesIn(kFound),
                         [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- replayed by the program

// A row's script, given to the program on the row's command line, prints
// what the row's own dumps printed: a failing row's script replays it.
// Rows of a few waves, each wave's first and those that bring something
// not seen before, until among them the intro has been skipped, a monster
// summoned, a spell cast and the crazy gas room built in the entry room.
TEST_F(RunnerRows, ARowsScriptReplaysItInTheProgram) {
    const std::pair<int, int> waves[] = {{1, 1}, {2, 2}, {14, 2}, {17, 1}, {20, 4}};
    enum Seen { skip, monster, spell, gas_at_entry, kinds };
    std::array<bool, kinds> seen{};
    std::vector<RowResult> replayed;
    for (const auto& [level, wave] : waves)
        for (int k = 1; k <= 20; ++k) {
            RowResult r = play_drawn(drawn_row(level, wave, k));
            const std::array<bool, kinds> has = {
                r.script.find("tap skip_button") != std::string::npos, r.set_up.monster.kind != 0,
                r.played.spells_cast > 0,
                std::any_of(r.set_up.traps.begin(), r.set_up.traps.end(),
                            [](const Placed& t) { return t.kind == kCrazyGasRoom && t.room == kEntryRoom; })};
            bool news = k == 1;
            for (size_t i = 0; i < has.size(); ++i) news = news || (has[i] && !seen[i]);
            if (!news) continue;
            for (size_t i = 0; i < has.size(); ++i) seen[i] = seen[i] || has[i];
            replayed.push_back(std::move(r));
        }
    EXPECT_EQ(seen, (std::array<bool, kinds>{true, true, true, true})) << "skip, monster, spell, gas at the entry";
    for (const RowResult& r : replayed) {
        SCOPED_TRACE(r.row.name);
        const RunResult run = run_castle(
            "--level " + std::to_string(r.row.level) + " --wave " + std::to_string(r.row.wave) + " --seed " +
                std::to_string(r.row.seed),
            r.script);
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, r.printed);
        // The set-up's dump and the end's, at least.
        EXPECT_GE(std::count(r.printed.begin(), r.printed.end(), '\n'), 2);
    }
    std::printf("%zu rows replayed\n", replayed.size());
}

}  // namespace
}  // namespace castle::testing
